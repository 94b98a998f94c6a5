"""The web page's cost, side by side in one run in headless chromium, against
a bare static page with the same texts and a few lines of script: what the
page transfers (gzip -9 of each file it loads) and the time from navigation
to the first question being usable after a click on "Старт" (the click made
the moment the button is there). The page's floor, where it is built, runs
beside them: the page with bench/BareWeb.cpp's module in the program's
place, a small one ("floor") and one that also carries the whole program,
never run ("sized"). RUDENESS_WEB_BEFORE=SITE adds a site built before
("before"), to compare a change.

Then, over a slow connection (400 kbit/s, 400 ms latency, as the tests
emulate it), the page and the bare page: when the HTML has arrived, when
text is first painted (first contentful paint: the start page's text
readable) and when "Старт" can be clicked.

bench/web-bench.py [RUNS [SLOW_RUNS]]

Builds nothing: run scripts/test-web.sh (or build the web preset) first."""

import gzip
import html
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import webpage  # noqa: E402

# In the page from its first line: clicks the enabled "Старт" as soon as it
# exists, then notes when the first question's answers can be chosen.
PROBE = """
(function () {
  new MutationObserver(function (m, o) {
    if (document.querySelector('main, h1')) { window.__shown = performance.now(); o.disconnect(); }
  }).observe(document, {subtree: true, childList: true});
  function usable(el) { return el && !el.disabled && el.getClientRects().length > 0; }
  // Looked at again after every change to the page rather than by a chain
  // of timers, which the browser holds to 4 ms steps once they nest: only a
  // page that is not ready at once would pay for those.
  var clicked = false;
  var watch = new MutationObserver(check);
  function check() {
    if (window.__usable) return;
    if (!clicked) {
      // The first that can be clicked: the start page's, in the page
      // before the program, cannot.
      var b = [].find.call(document.querySelectorAll('button'), function (x) { return /Старт/.test(x.textContent) && usable(x); });
      if (!b) return;
      clicked = true;
      window.__clicked = performance.now();
      b.click();
    }
    if (usable(document.querySelector('input[type=radio]'))) {
      window.__usable = performance.now();
      watch.disconnect();
    }
  }
  function begin() {
    watch.observe(document, {subtree: true, childList: true, attributes: true, characterData: true});
    check();
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', begin); else begin();
})();
"""


def bare_page(folder):
    """The same texts as the program's start page and first question, with
    a few lines of script that show the question on a click."""
    with open(os.path.join(webpage.SOURCE, "forms", "fMain.form"), encoding="utf-8") as f:
        form = f.read()
    import re
    captions = re.findall(r"Caption = ((?:(?:'[^']*'|#\d+)\s*\+?\s*)+)", form)
    # 'text' runs and #code bytes, as the form spells a non-breaking space.
    def caption(c):
        return "".join(bytes([int(code)]).decode("cp1251") if code else text
                       for text, code in re.findall(r"'([^']*)'|#(\d+)", c))
    texts = [caption(c) for c in captions]
    title, intro = texts[2], texts[4]
    questions, _ = webpage.content()
    question, answers = questions[0]
    answers_html = "".join('<label><input type="radio" name="a"> %s</label><br>' % html.escape(t) for _, t in answers)
    page = """<!DOCTYPE html><html lang="ru"><head><meta charset="utf-8"><title>Тест</title></head><body>
<div id="start"><h1>%s</h1><p>%s</p></div>
<div id="question" hidden><p>%s</p>%s</div>
<button type="button" id="go">Старт</button>
<script>
document.getElementById('go').addEventListener('click', function () {
  document.getElementById('start').hidden = true;
  document.getElementById('question').hidden = false;
  this.textContent = 'Ответить';
});
</script></body></html>""" % (html.escape(title), html.escape(intro), html.escape(question), answers_html)
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    with open(os.path.join(folder, "blank.html"), "w", encoding="utf-8") as f:
        f.write("<!DOCTYPE html><title>-</title>")


class Host:
    """A folder served by bench/static_host.py; stop() ends it."""

    def __init__(self, root):
        self.process = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "static_host.py"), root],
                                        stdout=subprocess.PIPE, text=True)
        self.url = "http://127.0.0.1:%s/" % self.process.stdout.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


def transfer(driver, url, root):
    """The files the page loaded and their gzip -9 sizes."""
    driver.get(url)
    time.sleep(1)
    names = [url + "index.html"] + driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    sizes = {}
    for name in names:
        path = os.path.join(root, name[len(url):].split("?")[0] or "index.html")
        if os.path.isfile(path):
            with open(path, "rb") as f:
                data = f.read()
            sizes[os.path.basename(path)] = (len(data), len(gzip.compress(data, 9)))
    return sizes


def time_to_question(driver, url, blank):
    # From an empty page of the same site, so that neither page's time holds
    # the unloading of the page before it, and the tab keeps its process.
    driver.get(blank)
    driver.get(url)
    end = time.time() + 10
    while time.time() < end:
        t = driver.execute_script("return window.__usable ? [window.__shown, window.__clicked, window.__usable] : 0")
        if t:
            return t
        time.sleep(0.01)
    raise SystemExit("the first question never became usable on " + url)


def slow_load(driver, url, blank):
    """Over the slow connection: ms from navigation to the HTML's last byte,
    the first contentful paint, "Старт" clicked and the first question
    usable."""
    driver.get(blank)
    webpage.slow_connection(driver, True)
    try:
        driver.execute_cdp_cmd("Page.navigate", {"url": url})
        end = time.time() + 60
        while time.time() < end:
            t = driver.execute_script(
                "var paint = performance.getEntriesByName('first-contentful-paint')[0];"
                " if (!window.__usable || !paint) return 0;"
                " return [performance.getEntriesByType('navigation')[0].responseEnd, paint.startTime,"
                " window.__clicked, window.__usable];")
            if t:
                return t
            time.sleep(0.05)
    finally:
        webpage.slow_connection(driver, False)
    raise SystemExit("the first question never became usable over the slow connection on " + url)


def floor_page(program):
    """The page's own files with a floor program (bench/BareWeb.cpp) in the
    program's place, or None where it is not built."""
    built = os.environ.get("RUDENESS_WEB_FLOOR", os.path.join(os.path.dirname(webpage.SITE), "bench"))
    if not os.path.isfile(os.path.join(built, program + ".wasm")):
        return None
    folder = tempfile.mkdtemp()
    for name in os.listdir(webpage.SITE):
        if not name.startswith("rudeness-test"):
            shutil.copy(os.path.join(webpage.SITE, name), folder)
    shutil.copy(os.path.join(built, program + ".js"), os.path.join(folder, "rudeness-test.js"))
    shutil.copy(os.path.join(built, program + ".wasm"), os.path.join(folder, "rudeness-test.wasm"))
    return folder


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    slow_runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    bare_dir = tempfile.mkdtemp()
    bare_page(bare_dir)
    pages = [("page", webpage.SITE), ("before", os.environ.get("RUDENESS_WEB_BEFORE")),
             ("sized", floor_page("bare-web-sized")), ("floor", floor_page("bare-web")), ("bare", bare_dir)]
    pages = [(label, root, Host(root)) for label, root in pages if root]
    driver = webpage.browser()
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        # Every load as a first visit: nothing from the cache or the worker.
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        sizes = {label: transfer(driver, host.url, root) for label, root, host in pages}
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        blank = pages[-1][2].url + "blank.html"
        times = {label: [] for label, _, _ in pages}
        for label, _, host in pages:  # warm up
            time_to_question(driver, host.url, blank)
        for run in range(runs):
            # Each in turn, the order reversed every other run.
            for label, _, host in pages if run % 2 == 0 else pages[::-1]:
                times[label].append(time_to_question(driver, host.url, blank))
        slow_pages = [(label, host) for label, _, host in pages if label in ("page", "before", "bare")]
        slow = {label: [] for label, _ in slow_pages}
        for run in range(slow_runs):
            for label, host in slow_pages if run % 2 == 0 else slow_pages[::-1]:
                slow[label].append(slow_load(driver, host.url, blank))
    finally:
        driver.quit()
        for _, _, host in pages:
            host.stop()
    print("runs: %d each, alternating; cache and service worker bypassed" % runs)
    print("transfer (bytes, gzip -9):")
    for label, files in sizes.items():
        for name, (raw, packed) in sorted(files.items()):
            print("  %-6s %-22s %8d %8d" % (label, name, raw, packed))
    print("  total: " + ", ".join("%s %d" % (label, sum(p for _, p in files.values())) for label, files in sizes.items()))

    def median(rows, i):
        return statistics.median(r[i] for r in rows)
    bare = median(times["bare"], 2)
    print("navigation to first question usable, median ms (ratio to the bare page):")
    for label, rows in times.items():
        print("  %-6s %5.1f (%.2f), min/max %.1f/%.1f; first element of the body %.1f, \"Старт\" clicked %.1f"
              % (label, median(rows, 2), median(rows, 2) / bare, min(r[2] for r in rows), max(r[2] for r in rows),
                 median(rows, 0), median(rows, 1)))
    print("over 400 kbit/s with 400 ms latency, %d runs each, median ms:" % slow_runs)
    for label, rows in slow.items():
        print("  %-6s HTML arrived %6.0f, text painted %6.0f, \"Старт\" clicked %6.0f, question usable %6.0f"
              % (label, median(rows, 0), median(rows, 1), median(rows, 2), median(rows, 3)))


if __name__ == "__main__":
    main()
