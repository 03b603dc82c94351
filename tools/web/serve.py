#!/usr/bin/env python3
"""Serves the web build on this machine only (127.0.0.1) and prints its address;
with --count-bytes also a line "sent PATH BYTES" for each file body served
(what the benchmark counts as downloaded).
Usage: serve.py --site DIR [--port PORT] [--count-bytes]  (port 0: any free port)."""
import argparse
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        # The service worker decides what is kept; the browser asks each time.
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
