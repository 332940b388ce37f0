#!/bin/sh
# Times `plinden -s -l` against `tr -cs 'A-Za-z' '\n' | LC_ALL=C sort | uniq -c` on a 500 MB
# transliterated Tamil text built afresh in a temporary directory, after checking that both give
# the same counts. plinden counts a large input on up to four threads; the pipeline's sort uses
# as many as it takes.
#
# Usage: bench/plinden/run.sh [BUILD_DIR]   (default: build-plinden beside this repository's sources)
# Environment: BENCH_BYTES (text size, default 524288000), BENCH_RUNS (runs of each, best kept,
# default 3), BENCH_TEXT (a text to use instead of building one).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=${1:-$source_dir/build-plinden}
bytes=${BENCH_BYTES:-524288000}
runs=${BENCH_RUNS:-3}

plinden=$build_dir/src/plinden/plinden
if [ ! -d "$build_dir" ]; then
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
if ! log=$(cmake --build "$build_dir" --target plinden 2>&1); then
  printf '%s\n' "$log" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Both sides compare bytes; the C locale also keeps sort from slowing down on locale rules.
LC_ALL=C
export LC_ALL

if [ -n "${BENCH_TEXT:-}" ]; then
  ln -s "$(realpath "$BENCH_TEXT")" "$work/text"
else
  awk -v bytes="$bytes" -v seed=6 -f "$here/make_text.awk" > "$work/text"
fi

now() { date +%s.%N; }

# Runs "$@" $runs times and prints the best wall-clock time in seconds.
best_time() {
  best=
  i=0
  while [ "$i" -lt "$runs" ]; do
    start=$(now)
    "$@"
    end=$(now)
    t=$(echo "$start $end" | awk '{ printf "%.3f", $2 - $1 }')
    best=$(echo "$best $t" | awk '{ if (NF == 1 || $2 < $1) print $NF; else print $1 }')
    i=$((i + 1))
  done
  echo "$best"
}

run_plinden() { "$plinden" -s -l "$work/text" > "$work/plinden.out"; }
run_pipeline() { tr -cs 'A-Za-z' '\n' < "$work/text" | sort | uniq -c > "$work/pipeline.out"; }

plinden_time=$(best_time run_plinden)
pipeline_time=$(best_time run_pipeline)

# Same counts: plinden's list lines without the three summary lines against uniq's, as "count word".
head -n -3 "$work/plinden.out" | awk '{ print $1, $2 }' > "$work/plinden.counts"
awk '{ print $1, $2 }' "$work/pipeline.out" > "$work/pipeline.counts"
if ! cmp -s "$work/plinden.counts" "$work/pipeline.counts"; then
  echo "plinden and the pipeline give different counts:" >&2
  diff "$work/plinden.counts" "$work/pipeline.counts" | head -n 10 >&2
  exit 1
fi
words=$(awk '{ s += $1 } END { print s }' "$work/pipeline.counts")
listed=$(tail -n 2 "$work/plinden.out" | awk 'NR == 1 { print $1 }')
if [ "$words" != "$listed" ]; then
  echo "plinden's total ($listed) is not the sum of the counts ($words)" >&2
  exit 1
fi

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo 2>/dev/null || echo unknown)
echo "text:      $(wc -c < "$work/text") bytes, $words words, $(wc -l < "$work/pipeline.counts") distinct (same counts from both)"
echo "machine:   $cpu, $(nproc) CPUs, $(uname -sm)"
echo "plinden:   ${plinden_time} s   (plinden -s -l, best of $runs)"
printf '%s\n' "pipeline:  ${pipeline_time} s   (tr -cs 'A-Za-z' '\\n' | LC_ALL=C sort | uniq -c, best of $runs)"
echo "ratio:     $(echo "$pipeline_time $plinden_time" | awk '{ printf "%.1f", $1 / $2 }') times faster"
