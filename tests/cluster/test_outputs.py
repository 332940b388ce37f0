"""Output files: a run ended at any moment while it makes, writes or renames an output
leaves no temporary file behind once it has cleaned up, and never a part file under a
final name; the same for the pieces a worker writes on shared storage and for their join."""

from __future__ import annotations

import os
import sys
from pathlib import Path

import moravil_dask
import pytest
from moravil_dask import failures, shared
from moravil_dask.chunks import Piece
from moravil_dask.inputs import Input
from moravil_dask.knowledge import Tagged
from moravil_dask.outputs import OutputFile, prepare_directory
from moravil_dask.progress import Totals
from moravil_dask.run import Job, _Cut, _Writer

_PACKAGE = os.path.dirname(moravil_dask.__file__)


class _Ended(BaseException):
    """Stands for SIGTERM's exception, which the main thread raises between any two steps."""


def _ended_at(step: int, call) -> bool:
    """Runs call, raising _Ended before the step-th bytecode run in the package's own code;
    True when call ran to its end first."""
    count = 0

    def local(frame, event, arg):
        nonlocal count
        if event == "opcode":
            count += 1
            if count == step:
                raise _Ended()
        return local

    def calls(frame, event, arg):
        if not frame.f_code.co_filename.startswith(_PACKAGE):
            return None
        frame.f_trace_opcodes = True
        return local

    sys.settrace(calls)
    try:
        call()
        return True
    except _Ended:
        return False
    finally:
        sys.settrace(None)


def test_a_run_ended_at_any_step_of_an_output_leaves_no_temporary_file(tmp_path):
    source = tmp_path / "a.txt"
    source.write_bytes(b"avan\n")
    out = tmp_path / "out"
    out.mkdir()
    final = out / "a.txt"
    item = Input(str(source), str(final), 5)
    job = Job([item], "records", False, 1 << 20, "run")
    tagged = Tagged(b"mytag([])\n", 1, 1, 0, 0, ())
    cut = _Cut(item, Piece(1, b"avan\n"), True, True)
    for step in range(1, 10_000):
        writer = _Writer(job, Totals())
        finished = _ended_at(step, lambda: writer.write(cut, tagged))
        writer.abandon()  # as the run does on its way out
        assert [p.name for p in out.iterdir() if p.name != "a.txt"] == [], step
        assert not final.exists() or final.read_bytes() == tagged.text, step
        if finished:
            break
        if final.exists():
            final.unlink()
    else:
        raise AssertionError("the output was never finished")
    assert step > 20  # every step of making, writing and renaming the file was tried
    assert final.read_bytes() == tagged.text
    # The directory's probe, ended at any step, leaves nothing either.
    for step in range(1, 10_000):
        finished = _ended_at(step, lambda: prepare_directory(str(out)))
        assert sorted(p.name for p in out.iterdir()) == ["a.txt"], step
        if finished:
            break


def test_a_piece_or_a_join_ended_at_any_step_leaves_nothing_half_written(tmp_path):
    # A worker ended in a task (killed) may leave a temporary file, which the run removes
    # with the directory of pieces or the next run removes; under a final name there is
    # the whole file or none.
    out = tmp_path / "out"
    pieces = out / ".a.tag.partial.d" / "run"
    pieces.mkdir(parents=True)
    piece = pieces / "000000"
    for step in range(1, 10_000):
        finished = _ended_at(step, lambda: shared._write_piece(str(piece), b"piece\n"))
        assert all(p.name == "000000" or p.name.endswith(".partial")
                   for p in pieces.iterdir()), step
        assert not piece.exists() or piece.read_bytes() == b"piece\n", step
        if finished:
            break
        for left in pieces.iterdir():
            left.unlink()
    assert step > 10
    # A range tagged again (its worker lost after writing it) leaves the piece as it was.
    shared._write_piece(str(piece), b"again\n")
    assert piece.read_bytes() == b"piece\n" and os.listdir(pieces) == ["000000"]

    final = out / "a.tag"
    tally = shared.PieceTally(6, 1, 0, 0, ())
    for step in range(1, 10_000):
        finished = _ended_at(step, lambda: shared.join_pieces(str(final), str(pieces),
                                                              b"header\n", tally))
        left = [p for p in out.iterdir() if p.name not in ("a.tag", pieces.parent.name)]
        assert all(p.name.endswith(".partial") for p in left), step
        assert not final.exists() or final.read_bytes() == b"header\npiece\n", step
        if finished:
            break
        for path in [*left, final]:
            path.unlink(missing_ok=True)
        pieces.mkdir(parents=True, exist_ok=True)
        piece.write_bytes(b"piece\n")
    assert step > 20
    assert sorted(os.listdir(out)) == ["a.tag"]


def test_an_output_takes_the_mode_the_umask_gives_and_a_free_temporary_name(tmp_path):
    final = tmp_path / "a.txt"
    taken = OutputFile(str(final))
    taken.create()
    mask = os.umask(0o027)
    try:
        output = OutputFile(str(final))
        output.temporary = taken.temporary  # the next name drawn is taken already
        output.create()
    finally:
        os.umask(mask)
    assert output.temporary != taken.temporary
    output.write(b"x\n")
    output.commit()
    assert final.read_bytes() == b"x\n"
    assert (final.stat().st_mode & 0o777) == 0o640
    taken.abandon()
    assert sorted(os.listdir(tmp_path)) == ["a.txt"]


@pytest.mark.filterwarnings("ignore::pytest.PytestUnraisableExceptionWarning")
def test_a_signal_whose_exception_a_finalizer_drops_still_ends_the_run():
    # Dask's garbage collector callback runs in the main thread: SIGTERM's exception raised
    # there was printed and dropped, and the run went on to its end with status 0.
    signals = failures._Signals()
    on_signal = signals.handler(failures.Terminated)

    class Collected:
        def __del__(self):
            on_signal(15, None)

    Collected()
    with pytest.raises(failures.Terminated):
        signals.raise_received()
