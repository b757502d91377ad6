#!/usr/bin/env bash
# The command line as a user meets it, with no display at all: the options as GNU tools
# take them, and each usage error with its exit code and text; every way of giving the
# batch its input, and every way that input fails; the window without a display; the
# reports; and a standard error that stays empty for a clean batch.
set -uo pipefail
rgr=${1:?usage: command-line.sh RGR}
# In a private mount namespace, where one can be made, for the small tmpfs below.
if [ -z "${RGR_PRIVATE_MOUNTS:-}" ] && unshare --mount true 2>/dev/null; then
  exec unshare --mount env RGR_PRIVATE_MOUNTS=1 bash "$0" "$@"
fi
source "$(dirname "$0")/checks.sh"
lines() { grep -o '"line":[0-9]*' "$1" | cut -d: -f2 | tr '\n' ' '; }  # the variants' line numbers

run --help >"$tmp/out" 2>"$tmp/err"; check help 0 $?
expect_in help "$tmp/out" "Использование: rgr"
expect_in help "$tmp/out" "--batch[=ФАЙЛ]"
expect_empty help "$tmp/err"
run -v >"$tmp/out" 2>"$tmp/err"; check version 0 $?
expect_in version "$tmp/out" "rgr 1."
run --help >/dev/full 2>"$tmp/err"; check help-to-a-full-device 1 $?
expect_in help-to-a-full-device "$tmp/err" "rgr: не удалось записать в стандартный вывод: на диске нет места"

# Each usage error: exit code 2, the problem, the usage and nothing on standard output.
usage_error() {  # name, the message after "rgr: ", the arguments
  local name=$1 message=$2
  shift 2
  run "$@" >"$tmp/out" 2>"$tmp/err"; check "$name" 2 $?
  expect_in "$name" "$tmp/err" "rgr: $message"
  expect_in "$name" "$tmp/err" "Использование: rgr"
  expect_in "$name" "$tmp/err" "Подробнее: rgr --help"
  expect_empty "$name" "$tmp/out"
}
usage_error unknown "неизвестный параметр «--nonsense»" --nonsense
usage_error unknown-letter "неизвестный параметр «-x» в «-xyz»" -xyz
usage_error ambiguous "неоднозначный параметр «--report»: подходят «--report-dir», «--report-format»" --batch --report=x
usage_error missing-value "у параметра «--format» нет значения" --batch --format
usage_error value-to-a-flag "у параметра «--version» не бывает значения: «--version=2»" --version=2
usage_error help-with-more "параметр «--help» пишется без других аргументов" --help extra
usage_error version-with-more "параметр «--version» пишется без других аргументов" --version extra
usage_error operand-without-batch "лишний аргумент «v.csv»: файл читается только с «--batch»" v.csv
usage_error option-after-the-end "лишний аргумент «--help»" -- --help
usage_error batch-option-alone "параметр «--format» нужен только с «--batch»" --format=csv
usage_error two-files "читается один файл, а указаны «a», «b»" --batch=a b
usage_error empty-file-name "пустое имя файла" --batch ""
usage_error unknown-format "неизвестный вид вывода «xml»: нужен jsonl или csv" --batch --format xml
usage_error empty-report-folder "пустое имя папки у параметра «--report-dir»" --batch --report-dir ""
usage_error report-format-alone "параметр «--report-format» нужен только с «--report-dir»" --batch --report-format=odt
usage_error unknown-report-format "неизвестный вид отчёта «doc»: нужен pdf, odt или docx" --batch --report-dir=. --report-format=doc
usage_error two-actions "параметры «--batch» и «--check» не пишутся вместе" --batch --check
usage_error seed-of-a-batch "параметр «--seed» не пишется с «--batch», а нужен только с «--make-variants»" --batch --seed=1

# Every way of giving the input gives its variants, each once: lines 2 and 4 of
# `two`, with a header and a comment skipped.
printf 'C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n0;1;0,001;20;0,5;0,5;4;1;2;0,5\n# comment\n700;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/two"
mkfifo "$tmp/fifo"
cp "$tmp/two" "$tmp/"$'\xff\xfe'.csv
slowly() {  # the lines in two pieces, with a pause between them
  sed -n 1,2p "$tmp/two"
  sleep 1.5
  sed -n '3,$p' "$tmp/two"
}
nonblocking() {  # runs its arguments with standard input set non-blocking
  python3 -c 'import fcntl, os, sys
fcntl.fcntl(0, fcntl.F_SETFL, fcntl.fcntl(0, fcntl.F_GETFL) | os.O_NONBLOCK)
os.execvp(sys.argv[1], sys.argv[1:])' "$@"
}
input_kind() {  # name, a command running rgr on `two`
  eval "$2" >"$tmp/out" 2>"$tmp/err"; check "$1" 0 $?
  [ "$(lines "$tmp/out")" = "2 4 " ] || fail "$1" "lines $(lines "$tmp/out")"
  expect_empty "$1" "$tmp/err"
}
input_kind file 'run --batch "$tmp/two"'
input_kind file-after-equals 'run --batch="$tmp/two"'
input_kind file-before-the-option 'run "$tmp/two" --batch'
input_kind name-not-in-UTF-8 'run --batch "$tmp/"$'"'"'\xff\xfe'"'"'.csv'
input_kind named-pipe 'cat "$tmp/two" >"$tmp/fifo" & run --batch "$tmp/fifo"'
input_kind process-substitution 'run --batch <(cat "$tmp/two")'
input_kind dev-stdin 'cat "$tmp/two" | run --batch /dev/stdin'
input_kind dash 'cat "$tmp/two" | run --batch -'
input_kind redirected 'run --batch <"$tmp/two"'
input_kind non-blocking 'slowly | nonblocking "${plain[@]}" "$rgr" --batch'

# Input that cannot be read: exit code 1, the source and the reason, no output.
input_error() {  # name, the message after "rgr: ", a command running rgr
  eval "$3" >"$tmp/out" 2>"$tmp/err"; check "$1" 1 $?
  expect_in "$1" "$tmp/err" "rgr: $2"
  expect_empty "$1" "$tmp/out"
}
input_error missing-file "не удалось прочитать файл «$tmp/missing»: нет такого файла или папки" 'run --batch "$tmp/missing"'
input_error folder "не удалось прочитать файл «$tmp»: это папка" 'run --batch "$tmp"'
input_error folder-as-standard-input "не удалось прочитать стандартный ввод: это папка" 'run --batch - <"$tmp"'
input_error closed-standard-input "не удалось прочитать стандартный ввод: дескриптор файла закрыт" 'run --batch <&-'
input_error endless "не удалось прочитать файл «/dev/zero»: файл слишком велик" 'run --batch /dev/zero'

run --batch --form csv "$tmp/two" >"$tmp/out" 2>"$tmp/err"; check csv 0 $?
expect_in csv "$tmp/out" "2;Интеграл найден за 6 итераций;0,3249207039"

# Without a header, a line that does not split into the ten entries is bad (under one,
# its missing fields would be empty entries).
printf '0;1;0,001;20;0,5;0,5;4;1;2;0,5\n0;1\n700;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/variants"
run --batch "$tmp/variants" >"$tmp/out" 2>"$tmp/err"; check bad-line 1 $?
expect_in bad-line "$tmp/err" "строка 2: нужно 10 полей через «;», а их 2; сохраните таблицу как CSV с разделителем «;»"
expect_in bad-line "$tmp/out" '"text":"Floating point overflow."'
[ "$(lines "$tmp/out")" = "1 3 " ] || fail bad-line "lines $(lines "$tmp/out")"

# A write that fails ends the batch at once, with the reason: a full device, an error
# output that cannot be written (the bad line 2 stops it before line 3 runs), a pipe
# closed with SIGPIPE ignored. With SIGPIPE at its default the batch ends quietly.
run --batch "$tmp/two" >/dev/full 2>"$tmp/err"; check full-output 1 $?
expect_in full-output "$tmp/err" "rgr: не удалось записать в стандартный вывод: на диске нет места"
run --batch "$tmp/variants" >"$tmp/out" 2>/dev/full; check full-error-output 1 $?
[ "$(lines "$tmp/out")" = "1 " ] || fail full-error-output "lines $(lines "$tmp/out")"
for i in $(seq 300); do sed -n 2p "$tmp/two"; done >"$tmp/many"
(trap '' PIPE; run --batch "$tmp/many" 2>"$tmp/err" | head -c 10 >/dev/null; echo "${PIPESTATUS[0]}" >"$tmp/code")
check sigpipe-ignored 1 "$(cat "$tmp/code")"
expect_in sigpipe-ignored "$tmp/err" "rgr: не удалось записать в стандартный вывод: читающая сторона канала закрыта"
run --batch "$tmp/many" 2>"$tmp/err" | head -c 10 >/dev/null; check sigpipe 141 "${PIPESTATUS[0]}"
expect_empty sigpipe "$tmp/err"

# On a small tmpfs that fills up, in a private mount namespace: the output keeps its
# whole lines and no part of the one that did not fit; the reports that fit are whole
# and the one that did not fit leaves nothing.
small_tmpfs() {  # runs its command with a 200 KiB tmpfs on $tmp/small
  mkdir -p "$tmp/small"
  mount -t tmpfs -o size=200k tmpfs "$tmp/small" && eval "$1"
  umount "$tmp/small"
}
if [ -n "${RGR_PRIVATE_MOUNTS:-}" ]; then
  small_tmpfs 'run --batch "$tmp/many" >"$tmp/small/out" 2>"$tmp/err"; echo $? >"$tmp/code"; cp "$tmp/small/out" "$tmp/out"'
  check full-tmpfs 1 "$(cat "$tmp/code")"
  expect_in full-tmpfs "$tmp/err" "rgr: не удалось записать в стандартный вывод: на диске нет места"
  python3 -c 'import json, sys; [json.loads(line) for line in open(sys.argv[1])]' "$tmp/out" ||
    fail full-tmpfs "a line cut: $(tail -c 100 "$tmp/out")"
  [ -s "$tmp/out" ] || fail full-tmpfs "no output at all"
  small_tmpfs 'run --batch "$tmp/many" --report-dir "$tmp/small" >"$tmp/out" 2>"$tmp/err"; echo $? >"$tmp/code"
    ls -A "$tmp/small" >"$tmp/listed"; for f in "$tmp/small"/*; do pdftotext "$f" - >/dev/null 2>&1 || echo "$f"; done >"$tmp/broken"'
  check full-tmpfs-reports 1 "$(cat "$tmp/code")"
  expect_in full-tmpfs-reports "$tmp/err" "rgr: Не удалось сохранить файл «$tmp/small/"
  expect_in full-tmpfs-reports "$tmp/err" "»: на диске нет места"
  expect_empty full-tmpfs-reports "$tmp/broken"
  grep -qv '^[0-9]*\.pdf$' "$tmp/listed" && fail full-tmpfs-reports "$(cat "$tmp/listed")"
  # The last result is the one whose report did not fit, every one before it has its
  # report; reports of later variants, written beside it, may have fitted, whole.
  results=$(wc -l <"$tmp/out")
  for i in $(seq $((results - 1))); do
    grep -qx "0*$i\.pdf" "$tmp/listed" || fail full-tmpfs-reports "no report $i of $results results: $(cat "$tmp/listed")"
  done
  ! grep -qx "0*$results\.pdf" "$tmp/listed" || fail full-tmpfs-reports "the last result's report is there"
else
  echo "SKIP full tmpfs: no private mount namespace here"
fi

# A variant that can never meet its Eps is given up after --max-seconds, written as
# cancelled in each format and its report, and the next one runs; without the option,
# Ctrl+C ends the batch there and then, leaving the results and reports before it whole.
printf '0;1;1E-300;30;0,5;0,5;4;1;2;0,5\n0;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/endless"
mkdir "$tmp/given-up"
run --batch "$tmp/endless" --max-seconds=0,5 --report-dir "$tmp/given-up" >"$tmp/out" 2>"$tmp/err"; check given-up 0 $?
expect_in given-up "$tmp/out" '"ending":"cancelled"'
[ "$(lines "$tmp/out")" = "1 2 " ] || fail given-up "lines $(lines "$tmp/out")"
expect_empty given-up "$tmp/err"
pdftotext "$tmp/given-up/1.pdf" "$tmp/text"
expect_in given-up "$tmp/text" "Вычисление отменено после прохода"
run --batch "$tmp/endless" --max-seconds 0.5 --format csv >"$tmp/out" 2>"$tmp/err"; check given-up-csv 0 $?
expect_in given-up-csv "$tmp/out" "1;Вычисление отменено после прохода"
tac "$tmp/endless" >"$tmp/endless-last"
mkdir "$tmp/interrupted"
timeout --preserve-status -s INT 5 "${plain[@]}" "$rgr" --batch "$tmp/endless-last" --report-dir "$tmp/interrupted" \
  >"$tmp/out" 2>"$tmp/err"
check ctrl-c 130 $?
[ "$(lines "$tmp/out")" = "1 " ] || fail ctrl-c "lines $(lines "$tmp/out")"
[ "$(ls -A "$tmp/interrupted")" = 1.pdf ] || fail ctrl-c "$(ls -A "$tmp/interrupted")"

# The window without a display: exit code 1 and what to do, never Qt's abort.
run >"$tmp/out" 2>"$tmp/err"; check no-display 1 $?
expect_in no-display "$tmp/err" "rgr: окну нужен дисплей, а его нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY."
expect_in no-display "$tmp/err" "rgr --help"
if [ ! -e /tmp/.X11-unix/X97 ]; then
  "${plain[@]}" DISPLAY=:97 "$rgr" >"$tmp/out" 2>"$tmp/err"; check display-not-answering 1 $?
  expect_in display-not-answering "$tmp/err" "подключиться к нему не удалось (DISPLAY=«:97», WAYLAND_DISPLAY не задана)"
  grep -q "Reinstalling" "$tmp/err" && fail display-not-answering "Qt's own message: $(cat "$tmp/err")"
fi

# A report for each variant, none for a bad line.
mkdir "$tmp/reports"
printf '0;1;0,001;20;0,5;0,5;4;1;2;0,5\n0;1\n0;2;0,001;20;0,5;0,5;4;1;2;0,5\n700;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/three"
run --batch "$tmp/three" --report-dir "$tmp/reports" >"$tmp/out" 2>"$tmp/err"; check reports 1 $?
expect_in reports "$tmp/err" "строка 2:"
ls "$tmp/reports" >"$tmp/listed"
[ "$(tr '\n' ' ' <"$tmp/listed")" = "1.pdf 3.pdf 4.pdf " ] || fail reports "$(cat "$tmp/listed")"
pdftotext "$tmp/reports/1.pdf" "$tmp/text"
expect_in reports "$tmp/text" "0,3249207039"
pdftotext "$tmp/reports/4.pdf" "$tmp/text"
expect_in reports "$tmp/text" "прервано ошибкой на пределе интегрирования"
for format in odt docx; do
  run --batch "$tmp/three" --report-dir "$tmp/reports" --report-format $format >/dev/null 2>&1
  [ -s "$tmp/reports/3.$format" ] || fail reports "no $format"
  # Unpacked by an ordinary user, every part of it can be read.
  python3 - "$tmp/reports/3.$format" <<'PY' || fail "$format-permissions" "$(unzip -Z "$tmp/reports/3.$format" | head -5)"
import sys, zipfile
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    assert (entry.external_attr >> 16) & 0o444 == 0o444, entry.filename
PY
done
run --batch "$tmp/two" --report-dir "$tmp/two" >"$tmp/out" 2>"$tmp/err"; check report-folder-a-file 1 $?
expect_in report-folder-a-file "$tmp/err" "rgr: «$tmp/two» — не папка, а отчёты пишутся в папку"
run --batch "$tmp/two" --report-dir "$tmp/none/yet" >"$tmp/out" 2>"$tmp/err"; check report-folder-missing 0 $?
[ "$(ls "$tmp/none/yet" | tr '\n' ' ')" = "2.pdf 4.pdf " ] || fail report-folder-missing "$(ls -R "$tmp/none")"
run --batch "$tmp/two" --report-dir "$tmp/two/reports" >"$tmp/out" 2>"$tmp/err"; check report-folder-under-a-file 1 $?
expect_in report-folder-under-a-file "$tmp/err" "rgr: папку для отчётов «$tmp/two/reports» не удалось создать: "
expect_empty report-folder-under-a-file "$tmp/out"
mkdir "$tmp/"$'\xff'
run --batch "$tmp/two" --report-dir "$tmp/"$'\xff' >"$tmp/out" 2>"$tmp/err"; check report-folder-not-in-UTF-8 1 $?
expect_in report-folder-not-in-UTF-8 "$tmp/err" "— не UTF-8, а отчёты пишутся только в папки с именами в UTF-8"
expect_empty report-folder-not-in-UTF-8 "$tmp/out"

# The title page for the class from the options, the file's own column winning.
mkdir "$tmp/titled"
printf 'Вариант;ФИО;Город;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n1;Иванова;;0;1;0,001;20;0,5;0,5;4;1;2;0,5\n2;Петров;Тверь;0;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/class"
run --batch "$tmp/class" --report-dir "$tmp/titled" --organisation "Московский университет" --city=Москва \
  --report-format docx >"$tmp/out" 2>"$tmp/err"
check title-options 0 $?
for report in "1-Иванова:Москва" "2-Петров:Тверь"; do
  unzip -p "$tmp/titled/${report%%:*}.docx" word/document.xml >"$tmp/document"
  expect_in title-options "$tmp/document" "Московский университет"
  expect_in title-options "$tmp/document" "${report#*:} 20"
done

# A clean batch, reports and all, says nothing on standard error.
for format in pdf odt docx; do
  mkdir "$tmp/quiet-$format"
  run --batch "$tmp/two" --report-dir="$tmp/quiet-$format" --report-format=$format >"$tmp/out" 2>"$tmp/err"
  check "quiet-$format" 0 $?
  expect_empty "quiet-$format" "$tmp/err"
  [ "$(ls "$tmp/quiet-$format" | wc -l)" = 2 ] || fail "quiet-$format" "$(ls "$tmp/quiet-$format")"
done

[ "$failures" = 0 ] && echo "command line: all checks passed"
exit "$failures"
