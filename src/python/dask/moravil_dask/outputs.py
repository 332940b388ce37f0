"""Output files written under a temporary name and renamed once complete.

A file under its final name is always whole: a run that is killed or fails leaves at most a
temporary file (.NAME.XXXXXXXX.partial, removed on any error the run survives to see, and by
the next run that writes NAME), so the next run can take every file under its final name as
done.
"""

from __future__ import annotations

import contextlib
import os
import signal
import tempfile
from typing import Iterator

from .failures import Failure

PARTIAL_SUFFIX = ".partial"
_RANDOM_PART = 8  # the characters mkstemp puts between the prefix and the suffix


def file_mode() -> int:
    """The mode a new file gets from the umask (mkstemp makes its files private). Reading the
    umask sets it for a moment: call this before any other thread starts."""
    mask = os.umask(0o022)
    os.umask(mask)
    return 0o666 & ~mask


def prepare_directory(out_dir: str) -> None:
    """Creates out_dir when missing and checks that a file can be written there."""
    try:
        os.makedirs(out_dir, exist_ok=True)
        handle, probe = tempfile.mkstemp(dir=out_dir, prefix=".moravil-dask.",
                                         suffix=PARTIAL_SUFFIX)
        os.close(handle)
        os.unlink(probe)
    except OSError as e:
        raise Failure(f"cannot write to {out_dir}: {e.strerror}") from None


# The signals that end a run while it cleans up after itself.
_ENDING_SIGNALS = {signal.SIGINT, signal.SIGTERM}


@contextlib.contextmanager
def ending_signals_held() -> Iterator[None]:
    """Holds SIGINT and SIGTERM back until the block is done, so that a file it creates is
    known to whoever removes it when the run is ended (the signal then arrives after it)."""
    held = signal.pthread_sigmask(signal.SIG_BLOCK, _ENDING_SIGNALS)
    try:
        yield
    finally:
        signal.pthread_sigmask(signal.SIG_SETMASK, held)


class OutputFile:
    """One output file being written: a temporary file beside its final place. Create it
    inside ending_signals_held, so that no signal comes between the file and its owner."""

    def __init__(self, final: str, mode: int) -> None:
        self.final = final
        directory, name = os.path.split(final)
        try:
            handle, self.temporary = tempfile.mkstemp(dir=directory or ".", prefix=f".{name}.",
                                                      suffix=PARTIAL_SUFFIX)
        except OSError as e:
            raise Failure(f"cannot write to {directory}: {e.strerror}") from None
        self._stream = os.fdopen(handle, "wb")
        try:
            os.fchmod(handle, mode)
        except OSError:
            pass  # a file system without modes: the file keeps the one it has

    def write(self, data: bytes) -> None:
        try:
            self._stream.write(data)
        except OSError as e:
            raise Failure(f"cannot write {self.temporary}: {e.strerror}") from None

    def commit(self) -> None:
        """Puts the complete file on the disk under its final name."""
        try:
            self._stream.flush()
            os.fsync(self._stream.fileno())
            self._stream.close()
            os.replace(self.temporary, self.final)
        except OSError as e:
            self.abandon()
            raise Failure(f"cannot write {self.final}: {e.strerror}") from None

    def abandon(self) -> None:
        """Removes the temporary file; the final name keeps whatever it held."""
        try:
            self._stream.close()
        except OSError:
            pass
        try:
            os.unlink(self.temporary)
        except FileNotFoundError:
            pass


def remove_left_over(directory: str, names: set[str]) -> None:
    """Removes the temporary files that a killed run left in directory for the names."""
    for entry in os.listdir(directory):
        # .NAME.XXXXXXXX.partial
        stem = entry[1:-len(PARTIAL_SUFFIX)]
        name, dot = stem[:-_RANDOM_PART - 1], stem[-_RANDOM_PART - 1:-_RANDOM_PART]
        if entry.startswith(".") and entry.endswith(PARTIAL_SUFFIX) and dot == "." and \
                name in names:
            try:
                os.unlink(os.path.join(directory, entry))
            except OSError:
                pass  # gone already
