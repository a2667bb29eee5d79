#!/usr/bin/env python3
"""Stamps the browser version's page, loader and service worker with a hash of the built files.

The page asks for every file with "?v=STAMP", and the service worker caches exactly those addresses
under a cache named after STAMP, so two versions never mix.
"""
import argparse
import hashlib
import json
import pathlib
import shutil

GAME_FILES = ["onestroke.js", "onestroke.wasm", "onestroke.data"]
ICONS = ["icon-192.png", "icon-512.png"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--site", required=True, type=pathlib.Path)
    args = parser.parse_args()
    source, site = args.source, args.site

    digest = hashlib.sha256()
    for name in GAME_FILES:
        digest.update((site / name).read_bytes())
    for name in ["index.html", "shell.js", "sw.js", "manifest.webmanifest"]:
        digest.update((source / name).read_bytes())
    stamp = digest.hexdigest()[:16]

    (site / "icons").mkdir(exist_ok=True)
    for name in ICONS:
        shutil.copyfile(source / "icons" / name, site / "icons" / name)
    shutil.copyfile(source / "manifest.webmanifest", site / "manifest.webmanifest")
    shutil.copyfile(source / "shell.js", site / "shell.js")

    build = {"stamp": stamp, "files": {name: (site / name).stat().st_size for name in GAME_FILES}}
    page = (source / "index.html").read_text()
    page = page.replace("@BUILD@", json.dumps(build)).replace("@STAMP@", stamp)
    (site / "index.html").write_text(page)

    cached = ["./", f"shell.js?v={stamp}"] + [f"{name}?v={stamp}" for name in GAME_FILES]
    cached += ["manifest.webmanifest"] + [f"icons/{name}" for name in ICONS]
    worker = (source / "sw.js").read_text()
    worker = worker.replace("@STAMP@", stamp).replace("@FILES@", json.dumps(cached))
    (site / "sw.js").write_text(worker)
    (site / "version.txt").write_text(stamp + "\n")


if __name__ == "__main__":
    main()
