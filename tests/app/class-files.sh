#!/usr/bin/env bash
# One class as a teacher's programs save it, checked through the program: UTF-8 with
# and without its mark, Windows-1251 with CRLF, UTF-16 with tabs, "," with quoted
# decimal commas, .xlsx and .ods; each gives the same verdicts. A row without its
# answer and one with a comment beside it count like the others. What is not a variants
# file is refused with what it looks like.
set -uo pipefail
rgr=${1:?usage: class-files.sh RGR}
timeout_seconds=120
source "$(dirname "$0")/checks.sh"
make_files="$(dirname "$0")/class-files.py"

run --make-variants 30 --seed 11 >"$tmp/variants"; check make 0 $?
run --batch "$tmp/variants" >"$tmp/results"; check results 0 $?
python3 -c 'import json, sys; [print(json.loads(l)["integral"]) for l in open(sys.argv[1])]' "$tmp/results" >"$tmp/integrals"
# Row 4 has no answer at all (not even its separator), row 6 a comment past the header.
paste -d';' <(printf 'Ф.И.О.\n'; for i in $(seq 30); do echo "Студент $i"; done) \
  <(printf 'Группа\n'; for i in $(seq 30); do echo "ИВТ-$((i % 2 + 1))"; done) \
  "$tmp/variants" <(printf 'Ответ\n'; cat "$tmp/integrals") |
  sed -e '5s/;[^;]*$//' -e '7s/$/;списал?/' >"$tmp/class"
"$make_files" "$tmp/class" "$tmp/files" || fail class-files "could not be made"

run --check "$tmp/files/utf8.csv" >"$tmp/utf8.out" 2>"$tmp/utf8.err"; check utf8 1 $?
[ "$(tail -1 "$tmp/utf8.out")" = "верно 29 из 30" ] || fail utf8 "$(tail -3 "$tmp/utf8.out")"
expect_in utf8 "$tmp/utf8.out" "4 Студент 4: неверно: ответа нет"
expect_in utf8 "$tmp/utf8.out" "6 Студент 6: верно"
expect_in utf8 "$tmp/utf8.err" "rgr: в строке 7 больше полей, чем столбцов в заголовке: лишние пропущены"
for file in bom.csv cp1251.csv utf16.txt comma.csv class.xlsx class.ods; do
  run --check "$tmp/files/$file" >"$tmp/out" 2>"$tmp/err"; check "$file" 1 $?
  cmp -s "$tmp/utf8.out" "$tmp/out" || fail "$file" "$(diff "$tmp/utf8.out" "$tmp/out" | head -5)"
  expect_in "$file" "$tmp/err" "больше полей, чем столбцов в заголовке"
  if [ "$file" = cp1251.csv ]; then
    expect_in "$file" "$tmp/err" "rgr: файл не в UTF-8: он прочитан в кодировке Windows-1251"
  else
    grep -q Windows-1251 "$tmp/err" && fail "$file" "$(cat "$tmp/err")"
  fi
done

# Reports and a summary from the Windows-1251 file: the students' names and groups on
# the title pages, every row in the summary.
run --batch "$tmp/files/cp1251.csv" --report-dir "$tmp/reports" --summary "$tmp/summary.csv" >/dev/null 2>"$tmp/err"
check reports 0 $?
[ "$(ls "$tmp/reports" | wc -l)" = 30 ] || fail reports "$(ls "$tmp/reports")"
pdftotext "$tmp/reports/02-Студент 2.pdf" "$tmp/text" || fail reports "no 02-Студент 2.pdf: $(ls "$tmp/reports" | head -3)"
expect_in reports "$tmp/text" "Студент 2"
expect_in reports "$tmp/text" "ИВТ-1"
[ "$(wc -l <"$tmp/summary.csv")" = 31 ] || fail summary "$(wc -l <"$tmp/summary.csv") lines"

# A sheet chosen by name; one that is not there is refused with those that are, and
# nothing is checked.
run --check "$tmp/files/class.xlsx" --sheet "Класс" >"$tmp/out" 2>/dev/null
cmp -s "$tmp/utf8.out" "$tmp/out" || fail sheet "$(diff "$tmp/utf8.out" "$tmp/out" | head -5)"
for file in class.xlsx class.ods; do
  run --check "$tmp/files/$file" --sheet "Ответы" >"$tmp/out" 2>"$tmp/err"; check "no-sheet-$file" 2 $?
  expect_in "no-sheet-$file" "$tmp/err" "rgr: в книге нет листа «Ответы»; в ней листы «Класс», «Пусто»"
done

# What is not a variants file is named, with how to save it.
printf '\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0' >"$tmp/old.xls"
printf '%%PDF-1.4\n%%\xE2\xE3\n' >"$tmp/class.pdf"
(cd "$tmp/files" && python3 -c 'import zipfile; zipfile.ZipFile("../photos.zip", "w").writestr("a.txt", "x")')
head -c 300 "$tmp/files/class.xlsx" >"$tmp/cut.xlsx"
for case in "old.xls:это книга Excel 97–2003 (.xls)" "class.pdf:это документ PDF, а не таблица" \
            "photos.zip:это архив ZIP, но не таблица .xlsx или .ods" "cut.xlsx:таблица повреждена или сохранена не до конца"; do
  file=${case%%:*}
  run --batch "$tmp/$file" >"$tmp/out" 2>"$tmp/err"; check "$file" 1 $?
  expect_in "$file" "$tmp/err" "rgr: ${case#*:}"
  expect_in "$file" "$tmp/err" "сохраните таблицу как"
done

[ "$failures" = 0 ] && echo "class-files: all checks passed"
exit "$failures"
