"""The page in a real browser: the whole test by mouse and by keyboard, the
close box, the browser's own question, and what the page loads."""

import os
import time
import unittest

from selenium.webdriver import ActionChains

import webpage
from webpage import Page, content, description, rank_of, strings

STRINGS = {"start": "Старт", "answer": "Ответить", "exit": "Выход"}


class Flow(webpage.BrowserCase):
    def test_start_page(self):
        p = self.open()
        self.assertEqual(self.driver.title, "Тест")
        self.assertEqual(p.d.execute_script("return document.documentElement.lang"), "ru")
        self.assertEqual(p.d.execute_script("return document.getElementById('window-title').textContent"), "Тест")
        self.assertEqual(p.button(), (STRINGS["start"], True))
        self.assertEqual(p.text("laFrontTitle"), p.text("laBackTitle"))
        self.assertTrue(p.shown("laText"))
        self.assertFalse(p.shown("laQuestion"))
        # The client area as the form lays it out, at 96 dpi.
        size = p.d.execute_script("var r = document.querySelector('.client').getBoundingClientRect();"
                                  " return [r.width, r.height];")
        self.assertEqual(size, [472, 314])
        self.assertEqual(p.focused(), "bnClick")

    def test_every_question_waits_for_a_choice(self):
        p = self.open()
        p.start()
        questions, _ = content()
        for q in range(6):
            with self.subTest(question=q + 1):
                self.assertEqual(p.question_on_screen(), q)
                self.assertEqual(p.checked(), [False, False, False])
                self.assertEqual(p.button(), (STRINGS["answer"], False))
                self.assertEqual(sorted(p.text("laAnswer%d" % i) for i in (1, 2, 3)),
                                 sorted(t for _, t in questions[q][1]))
                # A click on the answer's text chooses it, and only it.
                p.click("laAnswer2")
                self.assertEqual(p.checked(), [False, True, False])
                p.click("rbAnswer3")
                self.assertEqual(p.checked(), [False, False, True])
                self.assertEqual(p.button(), (STRINGS["answer"], True))
                p.click("bnClick")

    def test_totals_give_their_ranks(self):
        rows = [("zero", [0] * 6, "click"), ("fifteen", [5, 5, 5, 0, 0, 0], "enter"),
                ("fortyfive", [10, 10, 10, 5, 5, 5], "alt"), ("fifty", [10, 10, 10, 10, 10, 0], "click"),
                ("sixty", [10] * 6, "enter")]
        _, ranks = content()
        for name, scores, how in rows:
            with self.subTest(name):
                p = self.open()
                p.start(how)
                p.answer_all(scores, how)
                n = rank_of(sum(scores))
                self.assertEqual(p.text("laFrontRank"), ranks[n - 1][2])
                self.assertEqual(p.text("laBackRank"), ranks[n - 1][2])
                self.assertEqual(p.text("laRankText"), description(n))
                self.assertEqual(p.button(), (STRINGS["exit"], True))
                p.run_command(how)
                self.assertIsNone(p.box())
                self.assertTrue(p.ended())

    def test_a_double_click_on_the_last_answer_does_not_also_exit(self):
        p = self.open()
        p.start()
        p.answer_all([0] * 5)
        p.click("rbAnswer1")
        ActionChains(p.d).double_click(p.el("bnClick")).perform()
        p.settle()
        self.assertTrue(p.shown("laFrontRank"))
        self.assertFalse(p.ended())


class Closing(webpage.BrowserCase):
    def test_mid_test_asks_and_no_keeps_everything(self):
        p = self.open()
        p.start()
        p.answer_all([10, 10])
        p.click("rbAnswer%d" % p.slot_with_score(5))
        before = p.checked()
        p.close_window()
        self.assertEqual(p.box(), ["Запрос", "Вы действительно не хотите пройти тест до конца?", ["Да", "Нет"]])
        # The box holds the focus: Tab goes round its own buttons.
        p.wait_for_box()
        self.assertEqual(p.d.execute_script("return document.activeElement.textContent"), "Да")
        p.key("Tab")
        p.key("Tab")
        self.assertEqual(p.d.execute_script("return document.activeElement.textContent"), "Да")
        p.answer_box("Нет")
        self.assertIsNone(p.box())
        self.assertEqual(p.question_on_screen(), 2)
        self.assertEqual(p.checked(), before)
        # The score too: the rest of the pass reaches the rank of the total.
        p.run_command("click")
        p.answer_all([10, 10, 10])
        self.assertEqual(p.text("laFrontRank"), content()[1][rank_of(55) - 1][2])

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
        p.close_window()
        p.key("д")
        self.assertTrue(p.ended())
        self.assertEqual(p.d.execute_script("return document.getElementById('ended').innerText"),
                         strings()["SProgramEnded"])
        # Enter at once, while the box itself has the focus on its way to
        # the first button, presses that button.
        p = self.open()
        p.start()
        p.close_window()
        p.key("Enter")
        self.assertTrue(p.ended())

    def test_start_and_result_close_at_once(self):
        for where in ("start", "result"):
            with self.subTest(where):
                p = self.open()
                if where == "result":
                    p.start()
                    p.answer_all([5] * 6)
                p.close_window()
                self.assertIsNone(p.box())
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


class Keyboard(webpage.BrowserCase):
    def test_whole_test_by_keyboard(self):
        p = self.open()
        p.key("Enter")
        time.sleep(webpage.DOUBLE_CLICK_S)
        for q in range(6):
            with self.subTest(question=q + 1):
                self.assertEqual(p.question_on_screen(), q)
                # Tab reaches the group at its first answer while none is chosen.
                while p.focused() not in ("rbAnswer1", "rbAnswer2", "rbAnswer3"):
                    p.key("Tab")
                self.assertEqual(p.focused(), "rbAnswer1")
                self.assertEqual(p.checked(), [False, False, False])
                p.key("ArrowUp")  # wraps to the last, choosing it
                self.assertEqual((p.focused(), p.checked()), ("rbAnswer3", [False, False, True]))
                p.key("ArrowDown")
                self.assertEqual((p.focused(), p.checked()), ("rbAnswer1", [True, False, False]))
                p.key("ArrowRight")
                self.assertEqual((p.focused(), p.checked()), ("rbAnswer2", [False, True, False]))
                # The group is one stop: Tab leaves it for the button and back.
                p.key("Tab")
                self.assertEqual(p.focused(), "bnClick")
                p.key("Tab", shift=True)
                self.assertEqual(p.focused(), "rbAnswer2")
                p.key("Enter")
        time.sleep(webpage.DOUBLE_CLICK_S)
        self.assertTrue(p.shown("laRankText"))
        p.key("Enter")
        self.assertTrue(p.ended())

    def test_a_held_enter_acts_once(self):
        # Held past the double-click time, on the last question: its
        # repeats would otherwise press the "Выход" its press brought up.
        p = self.open()
        p.start()
        p.answer_all([0] * 5)
        p.click("rbAnswer1")
        p.key("Enter", down_only=True)
        time.sleep(webpage.DOUBLE_CLICK_S)
        p.hold("Enter", 5)
        self.assertTrue(p.shown("laRankText"))
        self.assertFalse(p.ended())

    def test_accelerator_with_either_layout(self):
        p = self.open()
        self.assertEqual(p.d.execute_script("return document.querySelector('[data-name=bnClick] u').textContent"), "С")
        # Alt with the Latin key that carries the letter on the Russian layout.
        p.d.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "c", "code": "KeyC",
                                                       "windowsVirtualKeyCode": 67, "modifiers": 1})
        p.settle()
        self.assertEqual(p.question_on_screen(), 0)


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
        self.assertIn("<noscript>%s</noscript>" % strings()["SNoScript"], html)
        self.assertIn(">%s</p>" % strings()["SCannotStart"], html)
        self.assertNotRegex(html, r"@\w+@")
        p = self.open()
        self.assertEqual(p.d.find_element(webpage.By.CSS_SELECTOR, ".window .close").accessible_name,
                         strings()["SCloseButton"])

    def test_from_a_file(self):
        p = Page(self.driver, "file://" + os.path.abspath(os.path.join(webpage.SITE, "index.html")))
        p.start()
        self.assertEqual(p.question_on_screen(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
