"""tag_many: the results of every line in input order, identical to tag() and to the
command line, on 1 and 8 threads; an endless iterable read only a bounded way ahead; the
GIL released while the threads tag, and a Tagger shared by Python threads."""

import itertools
import random
import threading
import time

import pytest

from conftest import sample_lines


def many_lines(n, seed=18):
    """n lines made of the words of the sample lines, shuffled, so that neighbouring lines
    differ and a line out of its place shows."""
    rng = random.Random(seed)
    words = [w for line in sample_lines() for w in line.decode().split()]
    return [" ".join(rng.choice(words) for _ in range(rng.randint(0, 12))) for _ in range(n)]


@pytest.mark.parametrize("jobs", [1, 8])
def test_order_and_identity(cli, tagger, jobs):
    lines = many_lines(4000)
    got = list(tagger.tag_many(lines, jobs=jobs))
    assert got == [tagger.tag(line) for line in lines]
    rows = cli.tag(("\n".join(lines) + "\n").encode(), "--format", "tsv").stdout.decode()
    expected = [[] for _ in lines]
    for row in rows.splitlines()[1:]:
        f = row.split("\t")
        expected[int(f[0]) - 1].append((f[2], f[4], f[5], f[6]))
    assert [[(w.token, w.tag, w.stem, "|".join(w.further)) for w in words] for words in got] \
        == expected


@pytest.mark.parametrize("jobs", [1, 8])
def test_unicode_lines(tagger, jobs):
    lines = []
    for line in many_lines(600):
        try:
            lines.append(tagger.script(line))
        except ValueError:  # a word with no Tamil-script form
            pass
    assert len(lines) > 100
    assert list(tagger.tag_many(lines, jobs=jobs, unicode=True)) == \
        [tagger.tag(line, unicode=True) for line in lines]


def test_lines_of_a_file_keep_their_terminators(tagger, tmp_path):
    lines = many_lines(1000)
    path = tmp_path / "lines.txt"
    path.write_bytes("".join(line + "\r\n" for line in lines).encode())
    with open(path, "rb") as f:
        assert list(tagger.tag_many(f, jobs=3)) == [tagger.tag(line) for line in lines]


@pytest.mark.parametrize("jobs", [1, 8])
def test_an_endless_iterable_is_read_a_bounded_way_ahead(tagger, jobs):
    pulled = 0
    lines = many_lines(500)

    def endless():
        nonlocal pulled
        for k in itertools.count():
            pulled += 1
            yield lines[k % len(lines)]

    stream = tagger.tag_many(endless(), jobs=jobs)
    ahead = []
    for k, words in enumerate(itertools.islice(stream, 20000), 1):
        if k % 997 == 0:
            assert words == tagger.tag(lines[(k - 1) % len(lines)])
            ahead.append(pulled - k)
    # A few batches of a few hundred lines per thread, never the whole input.
    assert max(ahead) <= 3 * jobs * 256 + 1
    assert min(ahead) >= 0


def test_threads_tag_without_the_gil(tagger):
    # A Python thread keeps counting while the tagger works: it could not while the GIL
    # was held.
    data = ("\n".join(many_lines(40000)) + "\n").encode()
    counted = 0
    stop = threading.Event()

    def count():
        nonlocal counted
        while not stop.is_set():
            counted += 1
            time.sleep(0.0005)

    for work in (lambda: tagger.tag_chunk(data, "conllu"),
                 lambda: sum(1 for _ in tagger.tag_many(data.splitlines(), jobs=2))):
        counted = 0
        stop.clear()
        counter = threading.Thread(target=count)
        counter.start()
        started = time.monotonic()
        work()
        elapsed = time.monotonic() - started
        stop.set()
        counter.join()
        # Held for the whole call (as sorting a long list holds it), the count would stay at
        # 0 or 1; released, the counter gets its turns (tag_many's own thread holds the GIL
        # only while it reads the lines and makes the Words).
        assert elapsed > 0.05
        assert counted >= 10, (counted, elapsed)


def test_one_tagger_serves_several_python_threads(tagger):
    lines = many_lines(1500)
    expected = [tagger.tag(line) for line in lines]
    results = {}

    def work(k):
        if k % 2:
            results[k] = list(tagger.tag_many(lines, jobs=2))
        else:
            results[k] = [tagger.tag(line) for line in lines]

    threads = [threading.Thread(target=work, args=(k,)) for k in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert all(results[k] == expected for k in range(4))


def test_a_stream_advanced_from_two_threads_refuses_the_second(tagger):
    lines = many_lines(20000)
    stream = tagger.tag_many(lines, jobs=1)
    errors, got = [], []

    def drain():
        try:
            got.extend(stream)
        except ValueError as e:
            errors.append(str(e))

    threads = [threading.Thread(target=drain) for _ in range(3)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    # Whatever the interleaving, nothing is corrupted: every line is handed out once, and a
    # refused call says why.
    assert sorted(map(repr, got)) == sorted(repr(tagger.tag(line)) for line in lines)
    assert all("already being advanced" in e for e in errors)
