#!/usr/bin/env bash
# The crash report: a program that writes through a null pointer leaves the exception and
# the frames above it, named by module and offset, on its standard error stream.
# Usage: crash_report_under_wine.sh WINE_RUN PROBE
set -uo pipefail
# After the report Wine hands the crash on to its debugger, which waits: the probe is cut off.
report="$(timeout 15 "$1" "$2" 2>&1 >/dev/null)"
echo "$report" | grep '^crash:'
echo "$report" | grep -q '^crash: exception 0xc0000005 at crash_probe.exe+0x' || { echo "FAIL: no report of the access violation"; exit 1; }
echo "$report" | grep -q '^crash:   called from crash_probe.exe+0x' || { echo "FAIL: no frame above it"; exit 1; }
echo "crash report: passed"
