"""The workers' side of a run on shared storage: each worker reads its byte range of an input
itself and writes its piece of the output beside the final file, and one task joins a file's
pieces into the output.

A range [start, end) of a file holds the lines that start in it: the worker skips the end of
a line begun before start and reads on past end to the end of its last line. Its first line's
number comes from the count of line ends before start, made by a first, cheap pass over the
ranges (count_line_ends, many ranges in a task), so that every sentence and fault keeps its
number in the file.

A piece is written under a temporary name and linked to its final name (DIR/.NAME.partial.d/
RUN/000123) once whole; a range tagged twice (its worker lost after writing) finds the piece there
and leaves it. The joined file is written under a temporary name, synced and renamed.
"""

from __future__ import annotations

import os
import secrets
import shutil
import time
from typing import BinaryIO, NamedTuple, Optional, Sequence

from distributed import get_worker

from . import chunks
from .chunks import LineTooLong
from .outputs import PARTIAL_SUFFIX, PIECES_SUFFIX, OutputFile

_BLOCK = 1 << 20
_REMOVAL_PAUSE = 0.02  # seconds between two tries at removing a run's pieces


class Range(NamedTuple):
    """Bytes [start, end) of a file: it holds the lines that start in them."""

    start: int
    end: int


def ranges(size: int, length: int) -> list[Range]:
    """A file of size bytes cut into ranges of length bytes (the last shorter); an empty file
    is one empty range, which stands for its output (the tsv header alone, or nothing). A
    range is never longer than the longest line held, so that a line too long always crosses
    a range's end, where it is measured."""
    length = min(length, chunks.LONGEST_LINE)
    return [Range(start, min(start + length, size))
            for start in range(0, size, length)] or [Range(0, 0)]


def pieces_directory(output: str, run: str) -> str:
    """Where a run writes the pieces of output: DIR/.NAME.partial.d/RUN. A task of an
    earlier run still going on a worker (its client killed) finds its own directory gone
    and cannot leave a piece of other ranges among this run's."""
    directory, name = os.path.split(output)
    return os.path.join(directory, f".{name}{PIECES_SUFFIX}", run)


def piece_name(directory: str, number: int) -> str:
    return os.path.join(directory, f"{number:06d}")


def count_line_ends(path: str, where: tuple[int, int]) -> int:
    """The LF bytes in the range [start, end)."""
    where = Range(*where)
    count = 0
    with open(path, "rb") as stream:
        stream.seek(where.start)
        left = where.end - where.start
        while left > 0:
            block = stream.read(min(_BLOCK, left))
            if not block:
                break
            count += block.count(b"\n")
            left -= len(block)
    return count


def count_line_ends_of(path: str, *wheres: tuple[int, int]) -> tuple[int, ...]:
    """The LF bytes in each of the ranges: one task counts many ranges, whose counts are
    each a moment's work, rather than a task of its own for each."""
    return tuple(count_line_ends(path, where) for where in wheres)


def lines_before_of(*counts: tuple[int, ...]) -> tuple[int, ...]:
    """lines_before of the ranges whose counts come in groups, in order."""
    return lines_before(*(count for group in counts for count in group))


def lines_before(*counts: int) -> tuple[int, ...]:
    """For each range of a file, the line ends before its start (from each range's count)."""
    before, total = [], 0
    for count in counts:
        before.append(total)
        total += count
    return tuple(before)


def _first_line_start(stream: BinaryIO, where: Range) -> Optional[int]:
    """The offset of the first line that starts in the range; None when none does."""
    if where.start == 0:
        return 0
    stream.seek(where.start - 1)
    position = where.start - 1
    while position < where.end:
        block = stream.read(min(_BLOCK, where.end - position))
        if not block:
            return None
        found = block.find(b"\n")
        if found >= 0:
            start = position + found + 1
            return start if start < where.end else None
        position += len(block)
    return None


def read_lines(stream: BinaryIO, where: Range, lines_before_start: int) -> chunks.Piece:
    """The whole lines that start in the range, and the number of the first."""
    begin = _first_line_start(stream, where)
    if begin is None:
        return chunks.Piece(lines_before_start + 1, b"")
    first_line = lines_before_start + 1 + (begin > where.start)
    stream.seek(begin)
    parts = [stream.read(where.end - begin)]
    # The last line, begun before the range's end, is read to its LF (or the file's end).
    last = parts[0]
    if last and not last.endswith(b"\n"):
        line_start = begin + last.rfind(b"\n") + 1
        length = begin + len(last) - line_start
        while True:
            block = stream.read(_BLOCK)
            found = block.find(b"\n")
            length += found + 1 if found >= 0 else len(block)
            if length > chunks.LONGEST_LINE:
                raise LineTooLong(first_line + last.count(b"\n"))
            if found >= 0:
                parts.append(block[:found + 1])
                break
            if not block:
                break
            parts.append(block)
    return chunks.Piece(first_line, b"".join(parts))


class PieceTally(NamedTuple):
    """What a piece held, as its worker sends it back (its text stays on the storage)."""

    bytes: int
    words: int  # every token, punctuation too
    punctuation: int
    problems: int
    faults: tuple[tuple[int, str], ...]  # (line in the file, message) of invalid UTF-8


def _write_piece(final: str, data: bytes) -> None:
    """Writes a piece under a name of its own, then gives it its final name unless a worker
    that tagged the range before did: a piece under its final name is whole, written once."""
    temporary = f"{final}.{secrets.token_hex(4)}{PARTIAL_SUFFIX}"
    try:
        with open(temporary, "xb") as stream:
            stream.write(data)
        try:
            os.link(temporary, final)
        except FileExistsError:
            pass
    finally:
        try:
            os.unlink(temporary)
        except FileNotFoundError:
            pass


def tag_range(plugin_name: str, path: str, where: tuple[int, int], number: int,
              before: Sequence[int], pieces: str, format: str, unicode: bool) -> PieceTally:
    """Tags one range [start, end) of a file on a worker and writes its piece number into
    pieces."""
    where = Range(*where)
    plugin = get_worker().plugins.get(plugin_name)
    if plugin is None or plugin.tagger is None:
        raise RuntimeError(f"the knowledge {plugin_name} is not loaded on this worker")
    with open(path, "rb") as stream:
        piece = read_lines(stream, where, before[number])
    chunk = plugin.tagger.tag_chunk(piece.data, format=format, unicode=unicode,
                                    first_line=piece.first_line)
    _write_piece(piece_name(pieces, number), chunk.text)
    return PieceTally(len(piece.data), chunk.words, chunk.punctuation, chunk.problems,
                      tuple((line, message) for line, message in chunk.faults))


class FileTally(NamedTuple):
    """What a file's pieces held, summed, as the joining task sends it back."""

    pieces: int
    bytes: int
    words: int
    punctuation: int
    problems: int
    faults: tuple[tuple[int, str], ...]


def join_pieces(output: str, pieces: str, header: bytes, *tallies: PieceTally) -> FileTally:
    """Joins a file's pieces, in order, into its output, and removes them.

    The output of a file with lines that are not UTF-8 is not written (a run started again
    would take it as done): its pieces are removed and its faults sent back to be reported.
    """
    tally = FileTally(len(tallies), *(sum(t[i] for t in tallies) for i in range(4)),
                      tuple(fault for t in tallies for fault in t.faults))
    if not tally.faults:
        joined = OutputFile(output)
        try:
            joined.create()
            joined.write(header)
            for number in range(len(tallies)):
                joined.append_file(piece_name(pieces, number))
            joined.commit()
        finally:
            joined.abandon()
    remove_pieces(pieces)
    return tally


def remove_pieces(pieces: str, tries: int = 1) -> None:
    """Removes a run's pieces of an output, and their directory when no other run's are left
    in it. A worker may be writing a piece as it goes (a task cannot be stopped once it runs):
    removing the directory is tried again while the piece makes it fail, up to tries times;
    a task that comes later finds the directory gone and writes nothing."""
    for _ in range(tries):
        shutil.rmtree(pieces, ignore_errors=True)
        if not os.path.lexists(pieces):
            break
        time.sleep(_REMOVAL_PAUSE)
    try:
        os.rmdir(os.path.dirname(pieces))
    except OSError:
        pass
