"""The progress bar on a terminal and the summary at the end of a run."""

from __future__ import annotations

import time
from dataclasses import dataclass, field
from typing import Optional, TextIO

_BAR_WIDTH = 24
_REFRESH_SECONDS = 0.2


@dataclass
class Totals:
    """What a run has done so far."""

    files: int = 0  # written whole
    skipped: int = 0  # complete already
    failed: int = 0  # not written: lines not valid UTF-8
    chunks: int = 0  # tagged
    words: int = 0  # tokens tagged, punctuation too
    punctuation: int = 0  # tokens that are punctuation marks
    problems: int = 0  # problem words, no punctuation mark among them
    bytes_tagged: int = 0  # input bytes of the chunks tagged
    started: float = field(default_factory=time.monotonic)
    tagging_started: Optional[float] = None  # when the cluster was ready and the first
    tagging_ended: Optional[float] = None    # chunk sent; when the last output was written

    def seconds(self) -> float:
        return time.monotonic() - self.started

    def tagging_seconds(self) -> float:
        if self.tagging_started is None:
            return 0.0
        return (self.tagging_ended or time.monotonic()) - self.tagging_started


def _rate(words: int, seconds: float) -> str:
    return f"{words / seconds:,.0f} words/s" if seconds > 0 else "- words/s"


class ProgressBar:
    """One line on a terminal, redrawn a few times a second: the share of the input tagged,
    chunks done of the chunks expected, words per second. Draws nothing when shown is False."""

    def __init__(self, stream: TextIO, shown: bool, total_bytes: int, total_chunks: int) -> None:
        self._stream = stream
        self._shown = shown
        self._total_bytes = max(total_bytes, 1)
        self._total_chunks = total_chunks
        self._drawn_at = 0.0

    def update(self, totals: Totals, force: bool = False) -> None:
        if not self._shown:
            return
        now = time.monotonic()
        if not force and now - self._drawn_at < _REFRESH_SECONDS:
            return
        self._drawn_at = now
        share = min(totals.bytes_tagged / self._total_bytes, 1.0)
        filled = round(share * _BAR_WIDTH)
        chunks = max(self._total_chunks, totals.chunks)
        self._stream.write(f"\r[{'#' * filled}{'.' * (_BAR_WIDTH - filled)}] {share:4.0%}  "
                           f"{totals.chunks}/{chunks} chunks  "
                           f"{_rate(totals.words, totals.tagging_seconds())}\x1b[K")
        self._stream.flush()

    def finish(self) -> None:
        if self._shown:
            self._stream.write("\r\x1b[K")
            self._stream.flush()


def summary(totals: Totals) -> str:
    """The lines printed at the end of a run."""
    seconds = totals.seconds()
    files = f"{totals.files} written"
    if totals.skipped:
        files += f", {totals.skipped} complete already (skipped; --force tags them again)"
    if totals.failed:
        files += f", {totals.failed} not written (lines not valid UTF-8)"
    # Punctuation marks are counted apart, as the command line counts them: among the words,
    # never as problem words, and the problem words' share is of the other words.
    others = totals.words - totals.punctuation
    share = f" ({totals.problems / others:.1%})" if others else ""
    return (f"files:         {files}\n"
            f"words:         {totals.words:,} ({totals.punctuation:,} punctuation marks)\n"
            f"problem words: {totals.problems:,}{share}\n"
            f"time:          {seconds:.2f} s{_tagging(totals)}\n")


def _tagging(totals: Totals) -> str:
    """The time the tagging took, beside the run's: without starting or reaching the cluster
    and loading the knowledge."""
    if totals.tagging_started is None:
        return ""
    seconds = totals.tagging_seconds()
    return f" (tagging {seconds:.2f} s: {_rate(totals.words, seconds)})"
