#!/usr/bin/env python3
"""Derive the sounds that mark a name from the lexicon's own names and other words.

usage: guess_names.py [LEXICON] | clang-format --assume-filename=x.hpp \
           > src/tagger/guess/name_sounds.hpp

LEXICON is a record file as data/mywords.dat (the default), whose names carry the further
tag "propn". Every letter sequence of one to three letters is counted in the names and in the
other words, at the start of a word (written "^s"), inside it and at its end ("s$"). A sound is
kept when at least MIN_NAMES names hold it, at most MAX_OTHER_SHARE of the other words do, and
a name is at least MIN_RATIO times as likely as another word to hold it. Sounds that a kept
shorter sound already covers are left out. The table is printed most telling first.
"""
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_LEXICON = os.path.join(HERE, "..", "data", "mywords.dat")
MIN_NAMES = 8
MAX_OTHER_SHARE = 0.002
MIN_RATIO = 8.0
RECORD = re.compile(r'^words\("([^"]*)","([^"]*)","[^"]*",\[(.*)\]\)')


def sounds(word):
    """Every sequence of one to three letters, marked at the start and the end of the word."""
    out = set()
    for n in (1, 2, 3):
        for i in range(len(word) - n + 1):
            s = word[i:i + n]
            out.add(s)
            if i == 0:
                out.add("^" + s)
            if i + n == len(word):
                out.add(s + "$")
    return out


def covers(shorter, longer):
    core = lambda s: s.strip("^$")
    if shorter.startswith("^") and not longer.startswith("^"):
        return False
    if shorter.endswith("$") and not longer.endswith("$"):
        return False
    return core(shorter) in core(longer)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_LEXICON
    names, others = collections.Counter(), collections.Counter()
    n_names = n_others = 0
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = RECORD.match(line)
            if not m or not m.group(1).isalpha():
                continue
            is_name = '"propn"' in m.group(3)
            target = names if is_name else others
            target.update(sounds(m.group(1)))
            n_names += is_name
            n_others += not is_name
    kept = []
    for s, k in names.items():
        other_share = others[s] / n_others
        ratio = (k / n_names) / max(other_share, 0.5 / n_others)
        if k >= MIN_NAMES and other_share <= MAX_OTHER_SHARE and ratio >= MIN_RATIO:
            kept.append((-ratio, len(s), s, k, others[s]))
    kept.sort(key=lambda r: (len(r[2].strip("^$")), r[0], r[2]))
    table = []
    for row in kept:
        if not any(covers(t[2], row[2]) for t in table):
            table.append(row)
    table.sort()

    print("// The sounds that mark a name, derived by tools/guess_names.py from the names of the")
    print("// lexicon and its other words (regenerate it with that script; do not edit by hand). A")
    print("// sound is a letter sequence, \"^\" marking the start of a word and \"$\" its end; the")
    print("// comment gives how many names and other words hold it.")
    print("#pragma once")
    print()
    print("#include <array>")
    print("#include <string_view>")
    print()
    print("namespace moravil::guess {")
    print()
    print("inline constexpr std::array<std::string_view, %d> name_sounds = {" % len(table))
    for _, _, s, k, o in table:
        print('    "%s",  // %d %d' % (s, k, o))
    print("};")
    print()
    print("}  // namespace moravil::guess")
    return 0


if __name__ == "__main__":
    sys.exit(main())
