#!/usr/bin/env python3
"""The browser build in a real headless browser, against the desktop build.

    python3 tests/web/browser_test.py NATIVE_BUILD SITE_DIR

Serves SITE_DIR (scripts/web) on 127.0.0.1 and opens pages in headless Chromium. The
page sends what the game printed, its exit code and the files the test asks for to
this server (the page's `report` parameter), so no browser driver is needed.
Checks:
  (a) a day played by the bot with a fixed seed on the simulated clock prints the same
      `day ...` line as the desktop build;
  (b) the title page and a day at fixed steps give the desktop build's pictures,
      pixel for pixel;
  (c) a profile written by one page is read back by the next page load, after the
      browser was closed in between (the same browser profile folder).
Exit code 0 when all hold.
"""
import base64
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.parse
import zlib

NATIVE = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "build"
SITE = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else "build-web/site"
CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
PAGE_TIMEOUT_S = 240  # a page runs 5 to 60 s here; a stuck one fails the test, never holds it


class Reports:
    def __init__(self):
        self.cond = threading.Condition()
        self.items = {}

    def put(self, tag, report):
        with self.cond:
            self.items[tag] = report
            self.cond.notify_all()

    def wait(self, tag, timeout):
        with self.cond:
            self.cond.wait_for(lambda: tag in self.items, timeout)
            return self.items.get(tag)


REPORTS = Reports()


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=SITE, **kwargs)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        tag = urllib.parse.parse_qs(urllib.parse.urlparse(self.path).query).get("tag", [""])[0]
        try:
            REPORTS.put(tag, json.loads(body))
        except ValueError:
            REPORTS.put(tag, {"error": "unreadable report"})
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def open_page(port, query, tag, user_data):
    """Loads the page with QUERY in a fresh headless Chromium; returns its report."""
    url = f"http://127.0.0.1:{port}/index.html?{query}&report={tag}"
    cmd = [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
           "--disable-dev-shm-usage",
           "--no-first-run", "--disable-background-networking", "--disable-component-update",
           "--disable-sync", "--autoplay-policy=no-user-gesture-required",
           "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
           f"--user-data-dir={user_data}", "--window-size=1024,768",
           "--remote-debugging-port=0", url]
    browser = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        report = REPORTS.wait(tag, PAGE_TIMEOUT_S)
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
    if report is None:
        raise SystemExit(f"FAIL: the page {query} sent no report within {PAGE_TIMEOUT_S} s")
    return report


def native(args, workdir):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               XDG_DATA_HOME=os.path.join(workdir, "xdg"))
    out = subprocess.run([os.path.join(NATIVE, "hotel"), "--data", os.path.join(NATIVE, "run"),
                          "--headless"] + args, env=env, capture_output=True, text=True,
                         timeout=PAGE_TIMEOUT_S, check=False)
    return out.stdout


def png_pixels(data):
    """The decoded rows of an 8-bit RGB or RGBA PNG (the game's screenshots)."""
    pos, chunks, width, height, kind = 8, [], 0, 0, 2
    while pos < len(data):
        size = int.from_bytes(data[pos:pos + 4], "big")
        name = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + size]
        if name == b"IHDR":
            width, height, kind = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big"), body[9]
        elif name == b"IDAT":
            chunks.append(body)
        pos += 12 + size
    raw = zlib.decompress(b"".join(chunks))
    bpp = 4 if kind == 6 else 3
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


def same_picture(native_png, web_png):
    if native_png == web_png:
        return True, "identical files"
    w1, h1, r1 = png_pixels(native_png)
    w2, h2, r2 = png_pixels(web_png)
    if (w1, h1) != (w2, h2):
        return False, f"sizes differ: {w1}x{h1} against {w2}x{h2}"
    differing = sum(1 for a, b in zip(r1, r2) if a != b)
    return differing == 0, f"{differing} rows differ"


def main():
    failures = []
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    port = server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()
    work = tempfile.mkdtemp(prefix="hotel-web-test-")
    try:
        # (a) a day by the bot on the simulated clock
        day_args = ["--level", "1", "--autoplay", "--seed", "3"]
        want = [l for l in native(day_args, work).splitlines() if l.startswith("day ")]
        got = open_page(port, "level=1&autoplay&seed=3&headless", "day", os.path.join(work, "b1"))
        got_lines = [l for l in got.get("lines", []) if l.startswith("day ")]
        print(f"desktop: {want}\nbrowser: {got_lines} (exit {got.get('exitCode')})")
        if not want or got_lines != want:
            failures.append("the bot's day line differs between the desktop and the browser")

        # The time from the page's first byte to the title page's first frame drawn
        # on the page's canvas (the run stops right after it): a figure, not a check.
        timed = open_page(port, "steps=1", "title-time", os.path.join(work, "b-time"))
        print(f"web title_page_ms {timed.get('endedMs')} (program started at "
              f"{timed.get('startedMs')} ms, exit {timed.get('exitCode')})")

        # (b) pictures at fixed steps: the title page and a day
        shots = [("title", "", 120), ("day", "level=2&", 400)]
        for name, query, step in shots:
            png = f"{name}.png"
            native_dir = os.path.join(work, "native-" + name)
            os.makedirs(native_dir)
            args = (["--level", "2", "--seed", "5"] if query else ["--seed", "5"])
            native(args + ["--screenshot", f"{step}:{os.path.join(native_dir, png)}",
                           "--steps", str(step + 1)], work)
            page = open_page(port, f"{query}seed=5&headless&screenshot={step}:{png}&steps={step + 1}"
                             f"&fetch=/{png}", "shot-" + name, os.path.join(work, "b-" + name))
            web_png = base64.b64decode(page.get("files", {}).get(f"/{png}", ""))
            with open(os.path.join(native_dir, png), "rb") as f:
                native_png = f.read()
            with open(os.path.join(work, "web-" + png), "wb") as f:
                f.write(web_png)
            ok, why = same_picture(native_png, web_png) if web_png else (False, "no picture")
            print(f"picture {name} at step {step}: {why}")
            if not ok:
                failures.append(f"the {name} picture differs ({why}); both kept in {work}")

        # (c) a profile written in one page load, read back after the browser closed
        profile_dir = os.path.join(work, "b-profile")
        first = open_page(port, "map=1:2:300&headless&steps=120", "save", profile_dir)
        second = open_page(port, "headless&steps=5&fetch=/persist/list", "load", profile_dir)
        kept = second.get("files", {})
        names = [n for n in kept if n.endswith("profile.ini")]
        text = base64.b64decode(kept[names[0]]).decode("latin-1") if names else ""
        print(f"profile after reload: {names[0] if names else 'none'} ({len(text)} bytes, exit {first.get('exitCode')})")
        if "MapTester" not in text:
            failures.append("the profile written before the reload was not read back")
    finally:
        server.shutdown()
    if failures:
        for f in failures:
            print("FAIL: " + f)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("browser test: all checks hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
