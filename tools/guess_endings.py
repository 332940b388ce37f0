#!/usr/bin/env python3
"""Derive the guesser's table of endings from a hand-annotated token table.

usage: guess_endings.py [TABLE [LEXICON]] | clang-format --assume-filename=x.hpp \
           > src/tagger/guess/ending_table.hpp

TABLE is a token table as in ../shared/corpus/ud-tamil-dev.tsv (the default), LEXICON a record
file as data/mywords.dat (the default). For every
annotated noun, proper noun and verb written as one syntactic word, the form and its lemma are
split where they first differ: the rest of the form is an ending, the rest of the lemma what
the stem ends in instead (marattil, maram: "ttil" for "m"), and the case, tense, person and
number of the annotation give the tags of the tagger. An ending is kept when its reading is
right for more of the tokens that end in it than the whole word as a nominative would be, and
for at least MIN_COUNT tokens and MIN_SHARE of those in the ending. Forms are read as the
guesser sees them, without a final sandhi stop. The table is printed in the order the guesser asks it: the
reading right for the largest share of the tokens in its ending first, then the longer ending.
The conjugation classes follow, most frequent first: the classes of the lexicon verbs that
the annotated verbs of the table are forms of, counted by token. Only endings, tags and class
codes are printed, never a word of the corpus.
"""
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TABLE = os.path.join(HERE, "..", "..", "shared", "corpus", "ud-tamil-dev.tsv")
DEFAULT_LEXICON = os.path.join(HERE, "..", "data", "mywords.dat")
VERB_RECORD = re.compile(r'^words\("([^"]*)","(tr|intr)","([^"]*)"')
MIN_COUNT = 3
MIN_STEM = 2  # letters a guessed stem keeps at least
MIN_SHARE = 0.25  # of the tokens in the ending that the reading is right for

CASES = {"Nom": "nom", "Acc": "acc", "Dat": "dat", "Ins": "inst", "Gen": "gen", "Loc": "loc",
         "Abl": "abl", "Com": "soc", "Ben": "purp"}
LONG_VOWELS = ("aa", "ii", "uu", "ee", "oo")
TENSES = {"Past": "pa", "Pres": "pr", "Fut": "fut"}


def person_tag(f):
    person, number, gender = f.get("Person"), f.get("Number"), f.get("Gender")
    if person == "3":
        if gender == "Neut":
            return "neut.pl" if number == "Plur" else "neut.sg"
        if number == "Plur" or gender == "Com":
            return "3pl"
        return {"Masc": "3mas.sg", "Fem": "3fem.sg"}.get(gender)
    if person in ("1", "2"):
        return person + ("pl" if number == "Plur" else "sg")
    return None


def tags_of(form, upos, feats):
    """The main tag and further tags the tagger gives such a word, or None."""
    f = dict(kv.split("=", 1) for kv in feats.split("|") if "=" in kv)
    if upos in ("NOUN", "PROPN"):
        case = CASES.get(f.get("Case"))
        # A noun written without a case in -a is the attributive form of a noun in -am
        # (vimaana of vimaanam), which the tagger reads as an adjective.
        if not case and form.endswith("a"):
            return ("adj", "")
        if not case:
            return None
        return (case, "pl" if f.get("Number") == "Plur" else "")
    if upos != "VERB":
        return None
    verb_form, tense = f.get("VerbForm"), TENSES.get(f.get("Tense"))
    if verb_form == "Inf":
        return ("inf", "")
    if verb_form == "Part":
        if f.get("Polarity") == "Neg":
            return ("avpneg" if form.endswith("mal") else "neg.ajp", "")
        return (tense + "_ajp", "") if tense else ("avp", "")
    if verb_form == "Fin" and f.get("Mood") == "Cnd":
        return ("cond", "")
    if verb_form == "Fin" and tense:
        person = person_tag(f)
        return (tense, person) if person else None
    return None


def keeps_final_stop(form):
    """A final stop after a long vowel, a consonant, e or o belongs to the word (a loanword or
    a name); after a, i or u, where native words end, it is the sandhi mark the tagger takes
    off."""
    before = form[-3:-1]
    return before in LONG_VOWELS or before[-1:] not in "aiu"


def seen_word(form):
    """The form as the guesser sees it: without a final sandhi stop."""
    if len(form) > 2 and form[-1] in "kctTp" and not keeps_final_stop(form):
        return form[:-1]
    return form


def common_prefix(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def verb_classes(path):
    """The class of every verb of the lexicon, its first record's."""
    out = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = VERB_RECORD.match(line)
            if m and m.group(3):
                out.setdefault(m.group(1), m.group(3))
    return out


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_TABLE
    classes_of = verb_classes(sys.argv[2] if len(sys.argv) > 2 else DEFAULT_LEXICON)
    class_count = collections.Counter()
    tokens = []
    with open(path, encoding="utf-8") as f:
        next(f)
        for line in f:
            if line.startswith("#"):
                continue
            form, _, lemma, upos, feats, parts = line.rstrip("\n").split("\t")
            if upos == "VERB" and lemma in classes_of:
                class_count[classes_of[lemma]] += 1
            if "+" in parts or not form.isalpha():
                continue
            tokens.append((seen_word(form), lemma, upos, feats))

    readings = collections.Counter()  # (ending, stem ending, tag, further) -> right tokens
    for form, lemma, upos, feats in tokens:
        tags = tags_of(form, upos, feats)
        if not tags or form == lemma:
            continue
        # A row that restores the -am of a noun takes the a before it (marattai, maram: "attai"
        # for "am"), so that it is asked only where an -am noun can stand, not of a name in -t
        # (tiiTcittai); a form that is its lemma less its end (vimaana, vimaanam) ends in its
        # last two letters.
        n = common_prefix(form, lemma)
        if n == len(form):
            n -= 2
        elif lemma[n:].startswith("m"):
            n -= 1
        if n < MIN_STEM:
            continue
        readings[(form[n:], lemma[n:]) + tags] += 1

    ending_total = collections.Counter()
    bare_nominative = collections.Counter()
    endings = {r[0] for r in readings}
    for form, lemma, upos, feats in tokens:
        tags = tags_of(form, upos, feats)
        for k in range(1, len(form)):
            e = form[k:]
            if e in endings:
                ending_total[e] += 1
                if form == lemma and tags and tags[0] == "nom":
                    bare_nominative[e] += 1

    rows = []
    for (ending, stem, tag, further), right in readings.items():
        share = right / ending_total[ending]
        if right >= MIN_COUNT and share >= MIN_SHARE and right > bare_nominative[ending]:
            rows.append((-round(share, 3), -len(ending), ending, stem, tag, further, right))
    rows.sort()

    print("// The guesser's endings, derived by tools/guess_endings.py from the annotated tokens of")
    print("// the development corpus (regenerate it with that script; do not edit by hand). Each row")
    print("// is an ending, what the stem ends in instead, the main tag and a further tag (number or")
    print("// person). Rows are in the order asked: the reading right for the largest share of the")
    print("// tokens ending so first; the share and the count of tokens it was right for follow.")
    print("#pragma once")
    print()
    print("#include <array>")
    print("#include <string_view>")
    print()
    print('#include "tagger/guess/guessed_ending.hpp"')
    print()
    print("namespace moravil::guess {")
    print()
    print("inline constexpr std::array<guessed_ending, %d> ending_table = {{" % len(rows))
    for share, _, ending, stem, tag, further, right in rows:
        print('    {"%s", "%s", "%s", "%s"},  // %.3f %d' % (ending, stem, tag, further, -share,
                                                          right))
    print("}};")
    print()
    classes = sorted(class_count.items(), key=lambda kv: (-kv[1], kv[0]))
    print("// The conjugation classes, the most frequent first; the count of verb tokens follows.")
    print("inline constexpr std::array<std::string_view, %d> class_order = {" % len(classes))
    for code, k in classes:
        print('    "%s",  // %d' % (code, k))
    print("};")
    print()
    print("}  // namespace moravil::guess")
    return 0


if __name__ == "__main__":
    sys.exit(main())
