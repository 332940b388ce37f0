"""Tagger.tag_chunk, the API for running moravil on the parts of a file: the format header
and the chunks of a file, each numbered from its first line, give exactly the bytes that
moravil --tag prints for the file, in every format, with and without --unicode."""

import random

import pytest

import moravil

from conftest import DATA_DIR, LEXICON, sample_lines

FORMATS = ["records", "tsv", "conllu"]
MODEL = DATA_DIR / "context.model"


@pytest.fixture(scope="module")
def context_tagger():
    return moravil.Tagger(lexicon=LEXICON, context=True, model=MODEL)


def translit_file():
    # The last line lacks its LF, as the last line of a file may.
    return b"\n".join(sample_lines())


def unicode_file(cli):
    """The sample lines in Tamil script (as moravil --script writes them), with lines that
    are not valid UTF-8, characters neither ASCII nor Tamil, and a CR LF."""
    translit = b"\n".join(line.rstrip(b"\r") for line in sample_lines()
                          if b"`" not in line and b"'" not in line) + b"\n"
    script = cli.run(["--script", "--lexicon", str(LEXICON)],
                     translit, check=False).stdout
    lines = script.splitlines()
    lines[3:3] = [b"\xff\xfe broken", "“அவன்” — ₹5 é".encode(), b"ok \xe0\xae line\r"]
    lines.append("அவன் வந்தான்\r".encode())
    lines.append(b"tail \xc3")
    return b"\n".join(lines) + b"\n"


def chunks_of(data, sizes):
    """The data cut at line boundaries into pieces of the given numbers of lines, cycling
    through sizes; each piece with the 1-based number of its first line."""
    lines = data.splitlines(keepends=True)
    pieces, first, k = [], 1, 0
    while first <= len(lines):
        n = sizes[k % len(sizes)]
        pieces.append((b"".join(lines[first - 1:first - 1 + n]), first))
        first += n
        k += 1
    return pieces


CUTS = [[1], [7], [3, 1, 11], [10**6]]


@pytest.mark.parametrize("fmt", FORMATS)
@pytest.mark.parametrize("unicode", [False, True], ids=["translit", "unicode"])
@pytest.mark.parametrize("layers", [(), ("--guess",), ("--context",)],
                         ids=["rules", "guess", "context"])
def test_chunks_give_the_command_lines_bytes(cli, tagger, guessing_tagger, context_tagger, fmt,
                                             unicode, layers):
    data = unicode_file(cli) if unicode else translit_file()
    options = ["--format", fmt] + (["--unicode"] if unicode else []) + list(layers)
    expected = cli.tag(data, *options, *(["--model", str(MODEL)] if layers == ("--context",)
                                         else []))
    t = {(): tagger, ("--guess",): guessing_tagger, ("--context",): context_tagger}[layers]
    for cut in CUTS:
        pieces = [t.tag_chunk(piece, format=fmt, unicode=unicode, first_line=first)
                  for piece, first in chunks_of(data, cut)]
        got = moravil.format_header(fmt) + b"".join(p.text for p in pieces)
        assert got == expected.stdout, f"cut {cut}"
        assert sum(p.lines for p in pieces) == len(data.splitlines())
        # The command line reports each line that is not valid UTF-8 after the file.
        faults = [f"moravil: (standard input):{n}: {m}" for p in pieces for n, m in p.faults]
        assert faults == expected.stderr.decode().splitlines()
    assert (expected.returncode != 0) == bool(faults)


@pytest.mark.parametrize("unicode", [False, True], ids=["translit", "unicode"])
def test_chunk_counts_the_words_and_problem_words_of_the_tsv_rows(cli, tagger, unicode):
    data = unicode_file(cli) if unicode else translit_file()
    rows = [r.split(b"\t") for r in
            cli.tag(data, "--format", "tsv", *(["--unicode"] if unicode else [])).stdout
            .splitlines()[1:]]
    for fmt in FORMATS:
        pieces = [tagger.tag_chunk(p, fmt, unicode, first) for p, first in chunks_of(data, [5])]
        assert sum(p.words for p in pieces) == len(rows)
        # A punctuation mark is counted apart, never as a problem word.
        assert sum(p.punctuation for p in pieces) == sum(
            1 for r in rows if moravil.is_punctuation_mark(r[2]))
        assert sum(p.problems for p in pieces) == sum(
            1 for r in rows if r[4] == b"nul" and not moravil.is_punctuation_mark(r[2]))
    assert any(r[4] == b"nul" for r in rows)


def test_random_cuts_of_a_larger_file(cli, tagger):
    rng = random.Random(18)
    lines = sample_lines()
    data = b"\n".join(rng.choice(lines) for _ in range(3000)) + b"\n"
    expected = cli.tag(data, "--format", "conllu").stdout
    sizes = [rng.randint(1, 400) for _ in range(20)]
    got = b"".join(tagger.tag_chunk(p, "conllu", False, first).text
                   for p, first in chunks_of(data, sizes))
    assert got == expected


@pytest.mark.parametrize("data", [b"", b"\n", b"\r\n", b"avan", b"avan\r\n\r\n"])
def test_pieces_at_the_edges(cli, tagger, data):
    for fmt in FORMATS:
        chunk = tagger.tag_chunk(data, fmt)
        assert moravil.format_header(fmt) + chunk.text == cli.tag(data, "--format", fmt).stdout
        assert chunk.lines == len(data.splitlines())


def test_format_header_and_bad_arguments(tagger):
    assert moravil.format_header("tsv").startswith(b"sentence\tword\ttoken\t")
    assert moravil.format_header("records") == b""
    assert moravil.format_header("conllu") == b""
    with pytest.raises(ValueError, match="unknown format"):
        moravil.format_header("xml")
    with pytest.raises(ValueError, match="unknown format"):
        tagger.tag_chunk(b"avan\n", format="json")
    with pytest.raises(ValueError, match="first_line"):
        tagger.tag_chunk(b"avan\n", first_line=0)
    with pytest.raises(TypeError):
        tagger.tag_chunk("avan\n")
