"""What the tests of the Python module share: the built program they compare with, the
shipped data files and a tagger loaded on the shipped lexicon.

ctest runs them with PYTHONPATH naming the package in the build tree, MORAVIL_PROGRAM the
built moravil and MORAVIL_SOURCE_DIR the source tree."""

import os
import pathlib
import subprocess

import pytest

import moravil

SOURCE_DIR = pathlib.Path(os.environ.get("MORAVIL_SOURCE_DIR",
                                         pathlib.Path(__file__).resolve().parents[2]))
DATA_DIR = SOURCE_DIR / "data"
LEXICON = DATA_DIR / "mywords.dat"
PROGRAM = os.environ.get("MORAVIL_PROGRAM", str(SOURCE_DIR / "build/src/shell/moravil"))


class Cli:
    """The built moravil, run on bytes or a file."""

    def run(self, args, data=b"", check=True):
        result = subprocess.run([PROGRAM, *args], input=data, capture_output=True, timeout=600)
        if check and result.returncode != 0:
            raise AssertionError(f"moravil {args} exited {result.returncode}: "
                                 f"{result.stderr.decode(errors='replace')}")
        return result

    def tag(self, data, *options):
        return self.run(["--tag", "--jobs", "2", "--lexicon", str(LEXICON), *options], data,
                        check=False)


@pytest.fixture(scope="session")
def cli():
    return Cli()


@pytest.fixture(scope="session")
def tagger():
    return moravil.Tagger(lexicon=LEXICON)


@pytest.fixture(scope="session")
def guessing_tagger():
    return moravil.Tagger(lexicon=LEXICON, guess=True)


def sample_lines():
    """Lines of the shipped sample input and made-up lines with the edge cases of a line:
    trailing blanks, blanks only, empty, a CR before the LF, marks, problem words, digits."""
    lines = (DATA_DIR / "nerilam.doc").read_bytes().splitlines()
    lines += [b"avan vandtaan   ", b"", b"   ", b"maram paTi ?\r", b"? , . ! ;",
              b"xqzzv pllk avan", b"1992 12vatu 3.5", b"maramum kaTTukkuL vandtaan.",
              b"'kaTTu' `abc' naan", b"\tavaL\tpaaTinaaL\t"]
    return lines
