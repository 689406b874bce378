#!/usr/bin/env python3
"""Serves the browser build (build/web) on 127.0.0.1 and prints its address; Ctrl+C stops it.

usage: web/serve.py [FOLDER] [--port N]   (port 0, the default, takes any free one)
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def end_headers(self):
        # A rebuilt game must reach the next reload, not a cached copy of the last one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def make_server(folder, port=0):
    """A server of `folder` on 127.0.0.1 (not yet serving) and its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=os.path.join(here, "..", "build", "web"))
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "roadwright.wasm")):
        sys.exit("serve: no browser build in %s; run ./rw web first" % args.folder)
    try:
        server, address = make_server(args.folder, args.port)
    except OSError as e:
        sys.exit("serve: cannot listen on 127.0.0.1:%d: %s" % (args.port, e.strerror))
    print("roadwright in the browser: %s  (Ctrl+C stops)" % address, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
