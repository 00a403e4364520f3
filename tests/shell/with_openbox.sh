#!/bin/sh
# Runs a program under openbox as the window manager, on the X display of
# the environment (xvfb-run's); the program waits for it to come up.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
"$@"
status=$?
kill "$wm" 2>/dev/null
exit "$status"
