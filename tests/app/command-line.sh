#!/usr/bin/env bash
# The command line as a user meets it, with no display at all: --help, --version, an
# unknown option, a missing option value, a batch file with a bad line, standard input,
# and a file that cannot be read.
set -uo pipefail
rgr=${1:?usage: command-line.sh RGR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=ru_RU.UTF-8 "$rgr" "$@"; }
failures=0
check() {  # name, expected exit code, actual exit code, then conditions as further words
  local name=$1 want=$2 got=$3
  if [ "$want" != "$got" ]; then
    echo "FAIL $name: exit code $got, wanted $want"
    failures=$((failures + 1))
  fi
}
expect_in() {  # name, file, text
  if ! grep -qF -- "$3" "$2"; then
    echo "FAIL $1: no «$3» in $(cat "$2")"
    failures=$((failures + 1))
  fi
}

run --help >"$tmp/out" 2>"$tmp/err"; check help 0 $?
expect_in help "$tmp/out" "Использование:"
expect_in help "$tmp/out" "--batch"
run --version >"$tmp/out" 2>"$tmp/err"; check version 0 $?
expect_in version "$tmp/out" "rgr 1."
run --nonsense >"$tmp/out" 2>"$tmp/err"; check unknown 2 $?
expect_in unknown "$tmp/err" "неизвестный параметр «--nonsense»"
expect_in unknown "$tmp/err" "rgr --help"
run --batch --format >"$tmp/out" 2>"$tmp/err"; check missing-value 2 $?
expect_in missing-value "$tmp/err" "нет значения"

printf 'C;D;Eps;Km;Xn;Dx;N;An;Ak;Da\n0;1;0,001;20;0,5;0,5;4;1;2;0,5\n0;1\n700;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/variants"
run --batch "$tmp/variants" >"$tmp/out" 2>"$tmp/err"; check bad-line 1 $?
expect_in bad-line "$tmp/err" "строка 3:"
expect_in bad-line "$tmp/out" '"line":2'
expect_in bad-line "$tmp/out" '"text":"Floating point overflow."'
[ "$(wc -l <"$tmp/out")" = 2 ] || { echo "FAIL bad-line: $(wc -l <"$tmp/out") results"; failures=$((failures + 1)); }

sed -n 2p "$tmp/variants" | run --batch --format csv >"$tmp/out" 2>"$tmp/err"; check stdin 0 $?
expect_in stdin "$tmp/out" "1;Интеграл найден за 6 итераций;0,3249207039"
sed -n 2p "$tmp/variants" | run --batch - >"$tmp/out" 2>"$tmp/err"; check stdin-dash 0 $?
expect_in stdin-dash "$tmp/out" '"integral":"0,3249207039"'

run --batch "$tmp/missing" >"$tmp/out" 2>"$tmp/err"; check unreadable 1 $?
expect_in unreadable "$tmp/err" "не удалось прочитать файл «$tmp/missing»"

# A report for each variant, none for a bad line.
mkdir "$tmp/reports"
printf '0;1;0,001;20;0,5;0,5;4;1;2;0,5\n0;1\n0;2;0,001;20;0,5;0,5;4;1;2;0,5\n700;1;0,001;20;0,5;0,5;4;1;2;0,5\n' >"$tmp/three"
run --batch "$tmp/three" --report-dir "$tmp/reports" >"$tmp/out" 2>"$tmp/err"; check reports 1 $?
expect_in reports "$tmp/err" "строка 2:"
ls "$tmp/reports" >"$tmp/listed"
[ "$(cat "$tmp/listed" | tr '\n' ' ')" = "variant-1.pdf variant-3.pdf variant-4.pdf " ] ||
  { echo "FAIL reports: $(cat "$tmp/listed")"; failures=$((failures + 1)); }
pdftotext "$tmp/reports/variant-1.pdf" "$tmp/text"
expect_in reports "$tmp/text" "0,3249207039"
pdftotext "$tmp/reports/variant-4.pdf" "$tmp/text"
expect_in reports "$tmp/text" "прервано ошибкой на пределе интегрирования"
run --batch "$tmp/three" --report-dir "$tmp/reports" --report-format odt >/dev/null 2>&1
[ -s "$tmp/reports/variant-3.odt" ] || { echo "FAIL reports: no ODT"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "command line: all checks passed"
exit "$failures"
