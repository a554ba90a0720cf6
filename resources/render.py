#!/usr/bin/env python3
"""Renders the program's pictures from their sources.

Each source is resources/sources/<file>.svg and becomes resources/<file>,
in the format its extension names (GIF, PNG or JPEG), at the size the SVG
gives. The rendered files are committed, so building needs none of this.

Needs rsvg-convert (Debian: librsvg2-bin) and Pillow (Debian: python3-pil).
Run: resources/render.py [file ...]
"""
import io
import pathlib
import subprocess
import sys

from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
SOURCES = HERE / "sources"


def render(source: pathlib.Path) -> pathlib.Path:
    target = HERE / source.name[: -len(".svg")]
    png = subprocess.run(["rsvg-convert", "--format=png", str(source)], check=True, capture_output=True).stdout
    image = Image.open(io.BytesIO(png))
    # Every picture is opaque; a transparent edge would show as black.
    background = Image.new("RGB", image.size, (255, 255, 255))
    background.paste(image, mask=image.split()[-1] if image.mode == "RGBA" else None)
    suffix = target.suffix.lower()
    if suffix == ".gif":
        background.convert("P", palette=Image.Palette.ADAPTIVE, colors=256).save(target, optimize=True)
    elif suffix == ".jpg":
        background.save(target, quality=95, subsampling=0)
    elif suffix == ".png":
        background.save(target, optimize=True)
    else:
        raise SystemExit(f"unknown picture format: {target.name}")
    return target


def main(names):
    sources = [SOURCES / (n + ".svg") for n in names] if names else sorted(SOURCES.glob("*.svg"))
    for source in sources:
        target = render(source)
        with Image.open(target) as im:
            print(f"{target.name}: {im.format} {im.size[0]}x{im.size[1]}")


if __name__ == "__main__":
    main(sys.argv[1:])
