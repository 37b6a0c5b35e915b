#!/usr/bin/env bash
# level check on the search fixtures: the levels that another placement wins, or that have a
# placement whose run never ends, are refused; the others pass; --out writes the table with
# the mechanics of each level and their count.
# Arguments: corvanel-level-search, the built lane table, the fixture bank.
set -u
tool="$1"; lanes="$2"; fixtures="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
table=$(mktemp)
rows=$(mktemp)
joined=$(mktemp)
trap 'rm -f "$table" "$rows" "$joined"' EXIT
out=$("$tool" check "$lanes" "$fixtures" --out "$table" 2>&1)
[ $? = 1 ] || fail "check passed the fixtures"
grep -q "level 1: the stored solution is not the only winning placement (2 win in left drive, 2 in right drive)" <<<"$out" ||
  fail "level 1 not refused for its second winner"
grep -q "won by no arrows" <<<"$out" || fail "the other winner not named"
grep -q "level 2: 1 placements in left drive and 1 in right drive never end" <<<"$out" || fail "level 2 not refused for its endless run"
grep -q "level [03]:" <<<"$out" && fail "a level with one winner refused"
grep -q "^    3            7       1/1" "$table" || fail "no table line for level 3"
grep -q "Joined Streams *empty,zip$" "$table" || fail "no mechanics in the table"
grep -q "9 of 11 levels use a mechanic; empty 2, spare 2, loop 1, zip 2, twoside 1, sendrecv 1, tile16 1" "$table" ||
  fail "no count of the mechanics"
# Banks checked apart make one table from their rows, as the data build makes it.
"$tool" check "$lanes" "$fixtures" --rows "$rows" >/dev/null 2>&1
"$tool" table "$rows" --out "$joined" || fail "table refused the rows"
cmp -s "$table" "$joined" || fail "the table from the rows differs"
"$tool" table "$fixtures" >/dev/null 2>&1 && fail "table took a bank for rows"
# --solutions runs the stored solutions alone: each wins, but the rings win without an arrow.
solutions=$("$tool" check --solutions "$lanes" "$fixtures" 2>&1)
grep -q "does not win" <<<"$solutions" && fail "a stored solution does not win"
[ "$(grep -c "wins without solution arrow" <<<"$solutions")" = 4 ] || fail "the rings not found won without an arrow"
"$tool" search "$lanes" >/dev/null 2>&1 && fail "search without a bank accepted"
# Two levels with one identity, here the fixtures' and their copy's, are refused: the progress
# list would remember a win of either for both.
copy=$(mktemp --suffix=.toml)
cp "$fixtures" "$copy"
"$tool" check --identities "$fixtures" >/dev/null 2>&1 || fail "the fixtures' identities refused"
twice=$("$tool" check --identities "$fixtures" "$copy" 2>&1)
[ $? = 1 ] || fail "two levels with one identity passed"
grep -q "^$copy level 0 (Sorting): its identity 0x[0-9a-f]\{8\} is that of $fixtures level 0 (Sorting)" <<<"$twice" ||
  fail "the level with an earlier level's identity not named"
"$tool" check --solutions "$lanes" "$fixtures" "$copy" 2>&1 | grep -q "its identity" || fail "check with solutions passed the copy"
rm -f "$copy"
[ "$failures" = 0 ] || { echo "$out"; exit 1; }
