"""Tagging input files that every worker can read into a directory every worker can write:
the client sends names and byte ranges, never the text, and gets back a few numbers a file.

Each file is cut into ranges by its size alone. Its tasks are: counting the line ends of its
ranges (many in a task), summing them into each range's first line number, tagging each range
into a piece beside the output, and joining the pieces into the output. Dask runs a lost
worker's tasks again elsewhere; the client waits for the files in input order and reports
each as the command line would.
"""

from __future__ import annotations

import dataclasses
import os
import stat
import sys
import time
from dataclasses import dataclass
from typing import Optional, Sequence

import moravil
from distributed import Client, Future, TimeoutError

from .chunks import LineTooLong
from .failures import Failure, SchedulerLost, raise_if_ended
from .inputs import Input
from .outputs import remove_left_over
from .progress import ProgressBar, Totals
from .run import Job, cancel, connected, scheduler_lost, scheduler_loss_told
from .shared import (FileTally, Range, count_line_ends_of, join_pieces, lines_before_of,
                     pieces_directory, ranges, remove_pieces, tag_range)


# The bytes of the ranges whose line ends one task counts: counting is much quicker than
# tagging, and a task of its own for each range cost the scheduler as much as its tag.
_COUNTED_BYTES = 64 << 20
# How often the client tries to remove the pieces of a file that its run leaves unfinished.
_REMOVAL_TRIES = 50


@dataclass
class _File:
    """An input's tasks on the cluster."""

    input: Input
    ranges: list[Range]
    pieces: str  # the directory of its pieces
    tags: list[Future] = dataclasses.field(default_factory=list)
    join: Optional[Future] = None


def check_shared(inputs: Sequence[Input]) -> None:
    """Refuses an input that is no regular file (a pipe, a device): the workers read an input
    by byte ranges of the size the client saw, and would find nothing in it."""
    for item in inputs:
        if not stat.S_ISREG(os.stat(item.name).st_mode):
            raise Failure(f"{item.name} is not a regular file: with --shared the workers read "
                          "it themselves (tag it without --shared)")


def expected_tasks(inputs: Sequence[Input], length: int) -> int:
    """The ranges the inputs are cut into."""
    return sum(len(ranges(i.size, length)) for i in inputs)


def _submit(client: Client, job: Job, number: int, file: _File, header: bytes) -> None:
    """Makes the file's directory of pieces and gives the cluster its tasks."""
    # The workers' working directories are not the client's: they are given whole paths.
    path, output = os.path.abspath(file.input.name), os.path.abspath(file.input.output)
    try:
        os.makedirs(file.pieces, exist_ok=True)
    except OSError as e:
        raise Failure(f"cannot write to {os.path.dirname(output)}: {e.strerror}") from None
    # The file's tasks go as one graph, in one message: submitted one at a time, each cost
    # the client 40 times as much. A task names the tasks whose results it takes by their
    # keys (every other argument is a whole path, a range, a name or a flag: none is a key).
    key = f"{job.run}-{number}"
    group = max(1, _COUNTED_BYTES // job.chunk_size)
    wheres = [tuple(where) for where in file.ranges]
    counts = [f"{key}-count-{k}" for k in range(0, len(wheres), group)]
    tags = [f"{key}-range-{k}" for k in range(len(wheres))]
    graph: dict = {f"{key}-lines": (lines_before_of, *counts), f"{key}-join": (
        join_pieces, output, file.pieces, header, *tags)}
    for k, count in enumerate(counts):
        graph[count] = (count_line_ends_of, path, *wheres[k * group:(k + 1) * group])
    for k, where in enumerate(file.ranges):
        graph[tags[k]] = (tag_range, job.run, path, tuple(where), k, f"{key}-lines",
                          file.pieces, job.format, job.unicode)
    *file.tags, file.join = client.get(graph, [*tags, f"{key}-join"], sync=False)


def _failure(client: Client, file: _File, error: BaseException) -> Exception:
    """What ends the run when a task of the file failed."""
    name = file.input.name
    if not connected(client) if file.join is None else scheduler_lost(client, file.join, error):
        return SchedulerLost()
    if isinstance(error, LineTooLong):
        return Failure(f"{name}:{error.line}: {error}")
    if isinstance(error, Failure):
        return Failure(error.message)
    if isinstance(error, OSError):
        return Failure(f"{name}: a worker cannot read or write its files: {error} (with "
                       "--shared every worker sees the inputs and DIR at the client's paths)")
    return Failure(f"{name}: could not be tagged: {type(error).__name__}: {error}")


def _progress(totals: Totals, files: Sequence[_File]) -> Totals:
    """The totals with the ranges tagged in the files not yet joined."""
    chunks = bytes_tagged = 0
    for file in files:
        for where, tag in zip(file.ranges, file.tags):
            if tag.status == "finished":
                chunks += 1
                bytes_tagged += where.end - where.start
    return dataclasses.replace(totals, chunks=totals.chunks + chunks,
                               bytes_tagged=totals.bytes_tagged + bytes_tagged)


def _count(totals: Totals, file: _File, tally: FileTally) -> None:
    totals.chunks += tally.pieces
    totals.bytes_tagged += tally.bytes
    totals.words += tally.words
    totals.punctuation += tally.punctuation
    totals.problems += tally.problems
    if not tally.faults:
        totals.files += 1
        return
    for line, message in sorted(tally.faults):
        print(f"moravil-dask: {file.input.name}:{line}: {message}", file=sys.stderr)
    print(f"moravil-dask: {file.input.name}: not written: {len(tally.faults)} lines are not "
          "valid UTF-8", file=sys.stderr)
    totals.failed += 1


def _joined(client: Client, file: _File, waiting: Sequence[_File], totals: Totals,
            progress: ProgressBar) -> FileTally:
    """The file's tally once its output is written; the progress bar redrawn meanwhile."""
    while True:
        raise_if_ended()
        try:
            assert file.join is not None
            return file.join.result(timeout=0.2)
        except TimeoutError:
            progress.update(_progress(totals, waiting))
        except Exception as e:
            raise _failure(client, file, e) from None


def tag_shared_files(client: Client, job: Job, out_dir: str, totals: Totals,
                     progress: ProgressBar) -> None:
    """Tags every input of the job on the cluster, each worker reading its ranges and
    writing its pieces, and waits for the outputs in input order."""
    header = moravil.format_header(job.format)
    files: list[_File] = []
    done = 0
    totals.tagging_started = time.monotonic()
    try:
        with scheduler_loss_told(client):
            for number, item in enumerate(job.inputs):
                raise_if_ended()
                # Known before its directory is made, so that the run removes it however it
                # ends.
                files.append(_File(item, ranges(item.size, job.chunk_size),
                                   pieces_directory(os.path.abspath(item.output), job.run)))
                _submit(client, job, number, files[-1], header)
            for file in files:
                _count(totals, file, _joined(client, file, files[done:], totals, progress))
                done += 1
                file.tags, file.join = [], None  # the cluster may forget them
                progress.update(totals)
            totals.tagging_ended = time.monotonic()
    finally:
        left = files[done:]
        cancel(client, [f for file in left for f in (*file.tags, file.join) if f is not None])
        # A worker still at its task finds its directory gone and writes nothing.
        for file in left:
            remove_pieces(file.pieces, tries=_REMOVAL_TRIES)
        remove_left_over(out_dir, {os.path.basename(f.input.output) for f in left})
