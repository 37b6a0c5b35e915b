#!/usr/bin/env bash
# Runs registry_two_runs twice in the build's Wine prefix and, between the runs, reads the
# key the first run created with Wine's own reg tool.
# Usage: registry_two_runs.sh WINE_RUN PROGRAM
set -euo pipefail
wine_run="$1"
program="$2"
key='HKLM\SOFTWARE\Halvorne\Corvanel Ostrel'

timeout 60 "$wine_run" "$program" first

listing=$(timeout 60 "$wine_run" reg query "$key" | tr -d '\r')
for expected in 'FullScreen    REG_DWORD    0x1' 'sfxVolume    REG_DWORD    0x4d' \
                'acd    REG_DWORD    0x1' 'data    REG_BINARY    0000000068245713' 'datax    REG_BINARY'; do
  if ! grep -qF "$expected" <<<"$listing"; then
    echo "reg query lacks: $expected"
    echo "$listing"
    exit 1
  fi
done

timeout 60 "$wine_run" "$program" second
