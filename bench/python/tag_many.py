#!/usr/bin/env python3
"""The Python module's speed and memory: words per second of Tagger.tag_many over real text,
and the memory Tagger.tag takes per word of a long sentence.

The text is the dev corpus's sentences (../shared/corpus/ud-tamil-dev.tsv, in the
transliteration) when it is there, else the shipped sample data/nerilam.doc, repeated to
--words words. Each speed figure is the best of --runs runs, in process, after a warm-up run
that fills the tagging threads' caches:
  lists   the Words of every line handed over (the list of each line taken)
  fields  and the token and tag of every Word read
  conllu  and the upos, feats and lemma of every Word read (the CoNLL-U mapping asked)
The memory figure is the growth of the resident memory of a fresh process while it tags one
sentence with tag() and keeps its Words, divided by its words (the sentence is the text's
first MAX_SENTENCE_BYTES, the most tag() takes).

usage: PYTHONPATH=build/python bench/python/tag_many.py [--jobs 8] [--words 2000000]
       [--corpus ../shared/corpus/ud-tamil-dev.tsv]
"""

from __future__ import annotations

import argparse
import os
import resource
import subprocess
import sys
import time
from pathlib import Path

import moravil

HERE = Path(__file__).resolve().parents[2]
LEXICON = HERE / "data" / "mywords.dat"
CORPUS = HERE.parent / "shared" / "corpus" / "ud-tamil-dev.tsv"


def sentences(corpus: Path = CORPUS) -> list[str]:
    if corpus.exists():
        # "# SENTENCE-ID<TAB>the sentence"
        found = [line.split("\t", 1)[1] for line in corpus.read_text().splitlines()
                 if line.startswith("# ") and "\t" in line]
        if found:
            return found
    return [line for line in (HERE / "data" / "nerilam.doc").read_text(errors="replace")
            .splitlines() if line.strip()]


def text_of(words: int, corpus: Path = CORPUS) -> tuple[list[str], int]:
    base = sentences(corpus)
    lines, count = [], 0
    while count < words:
        for line in base:
            lines.append(line)
            count += len(line.split())
            if count >= words:
                break
    return lines, count


def consume(stream, reading: str) -> int:
    n = 0
    if reading == "lists":
        for words in stream:
            n += len(words)
    elif reading == "fields":
        for words in stream:
            for w in words:
                w.token, w.tag
            n += len(words)
    else:
        for words in stream:
            for w in words:
                w.upos, w.feats, w.lemma
            n += len(words)
    return n


def speed(tagger, lines: list[str], jobs: int, reading: str, runs: int) -> tuple[int, float]:
    consume(tagger.tag_many(lines, jobs=jobs), reading)  # warm-up
    best = float("inf")
    for _ in range(runs):
        started = time.perf_counter()
        n = consume(tagger.tag_many(lines, jobs=jobs), reading)
        best = min(best, time.perf_counter() - started)
    return n, best


def memory_per_word(words: int, corpus: Path) -> float:
    """Bytes of resident memory per word of one sentence tagged with tag() (its Words kept), in
    a new process."""
    code = f"""
import resource, sys
sys.path[:0] = {sys.path!r}
import moravil
sys.path.insert(0, {str(Path(__file__).parent)!r})
from tag_many import text_of
tagger = moravil.Tagger(lexicon={str(LEXICON)!r})
from pathlib import Path
lines, _ = text_of({words}, Path({str(corpus)!r}))
sentence = " ".join(lines).encode()
limit = getattr(moravil, "MAX_SENTENCE_BYTES", None)  # the longest sentence tag() takes
if limit:
    sentence = sentence[:limit].rsplit(b" ", 1)[0]
del lines
tagger.tag("avan")

def resident():
    with open("/proc/self/statm") as stream:
        return int(stream.read().split()[1]) * resource.getpagesize()

before = resident()
kept = tagger.tag(sentence)
print(len(kept), resident() - before)
"""
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                         env=dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path)))
    n, grown = map(int, out.stdout.split())
    print(f"tag() of one sentence of {n:,} words: resident memory grew {grown / 2**20:.1f} MiB, "
          f"{grown / n:.0f} bytes a word")
    return grown / n


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--words", type=int, default=2_000_000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only", choices=("lists", "fields", "conllu", "memory"))
    parser.add_argument("--corpus", type=Path, default=CORPUS,
                        help="the corpus tsv whose sentences are the text")
    options = parser.parse_args()
    tagger = moravil.Tagger(lexicon=LEXICON)
    lines, count = text_of(options.words, options.corpus)
    print(f"{len(lines):,} lines, {count:,} blank-separated words; tag_many(jobs={options.jobs})")
    for reading in ("lists", "fields", "conllu"):
        if options.only in (None, reading):
            n, seconds = speed(tagger, lines, options.jobs, reading, options.runs)
            print(f"  {reading:7} {n:,} Words in {seconds:.3f} s: {n / seconds / 1e6:.2f}M words/s")
    if options.only in (None, "memory"):
        memory_per_word(200_000, options.corpus)


if __name__ == "__main__":
    main()
