# Sourced by the Windows tests: the zip ($1) unpacked into a scratch folder, $work, and
# `windows PROGRAM ARGS...` running one of its programs under Wine as a user's machine
# would, with nothing on its path but the zip's own folder. The Wine prefix is the
# build's own (RGR_WINE_PREFIX), never the user's.
zip=$1
[ -f "$zip" ] || { echo "no zip at $zip: build the target package first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work/zip"
program_folder=$(echo "$work"/zip/*/)
export WINEPREFIX=${RGR_WINE_PREFIX:-$HOME/.cache/rgr-windows/wine} WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d
unset WINEPATH
# Wine takes the command line and file names in the Unix locale's character set; the
# Russian regional settings' decimal comma and digit-group space are set where a
# Windows user sets them (Control Panel, "Region", which the registry keeps), as the
# Linux side's ru_RU locale gives them.
export LC_ALL=C.UTF-8
unset LANG
wine_settings='HKCU\Control Panel\International'
/usr/lib/wine/wine64 reg add "$wine_settings" /v sDecimal /d , /f > /dev/null
/usr/lib/wine/wine64 reg add "$wine_settings" /v sThousand /d $'\u00a0' /f > /dev/null
windows() { local program=$1; shift; /usr/lib/wine/wine64 "$program_folder/$program" "$@"; }
