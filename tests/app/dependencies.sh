#!/usr/bin/env bash
# The program itself needs neither qpdf nor QuaZip: they, and all they bring, are loaded
# with its module only when a report, a workbook or a hand-out needs them. The module
# needs both, so the check looks where they are.
#   dependencies.sh RGR MODULE
set -uo pipefail
rgr=${1:?usage: dependencies.sh RGR MODULE}
module=${2:?usage: dependencies.sh RGR MODULE}
source "$(dirname "$0")/checks.sh"
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
needed "$rgr" >"$tmp/program"
needed "$module" >"$tmp/module"
[ -s "$tmp/program" ] || fail program "readelf finds no NEEDED in $rgr"
for library in libqpdf libquazip; do
  grep -q "^$library" "$tmp/program" && fail program "$rgr needs $(grep "^$library" "$tmp/program")"
  grep -q "^$library" "$tmp/module" || fail module "$module does not need $library: $(tr '\n' ' ' <"$tmp/module")"
done
[ "$failures" = 0 ] && echo "ok: $(basename "$rgr") needs $(tr '\n' ' ' <"$tmp/program")"
exit $((failures > 0))
