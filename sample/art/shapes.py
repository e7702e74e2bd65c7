"""Shapes as distance fields: each gives, for every pixel, how far outside the shape it lies."""

import numpy as np


def grid(width, height):
    """The pixels' centres as complex numbers, x + iy, from the top left."""
    return np.arange(width)[None, :] + 1j * np.arange(height)[:, None] + (0.5 + 0.5j)


def cover(distance):
    return np.clip(0.5 - distance, 0, 1)


def union(*distances):
    return np.minimum.reduce(distances)


def disc(p, centre, radius):
    return abs(p - centre) - radius


def box(p, centre, half, radius):
    x = abs((p - centre).real) - half.real + radius
    y = abs((p - centre).imag) - half.imag + radius
    return np.hypot(np.maximum(x, 0), np.maximum(y, 0)) + np.minimum(np.maximum(x, y), 0) - radius


def line(p, *points):
    def segment(a, b):
        return abs(p - a - (b - a) * np.clip(((p - a) / (b - a)).real, 0, 1))

    return union(*map(segment, points, points[1:]))


def arc(centre, radius, start, end):
    """Points for `line`; degrees run clockwise from the right."""
    return centre + radius * np.exp(1j * np.radians(np.linspace(start, end, 33)))


def spark(p, centre, radius):
    """A four-pointed star: what four discs leave of a square."""
    q = abs((p - centre).real) + 1j * abs((p - centre).imag)
    reach = 1.25 * radius
    hollow = -disc(q, reach * (1 + 1j), np.hypot(reach, reach - radius))
    return np.maximum(hollow, np.maximum(q.real, q.imag) - radius)
