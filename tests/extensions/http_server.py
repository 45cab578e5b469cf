#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 (a free port, printed as "port N") for the asset-update tests.
/redirect?to=URL answers 302 to URL. Each request is logged as "GET <path>".

Hostile answers, each logged as "SENT <path> <bytes>" once the client has gone:
/endless  a body of '[' that never ends (no length)
/huge     the same, stated as 2^62 bytes long
/trickle  100000 bytes stated, sent one every 0.25 s"""
import functools
import http.server
import sys
import time
import urllib.parse

CHUNK = b"[" * 65536


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        print("GET " + self.path, flush=True)
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/redirect":
            self.send_response(302)
            self.send_header("Location", urllib.parse.parse_qs(url.query)["to"][0])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        hostile = {"/endless": (None, CHUNK, 0), "/huge": (1 << 62, CHUNK, 0), "/trickle": (100000, b"x", 0.25)}
        if url.path in hostile:
            self.send_hostile(url.path, *hostile[url.path])
            return
        super().do_GET()

    def send_hostile(self, path, length, chunk, pause):
        self.send_response(200)
        if length is not None:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        sent = 0
        # Bounded all the same: no test waits a minute.
        deadline = time.monotonic() + 60
        try:
            while time.monotonic() < deadline:
                self.wfile.write(chunk)
                self.wfile.flush()
                sent += len(chunk)
                time.sleep(pause)
        except OSError:
            pass
        print("SENT %s %d" % (path, sent), flush=True)
        self.close_connection = True

    def log_message(self, *args):
        pass


def main():
    handler = functools.partial(Handler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


main()
