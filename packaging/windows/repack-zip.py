#!/usr/bin/env python3
"""Writes a zip whose bytes depend only on the files' contents, names and
modes: entries in sorted order, each dated from SOURCE_DATE_EPOCH (UTC), no
access or change times, no owner.
    repack-zip.py OUT.zip EPOCH DIR    (entries named relative to DIR's parent)
"""
import os
import sys
import time
import zipfile


def main():
    out, epoch, top = sys.argv[1], int(sys.argv[2]), os.path.normpath(sys.argv[3])
    # DOS times hold even seconds from 1980 on.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    base = os.path.dirname(top)
    paths = []
    for root, dirs, files in os.walk(top):
        paths += [os.path.join(root, f) for f in files]
    with zipfile.ZipFile(out + ".new", "w") as z:
        for path in sorted(paths):
            info = zipfile.ZipInfo(os.path.relpath(path, base).replace(os.sep, "/"), stamp)
            info.create_system = 3  # Unix, so the mode below counts
            info.external_attr = (os.stat(path).st_mode & 0o777 | 0o100000) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as f:
                z.writestr(info, f.read(), compresslevel=9)
    os.replace(out + ".new", out)


if __name__ == "__main__":
    main()
