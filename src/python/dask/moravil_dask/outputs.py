"""Output files written under a temporary name and renamed once complete.

A file under its final name is always whole: a run that is killed or fails leaves at most a
temporary file (.NAME.XXXXXXXX.partial, removed on any error the run survives to see, and by
the next run that writes NAME), so the next run can take every file under its final name as
done.
"""

from __future__ import annotations

import errno
import os
import secrets
import shutil
from typing import BinaryIO, Optional

from .failures import Failure

PARTIAL_SUFFIX = ".partial"
_RANDOM_PART = 8  # the random characters between .NAME. and the suffix


_COPY_BLOCK = 1 << 20


def _copied_by_the_kernel(source: int, target: int) -> bool:
    """Copies the file source to the end of target with copy_file_range; False when the
    kernel or the file system cannot (before anything was copied)."""
    size = os.fstat(source).st_size
    copied = 0
    os.lseek(target, 0, os.SEEK_END)
    while copied < size:
        try:
            count = os.copy_file_range(source, target, size - copied)
        except OSError as e:
            if copied == 0 and e.errno in (errno.EXDEV, errno.ENOSYS, errno.EINVAL,
                                           errno.EOPNOTSUPP):
                return False
            raise
        if count == 0:
            break  # the file was shorter than its size said
        copied += count
    return True


def prepare_directory(out_dir: str) -> None:
    """Creates out_dir when missing and checks that a file can be written there."""
    try:
        os.makedirs(out_dir, exist_ok=True)
    except OSError as e:
        raise Failure(f"cannot write to {out_dir}: {e.strerror}") from None
    probe = OutputFile(os.path.join(out_dir, "moravil-dask"))
    try:
        probe.create()
        probe.abandon()
    finally:
        # Again, for a run ended before the first removal was done (or during it).
        probe.abandon()


class OutputFile:
    """One output file being written: a temporary file beside its final place.

    SIGINT and SIGTERM end a run by raising in the main thread between any two of its steps
    (holding them back there does not help: the process has other threads, and the signal
    reaches one of them). So the temporary name is chosen and kept before the file is made:
    whenever the run is ended, abandon() knows the one name to remove.
    """

    def __init__(self, final: str) -> None:
        self.final = final
        self._stream: Optional[BinaryIO] = None
        self.temporary = self._new_name()

    def _new_name(self) -> str:
        directory, name = os.path.split(self.final)
        return os.path.join(directory or ".",
                            f".{name}.{secrets.token_hex(_RANDOM_PART // 2)}{PARTIAL_SUFFIX}")

    def create(self) -> None:
        """Makes the temporary file, with the mode the umask gives a new file (a name already
        taken gets another)."""
        while True:
            try:
                handle = os.open(self.temporary,
                                 os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_CLOEXEC, 0o666)
                break
            except FileExistsError:
                self.temporary = self._new_name()
            except OSError as e:
                directory = os.path.dirname(self.final) or "."
                raise Failure(f"cannot write to {directory}: {e.strerror}") from None
        self._stream = os.fdopen(handle, "wb")

    def write(self, data: bytes) -> None:
        assert self._stream is not None
        try:
            self._stream.write(data)
        except OSError as e:
            raise Failure(f"cannot write {self.temporary}: {e.strerror}") from None

    def append_file(self, path: str) -> None:
        """Writes the whole file path at the end. The kernel copies it (on a network file
        system that can, the server copies it without its bytes crossing the network),
        through this process where it cannot."""
        assert self._stream is not None
        try:
            self._stream.flush()
            with open(path, "rb") as source:
                if not _copied_by_the_kernel(source.fileno(), self._stream.fileno()):
                    source.seek(0)
                    self._stream.seek(0, os.SEEK_END)
                    shutil.copyfileobj(source, self._stream, _COPY_BLOCK)
        except OSError as e:
            raise Failure(f"cannot write {self.temporary}: {e.strerror}") from None

    def commit(self) -> None:
        """Puts the complete file on the disk under its final name."""
        assert self._stream is not None
        try:
            self._stream.flush()
            os.fsync(self._stream.fileno())
            self._stream.close()
            os.replace(self.temporary, self.final)
        except OSError as e:
            self.abandon()
            raise Failure(f"cannot write {self.final}: {e.strerror}") from None

    def abandon(self) -> None:
        """Removes the temporary file, made or not (or removed already); the final name keeps
        whatever it held."""
        if self._stream is not None:
            try:
                self._stream.close()
            except OSError:
                pass
        try:
            os.unlink(self.temporary)
        except FileNotFoundError:
            pass


PIECES_SUFFIX = ".partial.d"


def remove_left_over(directory: str, names: set[str]) -> None:
    """Removes the temporary files that a killed run left in directory for the names: the
    outputs being written and, with --shared, the directories of their pieces."""
    for entry in os.listdir(directory):
        path = os.path.join(directory, entry)
        if entry.startswith(".") and entry.endswith(PIECES_SUFFIX) and \
                entry[1:-len(PIECES_SUFFIX)] in names:
            shutil.rmtree(path, ignore_errors=True)
            continue
        # .NAME.XXXXXXXX.partial
        stem = entry[1:-len(PARTIAL_SUFFIX)]
        name, dot = stem[:-_RANDOM_PART - 1], stem[-_RANDOM_PART - 1:-_RANDOM_PART]
        if entry.startswith(".") and entry.endswith(PARTIAL_SUFFIX) and dot == "." and \
                name in names:
            try:
                os.unlink(path)
            except OSError:
                pass  # gone already
