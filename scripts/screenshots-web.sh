#!/bin/sh
# The pictures of the web page in docs/screenshots/web-*.png: each page on a
# wide screen and on a phone, taken by the page's audit in headless
# chromium from the built site (scripts/test-web.sh builds it).
set -eu
cd "$(dirname "$0")/.."
RUDENESS_SOURCE_DIR=$PWD RUDENESS_WEB_SITE=$PWD/build/web/site RUDENESS_WEB_SHOTS=$PWD/docs/screenshots \
    /usr/bin/python3 tests/web/people_test.py
