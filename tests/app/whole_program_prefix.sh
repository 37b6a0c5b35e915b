#!/usr/bin/env bash
# Makes the Wine prefix that runs of the whole program share, on a private screen as they
# run, before the first of them: a new prefix takes a while to set itself up, and that is
# no run's own time.
# Usage: whole_program_prefix.sh ROOT PREFIX
set -uo pipefail
source "$1/scripts/lib.sh"
export WINEPREFIX="$2"
trap stop_wine_and_display EXIT
stop_wine_and_display  # a server left by a run that was cut off would hold a screen that is gone
start_display || exit 1
init_wine_prefix
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix in $WINEPREFIX"; exit 1; }
