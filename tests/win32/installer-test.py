#!/usr/bin/env python3
"""The installer under wine, as a user without administrator rights runs it:
  installer-test.py INSTALLER ZIP RUN_AND_CLOSE WINDOW_TOOL WINE_RUN [ARGS...]
/S installs for the current user: the files (the executable the same bytes as
the zip's, a read-me of its own), a Start-menu shortcut "Тест" to the
installed executable with its icon, and an entry in the list of installed
programs. The installed program starts and closes. While it runs, neither the
installer nor the uninstaller changes anything and both fail with exit code
2; the wizard (its licence page with "Далее", no "Принимаю") and the
uninstaller's ask to close it, a cancelled one says that nothing changed, and
the wizard installs once it is closed. Uninstall.exe /S, the entry's quiet
uninstall command, returns once all of it is gone, with exit code 0 (its own
two files go a moment later); the uninstaller behind it, started by hand,
removes it all too. In either order with an uninstall, at once after it or
while it works, an install is whole; an install into another folder removes
the one before. Nothing is left in the temporary folder, and wine writes no
menu entry for the host.
"""
import os
import shlex
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\rudeness-test"
PUBLISHER = "The rudeness-test developers"
FILES = ["LICENSE.txt", "README.txt", "Uninstall.exe", "rudeness-test.exe", "uninstall-helper.exe"]
# What stays a moment after an uninstall has returned: the uninstaller's own files.
OWN = {"Uninstall.exe", "uninstall-helper.exe"}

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
    def __init__(self, command, work, env):
        self.command, self.work, self.env = command, work, env

    def run(self, *args, check=True):
        return subprocess.run([*self.command, *args], check=check, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=120, env=self.env)

    def start(self, *args):
        return subprocess.Popen([*self.command, *args], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=self.env)

    def windows_path(self, path):
        return self.run("winepath", "-w", str(path)).stdout.decode().strip()

    def unix_path(self, path):
        return Path(self.run("winepath", "-u", path).stdout.decode().strip())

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


def exit_code(process, seconds=30):
    """The process's exit code once it has ended; None if it had to be killed."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def step(what):
    print(f"{time.monotonic() - START:6.1f} s  {what}", flush=True)


START = time.monotonic()


def installed_state(folder, link, wine):
    """Everything an install leaves: each file's bytes, the shortcut's, the entry."""
    files = {p.name: p.read_bytes() for p in sorted(folder.iterdir())} if folder.is_dir() else None
    return files, link.read_bytes() if link.exists() else None, wine.exported_key()


def uninstall_command(entry, name="QuietUninstallString"):
    """One of the entry's uninstall commands as the system or a deployment tool
    runs it: the quoted program, then its arguments."""
    program, _, rest = entry[name][1:].partition('"')
    return [program, *shlex.split(rest)]


class RunningProgram:
    """The installed program on the prefix's display, until closed as the
    desktop closes it."""

    def __init__(self, wine, exe, display):
        """Starts exe, or with None takes the window that something else started."""
        self.wine, self.display = wine, display
        self.process = wine.start(str(exe)) if exe else None
        self.window = None
        wait_until(self._find_window, 30)

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Тест$"], capture_output=True,
                               env={**os.environ, "DISPLAY": self.display})
        self.window = found.stdout.split()[0].decode() if found.stdout.split() else None
        return self.window is not None

    def close(self):
        if self.window:
            subprocess.run(["wmctrl", "-i", "-c", self.window], env={**os.environ, "DISPLAY": self.display})
        if not self.process:
            return wait_until(lambda: not self._find_window(), 30)
        return exit_code(self.process) == 0


class Wizard:
    """The installer's wizard as a user goes through it, read and pressed with
    the window tool."""
    NEXT, CANCEL, RETRY = 1, 2, 4

    def __init__(self, wine, tool, command, title="Установка", first_page="Вас приветствует"):
        self.wine, self.tool, self.title = wine, tool, title
        self.process = wine.start(*command)
        self.shown = wait_until(lambda: first_page in self.texts(), 30)

    def windows(self):
        """Visible top-level windows: (enabled, title, [(id, class, text)])."""
        out = self.wine.run(self.tool, "list", check=False).stdout.decode("utf-8", "replace")
        found = []
        for line in out.splitlines():
            fields = line.split("\t")
            if fields[0] == "window" and len(fields) == 3:
                found.append((fields[1] == "1", fields[2].strip(), []))
            elif fields[0] == "" and len(fields) == 4 and found:
                found[-1][2].append((int(fields[1]), fields[2], fields[3].strip()))
        return found

    def texts(self):
        """The texts of the enabled window whose title begins with the wizard's, once it shows."""
        shown = []

        def find():
            shown[:] = [c for enabled, title, controls in self.windows() if enabled and title.startswith(self.title)
                        for c in controls]
            return bool(shown)
        wait_until(find, 20)
        return " ".join(text for _, _, text in shown)

    def press(self, control, until):
        """Presses a control, then waits until a text shows."""
        self.wine.run(self.tool, "press", str(control), check=False)
        return wait_until(lambda: until in self.texts(), 20)

    def cancel_when_asked(self, aborted, what):
        """Goes on until a box asks to close the program, answers Cancel, sees
        the wizard say that it stopped, and closes it."""
        if check(self.press(Wizard.NEXT, "сейчас запущена"), f"{what} while the program runs: {self.texts()}"):
            check(self.press(Wizard.CANCEL, aborted), f"{what} cancelled: the wizard shows {self.texts()}")
            check("не полностью" not in self.texts(), f"{what} cancelled: the wizard says {self.texts()}")
        self.wine.run(self.tool, "press", str(Wizard.CANCEL), check=False)
        check(self.wait() is not None, f"{what} cancelled: the wizard does not close")

    def wait(self):
        return exit_code(self.process)


def main():
    installer, zip_path, run_and_close, tool = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="installer-test.") as work:
        return run(installer, zip_path, run_and_close, tool, sys.argv[5:], Path(work))


def run(installer, zip_path, run_and_close, tool, command, work):
    # Where wine's menu builder would write the host's menu entry: with the
    # builder off it must write nothing there.
    xdg = {"XDG_DATA_HOME": work / "xdg-data", "XDG_CONFIG_HOME": work / "xdg-config"}
    for d in xdg.values():
        d.mkdir()
    wine = Wine(command, work, {**os.environ, **{k: str(v) for k, v in xdg.items()},
                                "RUDENESS_WINE_NO_MENUS": "1"})
    prefix = Path(command[command.index("--prefix") + 1] if "--prefix" in command else
                  Path(__file__).resolve().parents[2] / "build/windows/wine")
    display = os.environ.get("DISPLAY") or ":" + (prefix / ".xvfb-display").read_text().strip()
    users = [u for u in (prefix / "drive_c/users").iterdir() if u.name != "Public"]
    home = users[0]
    folder = home / "AppData/Local/Programs/rudeness-test"
    link = home / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Тест.lnk"
    temp = wine.unix_path(wine.run("cmd", "/c", "echo", "%TEMP%").stdout.decode().strip())

    # Where an install into another folder goes.
    moved = folder.with_name("rudeness-test-moved")
    # A run that failed half-way may have left its install.
    for where in (folder, moved):
        if (where / "Uninstall.exe").exists():
            wine.run(str(where / "Uninstall.exe"), "/S", check=False)
            wait_until(lambda: not where.exists())
    if folder.exists() or moved.exists() or link.exists() or wine.exported_key() is not None:
        print("FAIL: an earlier install is still there and does not uninstall")
        return 1
    temp_before = set(os.listdir(temp)) if temp.is_dir() else set()

    def temp_clean():
        return (set(os.listdir(temp)) if temp.is_dir() else set()) <= temp_before

    step("installing")
    installed = wine.run(installer, "/S", check=False)
    check(installed.returncode == 0, f"/S exits with {installed.returncode}")
    for f in FILES:
        check((folder / f).is_file(), f"not installed: {folder / f}")
    with zipfile.ZipFile(zip_path) as z:
        zipped = next(z.read(n) for n in z.namelist() if n.endswith("/rudeness-test.exe"))
        zipped_readme = next(z.read(n) for n in z.namelist() if n.endswith("/README.txt"))
    exe = folder / "rudeness-test.exe"
    check(exe.is_file() and exe.read_bytes() == zipped, "the installed executable differs from the zip's")
    readme = folder / "README.txt"
    if readme.is_file():
        check(b"\n" not in readme.read_bytes().replace(b"\r\n", b""), "README.txt: a line break other than CR LF")
        text = readme.read_bytes().decode("utf-8-sig")
        check(readme.read_bytes() != zipped_readme and "Uninstall.exe /S" in text and "«Удалить»" in text
              and "Удалите папку" not in text and "Распакуйте" not in text,
              f"the installed README.txt does not say how to uninstall:\n{text}")

    exe_win = wine.windows_path(exe)
    if check(link.is_file(), f"no shortcut {link}"):
        target, strings, icon_index = shell_link(link.read_bytes())
        check(target == exe_win, f"shortcut points at {target}, not {exe_win}")
        check(strings.get("icon") == exe_win and icon_index == 0,
              f"shortcut's icon is {strings.get('icon')},{icon_index}")
        check(strings.get("workdir") == wine.windows_path(folder), f"shortcut starts in {strings.get('workdir')}")

    entry = wine.exported_key()
    if not check(entry is not None, f"no uninstall entry {KEY}"):
        return report()
    size_kib = sum((folder / f).stat().st_size for f in FILES if (folder / f).exists()) // 1024
    folder_win = wine.windows_path(folder)
    moved_win = folder_win + "-moved"
    uninstaller_win = wine.windows_path(folder / "Uninstall.exe")
    # Today's date, or yesterday's if the day changed meanwhile.
    today = {time.strftime("%Y%m%d", time.localtime(time.time() - s)) for s in (0, 600)}
    expected = {"DisplayName": "Тест", "DisplayIcon": exe_win + ",0", "Publisher": PUBLISHER,
                "DisplayVersion": "1.0", "InstallLocation": folder_win,
                "UninstallString": f'"{uninstaller_win}"',
                "QuietUninstallString": f'"{uninstaller_win}" /S'}
    for name, value in expected.items():
        check(entry.get(name) == value, f"uninstall entry: {name} is {entry.get(name)!r}, not {value!r}")
    check(abs(entry.get("EstimatedSize", -100) - size_kib) <= len(FILES),
          f"uninstall entry: EstimatedSize {entry.get('EstimatedSize')} KiB for {size_kib} KiB of files")
    check(entry.get("InstallDate") in today, f"uninstall entry: InstallDate {entry.get('InstallDate')!r}, not {today}")
    check(str(entry.get("HelpLink", "")).startswith(("https://", "http://")),
          f"uninstall entry: HelpLink {entry.get('HelpLink')!r}")
    quiet = uninstall_command(entry)

    step("starting the installed program")
    started = subprocess.run([run_and_close, *wine.command, str(exe)], capture_output=True, timeout=120)
    check(started.returncode == 0,
          f"the installed program did not start and close: {started.stdout.decode()} {started.stderr.decode()}")

    step("installing and uninstalling while the program runs")
    def mark():
        """Marks that a write of the installer undoes."""
        with readme.open("ab") as f:
            f.write(b"\r\nmarked by the test\r\n")
        wine.run("reg", "add", KEY, "/v", "DisplayVersion", "/d", "0.9", "/f")

    def marks_undone(what):
        check(b"marked by the test" not in readme.read_bytes(), f"{what} left README.txt as it was")
        check((wine.exported_key() or {}).get("DisplayVersion") == "1.0", f"{what} left the entry as it was")

    mark()
    before = installed_state(folder, link, wine)
    program = RunningProgram(wine, exe, display)
    if check(program.window is not None, "the installed program shows no window"):
        for what, args in (("the quiet uninstall command", quiet),
                           ("the installer's /S", [installer, "/S"]),
                           ("the installer's /S into another folder", [installer, "/S", "/D=" + moved_win])):
            result = wine.run(*args, check=False)
            check(result.returncode == 2, f"{what} exits with {result.returncode}, not 2, while the program runs")
            check(installed_state(folder, link, wine) == before, f"{what} changed the install while the program runs")
        check(not moved.exists(), "the installer's /S into another folder wrote there while the program runs")
        # Started by hand, the uninstaller behind Uninstall.exe hands over to
        # a copy of itself and returns at once; the copy refuses in its turn,
        # and goes.
        wine.run(str(folder / "uninstall-helper.exe"), "/S", check=False)
        check(wait_until(temp_clean, 10), f"left in the temporary folder: {sorted(set(os.listdir(temp)) - temp_before)}")
        check(installed_state(folder, link, wine) == before,
              "uninstall-helper.exe /S changed the install while the program runs")

        step("the wizard while the program runs: cancelled")
        wizard = Wizard(wine, tool, [installer])
        check(wizard.shown, f"the wizard shows no welcome page: {wizard.texts()}")
        if check(wizard.press(Wizard.NEXT, "лицензии MIT"), f"no licence page: {wizard.texts()}"):
            page = wizard.texts()
            check("&Далее >" in page and "Принимаю" not in page, f"the licence page asks to accept it: {page}")
        wizard.press(Wizard.NEXT, "Выбор папки установки")
        wizard.cancel_when_asked("Установка отменена Ничего не изменено.", "installing")
        check(installed_state(folder, link, wine) == before, "the cancelled wizard changed the install")

        step("the uninstaller's wizard while the program runs: cancelled")
        wizard = Wizard(wine, tool, uninstall_command(entry, "UninstallString"), "Удаление", "Удаление «Тест»")
        if check(wizard.shown, f"the entry's uninstall command shows {wizard.texts()}"):
            wizard.cancel_when_asked("Удаление отменено Ничего не изменено", "uninstalling")
        check(installed_state(folder, link, wine) == before, "the cancelled uninstaller changed the install")

        step("the wizard while the program runs: retried once it is closed")
        wizard = Wizard(wine, tool, [installer])
        for page in ("лицензии MIT", "Выбор папки установки", "сейчас запущена"):
            check(wizard.press(Wizard.NEXT, page), f"the wizard shows {wizard.texts()}, not {page}")
        check(program.close(), "the installed program did not close cleanly")
        check(wizard.press(Wizard.RETRY, "Завершение работы мастера"), f"retried, the wizard shows {wizard.texts()}")
        marks_undone("the wizard, retried,")
        # "Готово" starts the program, as the finish page offers.
        wine.run(tool, "press", str(Wizard.NEXT), check=False)
        check(wizard.wait() == 0, "the wizard does not end with exit code 0")
        check(RunningProgram(wine, None, display).close(), "the finish page does not start the program")
    else:
        program.close()

    step("installing over the closed program")
    mark()
    installed = wine.run(installer, "/S", check=False)
    check(installed.returncode == 0, f"/S over an install exits with {installed.returncode}")
    marks_undone("/S over an install")

    def whole(where, what):
        """Checks that the install in where lacks nothing: every file, the
        shortcut to its program, the entry naming it."""
        missing = [f for f in FILES if not (where / f).is_file()]
        location = (wine.exported_key() or {}).get("InstallLocation")
        target = shell_link(link.read_bytes())[0] if link.exists() else None
        check(not missing and location == wine.windows_path(where)
              and target == wine.windows_path(where / "rudeness-test.exe"),
              f"{what}: files missing {missing}, the entry at {location!r}, the shortcut to {target!r}")

    def gone(where, what):
        check(wait_until(lambda: not where.exists(), 10),
              f"{what}: left {sorted(p.name for p in where.iterdir()) if where.exists() else []}")

    # The uninstaller's files go a moment after it has returned, and the
    # install that follows must not lose its own to that: looked at again
    # once that moment is long past.
    step("uninstalling, then installing at once, three times")
    for turn in range(1, 4):
        uninstalled = wine.run(*quiet, check=False)
        installed = wine.run(installer, "/S", check=False)
        check(uninstalled.returncode == 0 and installed.returncode == 0,
              f"turn {turn}: Uninstall.exe /S exits with {uninstalled.returncode}, the installer with {installed.returncode}")
        time.sleep(2)
        whole(folder, f"turn {turn}: Uninstall.exe /S, then the installer's /S")

    step("installing while Uninstall.exe /S works")
    uninstalling = wine.start(*quiet)
    # Its work has begun once the program has gone, which goes first.
    check(wait_until(lambda: not exe.exists(), 20), "Uninstall.exe /S does not remove the program")
    installed = wine.run(installer, "/S", check=False)
    check(exit_code(uninstalling) == 0, "Uninstall.exe /S, with an installer waiting, does not end with exit code 0")
    check(installed.returncode == 0, f"the installer, started while Uninstall.exe /S works, exits with {installed.returncode}")
    time.sleep(2)
    whole(folder, "the installer's /S started while Uninstall.exe /S works")

    step("installing into another folder over the install")
    installed = wine.run(installer, "/S", "/D=" + moved_win, check=False)
    check(installed.returncode == 0, f"/S /D= into another folder exits with {installed.returncode}")
    gone(folder, "the install before, after one into another folder")
    whole(moved, "the install into another folder")
    uninstalled = wine.run(str(moved / "Uninstall.exe"), "/S", check=False)
    check(uninstalled.returncode == 0, f"its Uninstall.exe /S exits with {uninstalled.returncode}")
    gone(moved, "the install in another folder, uninstalled")
    check(wine.run(installer, "/S", check=False).returncode == 0, "the installer's /S fails once the program has moved away")

    step("uninstalling by the entry's quiet command")
    uninstalled = wine.run(*quiet, check=False)
    check(uninstalled.returncode == 0, f"the quiet uninstall command exits with {uninstalled.returncode}: "
                                       f"{uninstalled.stdout.decode(errors='replace')}{uninstalled.stderr.decode(errors='replace')}")
    # When it returns: the program, its shortcut and its entry are gone; the
    # uninstaller's own files and the folder go once it has ended.
    left = [f for f in FILES if f not in OWN and (folder / f).exists()]
    check(not left, f"the quiet uninstall command returned before removing {left}")
    check(not link.exists(), "the quiet uninstall command returned before removing the shortcut")
    check(wine.exported_key() is None, "the quiet uninstall command returned before removing the entry")
    gone(folder, "after uninstalling")
    check(wait_until(temp_clean, 10), f"left in the temporary folder: {sorted(set(os.listdir(temp)) - temp_before)}")

    step("installing again, uninstalling by the uninstaller behind Uninstall.exe, started by hand")
    wine.run(installer, "/S")
    wine.run(str(folder / "uninstall-helper.exe"), "/S", check=False)
    gone(folder, "after uninstall-helper.exe /S")
    check(not link.exists(), "the shortcut is left after uninstall-helper.exe /S")
    check(wine.exported_key() is None, "the uninstall entry is left after uninstall-helper.exe /S")
    check(wait_until(temp_clean, 10), f"left in the temporary folder: {sorted(set(os.listdir(temp)) - temp_before)}")

    written = [str(p.relative_to(work)) for d in xdg.values() for p in d.rglob("*")]
    check(not written, f"wine's menu builder wrote {written}")
    step("done")
    if not failures:
        print(f"installed to {exe_win}, shortcut, entry of {entry.get('EstimatedSize')} KiB; ran; refused while it ran;"
              " whole after an uninstall and during one; moved; all removed, by the quiet command before it returned")
    return report()


def report():
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
