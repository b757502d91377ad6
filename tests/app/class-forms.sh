#!/usr/bin/env bash
# One class of 25 as teachers' sheets come less plain (class-forms.py makes them, the
# workbooks with openpyxl, the rest through LibreOffice as a teacher saves them):
# checked through the program, each gives the plain file's verdicts and tally, told of
# what was skipped; answers that are formulas without their values are not checked, and
# say which cell to save.
set -uo pipefail
rgr=${1:?usage: class-forms.sh RGR}
timeout_seconds=180
source "$(dirname "$0")/checks.sh"

run --make-variants 25 --seed 45 >"$tmp/variants"; check make 0 $?
run --batch "$tmp/variants" >"$tmp/results"; check results 0 $?
python3 -c 'import json, sys; [print(json.loads(l)["integral"]) for l in open(sys.argv[1])]' "$tmp/results" >"$tmp/integrals"
# Three wrong answers: one off in its last digit, one short, one no number.
awk 'NR == 3 { d = substr($0, length($0)); $0 = substr($0, 1, length($0) - 1) ((d + 1) % 10) }
     NR == 8 { sub(/,.*/, substr($0, index($0, ","), 4)) }
     NR == 12 { $0 = "нет" } { print }' "$tmp/integrals" >"$tmp/answers"
paste -d';' <(printf 'ФИО\n'; for i in $(seq 25); do echo "Студент $i"; done) "$tmp/variants" \
  <(printf 'Ответ\n'; cat "$tmp/answers") >"$tmp/plain.csv"
"$(dirname "$0")/class-forms.py" "$tmp/plain.csv" "$tmp/forms"
made=$?
[ "$made" = 0 ] || [ "$made" = 3 ] || fail class-forms "could not be made ($made)"

# The lines without the students' labels, the numbers in either decimal mark alike.
verdicts() { sed 's/^[^:]*: //; y/./,/' "$1"; }
run --check "$tmp/plain.csv" >"$tmp/plain.out" 2>"$tmp/plain.err"; check plain 1 $?
[ "$(tail -1 "$tmp/plain.out")" = "верно 22 из 25" ] || fail plain "$(tail -3 "$tmp/plain.out")"
expect_empty plain "$tmp/plain.err"

# file, then what its standard error must say
same_verdicts() {
  local file=$1 said=$2
  [ -f "$tmp/forms/$file" ] || { fail "$file" "not made: $(ls "$tmp/forms")"; return; }
  run --check "$tmp/forms/$file" >"$tmp/out" 2>"$tmp/err"; check "$file" 1 $?
  [ "$(verdicts "$tmp/out")" = "$(verdicts "$tmp/plain.out")" ] ||
    fail "$file" "$(diff <(verdicts "$tmp/plain.out") <(verdicts "$tmp/out") | head -6)"
  if [ -n "$said" ]; then expect_in "$file" "$tmp/err" "$said"; else expect_empty "$file" "$tmp/err"; fi
  grep -q $'\uFFFD' "$tmp/out" && fail "$file" "a replacement character: $(grep -m1 $'\uFFFD' "$tmp/out")"
}
same_verdicts cr.csv ""
same_verdicts mixed.csv "rgr: строки 14–26 не в UTF-8: они прочитаны в кодировке Windows-1251"
expect_in mixed.csv "$tmp/out" "Студент 20:"
same_verdicts points.csv "rgr: числа в файле записаны с точкой: так они и читаются"
same_verdicts second-sheet.xlsx "rgr: варианты прочитаны с листа «Класс»: на листе «Титульный» их нет"

run --check "$tmp/forms/scripted.xlsx" >"$tmp/out" 2>"$tmp/err"; check scripted.xlsx 1 $?
expect_in scripted.xlsx "$tmp/out" "Студент 1: не проверен: в ячейке M2 формула без сохранённого значения — откройте файл в табличном редакторе и сохраните его"
expect_in scripted.xlsx "$tmp/out" "Студент 12: неверно: ответ «нет» — не число"
grep -q "ответа нет" "$tmp/out" && fail scripted.xlsx "$(grep -m1 "ответа нет" "$tmp/out")"
[ "$(tail -1 "$tmp/out")" = "верно 0 из 25, не проверено 24" ] || fail scripted.xlsx "$(tail -1 "$tmp/out")"

if [ "$made" != 3 ]; then
  same_verdicts titled.csv "rgr: строка 1 над заголовком пропущена"
  same_verdicts titled.xlsx "rgr: строка 1 над заголовком пропущена"
  same_verdicts broken-name.csv ""
  expect_in broken-name.csv "$tmp/out" "1 Студент ⏎ 1: "
  same_verdicts total.csv "rgr: строка 27 без чисел варианта (итог, примечание) — пропущена"
  same_verdicts computed.xlsx ""
  same_verdicts flat.fods ""
fi

# Skipped only where all else passed: a failure is never hidden.
if [ "$failures" = 0 ] && [ "$made" = 3 ]; then
  echo "SKIP: LibreOffice is not installed: the files it saves were not checked"
elif [ "$failures" = 0 ]; then
  echo "class-forms: all checks passed"
fi
exit $((failures > 0))
