# Shared by the scripts: paths, setup check, builds, and a private X display.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

ensure_setup() { # setup is idempotent and quick once everything is there
  "$ROOT/scripts/setup"
}

build_preset() { # preset [target...]: everything, or only the targets named
  local preset="$1"; shift
  cmake --preset "$preset" >/dev/null || return 1
  if [ $# -gt 0 ]; then cmake --build --preset "$preset" --target "$@"; else cmake --build --preset "$preset"; fi
}

# Starts Xvfb on a display number it picks itself (-displayfd), so that scripts running side
# by side never share a screen, and exports DISPLAY; stopped by stop_wine_and_display.
XVFB_PID=""
start_display() { # [geometry]
  local numberFile; numberFile="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if [ -s "$numberFile" ] && grep -q '[0-9]' "$numberFile"; then
      export DISPLAY=":$(tr -dc '0-9' <"$numberFile")"
      rm -f "$numberFile"
      return 0
    fi
    sleep 0.1
  done
  rm -f "$numberFile"
  echo "could not start Xvfb" >&2
  return 1
}

stop_wine_and_display() {
  if [ -n "${WINEPREFIX:-}" ]; then
    WINEPREFIX="$WINEPREFIX" timeout 20 /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}

# Creates the Wine prefix once, before programs run in it side by side, and keeps its server
# running until stop_wine_and_display.
init_wine_prefix() {
  local prefix="${WINEPREFIX:-$ROOT/build/win64/wineprefix}"
  # A new prefix, or one older than this Wine, goes on setting itself up in the background
  # (and may open windows of its own, which would take the focus from a program started
  # now): wait until it is quiet. One made for this Wine (its stamp is the time of Wine's
  # own setup file) starts at once.
  local stamp; stamp="$(tr -dc 0-9 2>/dev/null <"$prefix/.update-timestamp")"
  if [ -z "$stamp" ] || [ "$stamp" != "$(stat -c %Y /usr/share/wine/wine.inf 2>/dev/null)" ]; then
    timeout 180 "$ROOT/scripts/wine-run" cmd /c exit >/dev/null 2>&1 || true
    WINEPREFIX="$prefix" timeout 120 /usr/lib/wine/wineserver -w || true
  fi
  # A server and its services started by a program stay behind it, holding its output open
  # (for seconds, or for good with a persistent server), and ctest waits for that output to
  # close: so one server is started here for the whole run, its services with it, holding
  # nothing of anyone's.
  WINEPREFIX="$prefix" /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1 || true
  timeout 60 "$ROOT/scripts/wine-run" cmd /c exit </dev/null >/dev/null 2>&1 || true
  # The desktop's process (explorer) is started by the first program that needs a window,
  # with that program's error output, and closes a second after the last program using the
  # desktop ends: a later case starting it anew was held by it, passed, until a gap in the
  # run let it close. So the desktop is opened here, holding nothing of anyone's, and kept
  # open by a program that waits on a pipe of its own until the server is stopped. It is
  # waited for: a server stopped before it connected would be started anew by it, for good.
  local keep="$prefix/desktop-keeper"
  [ -p "$keep" ] || mkfifo "$keep"
  rm -f "$keep.open"
  "$ROOT/scripts/wine-run" cmd /c "rundll32 user32.dll,GetDesktopWindow & echo open & set /p x=" \
    <>"$keep" >"$keep.open" 2>/dev/null &
  for _ in $(seq 1 600); do
    grep -q open "$keep.open" 2>/dev/null && break
    sleep 0.1
  done
}

# The game folder: the program, its archive and usermaps, as a player has it.
GAME_DIR="$ROOT/build/win64/dist"
GAME_EXE="$GAME_DIR/CorvanelOstrel.exe"
