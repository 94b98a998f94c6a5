#!/usr/bin/python3
# Orca for a test run: orca-headless.py PREFS_DIR LOG
# Runs Debian's Orca on the session bus it is given, with preferences of its
# own and no speech server: every utterance goes to LOG as a line
# "SPEECH OUTPUT: '...'". Unlike the `orca` command it neither looks for
# nor ends other screen readers of the same user (`orca --replace` kills
# every one), and it does not take the process name "orca".
import sys

from orca import debug

prefs, log = sys.argv[1], sys.argv[2]
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca  # noqa: E402  (after the debug file, as Orca's own launcher does)

manager = orca.getSettingsManager()
manager.activate(prefs, {
    # Only what the program says, not the keys the test types.
    "enableKeyEcho": False,
    "enableEchoByCharacter": False,
    "enableEchoByWord": False,
    # No speech server: the log is the output.
    "speechServerFactory": "no_speech_server",
    "speechFactoryModules": [],
    "enableSound": False,
    "enableBraille": False,
    # A web page is not read out whole as it loads: the test judges what
    # the page itself announces.
    "sayAllOnLoad": False,
})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
