#!/usr/bin/env bash
# A teacher's round, as a teacher runs it: variants made and made again from the seed,
# run as a class file, the students' answers checked, a summary for a spreadsheet, and
# reports named after the students; files as spreadsheets export them, in either
# decimal separator; the progress on a terminal.
set -uo pipefail
rgr=${1:?usage: teachers.sh RGR}
timeout_seconds=120
source "$(dirname "$0")/checks.sh"
same() { cmp -s "$2" "$3" || fail "$1" "$(diff "$2" "$3" | head -5)"; }  # name, file, file
field() { python3 -c 'import json, sys; [print(json.loads(l)[sys.argv[2]]) for l in open(sys.argv[1])]' "$@"; }

# Made from a seed, again from the same seed, the same bytes; from the seed told when
# none was given, the same file again.
run --make-variants 30 --seed 7 >"$tmp/class" 2>"$tmp/err"; check make 0 $?
expect_empty make "$tmp/err"
run --make-variants=30 --seed=7 >"$tmp/again" 2>&1; same same-seed "$tmp/class" "$tmp/again"
run --make-variants 30 --seed 8 >"$tmp/other"; cmp -s "$tmp/class" "$tmp/other" && fail other-seed "the same file"
[ "$(head -1 "$tmp/class")" = "Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da" ] || fail header "$(head -1 "$tmp/class")"
[ "$(wc -l <"$tmp/class")" = 31 ] || fail count "$(wc -l <"$tmp/class") lines"
[ "$(tail -n +2 "$tmp/class" | cut -d';' -f2- | sort -u | wc -l)" = 30 ] || fail distinct "$(cat "$tmp/class")"
run --make-variants 3 >"$tmp/unseeded" 2>"$tmp/err"; check unseeded 0 $?
seed=$(sed -n 's/.*--seed=\([0-9]*\)$/\1/p' "$tmp/err")
[ -n "$seed" ] || fail unseeded "no seed told: $(cat "$tmp/err")"
run --make-variants 3 --seed "$seed" >"$tmp/reseeded"; same unseeded "$tmp/unseeded" "$tmp/reseeded"
run --make-variants 3 --seed 7 --decimal-separator=. >"$tmp/points"
grep -q , "$tmp/points" && fail points "$(cat "$tmp/points")"
run --make-variants 1001 >"$tmp/out" 2>"$tmp/err"; check too-many 2 $?
expect_in too-many "$tmp/err" "rgr: вариантов можно сделать не больше 1000, а просили 1001"

# The class runs clean: every integral found, no Err, the variants' numbers kept.
run --batch "$tmp/class" >"$tmp/results" 2>"$tmp/err"; check class 0 $?
expect_empty class "$tmp/err"
[ "$(field "$tmp/results" ending | sort -u)" = found ] || fail class "$(field "$tmp/results" ending | sort | uniq -c)"
grep -q '"Err"' "$tmp/results" && fail class "a cell reads Err"
[ "$(field "$tmp/results" id | tr '\n' ' ')" = "$(seq -s ' ' 30) " ] || fail class-ids "$(field "$tmp/results" id)"

# The answers, as a spreadsheet gives them back: the students' names, blanks around the
# header's names, CRLF line ends. All right, then two wrong, one no number, one rounded.
field "$tmp/results" integral >"$tmp/integrals"
answers() {  # the class file with ФИО and Ответ columns, the answers from standard input
  paste -d';' <(printf ' ФИО \n'; for i in $(seq 30); do echo "Студент $i"; done) "$tmp/class" \
    <(printf ' Ответ\n'; cat) | sed 's/$/\r/'
}
answers <"$tmp/integrals" >"$tmp/all-right"
run --check "$tmp/all-right" --summary "$tmp/summary.csv" >"$tmp/out" 2>"$tmp/err"; check all-right 0 $?
expect_empty all-right "$tmp/err"
[ "$(tail -1 "$tmp/out")" = "верно 30 из 30" ] || fail all-right "$(tail -3 "$tmp/out")"
expect_in all-right "$tmp/out" "3 Студент 3: верно"
sed -e '3s/.*/0,5/' -e '5s/.*/abc/' -e '7s/.*/-&/' "$tmp/integrals" | answers >"$tmp/some-wrong"
run --check "$tmp/some-wrong" >"$tmp/out" 2>"$tmp/err"; check some-wrong 1 $?
[ "$(tail -1 "$tmp/out")" = "верно 27 из 30" ] || fail some-wrong "$(tail -3 "$tmp/out")"
expect_in some-wrong "$tmp/out" "3 Студент 3: неверно: ожидалось $(sed -n 3p "$tmp/integrals"), дано 0,5, относительная разница"
expect_in some-wrong "$tmp/out" "5 Студент 5: неверно: ответ «abc» — не число"
rounded=$(sed -n 2p "$tmp/integrals" | cut -c1-6)
sed "2s/.*/$rounded/" "$tmp/integrals" | answers >"$tmp/rounded"
run --check "$tmp/rounded" >"$tmp/out"; check rounded 1 $?
run --check "$tmp/rounded" --tolerance 1e-3 >"$tmp/out"; check rounded-within-tolerance 0 $?
expect_in rounded-within-tolerance "$tmp/out" "2 Студент 2: верно: относительная разница"
run --check "$tmp/class" >"$tmp/out" 2>"$tmp/err"; check no-answers 2 $?
expect_in no-answers "$tmp/err" "rgr: в файле нет столбца «Ответ»: проверять нечего"

# Answers as people type them and with more digits, right; a teacher's slip of the
# decimal mark unchecked, not wrong; the exit codes as cmp gives them.
typed() {  # ФИО;Ответ rows after the first variant of the README
  printf 'ФИО;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\r\n'
  while IFS=';' read -r name eps answer; do
    printf '%s;0;1;%s;20;0,5;0,5;4;1;2;0,5;%s\r\n' "$name" "$eps" "$answer"
  done
}
typed >"$tmp/typed" <<'ROWS'
Двойное;0,001;0,324920703883477
Длиннее;0,001;0,32492070388
Минус;0,001;+3,249207039е−1
Пробелы;0,001;0,324 920 703 9 
ROWS
run --check "$tmp/typed" --decimal-separator=, >"$tmp/out" 2>"$tmp/err"; check typed 0 $?
[ "$(tail -1 "$tmp/out")" = "верно 4 из 4" ] || fail typed "$(cat "$tmp/out")"
typed >"$tmp/slipped" <<'ROWS'
Верный;0,001;0,3249207039
Короткий;0,001;0,324921
Чужой;0.001;0,3249207039
ROWS
run --check "$tmp/slipped" --decimal-separator=, --summary "$tmp/slipped.csv" >"$tmp/out" 2>"$tmp/err"; check slipped 1 $?
expect_in slipped "$tmp/out" "Короткий: неверно: ответ дан с 6 значащими цифрами, в окне их 10"
expect_in slipped "$tmp/out" "Чужой: не проверен: строка 4, поле Eps: «0.001» записано с точкой"
[ "$(tail -1 "$tmp/out")" = "верно 1 из 3, не проверено 1" ] || fail slipped "$(tail -1 "$tmp/out")"
[ "$(head -c 3 "$tmp/slipped.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail bom "$(head -c 3 "$tmp/slipped.csv" | od -c)"
python3 - "$tmp/slipped.csv" <<'PY' || fail slipped-summary "$(cat "$tmp/slipped.csv")"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
verdicts = [r[rows[0].index("Проверка")] for r in rows[1:]]
assert verdicts == ["верно", "неверно", "не проверен"], verdicts
PY
: >"$tmp/empty"
printf 'ФИО;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\n' >"$tmp/header-alone"
for file in empty header-alone; do
  run --check "$tmp/$file" >"$tmp/out" 2>"$tmp/err"; check "check-$file" 2 $?
  expect_in "check-$file" "$tmp/err" "rgr: в файле нет ни одного варианта"
  run --batch "$tmp/$file" >"$tmp/out" 2>"$tmp/err"; check "batch-$file" 1 $?
  expect_in "batch-$file" "$tmp/err" "rgr: в файле нет ни одного варианта"
done
run --check "$tmp/nowhere" >"$tmp/out" 2>"$tmp/err"; check check-unreadable 2 $?
sed '1s/ФИО/Кто сдал/' "$tmp/all-right" >"$tmp/names-lost"
run --batch "$tmp/names-lost" >"$tmp/out" 2>"$tmp/err"; check names-lost 1 $?

# The summary: a header row and a row a variant, with the check's columns.
python3 - "$tmp/summary.csv" <<'PY' || fail summary "$(head -3 "$tmp/summary.csv")"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert rows[0][:3] == ["Строка", "Вариант", "ФИО"] and "Проверка" in rows[0], rows[0]
assert len(rows) == 31, len(rows)
assert all(r[rows[0].index("Проверка")] == "верно" for r in rows[1:])
assert [r[1] for r in rows[1:]] == [str(i) for i in range(1, 31)]
PY
# A summary named .xlsx is a workbook: numbers as numbers, the header bold and frozen
# with the student beside it, the verdicts coloured.
run --check "$tmp/some-wrong" --summary "$tmp/summary.xlsx" >"$tmp/out" 2>"$tmp/err"; check xlsx-summary 1 $?
# Debian's own Python, which python3-openpyxl installs into.
/usr/bin/python3 - "$tmp/summary.xlsx" <<'PY' || fail xlsx-summary "openpyxl read it otherwise"
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = list(sheet.iter_rows(values_only=True))
header = list(rows[0])
assert header[:3] == ["Строка", "Вариант", "ФИО"], header
assert all(sheet.cell(1, c + 1).font.b for c in range(len(header)))
assert sheet.freeze_panes == "D2", sheet.freeze_panes
assert len(rows) == 31, len(rows)
verdict, integral, line = header.index("Проверка"), header.index("Интеграл"), header.index("Строка")
assert all(isinstance(r[integral], float) and isinstance(r[line], int) for r in rows[1:])
colours = {rows[i][verdict]: sheet.cell(i + 1, verdict + 1).fill.fgColor.rgb for i in range(1, 31)}
assert set(colours) == {"верно", "неверно"}, colours
assert colours["верно"] != colours["неверно"], colours
assert rows[3][verdict] == "неверно" and rows[2][verdict] == "верно"
PY
run --batch "$tmp/class" --summary "$tmp/none/summary.csv" >"$tmp/out" 2>"$tmp/err"; check summary-nowhere 1 $?
expect_in summary-nowhere "$tmp/err" "rgr: Не удалось сохранить файл «$tmp/none/summary.csv»"
[ -e "$tmp/none" ] && fail summary-nowhere "$(ls -R "$tmp/none")"

# Reports named after the students, safe whatever the file says, in a folder made for them.
printf '# the class\n\nвариант;фио;c;d;eps;km;xn;dx;n;an;ak;da;Группа\n' >"$tmp/named"
for row in '1;Иванова' '2;../Петров' '3;a/b' '4;Иванова' '4;Иванова' ';Сидоров' '..;'; do
  echo "$row;0;1;0,001;20;0,5;0,5;4;1;2;0,5;ИВТ-1"
done >>"$tmp/named"
run --batch "$tmp/named" --report-dir "$tmp/deep/reports" >/dev/null 2>"$tmp/err"; check reports 0 $?
expect_empty reports "$tmp/err"
ls "$tmp/deep/reports" >"$tmp/listed"
[ "$(wc -l <"$tmp/listed")" = 7 ] || fail reports "$(cat "$tmp/listed")"
[ "$(find "$tmp" -name '*.pdf' | grep -vc "^$tmp/deep/reports/")" = 0 ] || fail reports "$(find "$tmp" -name '*.pdf')"
expect_in reports "$tmp/listed" "1-Иванова.pdf"
expect_in reports "$tmp/listed" "4-Иванова-2.pdf"
pdftotext "$tmp/deep/reports/1-Иванова.pdf" "$tmp/text"
expect_in reports "$tmp/text" "Иванова"
expect_in reports "$tmp/text" "ИВТ-1"

# Either separator: a file written where the other one is usual (as a spreadsheet
# exports it there) is read with its own, told once; said, the option wins, and the
# other one is refused with the option to use.
sed 's/,/./g' "$tmp/named" >"$tmp/points"
run --batch "$tmp/points" >"$tmp/out" 2>"$tmp/err"; check points-unsaid 0 $?
[ "$(cat "$tmp/err")" = "rgr: числа в файле записаны с точкой: так они и читаются (другой знак задаёт --decimal-separator)" ] ||
  fail points-unsaid "$(cat "$tmp/err")"
[ "$(field "$tmp/out" ending | sort -u)" = found ] || fail points-unsaid "$(field "$tmp/out" ending)"
[ "$(field "$tmp/out" integral | head -1)" = 0.3249207039 ] || fail points-unsaid "$(field "$tmp/out" integral)"
run --batch "$tmp/points" --decimal-separator=. >"$tmp/out" 2>"$tmp/err"; check points-said 0 $?
expect_empty points-said "$tmp/err"
[ "$(field "$tmp/out" integral | head -1)" = 0.3249207039 ] || fail points-said "$(field "$tmp/out" integral)"
run --batch "$tmp/points" --decimal-separator=, >"$tmp/out" 2>"$tmp/err"; check points-said-otherwise 0 $?
expect_in points-said-otherwise "$tmp/err" "rgr: строка 4, поле Eps: «0.001» записано с точкой, а числа читаются с запятой"
expect_in points-said-otherwise "$tmp/err" "--decimal-separator=."
"${plain[@]}" LC_ALL=C "$rgr" --batch "$tmp/named" >"$tmp/out" 2>"$tmp/err"
expect_in commas-in-C "$tmp/err" "числа в файле записаны с запятой"
[ "$(field "$tmp/out" integral | head -1)" = 0,3249207039 ] || fail commas-in-C "$(field "$tmp/out" integral)"
# The answers checked where the file's mark is not this machine's: never left unchecked.
sed 's/,/./g' "$tmp/typed" >"$tmp/typed-points"
run --check "$tmp/typed-points" >"$tmp/out" 2>"$tmp/err"; check points-checked 0 $?
grep -q "не проверен" "$tmp/out" && fail points-checked "$(cat "$tmp/out")"

# A file saved as UTF-16 with its byte order mark reads as the UTF-8 one.
iconv -f UTF-8 -t UTF-16 "$tmp/named" >"$tmp/utf16"
run --batch "$tmp/utf16" >"$tmp/out16" 2>/dev/null; check utf16 0 $?
run --batch "$tmp/named" >"$tmp/out8" 2>/dev/null
same utf16 "$tmp/out8" "$tmp/out16"

# A name's escape sequence and its right-to-left override reach the terminal only as
# visible marks, in the lines and in the messages; the summary keeps the name as typed.
printf 'ФИО;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;Ответ\nИв\033[31mанова\u202e;0;1;0,001;20;0,5;0,5;4;1;2;0,5;0,3249207039\n%s\n' \
  $'Пе\033[2J\aтров;0;1;0,001;20;0,5;0,5;4;1;2;0,5;0,3249207039;лишнее' >"$tmp/hostile"
run --check "$tmp/hostile" --summary "$tmp/hostile.csv" >"$tmp/out" 2>"$tmp/err"; check hostile-names 0 $?
grep -q $'\033\|\a\|\u202e' "$tmp/out" "$tmp/err" && fail hostile-names "$(cat -v "$tmp/out" "$tmp/err")"
expect_in hostile-names "$tmp/out" "Ив␛[31mанова<U+202E>: верно"
expect_in hostile-names "$tmp/out" "Пе␛[2J␇тров: верно"
grep -q $'Ив\033\[31mанова\u202e' "$tmp/hostile.csv" || fail hostile-names-kept "$(cat -v "$tmp/hostile.csv")"

# On a terminal the progress shows the variants done; not on a file (above, every
# standard error of a clean batch was empty).
script -qec "$(printf '%q ' "${plain[@]}" "$rgr") --batch $tmp/class >/dev/null" "$tmp/typescript" >/dev/null
expect_in progress "$tmp/typescript" "вариантов: 30 из 30, прошло 0:0"

[ "$failures" = 0 ] && echo "teachers: all checks passed"
exit "$failures"
