"""Where the web page's start-up time goes: one first-visit load (after a few
to warm up), clicked through to the first question as bench/web-bench.py
does, traced by headless chromium over the DevTools protocol. Prints the
renderer's main-thread events on the way (requests, parsing, scripts, the
module's compilation and instantiation, style, layout, paint, timers) in ms
from navigation.  bench/web-trace.py [--bare] [--min MS] [--save TRACE.json]

--bare traces the benchmark's bare page instead. Builds nothing: build the
web preset first."""

import argparse
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.request

import trio
import trio_websocket

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
import webpage  # noqa: E402

_spec = importlib.util.spec_from_file_location("web_bench", os.path.join(HERE, "web-bench.py"))
bench = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(bench)

CATEGORIES = ",".join(["devtools.timeline", "v8", "v8.execute", "blink", "blink.user_timing", "loading", "toplevel",
                       "disabled-by-default-devtools.timeline", "disabled-by-default-v8.compile", "v8.wasm", "disabled-by-default-v8.wasm.detailed"])
# What a line is printed for; the rest only adds up inside them.
SHOWN = {"ResourceSendRequest", "ResourceReceiveResponse", "ResourceFinish", "ParseHTML", "EvaluateScript",
         "FunctionCall", "EventDispatch", "TimerFire", "UpdateLayoutTree", "Layout", "Paint", "MinorGC",
         "MajorGC", "BlinkScheduler_PerformMicrotaskCheckpoint", "wasm.StartStreamingCompilation",
         "wasm.FinishStreaming", "wasm.FinishAsyncCompile", "wasm.AsyncInstantiate", "firstContentfulPaint"}


class DevTools:
    """One tab's DevTools connection: commands, and the events they bring."""

    def __init__(self, socket):
        self.socket, self.next, self.events = socket, 0, []

    async def call(self, method, **params):
        self.next += 1
        await self.socket.send_message(json.dumps({"id": self.next, "method": method, "params": params}))
        while True:
            message = json.loads(await self.socket.get_message())
            if message.get("id") == self.next:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    async def until(self, method):
        while not any(e.get("method") == method for e in self.events):
            self.events.append(json.loads(await self.socket.get_message()))


async def load(tab, url, blank):
    # From an empty page of the same site, as the benchmark loads them.
    await tab.call("Page.navigate", url=blank)
    await trio.sleep(0.2)
    await tab.call("Page.navigate", url=url)
    end = time.time() + 10
    while time.time() < end:
        r = await tab.call("Runtime.evaluate", returnByValue=True,
                           expression="window.__usable ? [window.__shown, window.__clicked, window.__usable] : 0")
        if r["result"].get("value"):
            return r["result"]["value"]
        await trio.sleep(0.01)
    raise SystemExit("the first question never became usable on " + url)


async def trace(url, blank, warm):
    profile = tempfile.mkdtemp()
    chromium = subprocess.Popen(
        [os.environ.get("RUDENESS_CHROMIUM", "/usr/bin/chromium"), "--headless=new", "--no-sandbox", "--disable-gpu",
         "--window-size=1024,768", "--lang=ru", "--remote-debugging-port=0", "--user-data-dir=" + profile,
         "about:blank"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        port_file = os.path.join(profile, "DevToolsActivePort")
        for _ in range(200):
            if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
                break
            time.sleep(0.05)
        port = open(port_file).read().split()[0]
        with urllib.request.urlopen("http://127.0.0.1:%s/json" % port) as answer:
            tabs = json.load(answer)
        address = [t for t in tabs if t["type"] == "page"][0]["webSocketDebuggerUrl"]
        async with trio_websocket.open_websocket_url(address, max_message_size=1 << 28) as socket:
            tab = DevTools(socket)
            await tab.call("Page.enable")
            await tab.call("Network.enable")
            await tab.call("Network.setCacheDisabled", cacheDisabled=True)
            await tab.call("Network.setBypassServiceWorker", bypass=True)
            await tab.call("Page.addScriptToEvaluateOnNewDocument", source=bench.PROBE)
            for _ in range(warm):
                await load(tab, url, blank)
            tab.events.clear()
            await tab.call("Tracing.start", categories=CATEGORIES, transferMode="ReportEvents")
            marks = await load(tab, url, blank)
            await tab.call("Tracing.end")
            await tab.until("Tracing.tracingComplete")
            events = [e for m in tab.events if m.get("method") == "Tracing.dataCollected" for e in m["params"]["value"]]
            return events, marks
    finally:
        chromium.terminate()
        chromium.wait()


def report(events, marks, least):
    threads = {(e["pid"], e["tid"]): e["args"]["name"] for e in events
               if e.get("ph") == "M" and e["name"] == "thread_name"}
    starts = [e for e in events if e["name"] == "navigationStart"
              and e["args"].get("data", {}).get("documentLoaderURL", "").startswith("http")]
    if not starts:
        raise SystemExit("no navigation in the trace")
    origin = starts[-1]["ts"]
    main = (starts[-1]["pid"], starts[-1]["tid"])
    print("ms from navigation; duration; event")
    for e in sorted(events, key=lambda e: e["ts"]):
        at = (e["ts"] - origin) / 1000
        if e["name"] not in SHOWN or at < 0 or at > marks[2] + 1:
            continue
        if (e["pid"], e["tid"]) != main and not e["name"].startswith("wasm"):
            continue
        took = e.get("dur", 0) / 1000
        if took < least and not e["name"].startswith(("Resource", "wasm", "first")):
            continue
        data = e.get("args", {}).get("data", {})
        data = data if isinstance(data, dict) else {}
        url = data.get("url", "")
        what = (url.rsplit("/", 1)[-1] or "the page") if url else data.get("type", "") or data.get("functionName", "")
        where = "" if (e["pid"], e["tid"]) == main else " [%s]" % threads.get((e["pid"], e["tid"]), "?")
        print("%7.2f %6.2f  %s %s%s" % (at, took, e["name"], what, where))
    print("probe: first element %.1f, \"Старт\" clicked %.1f, question usable %.1f" % tuple(marks))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bare", action="store_true", help="trace the bare page instead")
    parser.add_argument("--min", type=float, default=0.1, help="leave out events shorter than this (ms)")
    parser.add_argument("--save", help="also write the trace for chromium's own viewer")
    parser.add_argument("--warm", type=int, default=3, help="loads before the traced one")
    args = parser.parse_args()
    bare_root = tempfile.mkdtemp()
    bench.bare_page(bare_root)
    bare = bench.Host(bare_root)
    site = bare if args.bare else bench.Host(webpage.SITE)
    try:
        events, marks = trio.run(trace, site.url, bare.url + "blank.html", args.warm)
    finally:
        site.stop()
        if site is not bare:
            bare.stop()
    if args.save:
        with open(args.save, "w") as f:
            json.dump({"traceEvents": events}, f)
    report(events, marks, args.min)


if __name__ == "__main__":
    main()
