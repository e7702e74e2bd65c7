#!/usr/bin/python3
"""Draws the art of the battle page anew: the slash of its skill show, and the slash's sound.

The figures are plain-coloured skeletons, written by hand. The results are committed.
"""

import subprocess

import numpy as np
from PIL import Image

from make_art import CONTENT
from shapes import cover, disc, grid

ASSETS = CONTENT / "Assets/DynamicRes"
RATE = 22050


def draw_slash():
    """A crescent that thins to points at both ends: white, to be tinted."""
    side = 256
    p = grid(side, side) - side / 2 * (1 + 1j)
    crescent = np.maximum(disc(p, 0, 112), -disc(p, -34 + 26j, 104))
    glow = np.clip(1 - abs(p) / 128, 0, 1) ** 2 * 0.35
    alpha = np.maximum(cover(crescent), glow * (abs(p) < 128))
    pixels = np.dstack([np.full((side, side, 3), 255.0), alpha * 255])
    path = ASSETS / "Battle/Effects/slash.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels.round().astype(np.uint8)).save(path, optimize=True)


def save_slash_sound():
    """A swish of falling noise, then a low knock where the blade lands."""
    random = np.random.default_rng(7)
    time = np.arange(int(0.45 * RATE)) / RATE
    swish = random.standard_normal(time.size) * np.exp(-((time - 0.06) / 0.04) ** 2) * 0.5
    knock = np.sin(2 * np.pi * 110 * time) * np.exp(-18 * np.maximum(time - 0.1, 0)) * (time > 0.1)
    samples = (swish + knock) / 1.6
    path = ASSETS / "Sound/battle/slash.mp3"
    path.parent.mkdir(parents=True, exist_ok=True)
    encoder = subprocess.Popen(
        ["ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar", str(RATE), "-ac", "1", "-i", "-",
         "-c:a", "libmp3lame", "-b:a", "64k", "-bitexact", "-map_metadata", "-1", path],
        stdin=subprocess.PIPE)
    encoder.stdin.write((samples * 20000).astype("<i2").tobytes())
    encoder.stdin.close()
    if encoder.wait() != 0:
        raise SystemExit("the slash's sound could not be encoded")


def main():
    draw_slash()
    save_slash_sound()


if __name__ == "__main__":
    main()
