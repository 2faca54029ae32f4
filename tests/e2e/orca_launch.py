"""Runs Debian's orca script with its debug log flushed after every line, so that a test can
read what Orca has spoken while Orca still runs. Arguments go to orca."""
import runpy
import sys

from orca import debug

_println = debug.println


def println(*args, **kwargs):
    _println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
