#!/usr/bin/env bash
# moravil-dask benchmark: words per second with 1, 2 and 4 local workers, beside
# `moravil --tag --jobs N` on the same input. The input is the end-to-end test's: 20 made-up
# files of about 200,000 words in all (tests/cluster/make_inputs.py); BENCH_WORDS=2000000
# makes them ten times as long. Each figure is the best of three runs.
#
# For moravil-dask two figures: the whole run (starting the local cluster, loading the
# knowledge on each worker, tagging, writing) and the tagging alone as its summary reports it
# (from the first chunk sent to the last output written).
#
# usage: bench/cluster/run.sh [BUILD_DIR]
#   BENCH_FORMAT=conllu   another output format (default records)
#   BENCH_CHUNK=512K      moravil-dask's --chunk-size (default: its own, 2M)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
moravil=$build/src/shell/moravil
dask=$build/python/moravil-dask
lexicon=$here/data/mywords.dat
format=${BENCH_FORMAT:-records}
words=${BENCH_WORDS:-200000}
chunk=()
[ -z "${BENCH_CHUNK:-}" ] || chunk=(--chunk-size "$BENCH_CHUNK")
[ -x "$moravil" ] && [ -x "$dask" ] || { echo "build first: cmake --build $build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/tests/cluster/make_inputs.py" --moravil "$moravil" --lexicon "$lexicon" \
    --files 20 --words "$words" "$work/in"
inputs=("$work"/in/*.txt)
total_words=$(cat "${inputs[@]}" | wc -w)

best() { # "seconds" per line on stdin -> the smallest
    sort -g | head -n 1
}

cli_seconds() { # jobs -> seconds of one run over the 20 files
    local t0 t1
    t0=$(date +%s.%N)
    "$moravil" --tag --format "$format" --jobs "$1" --lexicon "$lexicon" "${inputs[@]}" > /dev/null
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}

dask_seconds() { # workers -> "whole tagging" seconds of one run over the 20 files
    local t0 t1 summary
    t0=$(date +%s.%N)
    summary=$("$dask" --workers "$1" --format "$format" "${chunk[@]}" --lexicon "$lexicon" \
        --force --out "$work/out" "${inputs[@]}")
    t1=$(date +%s.%N)
    echo "$(echo "$t1 - $t0" | bc -l) $(sed -n 's/.*(tagging \([0-9.]*\) s.*/\1/p' <<< "$summary")"
}

echo "== $total_words words in ${#inputs[@]} files ($(du -ch "${inputs[@]}" | tail -1 | cut -f1)),"\
     "format $format, $(nproc) cores"
printf '   %-34s %9s %12s\n' "" seconds words/s
for jobs in 1 2 4; do
    s=$(for _ in 1 2 3; do cli_seconds "$jobs"; done | best)
    printf '   %-34s %9.3f %12.0f\n' "moravil --tag --jobs $jobs" "$s" "$(echo "$total_words / $s" | bc -l)"
done
for workers in 1 2 4; do
    runs=$(for _ in 1 2 3; do dask_seconds "$workers"; done)
    whole=$(cut -d' ' -f1 <<< "$runs" | best)
    tagging=$(cut -d' ' -f2 <<< "$runs" | best)
    printf '   %-34s %9.3f %12.0f\n' "moravil-dask --workers $workers (run)" "$whole" \
        "$(echo "$total_words / $whole" | bc -l)"
    printf '   %-34s %9.3f %12.0f\n' "moravil-dask --workers $workers (tagging)" "$tagging" \
        "$(echo "$total_words / $tagging" | bc -l)"
done
