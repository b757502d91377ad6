# Sourced by the command line's test scripts, after `rgr` is set: a scratch folder, rgr
# run with no display in the Russian locale, and checks that count what fails. A run
# that hangs fails with exit code 124 after `timeout_seconds` (60 unless set).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Without XDG_RUNTIME_DIR, Qt's runtime folder goes here.
export TMPDIR=$tmp
plain=(timeout "${timeout_seconds:-60}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR
       LC_ALL=ru_RU.UTF-8)
run() { "${plain[@]}" "$rgr" "$@"; }
failures=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}
check() { [ "$2" = "$3" ] || fail "$1" "exit code $3, wanted $2"; }  # name, wanted, got
expect_in() { grep -qF -- "$3" "$2" || fail "$1" "no «$3» in $(head -c 2000 "$2")"; }  # name, file, text
expect_empty() { [ ! -s "$2" ] || fail "$1" "$(basename "$2"): $(head -c 2000 "$2")"; }  # name, file
