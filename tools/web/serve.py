#!/usr/bin/env python3
"""Serves the web build on this machine only (127.0.0.1) and prints its address,
as a static host should serve it (docs/hosting.md): each file's pre-compressed
sibling (.br, else .gz) to a browser that accepts it, with the original's type;
the files named by their content cached for good, the page and the service
worker checked every time. With --count-bytes also a line "sent PATH BYTES"
for each file body served (what the benchmark counts as downloaded).
Usage: serve.py --site DIR [--port PORT] [--count-bytes]  (port 0: any free port)."""
import argparse
import functools
import http.server
import os
import re
import sys

# name.DIGEST.ext, as tools/web/package_site.py names every file but the page and the worker.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[^/]+$")
SIBLINGS = ((".br", "br"), (".gz", "gzip"))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".pack": "application/octet-stream"}

    def send_head(self):
        self.encoding = None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        for suffix, encoding in SIBLINGS:
            if encoding in accepted and os.path.isfile(path + suffix) and os.path.isfile(path):
                self.encoding = encoding
                self.original = path
                self.path = self.path.split("?")[0].split("#")[0]
                if self.path.endswith("/"):
                    self.path += "index.html"
                self.path += suffix
                break
        return super().send_head()

    def guess_type(self, path):
        # A sibling has the type of the file it stands for.
        return super().guess_type(self.original if self.encoding else path)

    def end_headers(self):
        if self.encoding:
            self.send_header("Content-Encoding", self.encoding)
        self.send_header("Vary", "Accept-Encoding")
        if CONTENT_NAMED.search(self.path.removesuffix(".br").removesuffix(".gz")):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass

    def copyfile(self, source, outputfile):
        try:
            super().copyfile(source, outputfile)
        finally:  # also what went out before a browser hung up
            if self.server.count_bytes:  # one write, so lines from several requests never mix
                sys.stdout.write(f"sent {self.path} {source.tell()}\n")
                sys.stdout.flush()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--count-bytes", action="store_true", help="print each file body's size as it is sent")
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=args.site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        server.count_bytes = args.count_bytes
        print(f"Whisker Bay is served at http://127.0.0.1:{server.server_port}/", flush=True)
        server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
