#!/usr/bin/env python3
"""The game's page in headless Chromium (SwiftShader draws WebGL 2 without a GPU), driven over the DevTools
protocol through a pipe, the page served from 127.0.0.1.

  page_test.py --build build/web level1_and_reload   autoplay level 1 to its summary, a drawn canvas, and
                                                      level 2 unlocked after a reload
  page_test.py --build build/web whole_game          the whole game from a first run at the menu
  page_test.py --build build/web touch_gamepad_audio  taps through the menu and on the HUD, a click, a gamepad's
                                                      Start, and sound that waits for the first touch or click
  page_test.py --build build/web figures             time to the first menu frame and level 1's frame rate
  RW_FRAMES=30,60 RW_TAP_30=0.5,0.5 RW_URL='level=1' [RW_SIZE=1280x720] page_test.py --build build/web calibrate
                                                      screenshots at those frames (and taps), for finding where
                                                      the input test's buttons are when a screen changes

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

    def __init__(self, chromium, profile, autoplay_audio=True):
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
                "about:blank"]
        if autoplay_audio:  # sound without a first click, as a page the player has already clicked on
            args.insert(-1, "--autoplay-policy=no-user-gesture-required")
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to start as root with its sandbox
        self.chromium = chromium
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
        self.call("Log.enable", session=True)
        self.console = []  # (level, text) of what the page and the browser wrote to the console

    def call(self, method, session=False, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self._out, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read()
            self._note_console(reply)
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

    def touch_screen(self, width=640, height=360):
        """A screen of this many CSS pixels that takes touches, whatever the headless window's frame takes
        away, so a place on the canvas is the same place in every run."""
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                  deviceScaleFactor=1, mobile=False)
        self.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True, maxTouchPoints=2)

    def _note_console(self, message):
        params = message.get("params", {})
        if message.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
        elif message.get("method") == "Log.entryAdded":
            entry = params["entry"]
            self.console.append((entry.get("level"), entry.get("text") + (" " + entry["url"] if entry.get("url") else "")))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append(("error", params["exceptionDetails"].get("text")))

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

    def open_held(self, url, frames):
        """Opens url with the game's loop held after each of these frame numbers until release(), so what the
        test does there lands between two known frames; navigator.getGamepads offers the pads the test adds."""
        script = HELD_PAGE_SCRIPT.replace("FRAMES", json.dumps(sorted(frames)))
        added = self.call("Page.addScriptToEvaluateOnNewDocument", session=True, source=script)["identifier"]
        self.open(url)
        self.call("Page.removeScriptToEvaluateOnNewDocument", session=True, identifier=added)

    def wait_held(self, frame, timeout=120):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            held = self.evaluate("window.rwHeld")
            if held == frame:
                return
            if held is not None:
                fail("the game held at frame %s, not %s" % (held, frame))
            time.sleep(0.05)
        fail("timed out after %d s waiting for frame %d; page: %s" % (timeout, frame, brief(self.state())))

    def release(self):
        self.evaluate("window.rwHeld = null, Module.resumeMainLoop()")

    def state(self):
        raw = self.page_state()
        return json.loads(raw) if raw else None

    def canvas_point(self, fx, fy):
        """CSS pixels of the point this far across and down the game's picture."""
        r = json.loads(self.evaluate("JSON.stringify(document.getElementById('canvas').getBoundingClientRect())"))
        return r["left"] + fx * r["width"], r["top"] + fy * r["height"]

    def touch(self, kind, point=None):
        points = [{"x": point[0], "y": point[1], "id": 1}] if point else []
        self.call("Input.dispatchTouchEvent", session=True, type=kind, touchPoints=points)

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


# Run before the page's own scripts: holds the game's loop after the listed frames (window.rwHeld says
# which), and stands in for the browser's gamepads with window.rwPads, which a test fills.
HELD_PAGE_SCRIPT = """(function () {
  var frames = FRAMES, module;
  window.rwHeld = null;
  window.rwPads = [];
  navigator.getGamepads = function () { return window.rwPads.slice(); };
  // a pad in the standard layout with these buttons down; a new timestamp tells the reader it changed
  window.rwPad = function (down) {
    var buttons = [];
    for (var i = 0; i < 17; i++)
      buttons.push({pressed: down.indexOf(i) >= 0, touched: down.indexOf(i) >= 0, value: down.indexOf(i) >= 0 ? 1 : 0});
    return {id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
            timestamp: performance.now(), axes: [0, 0, 0, 0], buttons: buttons};
  };
  Object.defineProperty(window, 'Module', {configurable: true, get: function () { return module; },
    set: function (m) {
      module = m;
      if (m.rwHeldLoop) return;
      m.rwHeldLoop = true;
      var after = m.postMainLoop;
      m.postMainLoop = function () {
        if (after) after.apply(this, arguments);
        if (frames.indexOf(window.roadwright.frames) < 0) return;
        window.rwHeld = window.roadwright.frames;
        m.pauseMainLoop();
      };
    }});
})();"""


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


def first_menu_frame(browser, address):
    """Milliseconds from the navigation to the menu's first frame, and to the end of the content's download."""
    browser.open(address + "index.html")
    state = browser.wait_for("the menu's first frame", lambda s: s["first"], 120)
    data = browser.evaluate("performance.getEntriesByName(new URL('roadwright.data', location).href)[0].responseEnd")
    return state["first"], data


def frame_rate(browser, address, seconds=10):
    """Frames a second while level 1's walkthrough drives the truck, in real time."""
    browser.open(address + "index.html?autoplay=1&level=1")
    browser.wait_for("level 1's frames", lambda s: s["frames"] > 60, 120)
    a, t = browser.state()["frames"], time.monotonic()
    time.sleep(seconds)
    return (browser.state()["frames"] - a) / (time.monotonic() - t)


def figures(browser, address, out, runs=5):
    """Time to the menu's first frame on a first visit (a new browser profile: nothing cached) and on a later
    one (the same profile: the files revalidated, the compiled code cached), the median of `runs` each; then
    level 1's frames a second, not paced to a display, at two sizes of the page."""
    def median(values):
        return sorted(values)[len(values) // 2]
    cold, cold_data = [], []
    for _ in range(runs):
        profile = tempfile.mkdtemp(prefix="rw-chromium-")
        fresh = Browser(browser.chromium, profile)
        try:
            first, data = first_menu_frame(fresh, address)
        finally:
            fresh.close()
            shutil.rmtree(profile, ignore_errors=True)
        cold.append(first)
        cold_data.append(data)
    first_menu_frame(browser, address)  # fills this profile's cache
    warm = [first_menu_frame(browser, address)[0] for _ in range(runs)]
    print("first menu frame, first visit: median %.0f ms of %s (content downloaded at %.0f ms)" % (
        median(cold), ", ".join("%.0f" % v for v in cold), median(cold_data)))
    print("first menu frame, later visit: median %.0f ms of %s" % (median(warm), ", ".join("%.0f" % v for v in warm)))
    time.sleep(2)
    with open(os.path.join(out, "menu.png"), "wb") as f:
        f.write(browser.screenshot())
    for width, height in ((640, 360), (1280, 720)):
        browser.touch_screen(width, height)
        print("level 1 at %dx%d: %.1f frames a second over 10 s" % (width, height, frame_rate(browser, address)))
        with open(os.path.join(out, "level1_%dx%d.png" % (width, height)), "wb") as f:
            f.write(browser.screenshot())


# Where the buttons the input test presses sit on the 16:9 picture, as fractions of its width and height.
CONSENT_YES = (0.719, 0.556)     # the first run's ad-consent question
POLICY_ACCEPT = (0.633, 0.567)   # then the privacy policy
PLAY = (0.5, 0.486)              # the main menu's big play button
MISSION_OK = (0.5, 0.765)        # the mission panel a level opens with
PAUSE = (0.955, 0.078)           # the HUD's pause button
PAD_START = 9                    # the Start button of a gamepad in the browser's standard layout


def audio_state(browser):
    return browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")


def problems(browser, state):
    """Warnings and errors the game or the page printed, the browser's console errors and its WebGL
    warnings (a GL call WebGL refuses)."""
    lines = [e for e in state["errors"] if not e.startswith("info: ")]
    lines += [text for level, text in browser.console if level == "error" or text.startswith("WebGL")]
    return lines + ([state["notes"]] if state["notes"] else [])


def played(browser, url, steps):
    """Plays url with `steps` (frame -> (kind, what) to do while the loop is held there: a "touch" or "click"
    at a point, a "pad" button, or "do" a function of the browser) and returns the state the game printed when
    its frames ran out. A tap, click or pad button is pressed at its frame and let go two frames later."""
    holds = {}
    for frame, step in steps.items():
        kind, arg = step
        if kind in ("touch", "click", "pad"):
            holds[frame] = step
            holds[frame + 2] = ("let go", step)
        else:
            holds[frame] = step
    browser.open_held(url, holds.keys())
    for frame in sorted(holds):
        browser.wait_held(frame)
        kind, arg = holds[frame]
        if kind == "touch":
            browser.touch("touchStart", browser.canvas_point(*arg))
        elif kind == "click":
            x, y = browser.canvas_point(*arg)
            for event in ("mouseMoved", "mousePressed"):
                browser.call("Input.dispatchMouseEvent", session=True, type=event, x=x, y=y, button="left",
                             clickCount=1)
        elif kind == "pad":
            browser.evaluate("rwPads[0] = rwPad([%d])" % arg)
        elif kind == "let go":
            what = arg[0]
            if what == "touch":
                browser.touch("touchEnd")
            elif what == "click":
                x, y = browser.canvas_point(*arg[1])
                browser.call("Input.dispatchMouseEvent", session=True, type="mouseReleased", x=x, y=y,
                             button="left", clickCount=1)
            else:
                browser.evaluate("rwPads[0] = rwPad([])")
        else:  # "do": a check, or a pad plugged in
            arg(browser)
        browser.release()
    state = browser.wait_for("the frames to run out", lambda s: s["ended"], 120)
    return dict(line.split(" = ", 1) for line in state["lines"] if " = " in line)


def expect(what, state, want):
    wrong = {k: state.get(k) for k, v in want.items() if state.get(k) != v}
    if wrong:
        fail("%s: expected %r, the game says %r" % (what, want, wrong))
    print("%s: %s" % (what, ", ".join("%s = %s" % kv for kv in want.items())), flush=True)


def touch_gamepad_audio(browser, address, out):
    """Touches, a mouse click and a gamepad in a real browser move the game, and its sound starts with the
    first touch or click on the page, not before (the browser is started without its autoplay exception)."""
    browser.touch_screen()

    def silent_until_touched(b):
        state = b.state()
        if audio_state(b) != "suspended":
            fail("the sound is %r before the player touched the page (should wait, suspended)" % audio_state(b))
        if problems(b, state):
            fail("the page complains before the first touch: %r" % problems(b, state))

    def sounding(b):
        if audio_state(b) != "running":
            fail("the sound is still %r after the first touch or click" % audio_state(b))

    # A first run's menu, by touch alone: the consent question, the policy, then Play.
    state = played(browser, address + "index.html?frames=200&dump-state=1&dt=" + FIXED_STEP, {
        59: ("do", silent_until_touched), 60: ("touch", CONSENT_YES), 70: ("do", sounding),
        100: ("touch", POLICY_ACCEPT), 140: ("touch", PLAY)})
    expect("three taps through the first run's menu", state, {"Scene.active": "LevelSelection"})

    # A level: a click on the mission panel starts the sound and the clock, a tap on the HUD pauses.
    state = played(browser, address + "index.html?level=1&frames=120&dump-state=1&dt=" + FIXED_STEP, {
        59: ("do", silent_until_touched), 60: ("click", MISSION_OK), 70: ("do", sounding),
        100: ("touch", PAUSE)})
    expect("a click on the mission panel, a tap on pause", state,
           {"GameManager.b_IsTimeEnable": "true", "Dialog.PauseDialog": "open", "Time.timeScale": "0"})

    # The same level with a gamepad: plugged in at the start, its Start button pauses.
    state = played(browser, address + "index.html?level=1&frames=120&dump-state=1&dt=" + FIXED_STEP, {
        10: ("do", lambda b: b.evaluate("rwPads[0] = rwPad([]), window.dispatchEvent(Object.assign("
                                           "new Event('gamepadconnected'), {gamepad: rwPads[0]}))")),
        60: ("touch", MISSION_OK), 100: ("pad", PAD_START)})
    expect("a tap on the mission panel, Start on a gamepad", state,
           {"GameManager.b_IsTimeEnable": "true", "Dialog.PauseDialog": "open"})
    if problems(browser, browser.state()):
        fail("the page complained: %r" % problems(browser, browser.state()))


def calibrate(browser, address, out):
    """Screenshots at held frames (RW_FRAMES, RW_URL), for finding where a test's taps land."""
    frames = [int(f) for f in os.environ.get("RW_FRAMES", "30,60,90").split(",")]
    browser.touch_screen(*[int(v) for v in os.environ.get("RW_SIZE", "640x360").split("x")])
    taps = [f for f in frames if os.environ.get("RW_TAP_%d" % f)]
    browser.open_held(address + "index.html?" + os.environ.get("RW_URL", "dt=" + FIXED_STEP),
                      frames + [f + 2 for f in taps])
    for f in frames:
        browser.wait_held(f)
        with open(os.path.join(out, "held%d.png" % f), "wb") as fh:
            fh.write(browser.screenshot())
        tap = os.environ.get("RW_TAP_%d" % f)
        if tap:
            point = browser.canvas_point(*[float(v) for v in tap.split(",")])
            browser.touch("touchStart", point)
            browser.release()
            browser.wait_held(f + 2)
            browser.touch("touchEnd")
        browser.release()
    print(brief(browser.state()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the browser build folder (build/web)")
    parser.add_argument("--chromium", default=shutil.which("chromium") or shutil.which("chromium-browser"))
    parser.add_argument("--out", help="folder for the screenshots (default: the build folder)")
    parser.add_argument("case", choices=["level1_and_reload", "whole_game", "touch_gamepad_audio", "figures", "calibrate"])
    args = parser.parse_args()
    if not args.chromium:
        fail("no chromium on PATH (apt-get install chromium) and none given with --chromium")
    if not os.path.isfile(os.path.join(args.build, "roadwright.wasm")):
        fail("no browser build in %s" % args.build)
    out = args.out or args.build
    server, address = serve.make_server(args.build)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="rw-chromium-")
    browser = Browser(args.chromium, profile, autoplay_audio=args.case != "touch_gamepad_audio")
    try:
        globals()[args.case](browser, address, out)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
