"""The one error of a run that ends it: a message for standard error and an exit status."""

from __future__ import annotations


class Failure(Exception):
    """Ends the run with "moravil-dask: MESSAGE" on standard error and the exit status."""

    def __init__(self, message: str, status: int = 1) -> None:
        super().__init__(message)
        self.message = message
        self.status = status


class SchedulerLost(Exception):
    """The client lost its scheduler in the middle of a run: the chunks in flight are gone."""
