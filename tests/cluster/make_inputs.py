#!/usr/bin/python3
"""Writes made-up input files for moravil-dask's tests and benchmark.

The sentences are drawn (from a fixed seed) from the lexicon's words and from the verb forms
that `moravil --forms` builds, with case endings, clitics, numbers and marks, and some words
no rule reads; the lines mix LF and CR LF ends, trailing blanks and empty lines, and the last
file ends without a line break. With --unicode each file is also written in Tamil script
(`moravil --script`) as NAME.ta.

    make_inputs.py --moravil PROGRAM --lexicon data/mywords.dat [--files 20]
                   [--words 200000] [--unicode] DIR
"""

from __future__ import annotations

import argparse
import os
import random
import re
import subprocess
import sys

_ENDINGS = ("", "", "", "ai", "il", "ukku", "in", "aal", "ooTu", "um", "ee", "aa", "kaL")
_PERSONS = ("aan", "aaL", "aar", "atu", "een", "aay", "oom", "aarkaL")
# Letters the Tamil script cannot write (loanwords keep them in the lexicon): left out, so
# that every file can also be written in Tamil script.
_NOT_IN_SCRIPT = re.compile(r"[bfqx]|z(?!h)")
_MARKS = (",", ".", "?", "!", ";", "(", ")", '"')
_MADE_UP = ("ndalpiruvu", "cemaaLukku", "kiivutiyil", "pantaaraci", "maLLaampiyaar")


def _lexicon_words(lexicon: str) -> tuple[list[str], list[str]]:
    """The nouns and the other non-verb words of the lexicon (letters only)."""
    nouns, others = [], []
    with open(lexicon, encoding="latin-1") as stream:
        for line in stream:
            m = re.match(r'words\("([A-Za-z]+)","([a-z]+)"', line)
            if m and m.group(2) != "verb" and not _NOT_IN_SCRIPT.search(m.group(1)):
                (nouns if m.group(2) == "noun" else others).append(m.group(1))
    return nouns, others


def _verb_forms(program: str, lexicon: str) -> list[str]:
    """Finite, infinitive and participle forms of the lexicon's verbs."""
    listing = subprocess.run([program, "--forms", "--lexicon", lexicon], check=True,
                             capture_output=True).stdout.decode("latin-1")
    forms = []
    for row in listing.splitlines():
        cells = row.split("\t")
        if len(cells) != 7:
            continue
        _, _, _, past, future, infinitive, participle = cells
        made = [past + p for p in _PERSONS[:4]] + [future + "aan", future + "um"]
        forms += [f for f in made + [infinitive, participle] if not _NOT_IN_SCRIPT.search(f)]
    return forms


def _word(r: random.Random, nouns: list[str], others: list[str], verbs: list[str]) -> str:
    pick = r.random()
    if pick < 0.45:
        return r.choice(nouns) + r.choice(_ENDINGS)
    if pick < 0.75:
        return r.choice(verbs)
    if pick < 0.9:
        return r.choice(others)
    if pick < 0.96:
        return r.choice(_MARKS)
    if pick < 0.98:
        return str(r.randrange(1, 3000))
    return r.choice(_MADE_UP)


def _line(r: random.Random, words: list[str], ending: str) -> str:
    blanks = " \t " if r.random() < 0.05 else ""
    return " ".join(words) + blanks + ending


def write_files(out_dir: str, program: str, lexicon: str, files: int, words: int,
                unicode: bool) -> list[str]:
    """Writes the files; returns their paths (the transliterated ones)."""
    r = random.Random(18)
    nouns, others = _lexicon_words(lexicon)
    verbs = _verb_forms(program, lexicon)
    os.makedirs(out_dir, exist_ok=True)
    # Files of unequal sizes, about words in all.
    weights = [r.uniform(0.3, 1.7) for _ in range(files)]
    paths = []
    for number, weight in enumerate(weights, start=1):
        path = os.path.join(out_dir, f"text{number:02}.txt")
        wanted = round(words * weight / sum(weights))
        lines, count = [], 0
        while count < wanted:
            if r.random() < 0.03:
                lines.append("\n")
                continue
            sentence = [_word(r, nouns, others, verbs) for _ in range(r.randint(3, 16))]
            count += len(sentence)
            lines.append(_line(r, sentence, "\r\n" if r.random() < 0.1 else "\n"))
        if number == files:
            lines[-1] = lines[-1].rstrip("\r\n")
        with open(path, "w", encoding="latin-1", newline="") as stream:
            stream.writelines(lines)
        paths.append(path)
        if unicode:
            with open(path, "rb") as source, open(path[:-4] + ".ta", "wb") as target:
                subprocess.run([program, "--script", "--lexicon", lexicon], stdin=source,
                               stdout=target, check=True)
    return paths


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--moravil", required=True, help="the moravil program")
    parser.add_argument("--lexicon", required=True)
    parser.add_argument("--files", type=int, default=20)
    parser.add_argument("--words", type=int, default=200_000)
    parser.add_argument("--unicode", action="store_true")
    parser.add_argument("dir")
    o = parser.parse_args()
    write_files(o.dir, o.moravil, o.lexicon, o.files, o.words, o.unicode)
    return 0


if __name__ == "__main__":
    sys.exit(main())
