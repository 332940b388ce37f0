#!/bin/sh
# Writes the examples file that the "e" command shows: each line of the example list with the
# record that the tagger gives for it, in the tagger's own text form, so that the file shows
# exactly what the program does.
#
# usage: tools/make_examples.sh [MORAVIL [LIST [LEXICON]]] > data/examples.dat
#   MORAVIL  the tagger (default build/src/shell/moravil)
#   LIST     the example list (default data/examples.in): one input per line; a line that
#            starts with "# " is a heading, an empty line is kept as a separator
#   LEXICON  the dictionary (default data/mywords.dat)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
moravil=${1:-$root/build/src/shell/moravil}
list=${2:-$root/data/examples.in}
lexicon=${3:-$root/data/mywords.dat}

inputs=$(mktemp)
records=$(mktemp)
trap 'rm -f "$inputs" "$records"' EXIT

grep -v -e '^# ' -e '^$' "$list" > "$inputs"
"$moravil" --tag --lexicon "$lexicon" < "$inputs" > "$records"
if [ "$(wc -l < "$inputs")" -ne "$(wc -l < "$records")" ]; then
    echo "make_examples.sh: the tagger gave $(wc -l < "$records") records for $(wc -l < "$inputs") inputs" >&2
    exit 1
fi

printf '%s\n' \
    '                    EXAMPLE INPUTS AND OUTPUTS' \
    '' \
    'Each input is followed by what the tagger answers: one list per word, main' \
    'tag, stem, further tags (see the tag table, command a). ["nul",...] marks a' \
    'word that no rule knows.'
# The viewer shows 78 columns: a longer record is broken between two word analyses, and its
# next lines stand under the first analysis.
awk -v records="$records" '
    function print_record(answer,    line, rest, at, piece) {
        line = "      "
        rest = answer
        for (;;) {
            at = index(rest, "],[")
            piece = at > 0 ? substr(rest, 1, at + 1) : rest
            if (length(line) + length(piece) > 78 && line !~ /^ *$/) {
                print line
                line = "             "
            }
            line = line piece
            if (at == 0) break
            rest = substr(rest, at + 2)
        }
        print line
    }
    /^# / { print ""; print toupper(substr($0, 3)); next }
    /^$/  { print ""; next }
          { if ((getline answer < records) <= 0) exit 1
            print "  " $0; print_record(answer) }
' "$list"
