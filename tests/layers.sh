#!/usr/bin/env bash
# The source folders are layers: a file includes only from its own layer or those below
# it, the Qt-free layers include no Qt header, and the widgets' folder holds nothing
# that is not Qt code. Prints every include that breaks this and fails on any.
set -euo pipefail
cd "$1"

# Bottom first.
layers=(computation texts run classwork packages platform packaging report tables cli ui)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
qt_free=(computation texts run classwork platform/posix cli/options)

faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

while IFS= read -r file; do
  top=${file%%/*}
  own=$(rank "$top")
  while IFS= read -r included; do
    used=$(rank "${included%%/*}")
    [ "$used" -le "$own" ] || fault "$file includes \"$included\" from a layer above its own"
  done < <(sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$file")
done < <(find "${layers[@]}" -name '*.h' -o -name '*.cpp' | sort)

while IFS= read -r file; do
  if grep -qE '^#include <Q|^#include "qcustomplot.h"' "$file"; then
    fault "$file includes Qt in a Qt-free folder"
  fi
done < <(find "${qt_free[@]}" -name '*.h' -o -name '*.cpp' | sort)

# A widget file, or the header or source beside it, includes Qt.
while IFS= read -r file; do
  stem=${file%.*}
  grep -qsE '^#include <Q|^#include "qcustomplot.h"' "$stem.h" "$stem.cpp" ||
    fault "$file includes no Qt header, yet sits among the widgets"
done < <(find ui -name '*.h' -o -name '*.cpp' | sort)

[ "$faults" -eq 0 ] || { echo "$faults include(s) break the layers" >&2; exit 1; }
echo "every include goes downward"
