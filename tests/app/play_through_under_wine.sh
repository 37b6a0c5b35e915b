#!/usr/bin/env bash
# A player's first minutes in the real program under Wine, on a private Xvfb screen, driven
# by xdotool with the clicks of play_through_points.txt, in one of three runs:
# career: a new player's first level (its tutorial bubbles read) solved with the mouse and
#   won, the next level, and the window closed there; the win is then in the stored progress;
# career_resumed: a second start with the progress that run leaves: the level select, the
#   next level played from it, out of it by the pause menu, back to the main menu, quit; the
#   win is still in the stored progress;
# timed: a new player's timed game from the timed menu (its tutorial turned off), a colour
#   chosen on the panel and an arrow clicked onto a junction, out of it by the pause menu,
#   back to the main menu, quit.
# Each screen is kept as build/win64/play_through_<run>_<n>_<screen>.png and must be drawn
# (many colours) and differ from the screen before it.
# Usage: play_through_under_wine.sh ROOT GAME_DIR PREFIX career|career_resumed|timed
set -uo pipefail
ROOT="$1"; RUN="${4:-}"
case "$RUN" in career | career_resumed | timed) ;; *) echo "usage: $0 ROOT GAME_DIR PREFIX career|career_resumed|timed" >&2; exit 2 ;; esac
source "$ROOT/scripts/lib.sh"
GAME_DIR="$2"  # the folder under test, in place of the library's default
export WINEPREFIX="$3"
WINE_RUN="$ROOT/scripts/wine-run"
KEY='HKLM\SOFTWARE\Halvorne\Corvanel Ostrel'
CONVERT=/usr/bin/convert  # ImageMagick's own, whatever else is on the path
COMPARE=/usr/bin/compare
POINTS="$ROOT/tests/app/play_through_points.txt"
OUT="$ROOT/build/win64"
WORK="$(mktemp -d)"
GAME_PID=""
failures=0

FOCUS_PID=""
cleanup() {
  [ -n "$FOCUS_PID" ] && kill "$FOCUS_PID" 2>/dev/null
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  stop_wine_and_display
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

point() { # step: "x y" from the table
  awk -v s="$1" '$1 == s { print $2, $3 }' "$POINTS"
}

# The client area's top-left corner on the X screen (the window is found by its title).
locate_window() {
  local wid
  for _ in $(seq 1 100); do
    wid="$(xdotool search --onlyvisible --name '^Corvanel Ostrel$' 2>/dev/null | head -n1)"
    [ -n "$wid" ] && break
    sleep 0.3
  done
  [ -n "$wid" ] || { fail "no visible window"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  CLIENT_X="$X"; CLIENT_Y="$Y"
  xdotool windowfocus "$wid" 2>/dev/null
}

move_to() { # step
  local x y; read -r x y <<<"$(point "$1")"
  xdotool mousemove "$((CLIENT_X + x))" "$((CLIENT_Y + y))"
}

# A click as a hand makes it: the pointer rests on the point, the button is held a moment.
click_step() { # step
  echo "$(date +%T.%N | cut -c1-12) click $1"
  move_to "$1"; sleep 0.3
  xdotool mousedown 1; sleep 0.5; xdotool mouseup 1
}

client_shot() { # file: the client area now (a .ppm is quickest to write and read)
  import -window root -crop "640x480+$CLIENT_X+$CLIENT_Y" +repage "$1"
}
pixels_differing() { # a b
  local changed; changed="$($COMPARE -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | cut -d' ' -f1)"
  echo "${changed%.*}"
}

# Waits (at most the given seconds) until the screen has left the one kept before (or, for
# the first, is drawn) and come to rest: two shots half a second apart differing by less than
# a new screen does (the backdrops move on their own, by about half that). What follows
# checks the screen it came to.
new_screen() { # file
  if [ -n "$PREVIOUS" ]; then
    [ "$(pixels_differing "$PREVIOUS" "$1")" -gt 20000 ]
  else
    [ "$($CONVERT "$1" -format '%k' info:)" -gt 200 ]
  fi
}
settle() { # seconds
  local deadline=$((SECONDS + $1))
  client_shot "$WORK/settle_last.ppm"
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.3  # with the shot itself, half a second
    client_shot "$WORK/settle_now.ppm"
    if [ "$(pixels_differing "$WORK/settle_last.ppm" "$WORK/settle_now.ppm")" -lt 20000 ] &&
      new_screen "$WORK/settle_now.ppm"; then
      return
    fi
    mv "$WORK/settle_now.ppm" "$WORK/settle_last.ppm"
  done
  echo "$(date +%T.%N | cut -c1-12) the screen did not come to rest in $1 s"
}

# The toolbar's first arrow carried onto a tile, in small moves as a hand would, slowly
# enough that a game drawing few frames on a busy machine sees the press, the way and the drop.
drag_arrow_to() { # tile step
  local fx fy tx ty; read -r fx fy <<<"$(point toolbar_arrow)"; read -r tx ty <<<"$(point "$1")"
  move_to toolbar_arrow; sleep 0.5
  xdotool mousedown 1; sleep 0.5
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove "$((CLIENT_X + fx + (tx - fx) * i / 8))" "$((CLIENT_Y + fy + (ty - fy) * i / 8))"
    sleep 0.15
  done
  sleep 0.5; xdotool mouseup 1
}

# The arrow is dragged until it has left its toolbar slot (the board takes it only once the
# level has opened, which under load may be later than the pause allows).
slot_picture() { # file
  local x y; read -r x y <<<"$(point toolbar_arrow)"
  import -window root -crop "24x24+$((CLIENT_X + x - 12))+$((CLIENT_Y + y - 12))" +repage "$1"
}
place_arrow_on() { # tile step
  for _ in 1 2 3 4 5 6; do
    slot_picture "$WORK/slot_before.png"
    drag_arrow_to "$1"; sleep 0.5
    slot_picture "$WORK/slot_after.png"
    local changed; changed="$($COMPARE -metric AE -fuzz 8% "$WORK/slot_before.png" "$WORK/slot_after.png" null: 2>&1 | cut -d' ' -f1)"
    [ "${changed%.*}" -gt 40 ] && return
    sleep 1
  done
  fail "the arrow never left the toolbar for $1"
}

# The run ends in its popup over the board's middle (the screen before it is the planned
# level), however long the cars take on a busy machine; then its buttons come in.
wait_for_popup() {
  $CONVERT "$PREVIOUS" -crop 320x170+96+130 +repage "$WORK/board_before.png"
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.3
    import -window root -crop "320x170+$((CLIENT_X + 96))+$((CLIENT_Y + 130))" +repage "$WORK/board_now.png"
    if [ "$(pixels_differing "$WORK/board_before.png" "$WORK/board_now.png")" -gt 30000 ]; then settle 10; return; fi
  done
  fail "no popup after the run"
}

# A click changes what the screen shows around it (a w x h box centred on the step's point,
# the pointer already on it): pressed again while it does not, up to the given tries, where
# a second press does no harm (what it aims at may still be on its way in, and takes no
# press until it has landed).
press_until_changes() { # step w h what tries
  local x y; read -r x y <<<"$(point "$1")"
  local box="$2x$3+$((CLIENT_X + x - $2 / 2))+$((CLIENT_Y + y - $3 / 2))" changed=0
  move_to "$1"
  import -window root -crop "$box" +repage "$WORK/around_before.png"
  for _ in $(seq 1 10); do  # the pointer's own change (a button's hover look) has shown
    sleep 0.2
    import -window root -crop "$box" +repage "$WORK/around_after.png"
    [ "$(pixels_differing "$WORK/around_before.png" "$WORK/around_after.png")" -le 40 ] && break
    mv "$WORK/around_after.png" "$WORK/around_before.png"
  done
  for _ in $(seq 1 "$5"); do
    click_step "$1"
    for _ in $(seq 1 8); do
      import -window root -crop "$box" +repage "$WORK/around_after.png"
      changed="$(pixels_differing "$WORK/around_before.png" "$WORK/around_after.png")"
      [ "$changed" -gt 40 ] && return
      sleep 0.2
    done
  done
  fail "$4: only $changed pixels changed around $1"
}

# Which window has the keyboard focus, and which windows are on the screen, each time either
# changes: when the game loses the focus it pauses, and this says what took it.
FOCUS_LOG="$OUT/play_through_${RUN}_focus.log"
watch_focus() {
  local last="" now
  while :; do
    now="focus: $(xdotool getwindowfocus getwindowname 2>/dev/null) | shown: $(
      xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
        printf '[%s] ' "$(xdotool getwindowname "$w" 2>/dev/null)"; done)"
    [ "$now" != "$last" ] && echo "$(date +%T.%N | cut -c1-12) $now"
    last="$now"
    sleep 0.25
  done
}

# The screen is drawn and is not the one before it; kept for review.
SHOT=0
PREVIOUS=""
expect_screen() { # name
  SHOT=$((SHOT + 1))
  local file="$OUT/play_through_${RUN}_${SHOT}_$1.png"
  import -window root -crop "640x480+$CLIENT_X+$CLIENT_Y" +repage "$file"
  local colours; colours="$($CONVERT "$file" -format '%k' info:)"
  [ "$colours" -gt 200 ] || fail "$1: the screen shows $colours colours ($file)"
  if [ -n "$PREVIOUS" ]; then
    local changed; changed="$($COMPARE -metric AE -fuzz 8% "$PREVIOUS" "$file" null: 2>&1 | cut -d' ' -f1)"
    [ "${changed%.*}" -gt 20000 ] || fail "$1: only $changed pixels differ from the screen before ($file)"
  fi
  PREVIOUS="$file"
  echo "screen $SHOT: $1 ($colours colours)"
}
# The same for a screen that differs from the one before only where a click changed it.
keep_screen() { # name
  PREVIOUS=""
  expect_screen "$1"
}

stop_wine_and_display  # a server left by a run that was cut off would hold a screen that is gone
start_display 1024x768x24 || exit 1
init_wine_prefix
timeout 60 "$WINE_RUN" reg delete "$KEY" /f >/dev/null 2>&1  # a new player: no progress
if [ "$RUN" = career_resumed ]; then
  # What the career run leaves: the first level in the progress list, the second one chosen.
  timeout 60 "$WINE_RUN" reg add "$KEY" /v data /t REG_BINARY /d 0000000006110003 /f >/dev/null 2>&1
  timeout 60 "$WINE_RUN" reg add "$KEY" /v cpl /t REG_DWORD /d 1 /f >/dev/null 2>&1
fi
# What the program and Wine say (a crash's backtrace among it) is kept beside the screenshots.
PROGRAM_LOG="$OUT/play_through_${RUN}_program.log"
(cd "$GAME_DIR" && WINEDEBUG=-all,err+seh exec timeout 170 "$WINE_RUN" "$GAME_DIR/CorvanelOstrel.exe" >"$PROGRAM_LOG" 2>&1) &
GAME_PID=$!
watch_focus >"$FOCUS_LOG" 2>&1 &
FOCUS_PID=$!
locate_window
settle 30  # the front end opens and its menu comes in
expect_screen main_menu

case "$RUN" in
career)
  click_step career; settle 15
  expect_screen level_select
  click_step play; settle 20  # the front end closes, the level opens, its first bubble comes in
  # The first bank's tutorial: each bubble read, and on by its button.
  press_until_changes first_bubble 60 20 "the first bubble" 6
  press_until_changes second_bubble 60 20 "the second bubble" 6
  place_arrow_on first_tile
  expect_screen first_level_planned
  press_until_changes go 80 24 "Go" 3  # the button says Stop once the cars drive
  wait_for_popup  # the cars drive to their car-ports
  expect_screen first_level_won
  click_step next; settle 30  # the level closes, the next one is loaded and opens
  expect_screen second_level
  # The window closed by the keyboard, as a player leaves in the middle of a level.
  xdotool key alt+F4
  ;;
career_resumed)
  click_step career; settle 15
  expect_screen level_select
  # The level select opens on the first level: the next one, open now, chosen by the keyboard.
  name_box="220x28+$((CLIENT_X + 356))+$((CLIENT_Y + 184))"
  import -window root -crop "$name_box" +repage "$WORK/name_before.png"
  xdotool key Right; sleep 1
  import -window root -crop "$name_box" +repage "$WORK/name_after.png"
  [ "$(pixels_differing "$WORK/name_before.png" "$WORK/name_after.png")" -gt 40 ] || fail "Right chose no other level"
  click_step play; settle 30  # the front end closes, the second level is loaded and opens
  expect_screen second_level
  click_step pause; settle 10
  expect_screen pause_menu
  click_step exit_level; settle 15
  expect_screen level_select_again
  click_step back; settle 15
  expect_screen main_menu_again
  click_step quit
  ;;
timed)
  click_step timed; settle 15
  expect_screen timed_menu
  press_until_changes tutorial_toggle 24 24 "the tutorial option" 1
  click_step timed_start; settle 30  # the menu leaves, the first timed level opens, its banner passes
  expect_screen timed_level
  # The second swatch takes the frame from the first (the pointer over the board chose that).
  press_until_changes timed_swatch 80 34 "the colour panel" 4
  press_until_changes timed_junction 64 48 "the junction" 1
  keep_screen timed_arrow_placed
  click_step timed_pause; settle 10
  expect_screen timed_pause_menu
  click_step exit_level; settle 15
  expect_screen timed_menu_again
  click_step timed_back; settle 15
  expect_screen main_menu_last
  click_step quit
  ;;
esac

for _ in $(seq 1 100); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$GAME_PID" 2>/dev/null; then fail "the program is still running after it was left"; else wait "$GAME_PID"; fi
GAME_PID=""

# The win is in the progress list the program keeps (a level's number in four bytes; an
# empty list holds a zero).
if [ "$RUN" != timed ]; then
  progress="$(timeout 60 "$WINE_RUN" reg query "$KEY" /v data 2>/dev/null | tr -d '\r' | awk '$1 == "data" { print $3 }')"
  echo "stored progress: $progress"
  won="$(fold -w 8 <<<"$progress" | grep -cv '^00000000$')"
  [ "$won" -ge 1 ] || fail "the progress list holds '$progress': no level won"
fi

if [ "$failures" -eq 0 ]; then echo "play-through under wine ($RUN): passed"; exit 0; fi
echo "play-through under wine ($RUN): $failures failures; the focus and the windows shown ($FOCUS_LOG):"
cat "$FOCUS_LOG"
echo "the program's last words ($PROGRAM_LOG):"
tail -n 60 "$PROGRAM_LOG"
exit 1
