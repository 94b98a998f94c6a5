"""What only the page has, in a real browser: its title and language, the
box's focus and keys, the browser's own question and keys, the accelerator
on a Latin layout, and what the page loads. The flow itself, by mouse and
by keyboard, and the close box are the window tests' (tests/window), which
run in this browser too through tests/support/web."""

import json
import os
import struct
import time
import unittest
import zlib

import webpage
from webpage import Page, form_captions, strings


class Opening(webpage.BrowserCase):
    def test_start_page(self):
        # The window itself, its texts and its size are the window tests'
        # (tests/window, in this browser too); here what only a page has.
        p = self.open()
        self.assertEqual(self.driver.title, "Тест")
        self.assertEqual(p.d.execute_script("return document.documentElement.lang"), "ru")
        self.assertEqual(p.focused(), "bnClick")


class Closing(webpage.BrowserCase):
    def test_the_box_holds_the_focus(self):
        # What it asks, and that No keeps the question, its choice and the
        # score, are the window tests'; Tab going round the box's own
        # buttons is the dialog's.
        p = self.open()
        p.start()
        p.close_window()
        p.wait_for_box()
        self.assertEqual(p.d.execute_script("return document.activeElement.textContent"), "Да")
        p.key("Tab")
        p.key("Tab")
        self.assertEqual(p.d.execute_script("return document.activeElement.textContent"), "Да")
        p.answer_box("Нет")
        self.assertIsNone(p.box())
        self.assertEqual(p.question_on_screen(), 0)

    def test_escape_and_the_letters_answer_the_box(self):
        p = self.open()
        p.start()
        for key, alt in (("Escape", False), ("н", False), ("н", True)):
            with self.subTest(key=key, alt=alt):
                p.close_window()
                self.assertEqual(p.d.execute_script(
                    "return [...document.querySelectorAll('dialog.box[open] u')].map(u => u.textContent)"), ["Д", "Н"])
                p.key(key, alt=alt)
                self.assertIsNone(p.box())
                self.assertEqual(p.question_on_screen(), 0)
        # By the key on a Latin layout, as the window's accelerators: Y is
        # the key of "Н". Alt with a letter that no button has is the
        # browser's (Alt+D, the address bar; D is "в").
        p.watch_keys()
        for alt in (True, False):
            with self.subTest(key="y", alt=alt):
                p.close_window()
                p.key("y", alt=alt, code="KeyY")
                self.assertIsNone(p.box())
                self.assertEqual(p.question_on_screen(), 0)
        p.close_window()
        p.key("d", alt=True, code="KeyD")
        self.assertFalse(p.kept())
        self.assertIsNotNone(p.box())
        p.key("д")
        self.assertTrue(p.ended())
        self.assertEqual(p.d.execute_script("return document.querySelector('#ended h1').innerText"),
                         strings()["SProgramEnded"])
        # Enter at once, while the box itself has the focus on its way to
        # the first button, presses that button.
        p = self.open()
        p.start()
        p.close_window()
        p.key("Enter")
        self.assertTrue(p.ended())

    def test_the_browser_asks_only_mid_test(self):
        unload = "var e = new Event('beforeunload', {cancelable: true}); window.dispatchEvent(e); return e.defaultPrevented;"
        p = self.open()
        self.assertFalse(p.d.execute_script(unload))
        p.start()
        self.assertTrue(p.d.execute_script(unload))
        # Asking the program showed nothing and changed nothing.
        self.assertIsNone(p.box())
        self.assertEqual(p.question_on_screen(), 0)
        p.answer_all([0] * 6)
        self.assertFalse(p.d.execute_script(unload))


class Ending(webpage.BrowserCase):
    def test_the_end_page_leads_to_a_new_run(self):
        p = self.open()
        p.start()
        p.answer_all([0] * 6)
        p.key("Enter")
        self.assertTrue(p.ended())
        landmark, heading, controls, focused = p.d.execute_script(
            "var page = document.getElementById('ended'), h = page.querySelector('h1');"
            " var l = page.closest('main, [role=main], [role=region], section[aria-labelledby], section[aria-label]');"
            " return [l && l.tagName, h.textContent,"
            " [...page.querySelectorAll('button, a[href], input')].map(c => c.textContent),"
            " document.activeElement === h];")
        self.assertEqual((landmark, heading, controls, focused),
                         ("MAIN", strings()["SProgramEnded"], [strings()["SProgramRestart"]], True))
        # The browser's own keys reach the control and press it: a new run.
        p.key("Tab")
        self.assertEqual(p.d.execute_script("return document.activeElement.textContent"), strings()["SProgramRestart"])
        p.key("Enter")
        p = Page(self.driver)
        self.assertEqual((p.focused(), p.ended(timeout=0)), ("bnClick", False))
        p.start()
        self.assertEqual(p.question_on_screen(), 0)


class Keyboard(webpage.BrowserCase):
    def test_the_browser_own_keys(self):
        # Real key events (the DevTools protocol), where the window tests'
        # driver stands in for the browser: Space on a radio button is the
        # browser's, and the page keeps Tab and the arrows from it.
        p = self.open()
        p.key("Enter")
        time.sleep(webpage.DOUBLE_CLICK_S)
        while p.focused() not in ("rbAnswer1", "rbAnswer2", "rbAnswer3"):
            p.key("Tab")
        self.assertEqual(p.focused(), "rbAnswer1")
        p.key(" ")
        self.assertEqual(p.checked(), [True, False, False])
        p.key("ArrowUp")
        self.assertEqual((p.focused(), p.checked()), ("rbAnswer3", [False, False, True]))
        p.key("Tab")
        self.assertEqual(p.focused(), "bnClick")
        # Back into the group: through the group, for screen readers.
        p.key("Tab", shift=True)
        p.wait_for(lambda: p.focused() == "rbAnswer3", 2, "the focus on the chosen answer")
        p.key("Enter")
        self.assertEqual(p.question_on_screen(), 1)
        # At once, while the focus goes through the group to the first
        # answer (for screen readers), Space chooses that answer.
        p.key(" ")
        self.assertEqual((p.focused(), p.checked()), ("rbAnswer1", [True, False, False]))

    def test_the_page_keeps_only_the_form_keys(self):
        # A listener of the browser's own, after the page's, sees whether
        # the page kept each key from the browser.
        p = self.open()
        p.watch_keys()
        p.key("Tab", shift=True)  # to the close button: the page's order
        self.assertFalse(p.kept())
        p.key("Tab")
        self.assertFalse(p.kept())
        self.assertEqual(p.focused(), "bnClick")
        p.key(" ")
        self.assertTrue(p.kept())
        self.assertEqual(p.question_on_screen(), 0)
        time.sleep(webpage.DOUBLE_CLICK_S)
        p.click("rbAnswer2")
        # The browser's: its menu and address bar, its history, the start
        # page, Ctrl and F-keys; Alt with a character whose code point is
        # an arrow's key code ("(" is 40, Down) is no arrow.
        browsers = [("d", True, False, "KeyD"), ("f", True, False, "KeyF"), ("e", True, False, "KeyE"),
                    ("ArrowLeft", True, False, None), ("ArrowRight", True, False, None), ("Home", True, False, None),
                    ("ArrowDown", False, True, None), ("l", False, True, "KeyL"), ("Tab", False, True, None),
                    ("F6", False, False, None), ("(", True, False, "Digit9"), ("%", True, False, "Digit5"),
                    ("&", True, False, "Digit7"), ("'", True, False, "Quote")]
        for key, alt, ctrl, code in browsers:
            with self.subTest(key=key, alt=alt, ctrl=ctrl):
                p.key(key, alt=alt, ctrl=ctrl, code=code)
                self.assertFalse(p.kept())
                self.assertEqual((p.focused(), p.checked(), p.question_on_screen()),
                                 ("rbAnswer2", [False, True, False], 0))
        # The form's: the arrows and Space on an answer, Tab within the
        # window, the accelerator.
        for key, shift, focus, checked in (("ArrowDown", False, "rbAnswer3", [False, False, True]),
                                           (" ", False, "rbAnswer3", [False, False, True]),
                                           ("Tab", False, "bnClick", [False, False, True]),
                                           ("Tab", True, "rbAnswer3", [False, False, True])):
            with self.subTest(key=key, shift=shift):
                p.key(key, shift=shift)
                self.assertTrue(p.kept())
                # Back into the group the focus goes through the group first,
                # for screen readers.
                p.wait_for(lambda: p.focused() == focus, 2, "the focus on " + focus)
                self.assertEqual(p.checked(), checked)
        p.key("о", alt=True)
        self.assertTrue(p.kept())
        self.assertEqual(p.question_on_screen(), 1)

    def test_tab_goes_on_through_the_page_and_comes_back(self):
        # Past the window's ends the page's order: the close button, then
        # the browser's own controls (headless, the page's body has the
        # focus then, or the browser goes round the page at once), and back
        # into the window at its first or last stop. None of it is the page's.
        p = self.open()
        p.watch_keys()

        def round_trip(shift):
            path = []
            while len(path) < 4 and (not path or path[-1] in ("BODY", "close")):
                p.key("Tab", shift=shift)
                self.assertFalse(p.kept())
                path.append(p.focused_or_tag())
            self.assertIn("close", path)
            # Into the group the focus goes through the group first.
            if path[-1] == "DIV":
                p.wait_for(lambda: p.focused_or_tag() != "DIV", 2, "the focus past the group")
            return p.focused_or_tag()

        self.assertEqual(round_trip(False), "bnClick")
        self.assertEqual(round_trip(True), "bnClick")
        # On a question the group comes back as one stop, its checked answer.
        p.start()
        p.click("rbAnswer2")
        p.key("Tab")
        self.assertTrue(p.kept())
        self.assertEqual(p.focused(), "bnClick")
        self.assertEqual(round_trip(False), "rbAnswer2")
        self.assertEqual(round_trip(True), "bnClick")
        # The close button is a button of the page: Enter presses it, not
        # the window's default button.
        for _ in range(3):
            if p.focused_or_tag() != "close":
                p.key("Tab", shift=True)
        self.assertEqual(p.focused_or_tag(), "close")
        p.key("Enter")
        p.wait_for_box()
        p.answer_box("Нет")
        self.assertEqual((p.question_on_screen(), p.checked()), (0, [False, True, False]))

    def test_accelerator_with_either_layout(self):
        p = self.open()
        self.assertEqual(p.d.execute_script("return document.querySelector('[data-name=bnClick] u').textContent"), "С")
        # Alt with the Latin key that carries the letter on the Russian layout.
        p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "c", "code": "KeyC",
                                                       "windowsVirtualKeyCode": 67, "modifiers": 1})
        p.settle()
        self.assertEqual(p.question_on_screen(), 0)


# The start page as it stands in the page, the moment it can be read: the
# program not there (no element named by it), the module not arrived, the
# texts and the button's state, and where each stands. Each element of the
# window is marked, to be found again once the program runs.
_START_PAGE = """
var q = s => document.querySelector(s);
var wasm = performance.getEntriesByType('resource').some(e => /rudeness-test[.]wasm/.test(e.name));
var shown = el => !!el && el.getClientRects().length > 0 && !el.closest('[hidden]');
var box = el => { var r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round); };
document.querySelectorAll('.window, .window *').forEach(e => { e.startPage = true; });
var title = q('h2#laFrontTitle'), intro = q('#laText'), button = q('.window button.button');
return {program: !!q('[data-name]'), module: wasm,
        shown: [title, intro, button].every(shown),
        texts: [title.textContent, intro.textContent, button.textContent], disabled: button.disabled,
        sizes: [title, intro].map(e => parseFloat(getComputedStyle(e).fontSize)),
        boxes: [title, intro, button].map(box)};
"""

# Once the program runs: how many of each there are, whether they are the
# start page's own elements, and where each stands.
_TAKEN_OVER = """
var all = s => [...document.querySelectorAll(s)];
var title = document.querySelector('[data-name=laFrontTitle]'), intro = document.querySelector('[data-name=laText]');
var button = document.querySelector('[data-name=bnClick]');
var box = el => { var r = el.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round); };
var heard = t => all('body *').filter(e => !e.closest('[aria-hidden=true], [hidden]') &&
    [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim() === t)).length;
return {counts: [all('.window').length, all('h1:not([hidden] *)').length, all('h2').length,
                 all('button').filter(b => /Старт/.test(b.textContent)).length,
                 heard(title.textContent), heard(intro.textContent)],
        same: [all('.window, .window *').filter(e => e.startPage).length > 0,
               [title, intro, button, document.querySelector('.window')].every(e => e.startPage)],
        boxes: [title, intro, button].map(box)};
"""


class SlowConnection(webpage.BrowserCase):
    """At 400 kbit/s and 400 ms latency the page's HTML is there seconds
    before the program's module: the start page can be read from the HTML
    alone, in either layout, and the program takes over its elements (no
    second copy, nothing moves)."""

    def tearDown(self):
        webpage.slow_connection(self.driver, False)
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_readable_before_the_program_and_then_taken_over(self):
        captions = form_captions()
        for width, height, layout in ((1024, 768, "form"), (360, 640, "flow")):
            with self.subTest(layout):
                d = self.driver
                d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": width, "height": height, "deviceScaleFactor": 1, "mobile": layout == "flow"})
                webpage.slow_connection(d, True)
                d.execute_cdp_cmd("Page.navigate", {"url": self.site.url})
                readable = "var t = document.querySelector('#laText'); return !!t && t.getClientRects().length > 0;"
                webpage.wait_for(lambda: d.execute_script(readable), timeout=30, what="the start page")
                before = d.execute_script(_START_PAGE)
                self.assertEqual((before["program"], before["module"], before["shown"]), (False, False, True))
                self.assertEqual(before["texts"], [captions["laFrontTitle"], captions["laText"], "Старт"])
                self.assertTrue(before["disabled"], "the button works before the program is there")
                self.assertGreaterEqual(min(before["sizes"]), 13 if layout == "form" else 16)
                webpage.slow_connection(d, False)
                p = Page(d)
                after = d.execute_script(_TAKEN_OVER)
                # One window, one title bar's heading, the two headings of
                # the notebook (the result's hidden), one button, and the
                # texts once for screen readers.
                self.assertEqual(after["counts"], [1, 1, 2, 1, 1, 1])
                self.assertEqual(after["same"], [True, True])
                self.assertEqual(after["boxes"], before["boxes"])
                self.assertEqual(p.focused(), "bnClick")


class Loading(webpage.BrowserCase):
    def test_idle_page_uses_no_cpu(self):
        p = self.open()
        p.d.execute_cdp_cmd("Performance.enable", {})
        def busy():
            m = {x["name"]: x["value"] for x in p.d.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
            return m["TaskDuration"]
        before = busy()
        time.sleep(2)
        # Headless chromium's own upkeep is a few milliseconds in two seconds.
        self.assertLess(busy() - before, 0.05)

    def test_everything_comes_from_the_page_own_host(self):
        p = self.open()
        urls = p.d.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
        for url in urls:
            self.assertTrue(url.startswith(self.site.url), url)

    def test_offline_after_the_first_visit(self):
        p = self.open()
        p.d.execute_async_script("var done = arguments[0]; navigator.serviceWorker.ready.then(() => done());")
        # Reload once so the worker controls the page, then take the host away.
        p = self.open()
        self.site.stop()
        try:
            p = self.open()
            p.start()
            self.assertEqual(p.question_on_screen(), 0)
        finally:
            Loading.site = webpage.Site()

    def test_a_host_without_the_webassembly_type(self):
        # Streaming compilation wants application/wasm; from a host that
        # says otherwise the module is compiled from its bytes.
        site = webpage.Site(types={".wasm": "application/octet-stream"})
        try:
            p = Page(self.driver, site.url)
            p.start()
            self.assertEqual(p.question_on_screen(), 0)
            loaded = p.d.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
            self.assertIn(site.url + "rudeness-test.wasm", loaded)
            self.assertNotIn(site.url + "rudeness-test.wasm.js", loaded)
        finally:
            site.stop()

    def test_a_browser_without_webassembly_is_told(self):
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                             {"source": "delete window.WebAssembly;"})
        try:
            self.driver.get(self.site.url)
            failed = "return !document.getElementById('failed').hidden"
            webpage.wait_for(lambda: self.driver.execute_script(failed), what="the message")
            self.assertFalse(self.driver.execute_script("return !!document.querySelector('.window')"))
            self.assertEqual(self.driver.execute_script("return document.getElementById('failed').innerText"),
                             strings()["SCannotStart"])
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": script["identifier"]})

    def test_the_page_words_are_resource_strings(self):
        # Those for a browser that cannot run the program are in the page
        # as built; the others come from the program.
        with open(os.path.join(webpage.SITE, "index.html"), encoding="utf-8") as f:
            html = f.read()
        spelt = {name: text.replace(webpage.NBSP, "&nbsp;") for name, text in strings().items()}
        self.assertIn("<noscript>%s</noscript>" % spelt["SNoScript"], html)
        self.assertIn(">%s</p>" % spelt["SCannotStart"], html)
        self.assertNotRegex(html, r"@\w+@")
        # As every text of the program, a one-letter word keeps to the next
        # one (the window's texts are the window tests').
        for name in ("SNoScript", "SCannotStart"):
            self.assertNotRegex(strings()[name], r"(?<![^\W\d_])[^\W\d_]\.? | [—–]", name)
        p = self.open()
        self.assertEqual(p.d.find_element(webpage.By.CSS_SELECTOR, ".window .close").accessible_name,
                         strings()["SCloseButton"])

    def test_from_a_file(self):
        self.driver.get_log("browser")  # what earlier cases left
        p = Page(self.driver, "file://" + os.path.abspath(os.path.join(webpage.SITE, "index.html")))
        p.start()
        self.assertEqual(p.question_on_screen(), 0)
        # Nothing asked for that a file cannot give (a preload, the manifest).
        self.assertEqual([e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"], [])

    def test_an_installed_app_has_its_icons_and_colour(self):
        with open(os.path.join(webpage.SITE, "manifest.webmanifest"), encoding="utf-8") as f:
            icons = json.load(f)["icons"]
        pngs = [i for i in icons if i["type"] == "image/png"]
        self.assertLessEqual({"192x192", "512x512"}, {i["sizes"] for i in pngs})
        self.assertTrue(any("maskable" in i.get("purpose", "").split() for i in pngs), icons)
        for icon in pngs:
            with self.subTest(icon["src"]):
                with open(os.path.join(webpage.SITE, icon["src"]), "rb") as f:
                    png = f.read()
                self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
                width, height = struct.unpack(">II", png[16:24])
                self.assertEqual("%dx%d" % (width, height), icon["sizes"])
                # Compressed, to a byte a pixel at most, and whole.
                self.assertLess(len(png), width * height, "%d bytes" % len(png))
                data, at = b"", 8
                while at < len(png):
                    size, kind = struct.unpack(">I4s", png[at:at + 8])
                    if kind == b"IDAT":
                        data += png[at + 8:at + 8 + size]
                    at += 12 + size
                self.assertEqual(len(zlib.decompress(data)), (width * 4 + 1) * height)
        p = self.open()
        self.assertRegex(p.d.execute_script(
            "var m = document.querySelector('meta[name=theme-color]'); return m && m.content"), r"^#[0-9a-f]{6}$")
        self.assertEqual(p.d.execute_script("return document.querySelector('link[rel=manifest]').href"),
                         self.site.url + "manifest.webmanifest")


if __name__ == "__main__":
    unittest.main(verbosity=2)
