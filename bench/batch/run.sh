#!/usr/bin/env bash
# Batch tagging benchmark. Builds two inputs from the development corpus in a scratch directory:
#   (a) real text: its sentences repeated to about one million words;
#   (b) cold: every distinct word form of the corpus once, one per line;
#   (c) scaling: (a) ten times over (about ten million words), long enough for every thread;
#   (d) large: (c) repeated to one gigabyte, for the peak memory of a streamed corpus
#       (set BENCH_LARGE=0 to leave it out; it needs 1 GB of scratch space);
# then times `moravil --tag` on each against `wc -w` on the same file in the same run (the
# ratio is the figure that holds across machines), reports words per second and peak memory,
# and the scaling from 1 to N jobs.
#
# usage: bench/batch/run.sh [BUILD_DIR] [CORPUS]
#   BENCH_OPTIONS="--extended" adds tagger options to every run (the layers beyond the rules).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
corpus=${2:-$here/../shared/corpus/ud-tamil-dev.tsv}
moravil=$build/src/shell/moravil
lexicon=$here/data/mywords.dat
read -r -a options <<< "${BENCH_OPTIONS:-}"
[ -x "$moravil" ] || { echo "build moravil first: cmake --build $build" >&2; exit 1; }
[ -f "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sentences: the text after "# ID<TAB>" on the sentence lines.
grep '^# ' "$corpus" | cut -f2- > "$work/sentences.txt"
words_per_copy=$(wc -w < "$work/sentences.txt")
copies=$(( (1000000 + words_per_copy - 1) / words_per_copy ))
for _ in $(seq "$copies"); do cat "$work/sentences.txt"; done > "$work/real.txt"
tail -n +2 "$corpus" | grep -v '^#' | cut -f1 | sort -u > "$work/cold.txt"
for _ in $(seq 10); do cat "$work/real.txt"; done > "$work/scaling.txt"

seconds() { # command... -> elapsed seconds of the best of three runs
    local best=""
    for _ in 1 2 3; do
        local t0 t1
        t0=$(date +%s.%N); "$@" > /dev/null; t1=$(date +%s.%N)
        local t; t=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
    done
    echo "$best"
}

peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }

cores=$(nproc)
report() { # name file [jobs...]
    local name=$1 file=$2
    local words; words=$(wc -w < "$file")
    local wc_s; wc_s=$(seconds wc -w "$file")
    echo "== $name: $(wc -l < "$file") lines, $words words, $(du -h "$file" | cut -f1)"
    printf '   wc -w                  %8.3f s\n' "$wc_s"
    shift 2
    local counts=("$@")
    [ ${#counts[@]} -gt 0 ] || counts=(1 "$cores")
    for jobs in "${counts[@]}"; do
        [ "$jobs" -le "$cores" ] || continue
        local s; s=$(seconds "$moravil" --tag "${options[@]}" --jobs "$jobs" --lexicon "$lexicon" "$file")
        local wps; wps=$(echo "$words / $s" | bc)
        local tagging; tagging=$(echo "$words / ($s - $startup)" | bc)
        local ratio; ratio=$(echo "$s / $wc_s" | bc -l)
        printf '   moravil --jobs %-3s     %8.3f s  %10d words/s (%d without start-up)  %6.1f x wc -w\n' \
            "$jobs" "$s" "$wps" "$tagging" "$ratio"
    done
    echo "   peak memory, 1 job:    $(peak_kb "$moravil" --tag "${options[@]}" --jobs 1 --lexicon "$lexicon" "$file") kB"
    echo "   peak memory, $cores jobs:  $(peak_kb "$moravil" --tag "${options[@]}" --jobs "$cores" --lexicon "$lexicon" "$file") kB"
}

echo "moravil batch benchmark on $(uname -m), $cores cores, lexicon $(wc -l < "$lexicon") records," \
    "options: ${options[*]:-none}"
: > "$work/empty.txt"
startup=$(seconds "$moravil" --tag "${options[@]}" --jobs 1 --lexicon "$lexicon" "$work/empty.txt")
printf 'start-up (lexicon loading, empty input): %.3f s\n' "$startup"
report "real text (a)" "$work/real.txt" 1 2 4 "$cores"
report "cold, distinct forms (b)" "$work/cold.txt" 1
report "scaling (c)" "$work/scaling.txt" 1 2 4 8 "$cores"

large() { # one run on all cores over a gigabyte of text: time and peak memory
    local file=$work/large.txt
    while [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" -lt 1073741824 ]; do
        cat "$work/scaling.txt" >> "$file"
    done
    echo "== large (d): $(wc -l < "$file") lines, $(du -h "$file" | cut -f1)"
    local t0 t1
    t0=$(date +%s.%N)
    local kb; kb=$(peak_kb "$moravil" --tag "${options[@]}" --jobs "$cores" --lexicon "$lexicon" "$file")
    t1=$(date +%s.%N)
    printf '   moravil --jobs %-3s     %8.3f s   peak memory %d kB\n' "$cores" "$(echo "$t1 - $t0" | bc -l)" "$kb"
    rm -f "$file"
}
[ "${BENCH_LARGE:-1}" = 0 ] || large
