"""Cutting an input file into chunks of whole lines, each knowing the number of its first line."""

from __future__ import annotations

from typing import BinaryIO, Iterator, NamedTuple

# The longest line held, as the command line's default --max-line: beyond it a line (or
# endless input without a line break) is refused rather than read into memory.
LONGEST_LINE = 256 << 20


class Piece(NamedTuple):
    """Whole lines of a file: data ends after an LF or at the end of the file."""

    first_line: int  # the 1-based number of its first line in the file
    data: bytes


class LineTooLong(Exception):
    """A line longer than LONGEST_LINE bytes; line is its 1-based number in the file."""

    def __init__(self, line: int) -> None:
        super().__init__(f"the line is longer than {LONGEST_LINE} bytes")
        self.line = line

    def __reduce__(self):
        # Raised on a worker, it reaches the client with its line.
        return LineTooLong, (self.line,)


def pieces(stream: BinaryIO, size: int) -> Iterator[Piece]:
    """Yields the file as pieces of about size bytes, each cut after an LF.

    A piece is never empty, except the one piece of an empty file, which stands for the
    file's output (the tsv header alone, or nothing). A line longer than size makes its
    piece as long as the line; one longer than LONGEST_LINE raises LineTooLong.
    """
    pending: list[bytes] = []  # the start of the piece being read, no LF in its last part
    partial_line = 0  # the bytes read of the line not yet ended
    first_line = 1
    yielded = False
    while True:
        block = stream.read(size)
        if not block:
            if pending or not yielded:
                yield Piece(first_line, b"".join(pending))
            return
        cut = block.rfind(b"\n") + 1
        line_end = block.find(b"\n") + 1 or len(block)
        if partial_line + line_end > LONGEST_LINE:
            raise LineTooLong(first_line)
        if cut == 0:
            partial_line += len(block)
            pending.append(block)
            continue
        pending.append(block[:cut])
        piece = b"".join(pending)
        pending = [block[cut:]] if cut < len(block) else []
        partial_line = len(block) - cut
        yield Piece(first_line, piece)
        yielded = True
        first_line += piece.count(b"\n")
