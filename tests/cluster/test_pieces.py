"""Cutting a file into pieces of whole lines: every byte once, in order, each piece after an
LF and knowing the number of its first line, and a line too long to hold refused; the same
for the byte ranges that workers on shared storage read themselves."""

from __future__ import annotations

import io

import pytest
from moravil_dask import chunks, shared

# (what the file is, the file, piece size)
CASES = [
    ("empty", b"", 4),
    ("an empty line", b"\n", 4),
    ("a line without LF", b"avan", 4),
    ("a line longer than a piece", b"avan vandtaan\n", 4),
    ("pieces of a byte", b"a\nb\nc\n", 1),
    ("no LF at the end", b"a\nb\nc", 2),
    ("CR LF", b"maram\r\npaTi\r\n\r\nx", 3),
    ("empty lines", b"\n\n\n\n\n", 2),
    ("a long line between short ones", b"short\n" + b"w" * 50 + b"\nend\n", 8),
    ("many lines", b"".join(b"line %d\n" % n for n in range(1000)), 64),
]


@pytest.mark.parametrize("data,size", [c[1:] for c in CASES], ids=[c[0] for c in CASES])
def test_pieces_hold_every_line_once_in_order(data, size):
    found = list(chunks.pieces(io.BytesIO(data), size))
    assert b"".join(p.data for p in found) == data
    assert all(p.data for p in found) or found == [chunks.Piece(1, b"")]
    assert all(p.data.endswith(b"\n") for p in found[:-1])
    lines_before = 0
    for piece in found:
        assert piece.first_line == lines_before + 1
        lines_before += piece.data.count(b"\n")
    # Pieces are about the size asked for: no more than a piece and the rest of a line.
    longest_line = max(len(line) + 1 for line in data.split(b"\n"))
    assert all(len(p.data) < size + longest_line for p in found)


@pytest.mark.parametrize("data,line", [
    (b"ok\n" + b"x" * 30 + b"\nok\n", 2),
    (b"ok\nok\n" + b"x" * 30, 3),
    (b"x" * 11, 1),
], ids=["a long line that ends", "one that does not (endless input)", "the first line"])
def test_a_line_longer_than_can_be_held_is_refused_with_its_number(monkeypatch, data, line):
    monkeypatch.setattr(chunks, "LONGEST_LINE", 10)
    with pytest.raises(chunks.LineTooLong) as refused:
        list(chunks.pieces(io.BytesIO(data), 4))
    assert refused.value.line == line


def _read_by_ranges(path, length):
    """The pieces the workers read from the file cut into ranges of length bytes, numbered
    as the count of each range's line ends gives them, counted two ranges a task (the last
    group one range when their number is odd)."""
    cut = shared.ranges(path.stat().st_size, length)
    before = shared.lines_before_of(*(shared.count_line_ends_of(str(path), *cut[k:k + 2])
                                      for k in range(0, len(cut), 2)))
    with open(path, "rb") as stream:
        return [shared.read_lines(stream, where, before[k]) for k, where in enumerate(cut)]


@pytest.mark.parametrize("data,size", [c[1:] for c in CASES], ids=[c[0] for c in CASES])
def test_ranges_read_every_line_once_in_order_with_its_number(tmp_path, data, size):
    path = tmp_path / "input"
    path.write_bytes(data)
    found = _read_by_ranges(path, size)
    assert b"".join(p.data for p in found) == data
    # A range holds the lines that start in it: none, when a longer line crosses it.
    assert all(p.data.endswith(b"\n") for p in found[:-1] if p.data)
    lines_before = 0
    for piece in found:
        if piece.data:
            assert piece.first_line == lines_before + 1
        lines_before += piece.data.count(b"\n")


@pytest.mark.parametrize("data,line", [
    (b"ok\n" + b"x" * 30 + b"\nok\n", 2),
    (b"ok\nok\n" + b"x" * 30, 3),
    (b"x" * 11, 1),
], ids=["a long line that ends", "one that does not (endless input)", "the first line"])
def test_a_range_ending_in_a_line_too_long_is_refused_with_its_number(tmp_path, monkeypatch,
                                                                      data, line):
    monkeypatch.setattr(chunks, "LONGEST_LINE", 10)
    path = tmp_path / "input"
    path.write_bytes(data)
    with pytest.raises(chunks.LineTooLong) as refused:
        _read_by_ranges(path, 4)
    assert refused.value.line == line
