#!/bin/sh
# Runs one fuzz target of build-fuzz for SECONDS (300 unless given), in one process. What it learns goes to
# build-fuzz/corpus/NAME, starting from the seeds in tests/fuzz/corpus/NAME; a crash, hang or leak is written to
# build-fuzz/artifacts/ and the run's log to build-fuzz/logs/NAME.log.
set -eu
name=$1
seconds=${2:-300}
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$here/build-fuzz
mkdir -p "$build/corpus/$name" "$build/artifacts" "$build/logs/$name"
cd "$build/logs/$name"  # where the one worker writes fuzz-0.log
max_len=4096
[ "$name" = bundles ] && max_len=20000
"$build/bin/fuzz_$name" -jobs=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$build/corpus/$name" "$here/tests/fuzz/corpus/$name" || status=$?
mv -f fuzz-0.log "../$name.log"
tail -n 20 "../$name.log"
exit "${status:-0}"
