#!/usr/bin/python3
"""Cuts a font down to the characters of the game's texts that DejaVu Sans leaves to it.

    web/font-subset.py --font NotoSansCJK-Regular.ttc --texts content --out subset.otf

Every character from U+2000 up in the content folder's JSON files (the texts, the pack and level
names) is kept; the first face of a collection is used. Needs Debian's python3-fonttools.
"""
import argparse
from pathlib import Path

from fontTools import subset


def characters(folder):
    found = set()
    for path in sorted(Path(folder).rglob("*.json")):
        found.update(c for c in path.read_text(encoding="utf-8") if ord(c) >= 0x2000)
    return "".join(sorted(found))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--texts", required=True, help="the content folder")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    # No layout tables (SDL_ttf lays text out without them), no hinting: the smallest file that draws.
    subset.main([args.font, "--font-number=0", f"--text={characters(args.texts)}", f"--output-file={args.out}",
                 "--layout-features=", "--no-hinting", "--desubroutinize", "--name-IDs=*"])


if __name__ == "__main__":
    main()
