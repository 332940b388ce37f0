"""The records-format text of every sentence of the development corpus from Python is byte
for byte what moravil --tag prints for it (skipped where ../shared is absent)."""

import pytest

import moravil

from conftest import LEXICON, SOURCE_DIR

CORPUS = SOURCE_DIR.parent / "shared" / "corpus"
TABLE = CORPUS / "ud-tamil-dev.tsv"
UNICODE_TEXT = CORPUS / "ud-tamil-dev.ta.txt"

pytestmark = pytest.mark.skipif(not TABLE.exists(), reason="the corpus (../shared) is absent")


def corpus_sentences():
    """The text of every sentence line ("# ID<TAB>text") of the token table."""
    lines = TABLE.read_bytes().splitlines()[1:]
    return [line.split(b"\t", 1)[1] for line in lines if line.startswith(b"# ")]


@pytest.mark.parametrize("options", [{}, {"extended": True}, {"guess": True}],
                         ids=["rules", "extended", "guess"])
def test_records_of_every_dev_sentence(cli, options):
    tagger = moravil.Tagger(lexicon=LEXICON, **options)
    sentences = corpus_sentences()
    assert len(sentences) > 100
    flags = [f"--{name}" for name in options]
    expected = cli.tag(b"\n".join(sentences) + b"\n", *flags).stdout.splitlines(keepends=True)
    assert len(expected) == len(sentences)
    for sentence, line in zip(sentences, expected):
        # A character neither ASCII nor Tamil is read byte by byte in the transliteration;
        # its bytes come back as surrogate escapes.
        assert tagger.records(sentence).encode("utf-8", "surrogateescape") == line, sentence


@pytest.mark.skipif(not UNICODE_TEXT.exists(), reason="no Unicode text of the corpus")
def test_records_of_the_unicode_dev_text(cli, tagger):
    sentences = UNICODE_TEXT.read_bytes().splitlines()
    expected = cli.tag(b"\n".join(sentences) + b"\n", "--unicode").stdout.splitlines(keepends=True)
    assert len(expected) == len(sentences)
    for sentence, line in zip(sentences, expected):
        assert tagger.records(sentence, unicode=True).encode("utf-8", "surrogateescape") == line, sentence
