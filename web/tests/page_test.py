#!/usr/bin/env python3
"""The game's page in headless Chromium (SwiftShader draws WebGL 2 without a GPU), driven over the DevTools
protocol through a pipe, the page served from 127.0.0.1.

  page_test.py --build build/web level1_and_reload   autoplay level 1 to its summary, a drawn canvas, and
                                                      level 2 unlocked after a reload
  page_test.py --build build/web whole_game          the whole game from a first run at the menu
  page_test.py --build build/web figures             time to the first menu frame and level 1's frame rate

Chromium is the one on PATH unless --chromium names another. The frames are not paced to the screen (a test
must not wait on a display), every frame counts a 30th of a second (the walkthroughs pass at that step on the
desktop too) and the window is small, so the autoplay finishes as fast as SwiftShader can draw it.
"""
import argparse
import base64
import fcntl
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import serve  # noqa: E402

FIXED_STEP = "0.0333333"


class Browser:
    """Headless Chromium with one page, spoken to over --remote-debugging-pipe (fd 3 in, fd 4 out)."""

    def __init__(self, chromium, profile):
        to_browser_r, self._out = os.pipe()
        self._in, from_browser_w = os.pipe()

        def child_fds():
            # fd 3 and 4 must be the pipe's ends; copies above 10 first so no end is overwritten on the way
            r = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            w = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(r, 3)
            os.dup2(w, 4)

        args = [chromium, "--headless=new", "--remote-debugging-pipe", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", "--user-data-dir=" + profile, "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-quic", "--window-size=640,360", "--disable-frame-rate-limit", "--disable-gpu-vsync",
                "--autoplay-policy=no-user-gesture-required", "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to start as root with its sandbox
        self.proc = subprocess.Popen(args, preexec_fn=child_fds, close_fds=False,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Page.enable", session=True)
        self.call("Runtime.enable", session=True)

    def call(self, method, session=False, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self._out, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read()
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})

    def _read(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._in, 1 << 16)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", session=True, expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: %s" % result["exceptionDetails"].get("text"))
        return result["result"].get("value")

    def open(self, url):
        self.call("Page.navigate", session=True, url=url)

    def page_state(self):
        return self.evaluate("window.roadwright ? JSON.stringify({frames: roadwright.frames, "
                             "first: roadwright.firstFrameMs, summary: roadwright.summary, lines: roadwright.lines, "
                             "errors: roadwright.errors, ended: roadwright.ended, saving: !!(window.Module && Module.savesPending), "
                             "notes: document.getElementById('notes').textContent}) : null")

    def wait_for(self, what, check, timeout):
        """Polls the page until check(state) is true; the last state on success, a failure on timeout."""
        deadline = time.monotonic() + timeout
        state = None
        while time.monotonic() < deadline:
            raw = self.page_state()
            state = json.loads(raw) if raw else None
            if state and check(state):
                return state
            time.sleep(0.2)
        fail("timed out after %d s waiting for %s; page: %s" % (timeout, what, brief(state)))

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", session=True, format="png")["data"])

    def close(self):
        try:
            self.call("Browser.close")
        except RuntimeError:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def brief(state):
    if not state:
        return "no game state (the page did not start)"
    return "frames=%s summary=%r notes=%r last lines=%r errors=%r" % (
        state["frames"], state["summary"], state["notes"], state["lines"][-3:], state["errors"][-3:])


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def png_pixels(png):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    pos, idat, header = 8, b"", None
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        fail("unexpected screenshot format (depth %d, colour type %d)" % (depth, colour))
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, bpp, rows


def check_drawn(png, name):
    """The picture shows a scene: many colours, and most of it not the page's black."""
    width, height, bpp, rows = png_pixels(png)
    colours, lit, samples = set(), 0, 0
    for y in range(0, height, 8):
        for x in range(0, width, 8):
            r, g, b = rows[y][x * bpp:x * bpp + 3]
            colours.add((r >> 3, g >> 3, b >> 3))
            lit += (r + g + b) > 60
            samples += 1
    print("%s: %dx%d, %d colours in %d samples, %d%% lit" % (name, width, height, len(colours), samples,
                                                            100 * lit // samples))
    if len(colours) < 24 or lit < samples // 2:
        fail("%s looks blank: %d colours, %d of %d samples lit" % (name, len(colours), lit, samples))


def level1_and_reload(browser, address, out):
    first = address + "index.html?frames=3&dump-prefs=1"
    browser.open(first)
    state = browser.wait_for("a first run's saved keys", lambda s: s["ended"], 120)
    if "LEVEL_2_LOCKED = 0" in state["lines"]:
        fail("level 2 is open before level 1 was played: %s" % brief(state))

    started = time.monotonic()
    browser.open(address + "index.html?autoplay=1&level=1&dt=" + FIXED_STEP)
    # The picture while the truck drives: once the run ends the game lets its drawing context go.
    browser.wait_for("level 1 under way", lambda s: s["frames"] > 600 or s["summary"], 600)
    png = browser.screenshot()
    with open(os.path.join(out, "level1.png"), "wb") as f:
        f.write(png)
    check_drawn(png, "level 1 under way")
    state = browser.wait_for("level 1's summary line", lambda s: s["summary"], 900)
    print("summary: %s (%.1f s in the browser)" % (state["summary"], time.monotonic() - started), flush=True)
    if not state["summary"].startswith("level 1 complete:"):
        fail("level 1 was not completed: %s" % brief(state))
    browser.wait_for("the saves to reach IndexedDB", lambda s: not s["saving"], 30)

    browser.open(first)  # a fresh page: all it knows comes from IndexedDB
    state = browser.wait_for("the saved keys after the reload", lambda s: s["ended"], 120)
    if "LEVEL_2_LOCKED = 0" not in state["lines"]:
        fail("level 2 is not unlocked after the reload; saved keys: %r" % state["lines"])
    print("after the reload: LEVEL_2_LOCKED = 0", flush=True)


def whole_game(browser, address, out):
    started = time.monotonic()
    browser.open(address + "index.html?autoplay=1&from-menu=1&levels=8&dt=" + FIXED_STEP)
    browser.wait_for("the game under way", lambda s: s["frames"] > 600 or s["summary"], 600)
    check_drawn(browser.screenshot(), "the game under way")
    state = browser.wait_for("the whole game's summary line", lambda s: s["summary"], 1800)
    print("summary: %s (%.1f s in the browser)" % (state["summary"], time.monotonic() - started), flush=True)
    if " complete:" not in state["summary"] or "not complete" in state["summary"]:
        fail("the whole game was not completed: %s" % brief(state))


def figures(browser, address, out):
    """Time to the first menu frame, and level 1's frames a second in real time, paced by the browser."""
    loaded = time.monotonic()
    browser.open(address + "index.html")
    state = browser.wait_for("the menu's first frame", lambda s: s["first"], 120)
    nav = browser.evaluate("performance.timing.navigationStart - performance.timeOrigin")
    print("first menu frame: %.0f ms after navigation (%.1f s wall here)" % (state["first"] + (nav or 0),
                                                                          time.monotonic() - loaded))
    time.sleep(2)
    png = browser.screenshot()
    with open(os.path.join(out, "menu.png"), "wb") as f:
        f.write(png)
    browser.open(address + "index.html?level=1")
    browser.wait_for("level 1's frames", lambda s: s["frames"] > 60, 120)
    a = json.loads(browser.page_state())["frames"]
    t = time.monotonic()
    time.sleep(10)
    b = json.loads(browser.page_state())["frames"]
    print("level 1: %.1f frames a second over 10 s" % ((b - a) / (time.monotonic() - t)))
    png = browser.screenshot()
    with open(os.path.join(out, "level1_playing.png"), "wb") as f:
        f.write(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the browser build folder (build/web)")
    parser.add_argument("--chromium", default=shutil.which("chromium") or shutil.which("chromium-browser"))
    parser.add_argument("--out", help="folder for the screenshots (default: the build folder)")
    parser.add_argument("case", choices=["level1_and_reload", "whole_game", "figures"])
    args = parser.parse_args()
    if not args.chromium:
        fail("no chromium on PATH (apt-get install chromium) and none given with --chromium")
    if not os.path.isfile(os.path.join(args.build, "roadwright.wasm")):
        fail("no browser build in %s" % args.build)
    out = args.out or args.build
    server, address = serve.make_server(args.build)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="rw-chromium-")
    browser = Browser(args.chromium, profile)
    try:
        globals()[args.case](browser, address, out)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
