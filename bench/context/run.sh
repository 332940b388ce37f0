#!/usr/bin/env bash
# --context benchmark: tagging Tamil-script text with the trained disambiguator against the
# layers alone. Builds the input in a scratch directory from the development corpus's sentences
# (its `# text` lines, Unicode Tamil) repeated to about one million words, then times
#   moravil --tag --unicode --format conllu --context --jobs 1   (and the same with --guess)
# (best of three), the start-up with and without the model on an empty input (the model's load
# time is the difference), and the peak memory of both runs (the model's share is the
# difference). It also checks that --jobs 1 and --jobs N write the same bytes.
#
# usage: bench/context/run.sh [BUILD_DIR] [CORPUS.conllu]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
corpus=${2:-$here/../shared/corpus/ud-tamil-dev.current.conllu}
moravil=$build/src/shell/moravil
lexicon=$here/data/mywords.dat
model=$here/data/context.model
[ -x "$moravil" ] || { echo "build moravil first: cmake --build $build" >&2; exit 1; }
[ -f "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -n 's/^# text = //p' "$corpus" > "$work/sentences.txt"
words_per_copy=$(wc -w < "$work/sentences.txt")
copies=$(( (1000000 + words_per_copy - 1) / words_per_copy ))
for _ in $(seq "$copies"); do cat "$work/sentences.txt"; done > "$work/text.txt"
: > "$work/empty.txt"
words=$(wc -w < "$work/text.txt")

seconds() { # command... -> elapsed seconds of the best of three runs
    local best=""
    for _ in 1 2 3; do
        local t0 t1 t
        t0=$(date +%s.%N); "$@" > /dev/null; t1=$(date +%s.%N)
        t=$(echo "$t1 - $t0" | bc -l)
        if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
    done
    echo "$best"
}
peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }

tag=("$moravil" --tag --unicode --format conllu --lexicon "$lexicon")
echo "== $(wc -l < "$work/text.txt") lines of Tamil script, $words words, one job"
for layer in "--guess" "--context --model $model"; do
    read -r -a opts <<< "$layer"
    s=$(seconds "${tag[@]}" "${opts[@]}" --jobs 1 "$work/text.txt")
    printf '   %-10s %8.3f s  %9.0f words/s  peak %7s KB\n' "${opts[0]}" "$s" \
        "$(echo "$words / $s" | bc -l)" "$(peak_kb "${tag[@]}" "${opts[@]}" --jobs 1 "$work/text.txt")"
done
start_guess=$(seconds "${tag[@]}" --guess "$work/empty.txt")
start_context=$(seconds "${tag[@]}" --context --model "$model" "$work/empty.txt")
printf '== start-up on an empty input: --guess %.3f s, --context %.3f s: the model loads in %.0f ms\n' \
    "$start_guess" "$start_context" "$(echo "($start_context - $start_guess) * 1000" | bc -l)"
mem_guess=$(peak_kb "${tag[@]}" --guess "$work/empty.txt")
mem_context=$(peak_kb "${tag[@]}" --context --model "$model" "$work/empty.txt")
echo "== resident at start-up: --guess $mem_guess KB, --context $mem_context KB: the model takes $(( (mem_context - mem_guess) / 1024 )) MB"
jobs=$(nproc)
if cmp -s <("${tag[@]}" --context --model "$model" --jobs 1 "$work/text.txt") \
          <("${tag[@]}" --context --model "$model" --jobs "$jobs" "$work/text.txt"); then
    echo "== --jobs 1 and --jobs $jobs write the same bytes"
else
    echo "== --jobs 1 and --jobs $jobs DIFFER" >&2; exit 1
fi
