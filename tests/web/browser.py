"""Headless Chromium with touch emulation, driving the browser version served on 127.0.0.1."""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = Path(__file__).resolve().parents[2]


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """web/serve.py on a free port of 127.0.0.1."""

    def __init__(self, site, port=None):
        self.site = site
        self.port = port or free_port()
        self.process = None

    def start(self):
        self.process = subprocess.Popen(
            [sys.executable, str(ROOT / "web" / "serve.py"), str(self.site), "--port", str(self.port)],
            stdout=subprocess.PIPE, text=True)
        self.process.stdout.readline()  # the address line: it listens
        return self

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait(10)
            self.process.stdout.close()
            self.process = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


class Browser:
    """One Chromium profile (fresh unless given), phone-sized, touch on; `lang` the browser's language."""

    def __init__(self, width=360, height=640, ratio=3, profile=None, dark=False, lang=None):
        self.profile = profile or tempfile.mkdtemp(prefix="onestroke-chromium-")
        options = webdriver.ChromeOptions()
        binary = shutil.which("chromium") or shutil.which("chromium-browser")
        if binary:
            options.binary_location = binary
        for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={self.profile}", "--autoplay-policy=user-gesture-required", "--enable-unsafe-swiftshader"]:
            options.add_argument(flag)
        if lang:
            options.add_argument(f"--lang={lang}")
            options.add_experimental_option("prefs", {"intl.accept_languages": lang})
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        driver_path = shutil.which("chromedriver")
        self.driver = webdriver.Chrome(service=Service(driver_path) if driver_path else Service(), options=options)
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.cdp("Emulation.setEmulatedMedia",
                 {"features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        self.logs = []

    def cdp(self, command, args=None):
        return self.driver.execute_cdp_cmd(command, args or {})

    def open(self, url):
        self.driver.get(url)

    def wait_for_game(self, timeout=60):
        """Until the first picture of the game is on screen; the seconds from navigation."""
        end = time.time() + timeout
        while time.time() < end:
            shown = self.driver.execute_script("return window.onestroke && window.onestroke.shownAt")
            if shown:
                return shown / 1000
            time.sleep(0.05)
        raise AssertionError("the game did not show: " + self.page_text() + "\n" + "\n".join(self.console()))

    def page_text(self):
        return self.driver.execute_script("return document.body.innerText")

    def wait_until_text(self, text, timeout=10):
        end = time.time() + timeout
        while time.time() < end:
            if text in self.page_text():
                return
            time.sleep(0.05)
        raise AssertionError(f"no '{text}' on the page: {self.page_text()}")

    def state(self):
        return json.loads(self.driver.execute_script("return window.onestroke.state()"))

    def wait_until(self, test, timeout=10, what="a condition"):
        end = time.time() + timeout
        last = None
        while time.time() < end:
            last = self.state()
            try:
                if test(last):
                    return last
            except (KeyError, IndexError, TypeError):  # a scene between two states
                pass
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}; state: {json.dumps(last)[:2000]}")

    def put_data_file(self, url, name, data):
        """A file of the game's data folder put in IndexedDB (as the game keeps it) before the game starts."""
        self.open(url + "no-such-page")
        self.driver.set_script_timeout(30)
        self.driver.execute_async_script("""
            const [name, bytes, done] = arguments;
            const open = indexedDB.open('/data', 21);
            open.onupgradeneeded = function() {
              open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', {unique: false});
            };
            open.onsuccess = function() {
              const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
              tx.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 33188, contents: new Uint8Array(bytes)},
                                              '/data/' + name);
              tx.oncomplete = function() { open.result.close(); done(true); };
            };""", name, list(data))

    def touch(self, kind, x, y):
        self.cdp("Input.dispatchTouchEvent",
                 {"type": kind, "touchPoints": [] if kind == "touchEnd" else [{"x": x, "y": y}]})

    def tap(self, point):
        """A finger down and up a few frames apart (a slow machine may run one frame in 50 ms)."""
        self.touch("touchStart", *point)
        time.sleep(0.15)
        self.touch("touchEnd", *point)
        time.sleep(0.05)

    def drag(self, points, steps=6):
        """One finger through the points, in small moves."""
        self.touch("touchStart", *points[0])
        time.sleep(0.03)
        for a, b in zip(points, points[1:]):
            for i in range(1, steps + 1):
                t = i / steps
                self.touch("touchMove", a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                time.sleep(0.01)
            time.sleep(0.03)
        self.touch("touchEnd", *points[-1])
        time.sleep(0.05)

    def back(self):
        self.driver.back()

    def console(self):
        self.logs += [entry["message"] for entry in self.driver.get_log("browser")]
        return self.logs

    def errors(self):
        return [line for line in self.console() if "SEVERE" in line or "[error]" in line]

    def screenshot(self, path):
        Path(path).write_bytes(base64.b64decode(self.cdp("Page.captureScreenshot")["data"]))

    def quit(self):
        self.driver.quit()
