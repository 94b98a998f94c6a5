"""Drives the page in headless chromium as a user does: clicks, keys (real
key events through the DevTools protocol, held keys and Alt included), the
window's close button and the answers to its box. Serves the built site
over HTTP from a thread of its own.

The content (questions, scores, ranks) is read from the program's own
sources, so the page is checked against what the desktop program shows."""

import functools
import http.server
import os
import re
import socketserver
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

SOURCE = os.environ.get("RUDENESS_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = os.environ.get("RUDENESS_WEB_SITE", os.path.join(SOURCE, "build", "web", "site"))
# The backend's double-click time: the command waits that long after a page change.
DOUBLE_CLICK_S = 0.55
# The non-breaking space, "\u00A0" in the program's literals, "&nbsp;" in its
# strings file and on the page.
NBSP = "\u00a0"


def _unescape(text):
    return text.replace('\\"', '"').replace("\\r\\n", "\n").replace("\\u00A0", NBSP)


@functools.lru_cache(None)
def content():
    """Questions as (text, [(score, answer), ...]) and ranks as (min, max, name)."""
    with open(os.path.join(SOURCE, "src", "fMainContent.cpp"), encoding="utf-8") as f:
        # Adjacent literals are one string.
        source = re.sub(r'"\s*\n\s*"', "", f.read())
    questions_src, ranks_src = source.split("const TRanks Ranks")
    questions = []
    for block in re.split(r'\n    \{"', questions_src)[1:]:
        text = _unescape(re.match(r'((?:[^"\\]|\\.)*)"_cp1251', block).group(1))
        answers = [(int(s), _unescape(t)) for s, t in re.findall(r'\{(-?\d+), "((?:[^"\\]|\\.)*)"_cp1251\}', block)]
        questions.append((text, answers))
    ranks = [(int(a), int(b), _unescape(n))
             for a, b, n in re.findall(r'\{(-?\d+), (-?\d+), "((?:[^"\\]|\\.)*)"_cp1251\}', ranks_src)]
    assert len(questions) == 6 and all(len(a) == 3 for _, a in questions) and len(ranks) == 4
    return questions, ranks


@functools.lru_cache(None)
def strings():
    """The resource strings by name, as the strings file writes them."""
    found = {}
    with open(os.path.join(SOURCE, "resources", "strings.txt"), encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                name, text = (part.strip() for part in line.split("=", 1))
                found[name.split()[0]] = text.replace("&nbsp;", NBSP)
    return found


@functools.lru_cache(None)
def form_captions():
    """The captions the form gives its controls at design time, by name."""
    found, name, caption = {}, None, None
    with open(os.path.join(SOURCE, "forms", "fMain.form"), encoding="utf-8") as f:
        for line in f:
            started = re.match(r"\s*object (\w+):", line)
            if started:
                name = started.group(1)
            if caption is None and re.match(r"\s*Caption = ", line):
                caption = ""
            if caption is not None:
                # Quoted pieces, and characters by their code (#160).
                caption += "".join(chr(int(code)) if code else piece for piece, code in
                                   re.findall(r"'([^']*)'|#(\d+)", line.split("=", 1)[-1] if "Caption =" in line else line))
                if not line.rstrip().endswith("+"):
                    found.setdefault(name, caption)
                    caption = None
    return found


def wait_for(condition, timeout=10, what="condition"):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return
        time.sleep(0.02)
    raise AssertionError("timed out waiting for " + what)


class _Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The built site on a local HTTP server; stop() takes it off the air."""

    def __init__(self, root=SITE, types=None):
        """types: MIME types by file extension, instead of the usual ones."""
        quiet = type("Handler", (_Quiet,), {"extensions_map": dict(_Quiet.extensions_map, **types)}) if types else _Quiet
        handler = functools.partial(quiet, directory=root)
        socketserver.TCPServer.allow_reuse_address = True
        self.server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.server.daemon_threads = True
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


def browser(width=1024, height=768, phone=None, fonts=None):
    """Headless chromium; phone=(width, height) emulates a touch screen's
    viewport; fonts sets the reader's font sizes, as chromium's preferences
    name them ({"default_font_size": 32, "minimum_font_size": 20})."""
    o = webdriver.ChromeOptions()
    o.binary_location = os.environ.get("RUDENESS_CHROMIUM", "/usr/bin/chromium")
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=%d,%d" % (width, height),
              "--disable-features=Translate", "--lang=ru"):
        o.add_argument(a)
    if phone:
        o.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": phone[0], "height": phone[1], "pixelRatio": 2, "touch": True}})
    if fonts:
        o.add_experimental_option("prefs", {"webkit": {"webprefs": fonts}})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(os.environ.get("RUDENESS_CHROMEDRIVER", "/usr/bin/chromedriver")),
                            options=o)


def slow_connection(driver, on):
    """Every load a first visit over 400 kbit/s with 400 ms latency, or
    the connection as it is."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": on})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": on})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 400 if on else 0,
        "downloadThroughput": 50000 if on else -1, "uploadThroughput": 50000 if on else -1})


# Windows' virtual key codes, which the DevTools protocol takes.
_KEYS = {"Enter": (13, "Enter", "\r"), "Tab": (9, "Tab", ""), "Escape": (27, "Escape", ""),
         " ": (32, "Space", " "), "ArrowLeft": (37, "ArrowLeft", ""), "ArrowUp": (38, "ArrowUp", ""),
         "ArrowRight": (39, "ArrowRight", ""), "ArrowDown": (40, "ArrowDown", ""), "Home": (36, "Home", ""),
         "F6": (117, "F6", "")}


class Page:
    """One run of the program in a tab."""

    def __init__(self, driver, url=None):
        """url: the page to open; None for the page the tab already holds
        (after a reload)."""
        self.d = driver
        if url:
            self.d.get(url)
        # The start page's button is there before the program: its name
        # only once the program has taken it over.
        self.wait_for(lambda: self.d.execute_script("return !!document.querySelector('[data-name=bnClick]')"))
        # Its first focus comes once the browser has told of what the
        # program wrote into the page it took over (a frame and a moment).
        self.wait_for(lambda: self.d.execute_script(
            "var e = document.activeElement; return !!e && !!e.closest('[data-name]');"), what="the first focus")
        self.settle()

    # -- waiting ---------------------------------------------------------
    def settle(self):
        """Lets the program handle what is queued and run its idle
        processing, and the page draw a frame (where it looks again at the
        layout, once the texts are fitted)."""
        self.d.execute_async_script("var done = arguments[0]; requestAnimationFrame(function() {"
                                    " setTimeout(function() { setTimeout(done, 0); }, 0); });")

    def wait_for(self, condition, timeout=10, what="condition"):
        wait_for(condition, timeout, what)

    # -- reading ---------------------------------------------------------
    def el(self, name):
        return self.d.find_element(By.CSS_SELECTOR, '[data-name="%s"]' % name)

    def text(self, name):
        return self.d.execute_script(
            "var e = document.querySelector('[data-name=\"' + arguments[0] + '\"] .text') ||"
            " document.querySelector('[data-name=\"' + arguments[0] + '\"]'); return e.textContent;", name)

    def shown(self, name):
        return self.d.execute_script(
            "var e = document.querySelector('[data-name=\"' + arguments[0] + '\"]');"
            " return !!e && !e.closest('[hidden]') && e.getClientRects().length > 0;", name)

    def checked(self):
        return [self.el("rbAnswer%d" % i).is_selected() for i in (1, 2, 3)]

    def focused(self):
        return self.d.execute_script(
            "var e = document.activeElement; while (e && !e.dataset.name && e.parentElement) e = e.parentElement;"
            " return e && e.dataset ? (e.dataset.name || e.tagName) : null;")

    def focused_or_tag(self):
        """The control with the focus, "close" for the window's close
        button, or the tag of another element (BODY: nothing of the page)."""
        return self.d.execute_script(
            "var e = document.activeElement; if (!e) return null; if (e.matches('.window .close')) return 'close';"
            " var c = e.closest('[data-name]'); return c && c.matches('button, input') ? c.dataset.name : e.tagName;")

    def question_on_screen(self):
        questions, _ = content()
        text = self.text("laQuestion")
        return [q for q, _ in questions].index(text) if text in [q for q, _ in questions] else -1

    def slot_with_score(self, score):
        """The number (1..3) of the slot whose label shows the answer with this score."""
        questions, _ = content()
        _, answers = questions[self.question_on_screen()]
        wanted = [t for s, t in answers if s == score][0]
        for i in (1, 2, 3):
            if self.text("laAnswer%d" % i) == wanted:
                return i
        raise AssertionError("no slot shows the answer scored %d" % score)

    def box(self):
        """The open box as (caption, text, [buttons]), or None."""
        return self.d.execute_script(
            "var b = document.querySelector('dialog.box[open]'); if (!b) return null;"
            " return [b.querySelector('h2').textContent, b.querySelector('p').textContent,"
            " [...b.querySelectorAll('button')].map(x => x.textContent)];")

    def ended(self, timeout=3):
        """Whether the run has ended: the window gone and, a moment later,
        the end page in the desktop's place."""
        end = time.time() + timeout
        while True:
            if self.d.execute_script(
                    "return !document.querySelector('.window') && !document.getElementById('ended').hidden"
                    " && document.getElementById('desktop').hidden;"):
                return True
            if time.time() > end:
                return False
            time.sleep(0.02)

    # -- acting ----------------------------------------------------------
    def click(self, name):
        self.el(name).click()
        self.settle()

    def key(self, key, alt=False, shift=False, ctrl=False, code=None):
        """A real key press through the DevTools protocol; key is a name of
        _KEYS or a character (with alt, the letter of an accelerator), or
        another key's name ("Home", "F6"); code the key's place on the
        keyboard ("KeyY") where it matters."""
        vk, name, text = _KEYS.get(key, (0, key, key if len(key) == 1 else ""))
        if code:
            name = code
            vk = vk or (ord(code[3]) if code.startswith("Key") else ord(code[5]) if code.startswith("Digit") else 0)
        modifiers = (1 if alt else 0) | (2 if ctrl else 0) | (8 if shift else 0)
        code = vk
        if alt or ctrl:
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": name,
                "windowsVirtualKeyCode": code, "modifiers": modifiers}
        if text:
            down["text"] = text
        if alt:
            self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Alt", "code": "AltLeft",
                                                              "windowsVirtualKeyCode": 18, "modifiers": 1})
        self.d.execute_cdp_cmd("Input.dispatchKeyEvent", down)
        self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": name,
                                                          "windowsVirtualKeyCode": code, "modifiers": modifiers})
        if alt:
            self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Alt", "code": "AltLeft",
                                                              "windowsVirtualKeyCode": 18})
        self.settle()

    def watch_keys(self):
        """From now on records, for each key, whether the page kept it from
        the browser, as a listener of the browser's own sees it after the
        page's."""
        self.d.execute_script("window.keysSeen = []; window.addEventListener('keydown', function(e) {"
                              " if (!/^(Alt|Control|Shift|Meta)$/.test(e.key)) keysSeen.push(e.defaultPrevented); });")

    def kept(self):
        """Whether the page kept the last key from the browser."""
        seen = self.d.execute_script("return window.keysSeen")
        assert seen, "no key seen"
        return seen[-1]

    def wait_for_box(self):
        """The box open, its first button with the focus (the box itself
        has it a moment before)."""
        self.wait_for(lambda: self.d.execute_script(
            "var b = document.querySelector('dialog.box[open]');"
            " return !!b && b.querySelector('button') === document.activeElement;"), what="the box")

    def answer_box(self, button):
        self.wait_for_box()
        for b in self.d.find_elements(By.CSS_SELECTOR, "dialog.box[open] button"):
            if b.text == button:
                b.click()
                self.settle()
                return
        raise AssertionError("no button " + button)

    def close_window(self):
        self.d.find_element(By.CSS_SELECTOR, ".window .close").click()
        self.settle()

    def run_command(self, how):
        if how == "click":
            self.click("bnClick")
        elif how == "enter":
            self.key("Enter")
        else:
            letter = self.d.execute_script(
                "return document.querySelector('[data-name=bnClick] u').textContent.toLowerCase();")
            self.key(letter, alt=True)

    def start(self, how="click"):
        self.run_command(how)
        time.sleep(DOUBLE_CLICK_S)

    def answer_all(self, scores, how="click"):
        for score in scores:
            self.click("rbAnswer%d" % self.slot_with_score(score))
            self.run_command(how)
        time.sleep(DOUBLE_CLICK_S)


class SiteCase(unittest.TestCase):
    """Cases that share the site on one server, each with browsers of its own."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site()

    @classmethod
    def tearDownClass(cls):
        cls.site.stop()


class BrowserCase(SiteCase):
    """Cases that share one browser and the site on one server."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        super().tearDownClass()

    def open(self):
        return Page(self.driver, self.site.url)
