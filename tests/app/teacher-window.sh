#!/usr/bin/env bash
# The teacher's window as a teacher meets it on a real display, read through the
# accessibility interface as a screen reader reads it (teacher-window.py): a class file
# opened as the menu entry opens one, its verdicts, variants handed out and saved through
# the file dialog, and a row's variant opened in the main window.
set -uo pipefail
rgr=${1:?usage: teacher-window.sh RGR}
timeout_seconds=180
source "$(dirname "$0")/checks.sh"

# Made with seed 7 and written with points, as an English-language spreadsheet exports
# them; the window's numbers have commas.
cat >"$tmp/class.csv" <<'CLASS'
Вариант;C;D;Eps;Km;Xn;Dx;N;An;Ak;Da;ФИО;Ответ
1;2;2.5;0.01;16;0.9;0.1;6;0.5;1.1;0.2;Иванова А.;10.41256667
2;1.8;2.3;0.001;25;-0.4;0.1;14;0.7;0.8;0.1;Петров Б.;9.361851717
3;1;2;0.001;15;-0.1;0.25;11;-0.1;0.4;0.25;Сидоров В.;0.5
4;-0.4;0.2;0.0001;21;-0.8;0.2;11;0.7;3.7;1;Кузнецова Г.;0.00477598553
5;1.3;1.8;0.01;25;-0.4;0.25;12;-0.8;0.2;1;Смирнов Д.;3.156
6;1.4;2.9;0.01;16;-1;0.25;12;0.1;1.1;0.5;Попова Е.;37.49685852
CLASS
run --make-variants 5 --seed 7 >"$tmp/variants.csv" || fail variants "--make-variants failed"

start_x Xvfb -screen 0 1366x768x24 -nolisten tcp || { fail x-server "no X server"; exit 1; }
start_wm || fail openbox "openbox never took the screen"
timeout "$timeout_seconds" dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/teacher-window.py" "$rgr" "$tmp" ||
  failures=$((failures + 1))
[ "$failures" -eq 0 ] && echo "the teacher's window reads as it shows"
exit "$failures"
