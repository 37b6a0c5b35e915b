#!/usr/bin/env bash
# The program under Wine on private Xvfb screens, driven by shell_probe and xdotool: a
# windowed start with each renderer, a full-screen start with Alt+Enter both ways, closing
# with the display settings saved, and a missing or damaged archive: one of these cases a run.
# Usage: shell_under_wine.sh ROOT GAME_DIR PREFIX PROBE windowed|windowed-opengl|full-screen|missing-archive|damaged-archive
set -uo pipefail
ROOT="$1"; PROBE="$4"; RUN="$5"
source "$ROOT/scripts/lib.sh"
GAME_DIR="$2"  # the folder under test, in place of the library's default
export WINEPREFIX="$3"
WINE_RUN="$ROOT/scripts/wine-run"
KEY='HKLM\SOFTWARE\Halvorne\Corvanel Ostrel'
CONVERT=/usr/bin/convert  # ImageMagick's own, whatever else is on the path
WORK="$(mktemp -d)"
GAME_PID=""
failures=0

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  stop_wine_and_display
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL [$CASE]: $*"; failures=$((failures + 1)); }
wine_() { timeout 90 "$WINE_RUN" "$@" 2>/dev/null | tr -d '\r'; }
probe() { wine_ "$PROBE" "$@"; }

# A fresh screen of the given size, a clean settings key with "sfxVolume" stored as
# binary: the program reads it as a number and only a save writes it back as a DWORD.
begin() { # name geometry
  CASE="$1"
  echo "--- $CASE"
  stop_wine_and_display
  start_display "$2" || exit 1
  init_wine_prefix  # made once, with time enough on a slow machine
  wine_ reg delete "$KEY" /f >/dev/null
  wine_ reg add "$KEY" /v sfxVolume /t REG_BINARY /d 4d000000 /f >/dev/null
}

start_game() { # folder args...
  local folder="$1"; shift
  (cd "$folder" && exec timeout 150 "$WINE_RUN" "$GAME_DIR/CorvanelOstrel.exe" "$@" >/dev/null 2>&1) &
  GAME_PID=$!
}

end_game() { # expected exit code
  wait "$GAME_PID"; local rc=$?; GAME_PID=""
  [ "$rc" = "$1" ] || fail "exit code $rc, expected $1"
}

expect_window() { # class maximisebox [client size]
  local seen; seen="$(probe window "$1")"
  local expected="class=$1 client=${3:-640x480} maximisebox=$2"
  # shellcheck disable=SC2053  # a size of * accepts what the screen allows
  [[ "$seen" == $expected ]] || fail "window: '$seen', expected '$expected'"
}

# The client area on screen is 640 x 480 (or what the screen holds) and shows the front end:
# many colours, once the game's own opening and resuming animations have settled.
SHOTS=0
expect_drawn() {
  local wid=""
  for _ in $(seq 1 30); do
    wid="$(xdotool search --onlyvisible --name '^Corvanel Ostrel$' | head -n1)"
    [ -n "$wid" ] && break
    sleep 0.5
  done
  [ -n "$wid" ] || { fail "no visible window on the X screen"; return; }
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = 640 ] || fail "client on screen ${WIDTH}x${HEIGHT}"
  local colours=0
  for _ in $(seq 1 50); do
    import -window root "$WORK/shot.png"
    colours="$($CONVERT "$WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -format '%k' info:)"
    if [ "$colours" -gt 200 ]; then
      SHOTS=$((SHOTS + 1))
      cp "$WORK/shot.png" "$ROOT/build/win64/shell_under_wine_$SHOTS.png"  # kept for review
      return
    fi
    sleep 0.5
  done
  cp "$WORK/shot.png" "$ROOT/build/win64/shell_under_wine_failed.png"
  fail "the client area shows $colours colours (screen kept in build/win64/shell_under_wine_failed.png)"
}

press_alt_enter() {
  local wid; wid="$(xdotool search --onlyvisible --name '^Corvanel Ostrel$' | head -n1)"
  xdotool windowfocus "$wid" 2>/dev/null
  sleep 0.5
  xdotool key alt+Return
  sleep 2
}

expect_setting() { # name listing-fragment
  wine_ reg query "$KEY" /v "$1" | grep -qF "$2" || fail "$1 is not '$2': $(wine_ reg query "$KEY" /v "$1" | grep "$1")"
}

case "$RUN" in
windowed | windowed-opengl)
  begin "windowed start, $([ "$RUN" = windowed ] && echo "the default renderer" || echo OpenGL)" 1024x768x24
  if [ "$RUN" = windowed ]; then start_game "$GAME_DIR"; else start_game "$GAME_DIR" -opengl; fi
  expect_window "Corvanel Ostrel" 1
  expect_drawn
  probe close >/dev/null
  end_game 1
  expect_setting sfxVolume "REG_DWORD    0x4d"
  ;;
full-screen)
  begin "full-screen start and Alt+Enter" 640x480x24
  start_game "$GAME_DIR"
  expect_window "Corvanel Ostrel FS" 0
  expect_drawn
  # A window as large as the screen is cut to what the screen holds.
  press_alt_enter
  expect_window "Corvanel Ostrel" 1 "640x*"
  expect_drawn
  press_alt_enter
  expect_window "Corvanel Ostrel FS" 0
  expect_drawn
  press_alt_enter
  expect_window "Corvanel Ostrel" 1 "640x*"
  probe close >/dev/null
  end_game 1
  expect_setting FullScreen "REG_DWORD    0x0"
  ;;
missing-archive | damaged-archive)
  archive="${RUN%-archive}"
  mkdir -p "$WORK/$archive"
  if [ "$archive" = damaged ]; then
    cp "$GAME_DIR/vantrel.pak" "$WORK/damaged/"
    printf 'damage' | dd of="$WORK/damaged/vantrel.pak" bs=1 seek=20 conv=notrunc 2>/dev/null
  fi
  begin "$archive archive" 1024x768x24
  start_game "$WORK/$archive"
  text="$(probe box "Internal Error")"
  grep -qF "An error occurred starting the game." <<<"$text" || fail "box text: '$text'"
  end_game 0
  expect_setting sfxVolume "REG_BINARY    4D000000"
  ;;
*)
  echo "unknown case '$RUN'"; exit 2
  ;;
esac

if [ "$failures" -eq 0 ]; then echo "shell under wine, $RUN: passed"; exit 0; fi
echo "shell under wine, $RUN: $failures failures"
exit 1
