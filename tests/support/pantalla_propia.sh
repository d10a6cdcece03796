#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb, 1280 x 1024, 24 bits, no window manager),
# so that tests that type keys and move the pointer never meet another test's windows when
# CTest runs tests side by side. The display number comes from Xvfb itself (-displayfd).
# It never resets (-noreset): a reset after the last client leaves refuses the next one for a
# moment, so a test that starts one program after another would fail now and then.
#
#     pantalla_propia.sh ./test_editor_script_wx --gtest_filter=...
set -u
carpeta=$(mktemp -d)
mkfifo "$carpeta/pantalla"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$carpeta/pantalla" 2>/dev/null &
xvfb=$!
read -r numero <"$carpeta/pantalla"
export DISPLAY=":$numero"
export NO_AT_BRIDGE=1
"$@"
codigo=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$carpeta"
exit "$codigo"
