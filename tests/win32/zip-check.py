#!/usr/bin/env python3
"""Checks the portable zip as a Windows user gets it:
  zip-check.py ZIP EPOCH|-
One top folder holding the executable, README.txt and LICENSE.txt, nothing
else. The executable: at most 1 MiB, stripped (no COFF symbol table, no debug
sections), no link time in its PE header. The read-me: UTF-8 with BOM, CR LF
only, in Russian. Every entry dated from EPOCH (the commit's date), unless "-".
"""
import struct
import sys
import time
import zipfile

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def pe_facts(image):
    """The PE header's link time, the COFF symbol table and the section names."""
    check(image[:2] == b"MZ", "executable: no MZ header")
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    check(image[pe:pe + 4] == b"PE\0\0", "executable: no PE signature")
    _, sections, stamp, symtab, symbols, optional_size, _ = struct.unpack_from("<HHIIIHH", image, pe + 4)
    table = pe + 24 + optional_size
    names = []
    for i in range(sections):
        raw = image[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("latin-1")
        if raw.startswith("/"):  # a long name, kept in the string table after the symbols
            offset = symtab + 18 * symbols + int(raw[1:])
            raw = image[offset:image.index(b"\0", offset)].decode("latin-1")
        names.append(raw)
    return stamp, symtab, symbols, names


def main():
    path, epoch = sys.argv[1], None if sys.argv[2] == "-" else int(sys.argv[2])
    with zipfile.ZipFile(path) as z:
        infos = z.infolist()
        names = sorted(i.filename for i in infos)
        top = names[0].split("/")[0] if names else ""
        check(names == [f"{top}/{n}" for n in ("LICENSE.txt", "README.txt", "rudeness-test.exe")],
              f"entries: {names}")
        if epoch is not None:
            want = time.gmtime(epoch)[:6]
            # DOS times count even seconds.
            want = want[:5] + (want[5] - want[5] % 2,)
            for i in infos:
                check(i.date_time == want, f"{i.filename}: dated {i.date_time}, not {want}")
        exe = z.read(f"{top}/rudeness-test.exe")
        readme = z.read(f"{top}/README.txt")
        licence = z.read(f"{top}/LICENSE.txt")

    check(len(exe) <= 1 << 20, f"executable: {len(exe)} bytes, more than 1 MiB")
    stamp, symtab, symbols, sections = pe_facts(exe)
    check(stamp == 0, f"executable: link time {stamp} in the PE header")
    check(symtab == 0 and symbols == 0, f"executable: a symbol table of {symbols} symbols")
    check(not [s for s in sections if s.startswith(".debug")], f"executable: debug sections in {sections}")

    check(readme.startswith(b"\xef\xbb\xbf"), "README.txt: no UTF-8 BOM")
    check(b"\n" not in readme.replace(b"\r\n", b""), "README.txt: a line break other than CR LF")
    try:
        text = readme[3:].decode("utf-8")
        check("Тест" in text and "rudeness-test.exe" in text, "README.txt: does not name the program")
    except UnicodeDecodeError as e:
        failures.append(f"README.txt: not UTF-8: {e}")
    check(licence.startswith(b"MIT License\r\n"), "LICENSE.txt: not the MIT licence with CR LF")

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print(f"{path}: {len(exe)} bytes of stripped executable, sections {' '.join(sections)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
