"""Tagging the input files on the cluster and writing each output file in input order.

The chunks of every file, in order, go to the workers through a window of bounded length:
a chunk enters it when it is sent and leaves it when its output is written, so the client
holds at most that many chunks and outputs whatever the workers' speed. The oldest chunk's
output is written first; a worker lost with chunks in hand has them tagged again by the
scheduler on another worker, so no output is lost or written twice.
"""

from __future__ import annotations

import contextlib
import sys
import time
from collections import deque
from dataclasses import dataclass
from typing import Iterator, NamedTuple, Optional, Sequence

import moravil
from distributed import Client, Future, TimeoutError

from .chunks import LineTooLong, Piece, pieces
from .failures import Failure, SchedulerLost, raise_if_ended
from .inputs import Input
from .knowledge import Tagged, tag_piece
from .outputs import OutputFile
from .progress import ProgressBar, Totals


@dataclass(frozen=True)
class Job:
    """What to tag and how."""

    inputs: Sequence[Input]
    format: str
    unicode: Optional[bool]  # None: each line's own writing decides
    chunk_size: int
    run: str  # the run's name: its knowledge plugin's, and the start of its tasks' keys


class _Cut(NamedTuple):
    """A piece of an input, and whether it is the file's first and last."""

    input: Input
    piece: Piece
    first: bool
    last: bool


class _Sent(NamedTuple):
    """A chunk in the window: sent to the cluster, its output not yet written."""

    cut: _Cut
    future: Future


def _cuts(inputs: Sequence[Input], size: int) -> Iterator[_Cut]:
    """Every piece of every input in order, read as it is asked for."""
    for item in inputs:
        try:
            with open(item.name, "rb") as stream:
                previous: Optional[Piece] = None
                for piece in pieces(stream, size):
                    if previous is not None:
                        yield _Cut(item, previous, previous.first_line == 1, False)
                    previous = piece
                assert previous is not None
                yield _Cut(item, previous, previous.first_line == 1, True)
        except LineTooLong as e:
            raise Failure(f"{item.name}:{e.line}: {e}") from None
        except OSError as e:
            raise Failure(f"cannot read {item.name}: {e.strerror}") from None


# The window's length is asked again after this many chunks, for workers that join or leave.
_WINDOW_CHECKED_EVERY = 64


def window_length(client: Client) -> int:
    """Chunks in flight: two for each thread of the cluster's workers (and two more), so that
    each thread has the next chunk at hand when it finishes one."""
    return 2 * sum(client.nthreads().values()) + 2


class _Writer:
    """Writes the outputs of the chunks in input order, one output file open at a time."""

    def __init__(self, job: Job, totals: Totals) -> None:
        self._job = job
        self._totals = totals
        self._header = moravil.format_header(job.format)
        self._file: Optional[OutputFile] = None
        self._faults: list[tuple[int, str]] = []

    def write(self, cut: _Cut, tagged: Tagged) -> None:
        if cut.first:
            # Held before its file is made, so that abandon() removes it whenever the run
            # is ended.
            self._file = OutputFile(cut.input.output)
            self._file.create()
            self._file.write(self._header)
            self._faults = []
        assert self._file is not None
        self._file.write(tagged.text)
        self._faults.extend(tagged.faults)
        self._totals.chunks += 1
        self._totals.words += tagged.words
        self._totals.punctuation += tagged.punctuation
        self._totals.problems += tagged.problems
        self._totals.bytes_tagged += len(cut.piece.data)
        if cut.last:
            self._finish(cut.input)

    def _finish(self, item: Input) -> None:
        assert self._file is not None
        if self._faults:
            # The output of a file with lines that are not UTF-8 is not put under its final
            # name: a run started again would take it as done. Each run reports them.
            self._file.abandon()
            for line, message in sorted(self._faults):
                print(f"moravil-dask: {item.name}:{line}: {message}", file=sys.stderr)
            print(f"moravil-dask: {item.name}: not written: {len(self._faults)} lines are not "
                  "valid UTF-8", file=sys.stderr)
            self._totals.failed += 1
        else:
            self._file.commit()
            self._totals.files += 1
        self._file = None

    def abandon(self) -> None:
        """Removes the file being written, on a run that stops before its end."""
        if self._file is not None:
            self._file.abandon()
            self._file = None


def connected(client: Client) -> bool:
    """Whether the client still has its scheduler (losing it, the client cancels every
    future it holds and tries to reconnect for its timeout, --wait, before closing)."""
    return client.status == "running"


def scheduler_lost(client: Client, future: Future, error: BaseException) -> bool:
    """Whether a future's result was not had because the scheduler is gone. A task's own
    error leaves its future in "error"; a connection that broke while the result was asked
    for leaves it pending, and may come before the client itself has seen the scheduler go
    (its status still "running")."""
    if future.cancelled() or not connected(client):
        return True
    return future.status != "error" and isinstance(error, OSError)


@contextlib.contextmanager
def scheduler_loss_told(client: Client) -> Iterator[None]:
    """Lets the block's exceptions through, an error that comes of the scheduler being lost
    as SchedulerLost."""
    try:
        yield
    except (Failure, SchedulerLost):
        raise
    except Exception:
        if not connected(client):
            raise SchedulerLost() from None
        raise


def cancel(client: Client, futures: list[Future]) -> None:
    """Cancels the tasks of a run that stops before their end. Without a scheduler there is
    nothing to cancel, and asking would wait for a connection that does not come; a failure
    to cancel does not hide what ended the run."""
    if futures and connected(client):
        with contextlib.suppress(Exception):
            client.cancel(futures)


def _output_of(client: Client, sent: _Sent, totals: Totals, progress: ProgressBar) -> Tagged:
    """The chunk's output, once its worker has sent it; the progress bar is redrawn while
    waiting."""
    while True:
        raise_if_ended()
        try:
            return sent.future.result(timeout=0.2)
        except TimeoutError:
            progress.update(totals)
        except Exception as e:
            # The run cancels no chunk of its own: a cancelled one was lost with the scheduler.
            if scheduler_lost(client, sent.future, e):
                raise SchedulerLost() from None
            cut = sent.cut
            raise Failure(f"{cut.input.name}:{cut.piece.first_line}: the chunk from this line "
                          f"could not be tagged: {type(e).__name__}: {e}") from None


def tag_files(client: Client, job: Job, totals: Totals, progress: ProgressBar) -> None:
    """Tags every input of the job on the cluster and writes its output file."""
    window: deque[_Sent] = deque()
    writer = _Writer(job, totals)
    cuts = _cuts(job.inputs, job.chunk_size)
    totals.tagging_started = time.monotonic()
    try:
        with scheduler_loss_told(client):
            for serial, cut in enumerate(cuts):
                if serial % _WINDOW_CHECKED_EVERY == 0:
                    length = window_length(client)
                window.append(_Sent(cut, client.submit(
                    tag_piece, job.run, cut.piece.data, job.format, job.unicode,
                    cut.piece.first_line, key=f"{job.run}-chunk-{serial}")))
                while len(window) >= length:
                    _write_oldest(client, window, writer, totals, progress)
            while window:
                _write_oldest(client, window, writer, totals, progress)
            totals.tagging_ended = time.monotonic()
    finally:
        writer.abandon()
        cancel(client, [sent.future for sent in window])


def _write_oldest(client: Client, window: deque[_Sent], writer: _Writer, totals: Totals,
                  progress: ProgressBar) -> None:
    tagged = _output_of(client, window[0], totals, progress)
    writer.write(window.popleft().cut, tagged)
    progress.update(totals)
