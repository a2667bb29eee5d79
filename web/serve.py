#!/usr/bin/env python3
"""Serves the browser version's folder on 127.0.0.1 only.

Files are sent gzip-compressed when the browser takes it (compressed once, then kept in memory);
addresses with the build's stamp ("?v=...") may be kept by the browser for a year, the page and the
service worker are asked for again each time.
"""
import argparse
import gzip
import http.server
import pathlib
import sys
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".txt"}


class Site:
    def __init__(self, root):
        self.root = root.resolve()
        self.gzipped = {}
        self.lock = threading.Lock()

    def file(self, path):
        relative = urllib.parse.unquote(path).lstrip("/") or "index.html"
        target = (self.root / relative).resolve()
        if self.root not in target.parents and target != self.root:
            return None
        if target.is_dir():
            target = target / "index.html"
        return target if target.is_file() else None

    def gzip_of(self, target):
        stamp = target.stat().st_mtime_ns
        with self.lock:
            kept = self.gzipped.get(target)
            if kept and kept[0] == stamp:
                return kept[1]
        body = gzip.compress(target.read_bytes(), compresslevel=9, mtime=0)
        with self.lock:
            self.gzipped[target] = (stamp, body)
        return body


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, format, *args):
            pass

        def do_HEAD(self):
            self.answer(send_body=False)

        def do_GET(self):
            self.answer(send_body=True)

        def answer(self, send_body):
            address = urllib.parse.urlsplit(self.path)
            target = site.file(address.path)
            if target is None:
                body = b"not found\n"
                self.send_response(404)
                self.send_header("Content-Type", "text/plain")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if send_body:
                    self.wfile.write(body)
                return
            kind = target.suffix
            gzipped = kind in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
            body = site.gzip_of(target) if gzipped else target.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(kind, "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            if gzipped:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
            stamped = "v=" in address.query
            self.send_header("Cache-Control", "public, max-age=31536000, immutable" if stamped else "no-cache")
            self.end_headers()
            if send_body:
                self.wfile.write(body)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not (args.folder / "index.html").is_file():
        sys.exit(f"no index.html in {args.folder}")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler_for(Site(args.folder)))
    print(f"One Stroke is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
