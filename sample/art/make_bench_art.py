#!/usr/bin/python3
"""Draws the art of the log console and the benches anew. The results are committed."""

import colorsys
import subprocess

import numpy as np
from PIL import Image

from make_art import CONTENT, GOLD, IVORY, mix, rgb
from shapes import arc, box, cover, disc, grid, line, spark, union

ASSETS = CONTENT / "Assets/DynamicRes"
CONSOLE = CONTENT.parent / "package/Console"
INK = rgb("0B0D21")

# Each layer's (x, y, width, height) on the stage, as in src/debug/benches/stage/maps.cpp.
LAYOUT = [(0, 818, 1440, 748), (0, 608, 1440, 1164), (0, -289, 1440, 1020), (0, -873, 1440, 644)]
LAYOUTS = {
    10002: [(0, 630, 1440, 1120), (0, 620, 1440, 1132), (0, -487, 1440, 1404), (0, -970, 1440, 460)],
    10003: [LAYOUT[0], (14, 515, 1044, 1348), *LAYOUT[2:]],
    10012: [(0, 851, 1440, 676), (0, 562, 1440, 1252), (0, -436, 1440, 1504), (0, -873, 1440, 728)],
}
UNITS_TO_A_PIXEL = 3
HAZE = rgb("C9A8B8")  # the scenes' background, which shows beside the lone peak of 10003


def save(path, color, alpha=None):
    path.parent.mkdir(parents=True, exist_ok=True)
    if alpha is not None:
        color = np.dstack([np.broadcast_to(color, (*alpha.shape, 3)), alpha * 255])
    Image.fromarray(color.round().astype(np.uint8)).save(path, optimize=True, quality=90)


def paint(*coats):
    """(colour, distance) pairs from the bottom up, as a colour and an alpha."""
    color = np.broadcast_to(coats[0][0], (*coats[0][1].shape, 3))
    for tint, distance in coats[1:]:
        color = mix(color, tint, cover(distance))
    return color, cover(union(*(distance for _, distance in coats)))


def triangle(p, centre, half):
    """Pointing up."""
    q = p - centre
    return np.maximum((2 * abs(q.real) - q.imag - half) / 5 ** 0.5, q.imag - half)


def draw_console():
    for name, color in {"row": "14172F", "row_odd": "1B1F3E", "row_selected": "3F4A94"}.items():
        save(CONSOLE / f"{name}.png", np.tile(rgb(color), (4, 4, 1)))

    face = box(grid(112, 112), 56 + 56j, 56 + 56j, 14)
    save(CONSOLE / "button.png", *paint((rgb("3C4278"), face), (rgb("272C56"), face + 2)))
    save(CONSOLE / "button_on.png", *paint((rgb("8D9BF0"), face), (rgb("4653A6"), face + 2)))

    p = grid(68, 68) - (34 + 34j)
    ball = disc(p, 0, 20)
    save(CONSOLE / "log.png", *paint(
        (rgb("7FB8F7"), ball), (INK, union(disc(p, -9j, 2.8), line(p, -1j, 10j) - 2.3))))
    save(CONSOLE / "warning.png", *paint(
        (GOLD, triangle(p, -1j, 18) - 2), (INK, union(disc(p, 12j, 2.6), line(p, -6j, 5j) - 2.2))))
    save(CONSOLE / "error.png", *paint(
        (rgb("F58F86"), ball), (INK, union(line(p, -7 - 7j, 7 + 7j), line(p, 7 - 7j, -7 + 7j)) - 2.3)))


def draw_map(map_id):
    random = np.random.default_rng(map_id)
    hue = 0.68 + 0.382 * (map_id - 10003)

    def shade(turn, light, saturation):
        return 255 * np.array(colorsys.hls_to_rgb((hue + turn) % 1, light, saturation))

    def ridge(x, height, swing):
        waves = (np.sin(x * k / 420 + random.uniform(0, 7)) / k for k in (1, 2.3, 4.1))
        return height + swing * sum(waves)

    haze = HAZE if map_id == 10003 else shade(0.12, 0.74, 0.4)
    for layer, (left, middle, width, height) in enumerate(LAYOUTS.get(map_id, LAYOUT), 1):
        p = grid(width // UNITS_TO_A_PIXEL, height // UNITS_TO_A_PIXEL) * UNITS_TO_A_PIXEL
        x, y = left + p.real - width / 2, middle - p.imag + height / 2

        def under(edge):
            return (y - edge) / UNITS_TO_A_PIXEL

        if layer == 1:
            sky = mix(haze, shade(0, 0.26, 0.42), np.clip((y - 520) / 640, 0, 1))
            sun = disc(x + 1j * y, random.uniform(-450, 450) + 800j, 70) / UNITS_TO_A_PIXEL
            picture = mix(sky, rgb("FFF0CF"), cover(sun)), None
        elif layer == 2 and map_id == 10003:
            picture = paint((shade(0, 0.44, 0.2), under(760 - 1.35 * np.hypot(x - left, 60))))
        elif layer == 2:
            picture = paint((shade(0.05, 0.52, 0.2), under(ridge(x, 660, 60))),
                            (shade(0.02, 0.41, 0.22), under(ridge(x, 430, 70))))
        elif layer == 3:
            picture = paint((shade(0, 0.32, 0.24), under(ridge(x, 180, 14))),
                            (shade(0, 0.27, 0.24), under(ridge(x, 30, 12))))
        else:
            top = min(middle + height / 2, -650)
            picture = paint((shade(0, 0.17, 0.28), under(ridge(x, top - 50, 24))),
                            (shade(0, 0.11, 0.3), under(ridge(x, -950, 40))))

        end = "jpg" if layer == 1 and map_id in (10004, 10012) else "png"
        save(ASSETS / f"UI/Battle/BattleSceneBg/{map_id}/{layer}.{end}", *picture)


def draw_pieces():
    p = grid(160, 64) - (80 + 32j)
    ring = (abs(p.real / 2.5 + 1j * p.imag) - 29) * 1.3
    for name, color, fill in (("team_teambg01", IVORY, 0.14), ("team_teambg03", GOLD, 0.55)):
        alpha = np.maximum(fill * cover(ring), (0.3 + fill) * cover(abs(ring) - 1.2))
        save(ASSETS / f"UI/Team/{name}.png", color, alpha)

    arrow = triangle(grid(32, 32), 16 + 17j, 12) - 2
    save(ASSETS / "Bench/up.png", rgb("6FD6C8"), cover(arrow))
    save(ASSETS / "Bench/down.png", rgb("F58F86"), cover(arrow)[::-1])
    save(ASSETS / "Bench/blank.png", INK, np.zeros((4, 4)))

    # A straw dummy that faces right, and beside it its arm with a sword.
    p = grid(160, 170)
    wood, straw = rgb("8A6248"), rgb("E6C88A")
    save(ASSETS / "Bench/dummy.png", *paint(
        (wood, union(line(p, 50 + 100j, 50 + 164j) - 5, line(p, 32 + 165j, 68 + 165j) - 4)),
        (straw, box(p, 50 + 100j, 25 + 36j, 18)),
        (rgb("B8564E"), box(p, 50 + 108j, 26 + 5j, 2)),
        (straw, disc(p, 50 + 42j, 23)),
        (INK, union(disc(p, 54 + 44j, 2.6), disc(p, 65 + 44j, 2.6))),
        (wood, np.maximum(triangle(p.real / 2.6 + 1j * p.imag, 50 / 2.6 + 18j, 15), p.imag - 33)),
        (IVORY, line(p, 130 + 14j, 130 + 80j) - 4),
        (wood, union(line(p, 118 + 82j, 142 + 82j), line(p, 130 + 82j, 130 + 102j)) - 3.5),
        (straw, disc(p, 130 + 94j, 8))))


def draw_video():
    """A dial that goes round once, so that pauses and speeds are plain to see."""
    side, rate, seconds = 360, 30, 4
    path = ASSETS / "Video/BattleSkill/korivu1_00.mp4"
    path.parent.mkdir(parents=True, exist_ok=True)
    p = grid(side, side) - side / 2 * (1 + 1j)
    frames = []
    for turn in np.linspace(0, 1, seconds * rate):
        picture = mix(rgb("20244A"), rgb("343A6E"), cover(abs(disc(p, 0, 130)) - 9))
        picture = mix(picture, rgb("6FD6C8"), cover(line(p, *arc(0, 130, -90, -89 + 359 * turn)) - 9))
        picture = mix(picture, GOLD, cover(spark(p * np.exp(-1j * np.pi * turn), 0, 84)))
        frames.append(picture.round().astype(np.uint8).tobytes())
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{side}x{side}",
         "-r", str(rate), "-i", "-", "-c:v", "libx264", "-crf", "24", "-pix_fmt", "yuv420p",
         "-bitexact", path], input=b"".join(frames), check=True)


if __name__ == "__main__":
    draw_console()
    draw_pieces()
    draw_video()
    for map_id in range(10001, 10025):
        draw_map(map_id)
