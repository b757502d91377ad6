#!/usr/bin/env bash
# The batch of rgr.com under Wine gives byte for byte what the Linux build gives: the
# results in both formats and from standard input, the summary file, the check of
# answers with its exit code, a usage error and a missing file with their messages and
# codes, the hand-out files (CSV and a Moodle bank); and in a console. Files have Cyrillic names, as students' do; the decimal separator comes from
# the regional settings or from the option.
set -uo pipefail
linux=$2
[ -x "$linux" ] || { echo "no Linux build at $linux"; exit 77; }
. "$(dirname "$0")/unpacked.sh"
# The Linux build in the Russian locale, whose decimal separator is the comma.
on_linux() { LC_ALL=ru_RU.UTF-8 "$linux" "$@"; }
mkdir "$work/linux" "$work/windows"
on_linux --make-variants=30 --seed=49 > "$work/linux/Варианты группы.csv"
on_linux --make-variants=12 --seed=7 --decimal-separator=. > "$work/linux/answers.csv"
cp "$work/linux/"*.csv "$work/windows/"

failed=0
compare() {  # a name, then the arguments both are given; `input`, their standard input
  local name=$1; shift
  (cd "$work/linux" && on_linux "$@" < "${input:-/dev/null}" > "../linux.$name.out" 2> "../linux.$name.err"
   echo $? > "../linux.$name.code")
  (cd "$work/windows" && windows rgr.com "$@" < "${input:-/dev/null}" > "../windows.$name.out" 2> "../windows.$name.err"
   echo $? > "../windows.$name.code")
  cd "$work"
  [ -s "linux.$name.out" ] || [ -s "linux.$name.err" ] || { echo "FAIL $name: the Linux build said nothing"; failed=1; }
  for part in out err code; do
    if ! cmp -s "linux.$name.$part" "windows.$name.$part"; then
      echo "FAIL $name: standard $part differs"; diff "linux.$name.$part" "windows.$name.$part" | head -c 1500; echo
      failed=1
    fi
  done
}

compare jsonl --batch "Варианты группы.csv"
compare csv --batch "Варианты группы.csv" --format=csv --decimal-separator=.
input="$work/linux/Варианты группы.csv" compare stdin --batch
compare summary --batch "Варианты группы.csv" --summary="Сводка группы.csv"
cmp "$work/linux/Сводка группы.csv" "$work/windows/Сводка группы.csv" || { echo "FAIL: the summaries differ"; failed=1; }
compare check --check=answers.csv
compare missing --batch "Нет такого файла.csv"
compare usage --batch --format=yaml
compare handout --make-variants=8 --seed=3
compare moodle --make-variants=8 --seed=3 --format=moodle --decimal-separator=.
compare version --version

# On a terminal Wine gives the program a console, which takes the text as UTF-16
# (WriteConsoleW) and shows it in the terminal's UTF-8: --help and an error's message
# read there as the Linux build's do (Wine's console adds its cursor's hiding and
# showing, and both terminals end lines with CR LF).
on_terminal() { script -qec "$1" /dev/null | sed 's/\x1b\[?25[lh]//g' | tr -d '\r'; }
for arguments in --help "--batch Нет.csv"; do
  diff <(on_terminal "LC_ALL=ru_RU.UTF-8 '$linux' $arguments") \
       <(on_terminal "/usr/lib/wine/wine64 '$program_folder/rgr.com' $arguments") > /dev/null ||
    { echo "FAIL: rgr.com $arguments reads otherwise in a console"; failed=1; }
done
[ $failed = 0 ] && echo "the batch under Wine gives the Linux build's bytes"
exit $failed
