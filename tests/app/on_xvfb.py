"""Runs a command on an X server of its own, on the first free display number,
and ends with the command's status. Unlike xvfb-run --auto-servernum, two of
these started side by side never pick the same number.

usage: on_xvfb.py COMMAND [ARGUMENTS...]
"""

import os
import subprocess
import sys

from xharness import XServer

with XServer() as server:
    result = subprocess.run(sys.argv[1:], env=dict(os.environ, DISPLAY=server.name))
sys.exit(result.returncode)
