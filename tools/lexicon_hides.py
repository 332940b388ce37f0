#!/usr/bin/env python3
"""List the analyses that new lexicon words take over from other readings.

usage: tools/lexicon_hides.py [--tagger MORAVIL] OLD_LEXICON NEW_LEXICON

A stored word is always given its stored category, so a new record hides every other reading of
the same spelling (a noun spelled like a verb form), and a new noun in -am makes the form in -a
read as its adjective before the infinitive reading is tried (kaTTam would take kaTTa, "to build").
This tags, under both lexicons, every word that NEW adds and, for an added noun in -am, its form
in -a, and prints each analysis that changed; a word that OLD left unknown is not listed. Read the
list and drop the new records that replace a right analysis.
"""
import argparse
import os
import re
import subprocess
import sys

RECORD_WORD = re.compile(r'^words\("([^"\\]*)","([^"\\]*)"')


def stored_words(path):
    words = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            match = RECORD_WORD.match(line)
            if match:
                words.setdefault(match.group(1), []).append(match.group(2))
    return words


def probes(old, new):
    out = []
    for word, categories in new.items():
        if word in old:
            continue
        out.append(word)
        if word.endswith("am") and "noun" in categories:
            out.append(word[:-2] + "a")
    return out


def analyses(tagger, lexicon, words):
    text = "".join(w + "\n" for w in words).encode("latin-1")
    result = subprocess.run([tagger, "--tag", "--jobs", "1", "--lexicon", lexicon],
                            input=text, capture_output=True, check=True)
    return result.stdout.decode("latin-1").splitlines()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tagger", default=os.path.join(here, "..", "build", "src", "shell", "moravil"))
    parser.add_argument("old")
    parser.add_argument("new")
    args = parser.parse_args()
    words = probes(stored_words(args.old), stored_words(args.new))
    if not words:
        return 0
    before = analyses(args.tagger, args.old, words)
    after = analyses(args.tagger, args.new, words)
    for word, old, new in zip(words, before, after):
        if old != new and '"nul"' not in old:
            print("%s\t%s\t->\t%s" % (word, old, new))
    return 0


if __name__ == "__main__":
    sys.exit(main())
