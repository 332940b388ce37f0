"""Every output format of the format table, taken by each front end: the command line's
--format, the Python module's format= and moravil-dask's --format accept every name in
moravil.FORMATS and write the same bytes for it, and each front end's help names it. A
format added to the table and forgotten by one of them fails here."""

from __future__ import annotations

import subprocess
from pathlib import Path

import moravil
import pytest
from conftest import LEXICON, PROGRAM, run_dask

MODEL = str(Path(LEXICON).parent / "context.model")
# The layers each front end is run with: the guesser, and the readings chosen in context.
LAYERS = {"guess": ["--guess"], "context": ["--context", "--model", MODEL]}

# Lines in the transliteration and a line in Tamil script, with a word for every layer.
LINES = [
    "avan vandtaan .",
    "maramum paTittukkoNTirukkiRaan , enRu connaan",
    "kuvittaar bajeTTil 2010",
    "avaL paaTiya paaTTu nanRaaka uLLatu",  # the model reads its last two words otherwise
]
UNICODE_LINES = ["அவன் வந்தான் .", "மரமும் படித்துக்கொண்டிருக்கிறான்"]


def _command_line(path: Path, format: str, *options: str) -> bytes:
    return subprocess.run([PROGRAM, "--tag", "--lexicon", LEXICON, "--format", format, *options,
                           str(path)], capture_output=True, check=True).stdout


def _python(data: bytes, format: str, unicode: bool, layer: str) -> bytes:
    tagger = (moravil.Tagger(lexicon=LEXICON, context=True, model=MODEL) if layer == "context"
              else moravil.Tagger(lexicon=LEXICON, guess=True))
    return moravil.format_header(format) + tagger.tag_chunk(data, format=format,
                                                            unicode=unicode).text


def test_the_table_has_the_default_first_and_each_format_once():
    assert moravil.FORMATS[0] == "records"
    assert len(set(moravil.FORMATS)) == len(moravil.FORMATS)
    assert set(moravil.FORMAT_EXTENSIONS) == set(moravil.FORMATS)


@pytest.mark.parametrize("format", moravil.FORMATS)
def test_every_front_end_names_the_format_in_its_help_and_its_refusal(format):
    usage = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, check=True).stdout
    assert f"  {format}: " in usage
    with pytest.raises(ValueError) as refused:
        moravil.Tagger(lexicon=LEXICON).tag_chunk(b"avan\n", format="no-such-format")
    assert format in str(refused.value)
    bad = subprocess.run([PROGRAM, "--tag", "--format", "no-such-format"], capture_output=True,
                         text=True)
    assert bad.returncode == 2 and format in bad.stderr
    dask_help = run_dask("--help")
    assert dask_help.returncode == 0 and format in dask_help.stdout


@pytest.mark.parametrize("layer", LAYERS)
@pytest.mark.parametrize("format", moravil.FORMATS)
def test_every_front_end_writes_the_format_the_same(format, layer, cluster, tmp_path):
    for name, lines, options in [("translit.txt", LINES, []),
                                 ("tamil.txt", UNICODE_LINES, ["--unicode"])]:
        source = tmp_path / name
        source.write_text("".join(line + "\n" for line in lines), encoding="utf-8")
        expected = _command_line(source, format, *LAYERS[layer], *options)
        assert expected, name
        assert _python(source.read_bytes(), format, bool(options), layer) == expected, name
        out = tmp_path / f"out-{Path(name).stem}"
        done = run_dask("--scheduler", cluster.address, "--format", format, *LAYERS[layer],
                        *options, "--out", str(out), str(source))
        assert done.returncode == 0, done.stderr
        written = [p for p in out.iterdir() if not p.name.startswith(".")]
        assert len(written) == 1, written
        assert written[0].read_bytes() == expected, name
