"""What people meet on the page beyond the flow: an accessibility audit
(axe-core) of every page and of the box, in light and dark schemes; the
headings' contrast; texts that must shrink to fit, which shrink with their
siblings where the form's coordinates hold and not where the controls flow;
phones' viewports, where nothing is cut off or scrolls sideways, text is at
least 16 CSS px and what is touched at least 44 x 44; and a picture of each page (into RUDENESS_WEB_SHOTS when set)."""

import os
import time
import types
import unittest

import webpage
from webpage import Page

AXE = os.environ.get("RUDENESS_AXE", os.path.join(webpage.SOURCE, "build", "npm", "node_modules", "axe-core",
                                                  "axe.min.js"))
SHOTS = os.environ.get("RUDENESS_WEB_SHOTS")


def each_page(p):
    """Takes the page through the test, yielding at every sight: start,
    question, the box, result, the end page."""
    yield "start"
    p.start()
    p.click("rbAnswer2")
    yield "question"
    p.close_window()
    p.wait_for_box()
    yield "confirm"
    p.answer_box("Нет")
    p.run_command("click")
    p.answer_all([5] * 5)
    yield "result"
    p.run_command("click")
    assert p.ended()
    yield "end"


# The program's script and module, held back to see the page as a slow
# connection shows it for seconds: the start page of the HTML alone.
HELD_BACK = ["*rudeness-test.js", "*rudeness-test.wasm*"]


def before_the_program(driver, url):
    """The page loaded with the program held back; its start page's texts
    shown, the button unavailable."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": HELD_BACK})
    try:
        driver.get(url)
    finally:
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
    shown = driver.execute_script(
        "var shown = s => { var e = document.querySelector(s); return !!e && e.getClientRects().length > 0; };"
        " return [shown('h2#laFrontTitle'), shown('#laText'), document.querySelector('.window .button').disabled,"
        " !!document.querySelector('[data-name]')];")
    assert shown == [True, True, True, False], shown
    return types.SimpleNamespace(d=driver)


def contrast(a, b):
    def lum(rgb):
        c = [x / 255 for x in rgb]
        c = [x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in c]
        return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
    hi, lo = sorted((lum(a), lum(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def rgb(css):
    return [int(float(x)) for x in css[css.index("(") + 1:css.index(")")].split(",")[:3]]


class Audit(webpage.BrowserCase):
    @classmethod
    def setUpClass(cls):
        # Without axe-core the audit alone is skipped; the other checks run.
        cls.axe = None
        if os.path.isfile(AXE):
            with open(AXE, encoding="utf-8") as f:
                cls.axe = f.read()
        super().setUpClass()

    def scheme(self, name):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": name}]})

    def violations(self, p):
        p.d.execute_script(self.axe)
        result = p.d.execute_async_script(
            "var done = arguments[0]; axe.run(document, {runOnly: {type: 'tag', values:"
            " ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice']}}).then(r => done(r.violations"
            ".map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))));")
        return result

    def test_no_violation_on_any_page(self):
        if self.axe is None:
            self.skipTest("needs axe-core, which scripts/deps-web.sh fetches: no %s" % AXE)
        for scheme in ("light", "dark"):
            self.scheme(scheme)
            p = self.open()
            for sight in each_page(p):
                with self.subTest(scheme=scheme, page=sight):
                    self.assertEqual(self.violations(p), [])
                    if SHOTS and scheme == "light":
                        os.makedirs(SHOTS, exist_ok=True)
                        p.d.save_screenshot(os.path.join(SHOTS, "web-%s.png" % sight))
        self.scheme("light")

    def test_the_start_page_before_the_program(self):
        for scheme in ("light", "dark"):
            self.scheme(scheme)
            p = before_the_program(self.driver, self.site.url)
            with self.subTest(scheme=scheme):
                self.assertEqual(self.violations(p), [])
                if SHOTS and scheme == "light":
                    p.d.save_screenshot(os.path.join(SHOTS, "web-loading.png"))
        self.scheme("light")

    def test_a_browser_without_script_is_told_legibly(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            for scheme in ("light", "dark"):
                self.scheme(scheme)
                self.driver.get(self.site.url)
                text, colour, ground, window = self.driver.execute_script(
                    "var n = document.querySelector('body > noscript');"
                    " return [n.innerText, getComputedStyle(n).color,"
                    " getComputedStyle(document.documentElement).backgroundColor,"
                    " document.querySelector('.window').getClientRects().length];")
                with self.subTest(scheme):
                    self.assertEqual(text, webpage.strings()["SNoScript"])
                    # The start page, which could not start, is not shown.
                    self.assertEqual(window, 0)
                    # The audit cannot run without the page's scripts: its contrast rule by hand.
                    self.assertGreaterEqual(contrast(rgb(colour), rgb(ground)), 4.5)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
            self.scheme("light")

    def test_headings_keep_their_contrast(self):
        for scheme in ("light", "dark"):
            self.scheme(scheme)
            p = self.open()
            colours = p.d.execute_script(
                "var h = document.querySelector('[data-name=laFrontTitle]');"
                " var s = document.querySelector('[data-name=laBackTitle]');"
                " var w = document.querySelector('.window');"
                " return [getComputedStyle(h).color, getComputedStyle(s).color, getComputedStyle(w).backgroundColor];")
            heading, shadow, ground = (rgb(c) for c in colours)
            with self.subTest(scheme):
                self.assertGreaterEqual(contrast(heading, ground), 3.0)
                self.assertNotEqual(shadow, ground)
        self.scheme("light")

    def test_each_text_is_announced_once(self):
        p = self.open()
        live = "return document.querySelector('[aria-live=polite]').textContent"
        group = "return document.querySelector('[role=radiogroup]').getAttribute('aria-label')"
        self.assertEqual(p.d.execute_script(live), "")
        # The focus comes to the first answer: the question is read as the
        # name of its group, and the live region keeps quiet.
        p.start()
        self.assertEqual(p.focused(), "rbAnswer1")
        self.assertEqual(p.d.execute_script(group), p.text("laQuestion"))
        self.assertEqual(p.d.execute_script(live), "")
        # With the focus on the window itself the region reads the question.
        p.click("rbAnswer1")
        p.d.execute_script("document.querySelector('.client').focus()")
        p.run_command("accelerator")
        self.assertEqual(p.question_on_screen(), 1)
        self.assertEqual(p.d.execute_script(group), p.text("laQuestion"))
        self.assertEqual(p.d.execute_script(live), p.text("laQuestion"))
        # The result with the focus on the button, whose description reads
        # the page as the browser tells of it: the region says the rest,
        # the button's new name.
        time.sleep(webpage.DOUBLE_CLICK_S)
        p.answer_all([0] * 5)
        self.assertEqual(p.focused(), "bnClick")
        described = p.el("bnClick").get_attribute("aria-description")
        self.assertIn(p.text("laFrontRank"), described)
        self.assertIn(p.text("laRankText"), described)
        self.assertEqual(p.d.execute_script(live), p.el("bnClick").text)


class Drawing(webpage.BrowserCase):
    """How the controls are drawn: under forced colours, unavailable, and
    the accelerator's underline."""

    def test_forced_colours_show_each_heading_once(self):
        # The shadow would take the text's own colour: the title twice.
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "forced-colors", "value": "active"}]})
        try:
            p = self.open()
            self.assertEqual(p.d.execute_script(
                "return [...document.querySelectorAll('[data-shadow]')].filter(e => e.getClientRects().length)"
                ".map(e => e.dataset.name).concat([...document.querySelectorAll('h2')]"
                ".map(e => getComputedStyle(e).textShadow).filter(s => s !== 'none'))"), [])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_the_unavailable_button_looks_unavailable(self):
        # A question before its answer: the default button is unavailable,
        # and without the default button's heavy frame.
        p = self.open()
        p.start()
        frame = "var s = getComputedStyle(document.querySelector('[data-name=bnClick]'));" \
                " return [s.borderTopWidth, s.borderTopColor, s.color];"
        self.assertFalse(p.el("bnClick").is_enabled())
        width, colour, text = p.d.execute_script(frame)
        self.assertEqual(width, "1px")
        p.click("rbAnswer1")
        self.assertTrue(p.el("bnClick").is_enabled())
        self.assertNotEqual(p.d.execute_script(frame), [width, colour, text])

    def underline(self, p, u):
        """The longest unbroken stretch of the letter's underline, as a
        share of the letter's width: what the page draws with the line
        against what it draws without."""
        r = p.d.execute_script("var r = arguments[0].getBoundingClientRect();"
                               " return [r.left, r.top, r.width, r.height];", u)
        clip = {"x": r[0] - 2, "y": r[1], "width": r[2] + 4, "height": r[3] + 8, "scale": 1}
        shots = []
        for decoration in ("", "none"):
            p.d.execute_script("arguments[0].style.textDecoration = arguments[1]", u, decoration)
            shots.append(p.d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": clip})["data"])
        p.d.execute_script("arguments[0].style.textDecoration = ''", u)
        run = p.d.execute_async_script("""
            var done = arguments[2];
            var load = d => new Promise(ok => { var i = new Image(); i.onload = () => ok(i); i.src = 'data:image/png;base64,' + d; });
            Promise.all([load(arguments[0]), load(arguments[1])]).then(([a, b]) => {
              var pixels = i => { var c = document.createElement('canvas'); c.width = i.width; c.height = i.height;
                                  var g = c.getContext('2d'); g.drawImage(i, 0, 0); return g.getImageData(0, 0, i.width, i.height); };
              var x = pixels(a), y = pixels(b), best = 0;
              for (var row = 0; row < x.height; ++row)
                for (var col = 0, run = 0; col < x.width; ++col) {
                  var k = (row * x.width + col) * 4;
                  var differs = Math.abs(x.data[k] - y.data[k]) + Math.abs(x.data[k + 1] - y.data[k + 1]) +
                                Math.abs(x.data[k + 2] - y.data[k + 2]) > 60;
                  run = differs ? run + 1 : 0;
                  best = Math.max(best, run);
                }
              done(best);
            });""", shots[0], shots[1])
        return run / r[2]

    def test_the_underline_shows_under_every_letter(self):
        # "Д" stands on feet that reach below the line.
        p = self.open()
        p.start()
        p.close_window()
        p.wait_for_box()
        for u in p.d.find_elements(webpage.By.CSS_SELECTOR, "dialog.box[open] u"):
            with self.subTest(u.text):
                self.assertGreaterEqual(self.underline(p, u), 0.9)
        p.answer_box("Нет")


class Fitting(webpage.BrowserCase):
    """Under a font wider than the form was laid out for, the second answer
    of the last question no longer fits its box at the form's size."""

    FONT = '"Liberation Mono"'
    ANSWERS = ["laAnswer%d" % i for i in (1, 2, 3)]

    def viewport(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def tearDown(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def last_question(self):
        p = self.open()
        p.d.execute_script("document.documentElement.style.setProperty('--fallback', arguments[0])", self.FONT)
        p.start()
        p.answer_all([0] * 5)
        p.settle()
        return p

    def sizes(self, p):
        """Each answer's size in CSS px and whether its text fits its box."""
        return p.d.execute_script(
            "return arguments[0].map(n => { var e = document.querySelector('[data-name=' + n + ']');"
            " return [parseFloat(getComputedStyle(e).fontSize),"
            " e.scrollWidth <= e.clientWidth && e.scrollHeight <= e.clientHeight]; });", self.ANSWERS)

    def check_shared_shrink(self, p):
        sizes = self.sizes(p)
        self.assertEqual([fits for _, fits in sizes], [True] * 3, sizes)
        self.assertEqual(len({size for size, _ in sizes}), 1, "the answers differ: %s" % sizes)
        size = sizes[0][0]
        self.assertLess(size, 13, "the font makes no answer shrink")
        # As large as they all fit at: a pixel more, and one would not.
        larger = p.d.execute_script(
            "return arguments[0].some(n => { var e = document.querySelector('[data-name=' + n + ']');"
            " var was = e.style.getPropertyValue('--fit'); e.style.setProperty('--fit', arguments[1] + 'px');"
            " var over = e.scrollHeight > e.clientHeight || e.scrollWidth > e.clientWidth;"
            " e.style.setProperty('--fit', was); return over; });", self.ANSWERS, size + 1)
        self.assertTrue(larger, "the answers shrank further than they must")

    def test_answers_shrink_together_in_the_form_layout(self):
        self.check_shared_shrink(self.last_question())

    def test_the_narrow_layout_flows_and_the_fit_follows_a_switch(self):
        self.viewport(400, 800)
        p = self.last_question()
        # Flowing, nothing needs to shrink.
        self.assertEqual(self.sizes(p), [[16, True]] * 3)
        self.viewport(1024, 768)
        p.settle()
        self.check_shared_shrink(p)
        self.viewport(400, 800)
        p.settle()
        self.assertEqual(self.sizes(p), [[16, True]] * 3)


# What a reader sees of the texts on the page: each shown text at least
# arguments[0] CSS px, none over another, none out of its control's box or
# the viewport, and nothing to scroll sideways.
LEGIBLE = """
    var least = arguments[0], out = [], vw = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > vw) out.push('scrolls sideways');
    var shown = el => el.getClientRects().length > 0 && !el.closest('[hidden]') && !el.closest('.announce') &&
                      !el.closest('[aria-hidden=true]') && getComputedStyle(el).visibility !== 'hidden';
    var scope = document.querySelector('dialog[open]') || document.body, texts = [];
    var walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
    for (var n; (n = walker.nextNode());) {
      var el = n.parentElement;
      if (!n.textContent.trim() || !shown(el)) continue;
      var name = n.textContent.trim().slice(0, 16), size = parseFloat(getComputedStyle(el).fontSize);
      if (size < least - 0.01) out.push('text at ' + size + 'px: ' + name);
      var range = document.createRange();
      range.selectNodeContents(n);
      var rects = [...range.getClientRects()].filter(r => r.width > 0);
      rects.forEach(r => { if (r.left < -0.5 || r.right > vw + 0.5) out.push('cut off: ' + name); });
      var box = el.closest('.label, .button, button');
      if (box) {
        var b = box.getBoundingClientRect();
        rects.forEach(r => { if (r.right > b.right + 1 || r.bottom > b.bottom + 1 || r.left < b.left - 1 ||
                                 r.top < b.top - 1) out.push('out of its box: ' + name); });
      }
      texts.push([name, rects]);
    }
    for (var i = 0; i < texts.length; ++i)
      for (var j = i + 1; j < texts.length; ++j)
        if (texts[i][1].some(a => texts[j][1].some(b => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&
                                                     Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1)))
          out.push(texts[i][0] + ' over ' + texts[j][0]);
    return [...new Set(out)];"""


class ReaderFonts(webpage.SiteCase):
    """The browser's own font sizes, as a reader sets them."""

    def run_in(self, fonts, viewport):
        """A browser with these font sizes and this viewport, on the page."""
        driver = webpage.browser(fonts=fonts)
        self.addCleanup(driver.quit)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {"width": viewport[0], "height": viewport[1],
                                                                      "deviceScaleFactor": 1, "mobile": False})
        return Page(driver, self.site.url)

    def measure(self, p):
        return p.d.execute_script(
            "var px = s => parseFloat(getComputedStyle(document.querySelector(s)).fontSize);"
            " var w = document.querySelector('.window').getBoundingClientRect();"
            " return {width: w.width, height: w.height, title: px('.window .title'), heading: px('[data-name=laFrontTitle]'),"
            " button: px('[data-name=bnClick]'), flows: getComputedStyle(document.body).display === 'block',"
            " underline: getComputedStyle(document.querySelector('[data-name=bnClick] u')).textDecorationLine};")

    def test_the_window_scales_with_the_reader_font_size(self):
        # 16 px is 96 dpi, 32 px is 192 dpi: the form's window twice as
        # large, its texts too, fitted as at 16.
        plain = self.measure(self.run_in({}, (1600, 1200)))
        p = self.run_in({"default_font_size": 32}, (1600, 1200))
        large = self.measure(p)
        self.assertFalse(large["flows"])
        self.assertEqual(plain["underline"], "underline")
        for what in ("title", "heading", "button"):
            self.assertAlmostEqual(large[what], 2 * plain[what], delta=0.5, msg=what)
        # The frame stays one pixel.
        self.assertAlmostEqual(large["width"] - 2, 2 * (plain["width"] - 2), delta=1)
        self.assertAlmostEqual(large["height"] - 2, 2 * (plain["height"] - 2), delta=1)
        for sight in each_page(p):
            with self.subTest(page=sight):
                self.assertEqual(p.d.execute_script(LEGIBLE, 2 * 11), [])

    def test_the_page_flows_where_the_window_or_its_texts_do_not_fit(self):
        # The window at 32 px is larger than 800 x 600; at a minimum of 20 px
        # the form's texts are larger than their boxes; at 16 the boxes
        # may hold them (then the form's layout stays), but nothing overlaps.
        for fonts, viewport, least, flows in (({"default_font_size": 32}, (800, 600), 32, True),
                                              ({"minimum_font_size": 20}, (1024, 768), 20, True),
                                              ({"minimum_font_size": 16}, (1024, 768), 16, None)):
            p = self.run_in(fonts, viewport)
            for sight in each_page(p):
                with self.subTest(fonts=fonts, page=sight):
                    self.assertEqual(p.d.execute_script(LEGIBLE, least), [])
                    # The end page has no window to lay out.
                    if flows is not None and sight != "end":
                        self.assertEqual(self.measure(p)["flows"], flows)


class Phone(webpage.SiteCase):
    """Touch screens: phones upright and turned, tablets either way."""
    SIZES = [(360, 640), (390, 844), (640, 360), (844, 390), (768, 1024), (1024, 768)]

    def check(self, p):
        problems = p.d.execute_script("""
            var out = [], vw = window.innerWidth;
            if (document.documentElement.scrollWidth > vw) out.push('scrolls sideways');
            var shown = el => el.getClientRects().length > 0 && !el.closest('[hidden]') &&
                              getComputedStyle(el).visibility !== 'hidden' && !el.closest('.announce');
            var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (var n; (n = walker.nextNode());) {
              var el = n.parentElement;
              if (!n.textContent.trim() || !shown(el) || el.closest('[aria-hidden=true]')) continue;
              var size = parseFloat(getComputedStyle(el).fontSize);
              if (size < 16) out.push('text at ' + size + 'px: ' + n.textContent.slice(0, 20));
              var r = el.getBoundingClientRect();
              if (r.left < 0 || r.right > vw + 0.5) out.push('cut off: ' + n.textContent.slice(0, 20));
              if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).overflowX === 'hidden')
                out.push('clipped: ' + n.textContent.slice(0, 20));
            }
            var dialog = document.querySelector('dialog[open]');
            var scope = dialog || document;
            scope.querySelectorAll('label.label, button').forEach(function(t) {
              if (!shown(t)) return;
              var r = t.getBoundingClientRect();
              if (r.width < 44 || r.height < 44)
                out.push('small target ' + (t.dataset.name || t.textContent) + ' ' + r.width + 'x' + r.height);
            });
            // No keyboard to use the accelerators with: no underline.
            scope.querySelectorAll('u').forEach(function(u) {
              if (shown(u) && getComputedStyle(u).textDecorationLine !== 'none') out.push('underlined: ' + u.textContent);
            });
            return out;""")
        self.assertEqual(problems, [])

    def test_nothing_cut_off_small_or_sideways(self):
        for size in self.SIZES:
            driver = webpage.browser(phone=size)
            try:
                with self.subTest(size=size, page="before the program"):
                    self.check(before_the_program(driver, self.site.url))
                    if SHOTS and size == self.SIZES[0]:
                        driver.save_screenshot(os.path.join(SHOTS, "web-phone-loading.png"))
                p = Page(driver, self.site.url)
                for sight in each_page(p):
                    with self.subTest(size=size, page=sight):
                        self.check(p)
                        if SHOTS and size == self.SIZES[0]:
                            p.d.save_screenshot(os.path.join(SHOTS, "web-phone-%s.png" % sight))
                        if SHOTS and size == (768, 1024) and sight == "question":
                            p.d.save_screenshot(os.path.join(SHOTS, "web-tablet-question.png"))
            finally:
                driver.quit()


if __name__ == "__main__":
    unittest.main(verbosity=2)
