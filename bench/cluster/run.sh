#!/usr/bin/env bash
# moravil-dask benchmark: words per second with 1, 2, 4 and 8 local workers, beside
# `moravil --tag --jobs N` on the same input and cores. The input is 20 made-up files
# (tests/cluster/make_inputs.py) of about 100 MB in all (BENCH_WORDS=8700000 words) in one
# directory that the workers read and write themselves (--shared); for comparison, the
# client sending the text itself (without --shared) on as many workers. Each figure is the
# best of BENCH_RUNS runs (default 3). Every output of the last --shared run is compared
# byte for byte with `moravil --tag` on its file.
#
# For moravil-dask two figures: the whole run (starting the local cluster, loading the
# knowledge on each worker, tagging, writing) and the tagging alone as its summary reports it
# (from the first task sent to the last output written). The command line writes its output
# to a file in the same directory. Then bench/cluster/rates.py measures the client's cost of
# a task and the scheduler's task rate, the figures the README's estimate for many machines
# starts from.
#
# usage: bench/cluster/run.sh [BUILD_DIR]
#   BENCH_FORMAT=conllu     another output format (default records)
#   BENCH_CHUNK=512K        moravil-dask's --chunk-size (default: its own, 2M)
#   BENCH_WORKERS="1 2 4"   the numbers of workers (and --jobs) to measure
#   BENCH_WORDS=200000      a smaller corpus
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
moravil=$build/src/shell/moravil
dask=$build/python/moravil-dask
lexicon=$here/data/mywords.dat
format=${BENCH_FORMAT:-records}
words=${BENCH_WORDS:-8700000}
runs=${BENCH_RUNS:-3}
counts=${BENCH_WORKERS:-1 2 4 8}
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
    "$moravil" --tag --format "$format" --jobs "$1" --lexicon "$lexicon" "${inputs[@]}" \
        > "$work/cli.out"
    t1=$(date +%s.%N)
    echo "$t1 - $t0" | bc -l
}

dask_seconds() { # workers, options... -> "whole tagging" seconds of one run over the 20 files
    local t0 t1 summary workers=$1
    shift
    rm -rf "$work/out"
    t0=$(date +%s.%N)
    summary=$("$dask" --workers "$workers" --format "$format" "${chunk[@]}" "$@" \
        --lexicon "$lexicon" --out "$work/out" "${inputs[@]}")
    t1=$(date +%s.%N)
    echo "$(echo "$t1 - $t0" | bc -l) $(sed -n 's/.*(tagging \([0-9.]*\) s.*/\1/p' <<< "$summary")"
}

row() { # label seconds
    printf '   %-50s %9.3f %12.0f\n' "$1" "$2" "$(echo "$total_words / $2" | bc -l)"
}

echo "== $total_words words in ${#inputs[@]} files ($(du -ch "${inputs[@]}" | tail -1 | cut -f1)),"\
     "format $format, $(nproc) cores"
printf '   %-50s %9s %12s\n' "" seconds words/s
for jobs in $counts; do
    row "moravil --tag --jobs $jobs" "$(for _ in $(seq "$runs"); do cli_seconds "$jobs"; done | best)"
done
for workers in $counts; do
    for mode in --shared ""; do
        times=$(for _ in $(seq "$runs"); do dask_seconds "$workers" $mode; done)
        label="moravil-dask --workers $workers ${mode:-(client sends)}"
        row "$label, run" "$(cut -d' ' -f1 <<< "$times" | best)"
        row "$label, tagging" "$(cut -d' ' -f2 <<< "$times" | best)"
    done
done

# The outputs of the last --shared run, byte for byte the command line's.
dask_seconds "$(echo "$counts" | awk '{print $NF}')" --shared > /dev/null
extension=$(/usr/bin/python3 -c "import sys; sys.path.insert(0, '$build/python'); import moravil
print(moravil.FORMAT_EXTENSIONS['$format'])")
differ=0
for input in "${inputs[@]}"; do
    name=$(basename "$input" .txt)
    "$moravil" --tag --format "$format" --lexicon "$lexicon" "$input" |
        cmp -s - "$work/out/$name.$extension" || { echo "   differs: $name" >&2; differ=1; }
done
[ "$differ" = 0 ] && echo "   every output byte for byte what moravil --tag prints"

PYTHONPATH=$build/python /usr/bin/python3 "$here/bench/cluster/rates.py"
exit "$differ"
