#!/usr/bin/env bash
# Compare what two builds of moravil print for the same inputs, mode by mode, byte for byte.
#
# usage: tools/compare_builds.sh OLD_MORAVIL NEW_MORAVIL [TABLE]
#
# TABLE is a token table such as ../shared/corpus/ud-tamil-dev.tsv (the default). Its sentence
# lines ("# id<TAB>text") and its tokens (first column, one per line) are fed to both programs in
# every batch mode: --tag in the records, tsv and conllu formats (and records on one thread),
# --script in UTF-8 and in font bytes, and --forms for every verb of the lexicon. Each mode's
# standard output, standard error and exit status must agree. Prints one line per mode and exits
# 1 when any differs, leaving both outputs in the work folder it names.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
table=$(realpath "${3:-$here/../shared/corpus/ud-tamil-dev.tsv}")
lexicon=$here/data/mywords.dat
work=$(mktemp -d)

# Sentences: the text of every "# id<TAB>text" line; tokens: the form of every token row.
awk -F'\t' 'NR > 1 && /^# / { print $2 }' "$table" > "$work/sentences.txt"
awk -F'\t' 'NR > 1 && !/^# / && NF > 1 { print $1 }' "$table" > "$work/tokens.txt"
unicode_table=${table%.tsv}.ta.txt

run_mode() { # name, then the arguments after the program
    local name=$1
    shift
    local side status=0
    for side in old new; do
        local program=$old
        [ "$side" = new ] && program=$new
        (cd "$here/data" && "$program" "$@" > "$work/$name.$side.out" 2> "$work/$name.$side.err")
        echo "exit $?" >> "$work/$name.$side.err"
    done
    if cmp -s "$work/$name.old.out" "$work/$name.new.out" &&
        cmp -s "$work/$name.old.err" "$work/$name.new.err"; then
        echo "same      $name ($(wc -l < "$work/$name.new.out") lines)"
    else
        echo "DIFFERENT $name"
        differences=1
    fi
}

differences=0
for input in sentences tokens; do
    run_mode "$input.records" --tag --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.records-1job" --tag --jobs 1 --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.tsv" --tag --format tsv --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.conllu" --tag --format conllu --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.script" --script --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.script-bytes" --script --bytes --lexicon "$lexicon" "$work/$input.txt"
done
if [ -f "$unicode_table" ]; then
    run_mode unicode.records --tag --unicode --lexicon "$lexicon" "$unicode_table"
    run_mode unicode.conllu --tag --unicode --format conllu --lexicon "$lexicon" "$unicode_table"
    run_mode unicode.script --script --unicode --lexicon "$lexicon" "$unicode_table"
fi
run_mode forms --forms --lexicon "$lexicon"
run_mode usage --help
run_mode bad-option --tag --no-such-option

if [ "$differences" -ne 0 ]; then
    echo "outputs differ; both sides are in $work"
    exit 1
fi
rm -rf "$work"
echo "every mode prints the same"
