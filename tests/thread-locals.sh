#!/usr/bin/env bash
# No thread_local object in the program's sources. MinGW's run-time keeps them in
# emulated thread storage, which it frees before the thread's thread_local destructors
# run: a report's pool thread that ended then crashed, and the batch never ended.
#   tests/thread-locals.sh SOURCE-DIR
set -euo pipefail
cd "${1:?usage: thread-locals.sh SOURCE-DIR}"
found=$(git ls-files '*.cpp' '*.h' | xargs grep -n '\bthread_local\b' | grep -v '^[^:]*:[0-9]*: *//' || true)
if [ -n "$found" ]; then
  echo "FAIL: thread_local objects in the sources:"
  echo "$found"
  exit 1
fi
echo "no thread_local objects"
