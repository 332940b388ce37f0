"""The input files of a run and the output file each one is written to."""

from __future__ import annotations

import errno
import glob
import os
import stat
from typing import NamedTuple, Optional, Sequence

from .failures import Failure

_GLOB_CHARACTERS = frozenset("*?[")


class Input(NamedTuple):
    """An input file as the command line named it, and the path of its output."""

    name: str  # as given (or as a pattern matched it): the name in every message
    output: str  # DIR/NAME, or NAME with the format's extension in place of its own
    size: int


def _expand(operand: str) -> list[str]:
    """The files an operand names: itself when it exists or is no pattern, else its matches."""
    if os.path.lexists(operand) or not _GLOB_CHARACTERS.intersection(operand):
        return [operand]
    matches = sorted(glob.glob(operand))
    if not matches:
        raise Failure(f"no file matches {operand}")
    return matches


def _check_readable(name: str) -> int:
    """The size of the file name (0 when it is no regular file, a pipe); a Failure saying
    why it cannot be read otherwise."""
    try:
        info = os.stat(name)
        if stat.S_ISDIR(info.st_mode):
            raise IsADirectoryError(errno.EISDIR, os.strerror(errno.EISDIR))
        if not stat.S_ISREG(info.st_mode):
            return 0
        with open(name, "rb"):
            return info.st_size
    except OSError as e:
        raise Failure(f"cannot open {name}: {e.strerror}") from None


def output_name(name: str, extension: Optional[str]) -> str:
    """The name of an input's output: its own base name with its extension replaced by
    extension, a format's (a.txt, a: a.conllu), or kept as it is when extension is None."""
    base = os.path.basename(name)
    if extension is None:
        return base
    return f"{os.path.splitext(base)[0]}.{extension}"


def inputs_of(operands: Sequence[str], out_dir: str,
              extension: Optional[str]) -> list[Input]:
    """The inputs in the order given, globs expanded, each with its output in out_dir
    (named by output_name).

    Raises Failure for a file that cannot be read, a pattern that matches nothing, two
    inputs whose outputs would be one file and an input that would be its own output.
    """
    found: list[Input] = []
    by_output: dict[str, str] = {}
    for operand in operands:
        for name in _expand(operand):
            size = _check_readable(name)
            output = os.path.join(out_dir, output_name(name, extension))
            if output in by_output:
                earlier = by_output[output]
                if os.path.realpath(earlier) == os.path.realpath(name):
                    raise Failure(f"{name} is given twice")
                raise Failure(f"{earlier} and {name} would both be written to {output}: "
                              "tag them in separate runs (another --out)")
            if os.path.exists(output) and os.path.samefile(output, name):
                raise Failure(f"the output of {name} would be the file itself: "
                              "choose another --out")
            by_output[output] = name
            found.append(Input(name, output, size))
    return found
