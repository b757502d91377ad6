#!/usr/bin/env bash
# Reports written by the Windows batch under Wine into a folder with a Cyrillic name,
# in each format, named after the students as the Linux build names them: the PDF's words (pdftotext) are
# the Linux build's, the ODT and the DOCX are valid against their schemas where the
# validator is present (else well-formed XML in a whole zip). The PDF's lines may break
# elsewhere: a sign the report's face lacks (✓) is drawn in whatever face the system
# has for it, here OpenSymbol where LibreOffice is installed, there the zip's DejaVu.
set -uo pipefail
linux=$2
[ -x "$linux" ] || { echo "no Linux build at $linux"; exit 77; }
. "$(dirname "$0")/unpacked.sh"
# The Linux build in the Russian locale, whose decimal separator is the comma.
on_linux() { LC_ALL=ru_RU.UTF-8 "$linux" "$@"; }
command -v pdftotext >/dev/null || { echo "pdftotext (poppler-utils) is missing"; exit 77; }
cd "$work"
# Students' names as reports are named after them: one with signs no Windows name may
# hold, and two of one variant that differ only in case, which Windows' file systems
# take for one name (the second gets -2).
on_linux --make-variants=3 --seed=11 |
  awk -F';' -v OFS=';' 'BEGIN { split("ФИО;О'"'"'Нил: Ян?;Иванова;ИВАНОВА", names, ";") }
                        NR == 4 { $1 = 2 } { $1 = $1 OFS names[NR]; print }' > variants.csv
failed=0
# The class's reports are written side by side, on threads that end with the batch's
# pool: when a report's thread crashed at its end, the batch wrote every report and then,
# about every other run, never ended. So each run has a minute, and the PDFs are written
# five times more.
windows_reports() {
  timeout 60 /usr/lib/wine/wine64 "$program_folder/rgr.com" --batch variants.csv --report-dir="$1" \
    --report-format=$2 --group=ИВТ-21 > /dev/null
  case $? in
    0) ;;
    124) echo "FAIL: the Windows batch writing $2 reports did not end"; failed=1 ;;
    *) echo "FAIL: the Windows build wrote no $2"; failed=1 ;;
  esac
}
for format in pdf odt docx; do
  on_linux --batch variants.csv --report-dir="linux-$format" --report-format=$format --group=ИВТ-21 > /dev/null ||
    { echo "FAIL: the Linux build wrote no $format"; failed=1; }
  windows_reports "Отчёты $format" $format
  ls "Отчёты $format" | cmp -s - <(ls "linux-$format") || { echo "FAIL: $format reports named otherwise"; failed=1; }
done
for run in 1 2 3 4 5; do windows_reports "again $run" pdf; done
for report in "Отчёты pdf"/*.pdf; do
  name=$(basename "$report")
  # The run's date and time are the only text that may differ; its letters, sorted (a
  # plot's labels may come out in another order, and where a line breaks next to a
  # raised or lowered index decides where pdftotext ends a word).
  text() { pdftotext "$1" - | grep -v -E '^[0-9]{2}\.[0-9]{2}\.[0-9]{4}|[0-9]{2}:[0-9]{2}' | tr -d ' \n\f' | grep -o . | sort; }
  diff <(text "linux-pdf/$name") <(text "$report") > /dev/null ||
    { echo "FAIL: $name's text differs from the Linux build's"; diff <(text "linux-pdf/$name") <(text "$report") | head; failed=1; }
done
for report in "Отчёты odt"/*.odt "Отчёты docx"/*.docx; do
  if [ -x "${RGR_VALIDATE_OFFICE:-}" ]; then
    "$RGR_VALIDATE_OFFICE" "$report" > check.log 2>&1
    code=$?
    if [ $code = 2 ]; then echo "validator lacks a tool; well-formedness only"; elif [ $code != 0 ]; then
      echo "FAIL: $report is not valid"; cat check.log; failed=1; continue
    fi
  fi
  /usr/bin/python3 - "$report" <<'PY' || { echo "FAIL: $report is no well-formed package"; failed=1; }
import sys, zipfile, xml.dom.minidom
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    for name in z.namelist():
        if name.endswith(".xml") or name.endswith(".rels"):
            xml.dom.minidom.parseString(z.read(name))
PY
done
[ $failed = 0 ] && echo "the Windows build's reports open"
exit $failed
