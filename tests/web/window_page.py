"""Runs one window-test executable built for the web in headless chromium:
loads the window tests' page beside it from the file system with the
executable's script, passes the arguments on to GoogleTest, prints what the
tests print as they go, and ends with their exit status.

    window_page.py TESTS.js [GTEST ARGUMENTS...]"""

import os
import sys
import time
import urllib.parse

import webpage

TIMEOUT_S = float(os.environ.get("RUDENESS_WEB_TEST_TIMEOUT", "280"))


def main(script, args):
    page = os.path.join(os.path.dirname(os.path.abspath(script)), "window-tests.html")
    url = "file://" + page + "?" + "&".join(urllib.parse.quote(a) for a in [os.path.basename(script)] + args)
    driver = webpage.browser()
    try:
        driver.get(url)
        end = time.time() + TIMEOUT_S
        while True:
            lines, status = driver.execute_script(
                "return [window.testOutput ? testOutput.splice(0) : [], window.testStatus];")
            for line in lines:
                print(line, flush=True)
            if status is not None:
                return int(status)
            if time.time() > end:
                print("%s: no outcome after %d s" % (os.path.basename(script), TIMEOUT_S), flush=True)
                return 1
            time.sleep(0.1)
    finally:
        driver.quit()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
