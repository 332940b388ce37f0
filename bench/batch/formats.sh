#!/usr/bin/env bash
# Output formats and thread scaling benchmark. Builds from the development corpus, in a scratch
# directory, its sentences repeated to about one million words (and that text eight times over,
# about ten million words, for the scaling), then times on one job `--tag` in records, tsv and
# conllu, each against records in the same run (the ratio is the figure that holds across
# machines), and records at 8 jobs against records at every core.
#
# usage: bench/batch/formats.sh [BUILD_DIR] [CORPUS]
#   BENCH_OPTIONS="--context" adds tagger options to every run.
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

# Sentences: the text of every "# id<TAB>text" line.
awk -F'\t' 'NR > 1 && /^# / { print $2 }' "$corpus" > "$work/sentences.txt"
words_per_copy=$(wc -w < "$work/sentences.txt")
copies=$(( (1000000 + words_per_copy - 1) / words_per_copy ))
for _ in $(seq "$copies"); do cat "$work/sentences.txt"; done > "$work/real.txt"
for _ in $(seq 8); do cat "$work/real.txt"; done > "$work/scaling.txt"

seconds() { # command... -> elapsed seconds of the best of five runs
    local best=""
    for _ in 1 2 3 4 5; do
        local t0 t1 t
        t0=$(date +%s.%N); "$@" > /dev/null; t1=$(date +%s.%N)
        t=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
    done
    echo "$best"
}

tag() { # jobs format file
    "$moravil" --tag "${options[@]}" --jobs "$1" --format "$2" --lexicon "$lexicon" "$3"
}

words=$(wc -w < "$work/real.txt")
echo "== one job, $words words"
records=$(seconds tag 1 records "$work/real.txt")
for format in records tsv conllu; do
    s=$(seconds tag 1 "$format" "$work/real.txt")
    printf '   %-8s %7.3f s  %6.0fk words/s  %5.2fx records\n' "$format" "$s" \
        "$(echo "$words / $s / 1000" | bc -l)" "$(echo "$s / $records" | bc -l)"
done

cores=$(nproc)
if [ "$cores" -gt 8 ]; then
    words=$(wc -w < "$work/scaling.txt")
    echo "== records, $words words (load: $(cut -d' ' -f1-3 /proc/loadavg))"
    eight=$(seconds tag 8 records "$work/scaling.txt")
    all=$(seconds tag "$cores" records "$work/scaling.txt")
    printf '   8 jobs   %7.3f s\n   %-2d jobs  %7.3f s  %5.2fx 8 jobs\n' "$eight" "$cores" "$all" \
        "$(echo "$eight / $all" | bc -l)"
fi
