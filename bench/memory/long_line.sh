#!/usr/bin/env bash
# Peak memory of one long input line, in every output format: a line of Unicode Tamil read with
# --unicode, and the same line transliterated, each of SIZE megabytes (default 100). Prints the
# peak resident memory of each run (GNU time's maximum resident set size) and its ratio to the
# line's size.
#
# usage: bench/memory/long_line.sh [BUILD_DIR] [SIZE_MB]
# The Tamil text is the development corpus's (../shared/corpus/ud-tamil-dev.ta.txt) when it is
# there, else a sentence of the README's, repeated.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
size_mb=${2:-100}
moravil=$build/src/shell/moravil
lexicon=$here/data/mywords.dat
corpus=$here/../shared/corpus/ud-tamil-dev.ta.txt
[ -x "$moravil" ] || { echo "build moravil first: cmake --build $build" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line of the text repeated to the size, cut at a character boundary.
/usr/bin/python3 - "$corpus" "$size_mb" "$work/tamil.txt" <<'PY'
import os, sys
corpus, size, out = sys.argv[1], int(sys.argv[2]) << 20, sys.argv[3]
text = (open(corpus, encoding="utf-8").read().replace("\n", " ") if os.path.exists(corpus)
        else "அவன் வந்தான் . மரமும் படித்துக்கொண்டிருக்கிறான் ")
data = (text * (size // len(text.encode()) + 1)).encode()[:size].decode("utf-8", "ignore")
open(out, "w", encoding="utf-8").write(data.rstrip() + "\n")
PY
# The transliterated line: the Tamil line read into the transliteration.
PYTHONPATH=$build/python /usr/bin/python3 - "$work/tamil.txt" "$work/translit.txt" <<'PY' ||
import sys, moravil
open(sys.argv[2], "w").write(moravil.translit(open(sys.argv[1], encoding="utf-8").read()))
PY
    echo "(no Python module in $build: the transliterated line is left out)"

line_mb() { echo "scale=1; $(stat -c %s "$1") / 1048576" | bc; }
printf '%-10s %-8s %10s %10s %8s\n' input format line_MB peak_MB ratio
for input in tamil translit; do
    file=$work/$input.txt
    [ -f "$file" ] || continue
    options=()
    [ "$input" = tamil ] && options=(--unicode)
    for format in records tsv conllu; do
        peak_kb=$(/usr/bin/time -f %M "$moravil" --tag --jobs 1 "${options[@]}" --format "$format" \
                  --lexicon "$lexicon" "$file" 2>&1 > /dev/null | tail -n 1)
        printf '%-10s %-8s %10s %10s %8s\n' "$input" "$format" "$(line_mb "$file")" \
            "$(echo "scale=1; $peak_kb / 1024" | bc)" \
            "$(echo "scale=2; $peak_kb * 1024 / $(stat -c %s "$file")" | bc)"
    done
done
