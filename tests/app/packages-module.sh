#!/usr/bin/env bash
# The program as installed (DESTDIR, the module in its place relative to the binary)
# writes a report, a workbook and reads one through its module. With the module gone,
# each fails with the reason and leaves no file, and what needs no module still works.
#   packages-module.sh BUILD-DIR SOURCE-DIR
set -uo pipefail
build=${1:?usage: packages-module.sh BUILD-DIR SOURCE-DIR}
source=${2:?usage: packages-module.sh BUILD-DIR SOURCE-DIR}
source "$(dirname "$0")/checks.sh"
root=$tmp/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { fail install "cmake --install failed"; exit 1; }
rgr=$root/usr/bin/rgr
module=$(find "$root/usr/lib" -name 'rgr-packages.so')
[ -n "$module" ] || { fail install "no rgr-packages.so under /usr/lib"; exit 1; }

run --make-variants 3 --seed 5 >"$tmp/variants"; check make 0 $?
paste -d';' <(printf 'Ф.И.О.\n'; for i in 1 2 3; do echo "Студент $i"; done) \
  <(printf 'Группа\n'; for i in 1 2 3; do echo "ИВТ-1"; done) "$tmp/variants" <(printf 'Ответ\n1\n1\n1\n') >"$tmp/class"
/usr/bin/python3 "$source/tests/app/class-files.py" "$tmp/class" "$tmp/files" || fail class-files "class-files.py failed"

# Each way the program uses its module: a report in each format, a workbook summary, a
# workbook read.
uses() {  # name, then the folder the files go into
  local name=$1 out=$2
  mkdir -p "$out"
  run --batch "$tmp/variants" --report-dir "$out/pdf" >/dev/null 2>"$tmp/$name-pdf.err"; echo "pdf $?"
  run --batch "$tmp/variants" --report-dir "$out/odt" --report-format odt >/dev/null 2>"$tmp/$name-odt.err"; echo "odt $?"
  run --batch "$tmp/variants" --summary "$out/summary.xlsx" >/dev/null 2>"$tmp/$name-xlsx.err"; echo "xlsx $?"
  run --batch "$tmp/files/class.xlsx" >"$tmp/$name-read.out" 2>"$tmp/$name-read.err"; echo "read $?"
}

uses found "$tmp/found" >"$tmp/found-codes"
[ "$(tr '\n' ' ' <"$tmp/found-codes")" = "pdf 0 odt 0 xlsx 0 read 0 " ] ||
  fail found "exit codes $(tr '\n' ' ' <"$tmp/found-codes"): $(cat "$tmp"/found-*.err)"
[ "$(ls "$tmp/found/pdf" | wc -l)" = 3 ] && [ "$(ls "$tmp/found/odt" | wc -l)" = 3 ] || fail found-reports "$(ls -R "$tmp/found")"
[ -s "$tmp/found/summary.xlsx" ] || fail found-summary "no summary.xlsx"
pdfinfo "$(ls -d "$tmp/found/pdf/"* | head -1)" | grep -q '^Subject:' || fail found-pdf "no subject set by qpdf"
[ "$(wc -l <"$tmp/found-read.out")" = 3 ] || fail found-read "$(cat "$tmp/found-read.out")"

rm "$module"
reason="нет модуля программы «$module»; переустановите программу"
uses missing "$tmp/missing" >"$tmp/missing-codes"
[ "$(tr '\n' ' ' <"$tmp/missing-codes")" = "pdf 1 odt 1 xlsx 1 read 1 " ] ||
  fail missing "exit codes $(tr '\n' ' ' <"$tmp/missing-codes")"
for use in pdf odt xlsx read; do expect_in "missing-$use" "$tmp/missing-$use.err" "$reason"; done
expect_in missing-pdf "$tmp/missing-pdf.err" "Не удалось сохранить файл «$tmp/missing/pdf/"
expect_in missing-xlsx "$tmp/missing-xlsx.err" "Не удалось сохранить файл «$tmp/missing/summary.xlsx»: $reason"
leftovers=$(find "$tmp/missing" -type f)
[ -z "$leftovers" ] || fail missing-leftovers "$leftovers"
# The results themselves need no module.
run --batch "$tmp/variants" >"$tmp/results" 2>/dev/null; check missing-results 0 $?
[ "$(wc -l <"$tmp/results")" = 3 ] || fail missing-results "$(cat "$tmp/results")"

[ "$failures" = 0 ] && echo "ok: with the module and without it"
exit $((failures > 0))
