#!/usr/bin/env python3
"""Merge new words records into the lexicon, keeping its grouping and order.

usage: tools/merge_lexicon.py [--verbs-beside] LEXICON CANDIDATES...

LEXICON (data/mywords.dat) is rewritten in place; each CANDIDATES file holds words records in the
lexicon's text form, one per line ("#" lines and empty lines are skipped). The lexicon is grouped
by category: the function words, pronouns, adjectives, numerals and adverbs in blocks at its head,
then the common nouns (info empty, or ["person"] and ["persons"] for nouns that denote persons), the
proper nouns (info ["propn"]) and last the verbs. A new record goes to
its group: a head category into the last block of that category, in byte order; a common or
proper noun into its run, in byte order; a verb among the verbs, longest root first and then in
byte order, so that the verb root finder, which takes the first stored verb that begins a stem,
meets a longer verb before a shorter one that also begins it. Existing records keep their order.

A candidate is refused, with its file and line, when it does not parse, when its word holds
anything but letters, when it is not a noun and ends in a letter the tagger drops as a sandhi
mark (k c t T p), when a numeral has no script form in its class field, when its word is already stored (with
--verbs-beside, a verb record is still accepted for a word stored only with other categories:
the first record keeps deciding the bare word), or when its category has no group.

A noun that ends in k c t T p (a loanword such as kirikkeT, laamp) is accepted, but it is read
only with moravil --extended: without it the tagger takes the final letter for a sandhi mark and
drops it, so the word and its case forms stay problem words.
"""
import re
import sys

RECORD = re.compile(r'^words\("([^"\\]*)","([^"\\]*)","([^"\\]*)",\[(.*)\]\)$')
VERB_CATEGORIES = ("tr", "intr")
SANDHI_MARKS = "kctTp"


def parse(line):
    match = RECORD.match(line)
    return match.groups() if match else None


def text_form(record):
    return 'words("%s","%s","%s",[%s])' % record


def byte_key(record):
    return record[0].encode("latin-1")


def verb_key(record):
    return (-len(record[0]), byte_key(record))


def group_of(record):
    _, category, _, info = record
    if category in VERB_CATEGORIES:
        return "verbs"
    if category == "noun" and info == '"propn"':
        return "proper nouns"
    # Common nouns, with or without the mark of a noun for persons.
    if category == "noun" and info in ("", '"person"', '"persons"'):
        return "nouns"
    return category


def read_lexicon(path):
    with open(path, encoding="latin-1") as f:
        lines = f.read().splitlines()
    records = []
    for number, line in enumerate(lines, 1):
        record = parse(line)
        if record is None:
            sys.exit("%s:%d: not a words record: %s" % (path, number, line))
        records.append(record)
    return records


def split_groups(records):
    """The head blocks, then the common nouns, proper nouns and verbs as three runs."""
    first_verb = next(i for i, r in enumerate(records) if group_of(r) == "verbs")
    first_proper = next(i for i, r in enumerate(records) if group_of(r) == "proper nouns")
    first_noun = first_proper
    while first_noun > 0 and group_of(records[first_noun - 1]) == "nouns":
        first_noun -= 1
    return (records[:first_noun], records[first_noun:first_proper],
            records[first_proper:first_verb], records[first_verb:])


def refusal(record, stored, accepted, verbs_beside):
    word, category, word_class, _ = record
    if not re.fullmatch(r"[A-Za-z]+", word):
        return "the word holds more than letters"
    if word[-1] in SANDHI_MARKS and category != "noun":
        return "the word ends in a letter the tagger drops (only nouns, read with --extended)"
    if category == "num" and not word_class:
        return "a numeral needs its script form in the class field"
    if word in accepted:
        return "given twice"
    if word in stored:
        beside = (verbs_beside and category in VERB_CATEGORIES
                  and not any(c in VERB_CATEGORIES for c in stored[word]))
        if not beside:
            return "already stored as " + ",".join(stored[word])
    return None


def read_candidates(paths, stored, verbs_beside):
    accepted, refused = {}, []
    for path in paths:
        with open(path, encoding="latin-1") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                record = parse(line)
                reason = ("not a words record" if record is None
                          else refusal(record, stored, accepted, verbs_beside))
                if reason:
                    refused.append("%s:%d: %s: %s" % (path, number, reason, line))
                else:
                    accepted[record[0]] = (record, "%s:%d" % (path, number))
    return list(accepted.values()), refused


def insert_into_head(head, record):
    """Into the last head block of the record's category, in byte order; fails if none."""
    category = record[1]
    ends = [i for i, r in enumerate(head) if r[1] == category and r[3] == record[3]]
    if not ends:
        return False
    end = ends[-1] + 1
    start = end
    while start > 0 and head[start - 1][1] == category and head[start - 1][3] == record[3]:
        start -= 1
    head[start:end] = sorted(head[start:end] + [record], key=byte_key)
    return True


def main(argv):
    verbs_beside = "--verbs-beside" in argv
    args = [a for a in argv if a != "--verbs-beside"]
    if len(args) < 2:
        sys.exit(__doc__.split("\n\n")[1])
    lexicon_path, candidate_paths = args[0], args[1:]
    records = read_lexicon(lexicon_path)
    stored = {}
    for word, category, _, _ in records:
        stored.setdefault(word, []).append(category)
    candidates, refused = read_candidates(candidate_paths, stored, verbs_beside)

    head, nouns, proper, verbs = split_groups(records)
    added = {}
    for record, where in candidates:
        group = group_of(record)
        if group == "nouns":
            nouns.append(record)
        elif group == "proper nouns":
            proper.append(record)
        elif group == "verbs":
            verbs.append(record)
        elif not insert_into_head(head, record):
            refused.append("%s: no block for category %s: %s" % (where, record[1], text_form(record)))
            continue
        added[group] = added.get(group, 0) + 1
    # Python's sort is stable: records of the same word keep their stored order.
    merged = head + sorted(nouns, key=byte_key) + sorted(proper, key=byte_key) + sorted(verbs, key=verb_key)
    with open(lexicon_path, "w", encoding="latin-1") as f:
        f.write("".join(text_form(r) + "\n" for r in merged))

    print("added %d: %s" % (sum(added.values()),
                            ", ".join("%d %s" % (n, g) for g, n in sorted(added.items())) or "nothing"))
    for line in refused:
        print("refused " + line)
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
