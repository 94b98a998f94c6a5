#!/usr/bin/env python3
"""Reads the resources of a built .exe with wrestool (icoutils) and compares
them with what the module must carry, and nothing more:
  pe-resources.py EXE SOURCE_DIR STRINGS_HEADER [OBJDUMP]
RT_RCDATA "TFMMAIN" (the form) and 1-4 (the descriptions, their code page
1251 bytes alone), language neutral; one RT_STRING block, language neutral,
with the five strings of the window, and neither the platform layer's own
words (the buttons of the boxes it draws, the web page's close button, its
last words and the button there to a new run), which the Win32 backend never loads, nor the web page's
words for a browser that cannot run it; RT_GROUP_ICON "MAINICON" in Russian (1049) with two
16-colour images, 32 x 32 and 16 x 16. No version information, no manifest.
Given OBJDUMP, also that the executable imports only DLLs Windows ships.
"""
import re
import struct
import subprocess
import sys
from pathlib import Path

RT_ICON, RT_STRING, RT_RCDATA, RT_GROUP_ICON = 3, 6, 10, 14
RUSSIAN = 1049
# COM is loaded when the window has painted, never imported: an import
# would load it and what it pulls in at every start.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"}

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def wrestool(*args):
    return subprocess.run(["wrestool", *args], check=True, capture_output=True).stdout


def listing(exe):
    entries = set()
    for line in wrestool("-l", exe).decode().splitlines():
        m = re.match(r"--type=(\d+) --name=(\S+) (?:--language=(\d+) )?\[", line)
        if not m:
            failures.append(f"unreadable wrestool line: {line}")
            continue
        name = m.group(2).strip("'")
        entries.add((int(m.group(1)), int(name) if name.isdigit() else name, int(m.group(3) or 0)))
    return entries


def extract(exe, type_, name, lang):
    name_arg = f"-{name}" if isinstance(name, int) else f"+{name}"
    return wrestool("-x", "-R", f"--type={type_}", f"--name={name_arg}", f"--language={lang}", exe)


def text_file(path):
    text = path.read_text(encoding="utf-8").replace("&nbsp;", "\u00a0")
    return text[:-1] if text.endswith("\n") else text


def main():
    exe, source, header = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    entries = listing(exe)

    expected = {(RT_RCDATA, "TFMMAIN", 0), (RT_GROUP_ICON, "MAINICON", RUSSIAN)}
    expected |= {(RT_RCDATA, n, 0) for n in range(1, 5)}
    strings = [e for e in entries if e[0] == RT_STRING]
    icons = [e for e in entries if e[0] == RT_ICON]
    expected |= set(strings) | set(icons)
    check(entries == expected,
          f"resources: unexpected {sorted(map(str, entries - expected))}, missing {sorted(map(str, expected - entries))}")

    form = extract(exe, RT_RCDATA, "TFMMAIN", 0)
    check(form == (source / "forms/fMain.form").read_text(encoding="utf-8").encode("cp1251"),
          "TFMMAIN is not the form's text in code page 1251")
    for n in range(1, 5):
        data = extract(exe, RT_RCDATA, n, 0)
        want = text_file(source / f"resources/descriptions/rank{n}.txt").encode("cp1251")
        check(data == want, f"RCDATA {n}: {len(data)} bytes, not the description's {len(want)}")

    # The strings by the identifiers the program refers to them with.
    ids = {name: int(n) for name, n in re.findall(r"TResStringRec (\w+)\{(\d+)\}", header.read_text())}
    wanted = {}
    for line in (source / "resources/strings.txt").read_text(encoding="utf-8").splitlines():
        if "=" in line and not line.startswith("#"):
            name, text = (part.strip() for part in line.split("=", 1))
            if name.split()[1:] != ["page"]:
                wanted[name.split()[0]] = text.replace("&nbsp;", "\u00a0")
    consts = (source / "platform/core/include/platform/Consts.h").read_text()
    layers = dict(re.findall(r"TResStringRec (\w+)\{(\d+)\}", consts))
    check(len(layers) == 6 and set(layers) <= set(wanted), f"the layer's strings {sorted(layers)}")
    for name in layers:
        del wanted[name]
    check(len(wanted) == 5 and set(ids) == set(wanted), f"strings {sorted(ids)} against {sorted(wanted)}")
    # The window's strings in the first block, and no block at the top.
    check(sorted(e[1] for e in strings) == [1] and all(e[2] == 0 for e in strings),
          f"string blocks {strings}: 1 alone, language neutral")
    for name, text in wanted.items():
        if name not in ids:
            continue
        block_no, index = ids[name] // 16 + 1, ids[name] % 16
        if (RT_STRING, block_no, 0) not in entries:
            failures.append(f"{name}: no string block {block_no}")
            continue
        block = extract(exe, RT_STRING, block_no, 0)
        at = 0
        for _ in range(index):
            at += 2 + 2 * struct.unpack_from("<H", block, at)[0]
        length = struct.unpack_from("<H", block, at)[0]
        got = block[at + 2:at + 2 + 2 * length].decode("utf-16-le")
        check(got == text, f"{name}: {got!r}, not {text!r}")

    group = extract(exe, RT_GROUP_ICON, "MAINICON", RUSSIAN)
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    check(kind == 1 and count == 2, f"MAINICON: type {kind}, {count} images")
    sizes = []
    for i in range(count):
        w, h, colours, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        sizes.append((w, h))
        check(colours == 16 and bits == 4, f"MAINICON image {i}: {colours} colours, {bits} bits")
        check((RT_ICON, icon_id, RUSSIAN) in entries, f"MAINICON image {i}: no RT_ICON {icon_id} in Russian")
        if (RT_ICON, icon_id, RUSSIAN) in entries:
            dib = extract(exe, RT_ICON, icon_id, RUSSIAN)
            dw, dh, _, dbits = struct.unpack_from("<iiHH", dib, 4)
            check((dw, dh // 2, dbits) == (w, h, 4), f"RT_ICON {icon_id}: {dw}x{dh // 2}, {dbits} bits")
    check(sorted(sizes) == [(16, 16), (32, 32)], f"MAINICON sizes {sizes}")
    check(len(icons) == 2, f"{len(icons)} RT_ICON images")

    if len(sys.argv) > 4:
        dump = subprocess.run([sys.argv[4], "-p", exe], check=True, capture_output=True, text=True).stdout
        dlls = {m.lower() for m in re.findall(r"DLL Name: (\S+)", dump)}
        check(bool(dlls) and dlls <= SYSTEM_DLLS, f"imports {sorted(dlls - SYSTEM_DLLS)} beyond Windows' own")

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print(f"{len(entries)} resources as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
