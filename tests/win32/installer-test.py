#!/usr/bin/env python3
"""The installer under wine, as a user without administrator rights runs it:
  installer-test.py INSTALLER ZIP RUN_AND_CLOSE WINE_RUN [ARGS...]
/S installs for the current user: the files (the executable the same bytes as
the zip's), a Start-menu shortcut "Тест" to the installed executable with its
icon, and an entry in the list of installed programs. The installed program
starts and closes. /S on the uninstaller removes all of it again.
"""
import os
import struct
import subprocess
import sys
import time
import zipfile
from pathlib import Path

KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\rudeness-test"
PUBLISHER = "The rudeness-test developers"
FILES = ["LICENSE.txt", "README.txt", "Uninstall.exe", "rudeness-test.exe"]

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def shell_link(data):
    """Target, working folder and icon of a .lnk (MS-SHLLINK): the LinkInfo's
    local path and the string data."""
    flags = struct.unpack_from("<I", data, 20)[0]
    icon_index = struct.unpack_from("<i", data, 56)[0]
    pos = 76
    if flags & 0x1:  # an ID list
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = None
    if flags & 0x2:  # LinkInfo
        size, _, _, _, local = struct.unpack_from("<IIIII", data, pos)
        start = pos + local
        target = data[start:data.index(b"\0", start)].decode("latin-1")
        pos += size
    strings = {}
    unicode = flags & 0x80
    for bit, name in ((0x4, "name"), (0x8, "relative"), (0x10, "workdir"), (0x20, "args"), (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            width = 2 if unicode else 1
            raw = data[pos + 2:pos + 2 + count * width]
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            pos += 2 + count * width
    return target, strings, icon_index


def registry_values(text):
    """The values of the one key in a .reg export: name -> str or int."""
    values = {}
    for line in text.splitlines():
        if not line.startswith('"'):
            continue
        name, _, value = line.partition("=")
        name = name.strip('"')
        if value.startswith("dword:"):
            values[name] = int(value[6:], 16)
        else:
            values[name] = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return values


class Wine:
    def __init__(self, command, work):
        self.command, self.work = command, work

    def run(self, *args, check=True):
        return subprocess.run([*self.command, *args], check=check, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=120)

    def windows_path(self, path):
        return self.run("winepath", "-w", str(path)).stdout.decode().strip()

    def exported_key(self):
        """The uninstall entry's values, or None when there is none."""
        out = self.work / "entry.reg"
        out.unlink(missing_ok=True)
        if self.run("reg", "export", KEY, str(out), check=False).returncode != 0 or not out.exists():
            return None
        return registry_values(out.read_bytes().decode("utf-16"))


def wait_until(condition, seconds=30):
    end = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(0.2)
    return True


def step(what):
    print(f"{time.monotonic() - START:6.1f} s  {what}", flush=True)


START = time.monotonic()


def main():
    installer, zip_path, run_and_close = sys.argv[1:4]
    wine = Wine(sys.argv[4:], Path(os.environ.get("TMPDIR", "/tmp")) / f"installer-test.{os.getpid()}")
    wine.work.mkdir(parents=True, exist_ok=True)
    prefix = Path(sys.argv[sys.argv.index("--prefix") + 1] if "--prefix" in sys.argv else
                  Path(__file__).resolve().parents[2] / "build/windows/wine")
    users = [u for u in (prefix / "drive_c/users").iterdir() if u.name != "Public"]
    home = users[0]
    folder = home / "AppData/Local/Programs/rudeness-test"
    link = home / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тест.lnk"

    # A run that failed half-way may have left its install.
    if (folder / "Uninstall.exe").exists():
        wine.run(str(folder / "Uninstall.exe"), "/S", check=False)
        wait_until(lambda: not folder.exists())
    if folder.exists() or link.exists() or wine.exported_key() is not None:
        print("FAIL: an earlier install is still there and does not uninstall")
        return 1

    step("installing")
    wine.run(installer, "/S")
    for f in FILES:
        check((folder / f).is_file(), f"not installed: {folder / f}")
    with zipfile.ZipFile(zip_path) as z:
        zipped = next(z.read(n) for n in z.namelist() if n.endswith("/rudeness-test.exe"))
    exe = folder / "rudeness-test.exe"
    check(exe.is_file() and exe.read_bytes() == zipped, "the installed executable differs from the zip's")

    exe_win = wine.windows_path(exe)
    if check(link.is_file(), f"no shortcut {link}"):
        target, strings, icon_index = shell_link(link.read_bytes())
        check(target == exe_win, f"shortcut points at {target}, not {exe_win}")
        check(strings.get("icon") == exe_win and icon_index == 0,
              f"shortcut's icon is {strings.get('icon')},{icon_index}")
        check(strings.get("workdir") == wine.windows_path(folder), f"shortcut starts in {strings.get('workdir')}")

    entry = wine.exported_key()
    if check(entry is not None, f"no uninstall entry {KEY}"):
        size_kib = sum((folder / f).stat().st_size for f in FILES if (folder / f).exists()) // 1024
        expected = {"DisplayName": "Тест", "DisplayIcon": exe_win + ",0", "Publisher": PUBLISHER,
                    "DisplayVersion": "1.0", "InstallLocation": wine.windows_path(folder),
                    "UninstallString": f'"{wine.windows_path(folder / "Uninstall.exe")}"'}
        for name, value in expected.items():
            check(entry.get(name) == value, f"uninstall entry: {name} is {entry.get(name)!r}, not {value!r}")
        check(abs(entry.get("EstimatedSize", -100) - size_kib) <= len(FILES),
              f"uninstall entry: EstimatedSize {entry.get('EstimatedSize')} KiB for {size_kib} KiB of files")

    step("starting the installed program")
    started = subprocess.run([run_and_close, *wine.command, str(exe)], capture_output=True, timeout=120)
    check(started.returncode == 0,
          f"the installed program did not start and close: {started.stdout.decode()} {started.stderr.decode()}")

    step("uninstalling")
    # The uninstaller runs on from a copy of itself in the temporary folder.
    wine.run(str(folder / "Uninstall.exe"), "/S")
    check(wait_until(lambda: not folder.exists()),
          f"left after uninstalling: {sorted(p.name for p in folder.iterdir()) if folder.exists() else []}")
    check(not link.exists(), "the shortcut is left after uninstalling")
    check(wine.exported_key() is None, "the uninstall entry is left after uninstalling")

    step("done")
    for f in failures:
        print("FAIL:", f)
    if not failures:
        print(f"installed to {exe_win}, shortcut, entry of {entry.get('EstimatedSize')} KiB; ran; all removed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
