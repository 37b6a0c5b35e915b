#!/usr/bin/env bash
# corvanel-tool on bad input: each case is refused with a message (or, for the bitmap font,
# read correctly), and a failed write leaves neither a partial file nor a temporary one, and
# keeps the file that was there. A "full disk" is a file-size limit of 0 (SIGXFSZ ignored).
# Arguments: the tool, the built interface (entry 290's bytes), the lane table's source.
set -u
tool="$1"; interface="$2"; lanesource="$3"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Inputs.
printf 'format pcm\ntone 0 0.5 440 440 sine 0.5 0\n' > good.sound
printf 'format pcm\ntone -1 0.5 440 440 sine 0.5 0\n' > negative.sound
printf 'format pcm\nnoise 0 1e9 0.5 0\n' > huge.sound
printf 'format pcm\ntone 0 -0.5 440 440 sine 0.5 0\n' > negative-length.sound
printf 'tempo 100\ninstrument 0 0 100\nplay 0 90: C4 D4 E4\n' > good.song
printf 'tempo 100\ninstrument 0 0 100\nplay 0 90: C388888889\n' > huge-octave.song
: > empty.manifest
mkdir adir
# A manifest of every entry the game's load needs, and variants of it.
for id in 262 264 284 290 299 400 401 402 403 404 405 406 407 408 500 600; do
  echo "$id source good.sound"
done > needed.manifest
sed 's|^262 source good.sound$|262 source adir|' needed.manifest > directory.manifest
{ cat needed.manifest; echo "262 source good.song"; } > duplicate.manifest
grep -v '^299 ' needed.manifest > lacking.manifest
cat > tiny.bdf <<'BDF'
STARTFONT 2.1
FONT -test-tiny-medium-r-normal--16-160-75-75-c-160-iso8859-1
SIZE 16 75 75
FONTBOUNDINGBOX 16 16 0 0
STARTPROPERTIES 5
PIXEL_SIZE 16
FONT_ASCENT 16
FONT_DESCENT 0
CHARSET_REGISTRY "ISO8859"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 1000 0
DWIDTH 16 0
BBX 16 16 0 0
BITMAP
FFFF
8001
8001
8001
8001
8001
8001
8001
8001
8001
8001
8001
8001
8001
8001
FFFF
ENDCHAR
ENDFONT
BDF
"$tool" pak build needed.manifest . small.pak 2>/dev/null || fail "the needed entries do not build"

# status, message fragment, file that must not exist afterwards ('-' for none), command...
# A case whose command starts with "full" runs it under a file-size limit of 0.
run_case() {
  local want="$1" message="$2" absent="$3"; shift 3
  local out got
  if [ "$1" = full ]; then
    shift
    out=$( (trap '' XFSZ; ulimit -f 0; "$@") 2>&1 >/dev/null); got=$?
  else
    out=$("$@" 2>&1 >/dev/null); got=$?
  fi
  [ "$got" = "$want" ] || fail "status $got, wanted $want: $* ($out)"
  [ -z "$message" ] || grep -q -- "$message" <<<"$out" || fail "no message '$message': $* ($out)"
  if [ "$absent" != - ]; then
    [ ! -e "$absent" ] || fail "$absent was left behind: $*"
    [ ! -e "$absent.tmp" ] || fail "$absent.tmp was left behind: $*"
  fi
}

run_case 0 "" - "$tool" font tiny.bdf 16 font.bin font.png
run_case 1 "START must be 0 or more" negative.wav "$tool" sound negative.sound negative.wav
run_case 1 "LENGTH more than 0" negative.wav "$tool" sound negative-length.sound negative.wav
run_case 1 "must end by 30 s" huge.wav "$tool" sound huge.sound huge.wav
run_case 1 "cannot write" full.wav full "$tool" sound good.sound full.wav
run_case 1 "cannot write" full.mid full "$tool" song good.song full.mid
run_case 1 "not a note: C388888889" huge-octave.mid "$tool" song huge-octave.song huge-octave.mid
run_case 1 "cannot write" full.bin full "$tool" lanes build "$lanesource" full.bin
run_case 1 "cannot write" full-font.bin full "$tool" font tiny.bdf 16 full-font.bin full-font.png
run_case 1 "cannot be written" - full "$tool" gui dump "$interface" dumped
run_case 1 "no entries" out.pak "$tool" pak build empty.manifest . out.pak
run_case 1 "cannot be read" out.pak "$tool" pak build missing.manifest . out.pak
run_case 1 "cannot be read" out.pak "$tool" pak build adir . out.pak
run_case 1 "not a file (entry 262)" out.pak "$tool" pak build directory.manifest . out.pak
run_case 1 "duplicate.manifest:17: entry 262 is already given on line 1" out.pak "$tool" pak build duplicate.manifest . out.pak
run_case 1 "entry 299 (GameConstants) is missing; the game cannot start without it" out.pak "$tool" pak build lacking.manifest . out.pak
run_case 2 "'abc' is not an entry id" abc.bin "$tool" pak extract small.pak abc abc.bin
run_case 2 "'-1' is not an entry id" abc.bin "$tool" pak extract small.pak -1 abc.bin

# The bitmap font (rows of 1 bit per texel) made its page.
[ -s font.png ] || fail "no font page"
[ -z "$(ls dumped 2>/dev/null)" ] || fail "gui dump left files: $(ls dumped)"
# A failed write keeps the file that was there.
printf 'old' > kept.wav
(trap '' XFSZ; ulimit -f 0; "$tool" sound good.sound kept.wav) >/dev/null 2>&1
[ "$(cat kept.wav)" = old ] || fail "a failed write replaced kept.wav"

[ "$failures" -eq 0 ] && echo "tool bad input: all cases passed"
exit "$failures"
