#!/usr/bin/python3
"""Draws the sample's pictures, videos and sound anew. `scripts/setup art` installs what it needs.

The results are committed, so a build never runs this.
"""

import json
import subprocess
import wave
from pathlib import Path

import numpy as np
from PIL import Image

from shapes import arc, box, cover, disc, grid, line, spark, union

CONTENT = Path(__file__).resolve().parent.parent / "content"
LOOK = "Assets/DynamicRes/UI/Look"
VIDEOS = "Assets/DynamicRes/Video/EntryLoading"

WIDTH, HEIGHT = 720, 1280
FRAME_RATE = 30
ENTRY_SECONDS, LOOP_SECONDS = 2, 4
LOGO_CORNER = (80, 210)  # where Entry.scene has it, so that it stands still as the video takes over


def rgb(text):
    return np.array(list(bytes.fromhex(text)), float)


GOLD, IVORY = rgb("F4C471"), rgb("F3F1FA")


def mix(under, over, amount):
    return under + (over - under) * np.asarray(amount)[..., None]


def target(folder, name):
    (CONTENT / folder).mkdir(parents=True, exist_ok=True)
    return CONTENT / folder / name


def save_png(name, alpha, color=255):
    pixels = np.dstack([np.broadcast_to(color, (*alpha.shape, 3)), alpha * 255])
    Image.fromarray(pixels.round().astype(np.uint8)).save(target(LOOK, f"{name}.png"), optimize=True)


def save_sprite(name, alpha, border=0):
    """White, to be tinted."""
    save_png(name, alpha)
    sprite = {"texture": f"{LOOK}/{name}.png", "border": [border] * 4}
    target(LOOK, f"{name}.sprite").write_text(json.dumps(sprite) + "\n")


def draw_sprites():
    p = grid(64, 64)
    rounded = box(p, 32 + 32j, 32 + 32j, 22)
    save_sprite("panel", cover(rounded), 24)
    save_sprite("outline", cover(abs(rounded + 1) - 1), 24)
    save_sprite("corners", cover(-box(p, 32 + 32j, 32 + 32j, 12)), 24)
    save_sprite("bar", cover(box(grid(16, 16), 8 + 8j, 8 + 8j, 6)), 6)

    large = grid(128, 128) - (64 + 64j)
    save_sprite("disc", cover(disc(large, 0, 63)))
    save_sprite("glow", np.clip(1 - abs(large) / 64, 0, 1) ** 2)

    p = grid(48, 48) - (24 + 24j)
    pen = 1.7
    icons = {
        "back": line(p, 5 - 11j, -6, 5 + 11j) - pen,
        "next": line(p, -4 - 9j, 5, -4 + 9j) - pen,
        "tick": line(p, -12 + 1j, -4 + 9j, 12 - 9j) - 1.5 * pen,
        "spark": spark(p, 0, 22),
        "network": union(line(p, -15 - 8j, 15 - 8j, 7 - 16j), line(p, 15 + 8j, -15 + 8j, -7 + 16j)) - pen,
        "plot": union(abs(box(p, -3j, 17 + 12j, 6)), line(p, -8 + 9j, -10 + 17j, 9j),
                      line(p, -8 - 7j, 8 - 7j), line(p, -8 + 1j, 2 + 1j)) - pen,
        "controls": union(line(p, -16 - 9j, 16 - 9j) - pen, disc(p, 7 - 9j, 6),
                          line(p, -16 + 9j, 16 + 9j) - pen, disc(p, -7 + 9j, 6)),
        "lists": union(*(union(disc(p, -14 + y, 3), line(p, -5 + y, 16 + y) - pen)
                         for y in (-12j, 0, 12j))),
        "battle": union(line(p, -7 + 7j, 15 - 15j) - pen, line(p, -14 + 2j, -2 + 14j) - pen,
                        line(p, -7 + 7j, -13 + 13j) - pen, disc(p, -15 + 15j, 3)),
    }
    for name, distance in icons.items():
        save_sprite(name, cover(distance))


def draw_logo():
    """The colours and the coverage of the emblem above the name."""
    p = grid(560, 340)
    centre, tail = 280 + 112j, np.exp(0.25j * np.pi)
    stroke = line(p, centre + 58 * tail, centre + 122 * tail)
    ring = np.maximum(abs(disc(p, centre, 84)) - 4, 13 - stroke)
    emblem = union(ring, stroke - 4, spark(p, centre, 54))

    letters = [  # each one's width and strokes, 48 high
        (48, [arc(24 + 24j, 24, 0, 360), [33 + 33j, 49 + 49j]]),
        (38, [[0, *arc(19 + 29j, 19, 180, 0), 38]]),
        (32, [[32, 0, 48j, 32 + 48j], [24j, 26 + 24j]]),
        (38, [[48j, 0, 38 + 48j, 38]]),
        (46, [[48j, 0, 23 + 32j, 46, 46 + 48j]]),
        (44, [[48j, 22, 44 + 48j]]),
        (34, [[48j, 0, *arc(19 + 14j, 14, -90, 90), 12 + 28j, 34 + 48j]]),
    ]
    gap = 28
    corner = 280 - (sum(width + gap for width, _ in letters) - gap) / 2 + 268j
    strokes = []
    for width, paths in letters:
        strokes += [line(p - corner, *path) - 2.2 for path in paths]
        corner += width + gap

    halo = 0.3 * np.clip(1 - abs(p - centre) / 112, 0, 1) ** 1.5
    return mix(GOLD, IVORY, p.imag > 245), np.maximum(cover(union(emblem, *strokes)), halo)


class Landscape:
    """Mountains under a sky that goes from night to dawn."""

    STOPS = [0, 0.35, 0.58, 0.70, 0.78]
    NIGHT = ["0B0D21", "11142F", "191C40", "222550", "2B2C5C"]
    DAWN = ["10133A", "2A2766", "7A4585", "E0787A", "FFC88A"]
    RIDGES = [  # from the farthest: mean height, roughness, colour at night and at dawn
        (950, 62, "1E2148", "9A5684"),
        (1005, 54, "181B3C", "5F3C76"),
        (1065, 44, "12152F", "33285A"),
        (1135, 30, "0B0D21", "15153A"),
    ]

    def __init__(self):
        random = np.random.default_rng(11)
        self.p = grid(WIDTH, HEIGHT)
        self.stars = random.random((110, 4))
        self.ridges = [height + roughness * self.skyline(random)
                       for height, roughness, *_ in self.RIDGES]

    @staticmethod
    def skyline(random):
        x = np.linspace(0, 1, WIDTH)
        peaks = sum(np.interp(x, np.linspace(0, 1, n), random.uniform(-1, 1, n)) * 6 / n
                    for n in (6, 13, 29, 61))
        return peaks - peaks.mean() + 0.5 * np.cos(2 * np.pi * (x - 0.5))

    def sky(self, colors):
        stops = np.array([rgb(color) for color in colors])
        y = np.linspace(0, 1, HEIGHT)
        column = np.stack([np.interp(y, self.STOPS, channel) for channel in stops.T], axis=1)
        softness = 60
        padded = np.pad(column, ((softness, softness), (0, 0)), "edge")
        return np.mean([padded[i:i + HEIGHT] for i in range(2 * softness)], axis=0)[:, None, :]

    def starlight(self, phase):
        light = np.zeros((HEIGHT, WIDTH))
        for x, y, size, offset in self.stars:
            x, y = 8 + int(x * (WIDTH - 16)), 8 + int(y * 820)
            near = np.s_[y - 6:y + 6, x - 6:x + 6]
            twinkle = 0.65 + 0.35 * np.sin(2 * np.pi * (2 * phase + offset))
            spot = np.exp(-(abs(self.p[near] - complex(x, y)) / (0.9 + 1.2 * size ** 3)) ** 2)
            light[near] += spot * twinkle * (1 - y / 900)
        return np.clip(light, 0, 1)

    def draw(self, dawn, phase=0, stars=1):
        """`dawn` and `phase` run from 0 to 1; the ends of `phase` meet."""
        picture = mix(self.sky(self.NIGHT), self.sky(self.DAWN), dawn)
        picture = mix(picture, IVORY, stars * self.starlight(phase))

        sun = 360 + (1090 - 150 * dawn) * 1j
        reach = 210 + 14 * np.sin(2 * np.pi * phase)
        glow = dawn * np.exp(-abs(self.p - sun) / reach)
        picture = mix(picture, rgb("FFC98F"), 0.85 * glow * np.clip(self.p.imag / 500 - 0.7, 0, 1))
        picture = mix(picture, rgb("FFF0CF"), dawn * cover(disc(self.p, sun, 72)))

        for ridge, (*_, night, day) in zip(self.ridges, self.RIDGES):
            depth = self.p.imag - ridge
            rock = mix(mix(rgb(night), rgb(day), dawn), rgb("F09A86"), 0.2 * glow)
            rock = rock * (1 - 0.2 * np.clip(depth / 160, 0, 1))[..., None]
            picture = mix(picture, rock, cover(-depth / 1.4))
        return picture


def save_jpeg(name, picture):
    image = Image.fromarray(picture.round().astype(np.uint8))
    image.save(target(LOOK, f"{name}.jpg"), quality=93, subsampling=0, optimize=True)


def save_video(name, seconds, draw, logo):
    encoder = subprocess.Popen(
        ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
         "-s", f"{WIDTH}x{HEIGHT}", "-r", str(FRAME_RATE), "-i", "-", "-c:v", "libx264",
         "-preset", "slow", "-crf", "21", "-aq-mode", "3", "-pix_fmt", "yuv420p",
         "-sws_flags", "accurate_rnd", "-bitexact", target(VIDEOS, name)], stdin=subprocess.PIPE)
    color, alpha = logo
    x, y = LOGO_CORNER
    place = np.s_[y:y + alpha.shape[0], x:x + alpha.shape[1]]
    for time in np.linspace(0, 1, seconds * FRAME_RATE, endpoint=False):
        picture = draw(time)
        picture[place] = mix(picture[place], color, alpha)
        encoder.stdin.write(picture.round().astype(np.uint8).tobytes())
    encoder.stdin.close()
    if encoder.wait() != 0:
        raise SystemExit(f"{name} could not be encoded")


def save_click():
    rate = 22050
    time = np.arange(int(0.07 * rate)) / rate
    samples = np.sin(2 * np.pi * 880 * time) * np.exp(-70 * time) * np.minimum(time * 1000, 1)
    with wave.open(str(target("Assets/DynamicRes/Sounds", "click.wav")), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes((samples * 6000).astype("<i2").tobytes())


def main():
    draw_sprites()
    save_click()
    logo = draw_logo()
    save_png("logo", logo[1], logo[0])

    land = Landscape()
    save_jpeg("night", land.draw(0))
    save_jpeg("starless", land.draw(0, stars=0))
    save_jpeg("dawn", land.draw(1))
    save_video("entry.mp4", ENTRY_SECONDS, lambda t: land.draw(t * t * (3 - 2 * t), t), logo)
    save_video("loop.mp4", LOOP_SECONDS, lambda t: land.draw(1, t), logo)


if __name__ == "__main__":
    main()
