"""The one error of a run that ends it: a message for standard error and an exit status."""

from __future__ import annotations

from typing import Optional


class Failure(Exception):
    """Ends the run with "moravil-dask: MESSAGE" on standard error and the exit status."""

    def __init__(self, message: str, status: int = 1) -> None:
        super().__init__(message)
        self.message = message
        self.status = status


class SchedulerLost(Exception):
    """The client lost its scheduler in the middle of a run: the chunks in flight are gone."""


class Terminated(BaseException):
    """The run was ended by SIGTERM (like KeyboardInterrupt, no error a step may handle)."""


class _Signals:
    """The signal that ends the run, raised where the main thread stands when it comes, and
    again at the next wait: raised in a finalizer or a garbage collector's callback (Dask's
    run in the main thread), the exception is printed and dropped, and the run went on."""

    def __init__(self) -> None:
        self.received: Optional[type[BaseException]] = None

    def handler(self, ending: type[BaseException]):
        def on_signal(signum, frame) -> None:
            self.received = ending
            raise ending()
        return on_signal

    def raise_received(self) -> None:
        if self.received is not None:
            raise self.received()


ENDING_SIGNALS = _Signals()


def raise_if_ended() -> None:
    """Raises KeyboardInterrupt or Terminated when SIGINT or SIGTERM came before."""
    ENDING_SIGNALS.raise_received()
