#!/usr/bin/env bash
# Compare what two builds of moravil print for the same inputs, mode by mode, byte for byte.
#
# usage: tools/compare_builds.sh OLD_MORAVIL NEW_MORAVIL [TABLE]
#
# TABLE is a token table such as ../shared/corpus/ud-tamil-dev.tsv (the default). Its sentence
# lines ("# id<TAB>text") and its tokens (first column, one per line) are fed to both programs in
# every batch mode: --tag in every format under every layer option (none, --extended, --guess),
# and records on one thread; the table's Tamil-script text (TABLE with .ta.txt for .tsv) the same
# way under --unicode; --script in UTF-8 and in font bytes, and --forms for every verb of the
# lexicon. Where the builds have the Python module (BUILD/python beside BUILD/src/shell/moravil),
# its Tagger.records() and Tagger.conllu() on the sentences, and one moravil-dask run on a local
# cluster, are compared too. Each mode's standard output, standard error and exit status must
# agree. Prints one line per mode and exits 1 when any differs, leaving both outputs in the work
# folder it names.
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
formats=(records tsv conllu)
layer_options=(rules --extended --guess)
layer_args() { [ "$1" = rules ] || echo "$1"; }
for input in sentences tokens; do
    for layer in "${layer_options[@]}"; do
        for format in "${formats[@]}"; do
            # shellcheck disable=SC2046
            run_mode "$input.$format.${layer#--}" --tag --format "$format" $(layer_args "$layer") \
                --lexicon "$lexicon" "$work/$input.txt"
        done
    done
    run_mode "$input.records-1job" --tag --jobs 1 --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.script" --script --lexicon "$lexicon" "$work/$input.txt"
    run_mode "$input.script-bytes" --script --bytes --lexicon "$lexicon" "$work/$input.txt"
done
if [ -f "$unicode_table" ]; then
    for layer in "${layer_options[@]}"; do
        for format in "${formats[@]}"; do
            # shellcheck disable=SC2046
            run_mode "unicode.$format.${layer#--}" --tag --unicode --format "$format" \
                $(layer_args "$layer") --lexicon "$lexicon" "$unicode_table"
        done
    done
    run_mode unicode.script --script --unicode --lexicon "$lexicon" "$unicode_table"
fi
run_mode forms --forms --lexicon "$lexicon"
run_mode usage --help
run_mode bad-option --tag --no-such-option

# The Python module and moravil-dask of each build, where both builds have them.
python_of() { echo "$(dirname "$(dirname "$(dirname "$1")")")/python"; }
run_python() { # name, then a Python program reading the sentences file named by $1 of it
    local name=$1 code=$2 side
    for side in old new; do
        local program=$old
        [ "$side" = new ] && program=$new
        (cd "$here/data" && PYTHONPATH=$(python_of "$program") /usr/bin/python3 -c "$code" \
            "$work/sentences.txt" > "$work/$name.$side.out" 2> "$work/$name.$side.err")
        echo "exit $?" >> "$work/$name.$side.err"
    done
    compare "$name"
}
compare() {
    if cmp -s "$work/$1.old.out" "$work/$1.new.out" && cmp -s "$work/$1.old.err" "$work/$1.new.err"; then
        echo "same      $1 ($(wc -l < "$work/$1.new.out") lines)"
    else
        echo "DIFFERENT $1"
        differences=1
    fi
}
if [ -d "$(python_of "$old")/moravil" ] && [ -d "$(python_of "$new")/moravil" ]; then
    for layer in rules extended guess; do
        options="extended=${layer/rules/False}"
        [ "$layer" = extended ] && options="extended=True"
        [ "$layer" = guess ] && options="guess=True"
        [ "$layer" = rules ] && options=""
        run_python "python.records.$layer" "import sys, moravil
t = moravil.Tagger($options)
for line in open(sys.argv[1], encoding='latin-1'):
    print(t.records(line.rstrip('\n')))"
        run_python "python.conllu.$layer" "import sys, moravil
t = moravil.Tagger($options)
sys.stdout.write(t.conllu(open(sys.argv[1], encoding='latin-1').read().splitlines(), unicode=False))"
    done
    for side in old new; do
        program=$old
        [ "$side" = new ] && program=$new
        # Its progress and timings on standard error differ from run to run: only its exit
        # status and the files it writes are compared.
        rm -rf "$work/dask.$side"
        (cd "$here/data" && timeout 300 "$(python_of "$program")/moravil-dask" --workers 2 \
            --format conllu --guess --out "$work/dask.$side" "$work/sentences.txt" \
            > /dev/null 2>&1)
        echo "exit $?" > "$work/dask.conllu.guess.$side.err"
        cat "$work/dask.$side"/* > "$work/dask.conllu.guess.$side.out" 2> /dev/null
    done
    compare dask.conllu.guess
fi

if [ "$differences" -ne 0 ]; then
    echo "outputs differ; both sides are in $work"
    exit 1
fi
rm -rf "$work"
echo "every mode prints the same"
