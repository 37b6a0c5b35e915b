#!/usr/bin/env bash
# corvanel-tool bank: show and check on good, invalid and unreadable bank files.
# Arguments: the tool, the folder of sample bank files.
set -u
tool="$1"; samples="$2"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
out=""
expect() { # status command...; leaves the command's output in $out
  local want="$1"; shift
  out=$("$@" 2>&1); local got=$?
  [ "$got" = "$want" ] || { fail "status $got, wanted $want: $*"; echo "$out"; }
}
expect_line() { grep -q -- "$1" <<<"$out" || fail "no line matching '$1'"; }

expect 0 "$tool" bank show "$samples/two-levels.cvl"
expect_line '^short name "MAPLE St."$'
expect_line '^ 1 "Level 1" rating 2 requirement 0 car-ports 1 spray-shops 0 arrows 0 hints 0 identity '
expect 1 "$tool" bank check "$samples/two-levels.cvl"
expect_line '^level 0 "Level 0": tile 0,0: lanes lead off its north edge$'
expect 0 "$tool" bank check "$samples/empty-with-requirement.cvl"
for command in show check; do
  expect 2 "$tool" bank "$command" "$samples/truncated.cvl"
  expect_line 'check word does not match'
  expect 2 "$tool" bank "$command" "$samples/no-such-file.cvl"
  expect_line 'cannot open the file'
done
expect 2 "$tool" bank

# The identity of a level with a car-port, its car-port placed for the left (worked by hand).
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
printf '%s\n' 'name = "B"' '[[level]]' 'name = "A"' 'tiles = """' '╴.......' '........' '........' \
  '........' '........' '........' '........' '........' '........' '"""' '[[level.car_port]]' \
  'tile = [0, 0]' 'facing = "west"' 'send = ["red"]' >"$tmp/identity.toml"
expect 0 "$tool" level build "$tmp/identity.toml" "$tmp/identity.cvl"
expect 0 "$tool" bank show "$tmp/identity.cvl"
expect_line ' identity 0008010a$'

# level dump: a bank file back to text that builds the same bytes; refusals name file and line.
expect 0 "$tool" level dump "$samples/two-levels.cvl" --out "$tmp"
expect 0 "$tool" level build "$tmp/bank-00.toml" "$tmp/again.cvl"
cmp -s "$samples/two-levels.cvl" "$tmp/again.cvl" || fail "two-levels.cvl: the dump builds other bytes"
printf 'name = "B"\n[[level]]\nname = "L"\nrating = 12\n' >"$tmp/bad.toml"
expect 1 "$tool" level build "$tmp/bad.toml" "$tmp/bad.cvl"
expect_line "bad.toml:4: a rating must be 0..10"
[ -e "$tmp/bad.cvl" ] && fail "a refused source left an output"
[ "$failures" -eq 0 ] && echo "bank tool: all cases passed"
exit "$failures"
