"""What of Dask's own logging reaches standard error: nothing, unless --verbose asks for it.

Dask sets the levels of its loggers (and gives them a handler on standard error) when
distributed is imported, so a level set before the import is lost: this is called after it.
A run reports what fails in one line of its own; Dask's lines would only bury it.
"""

from __future__ import annotations

import logging

# The loggers Dask configures in the client's process, and those of the libraries it runs on.
_DASK_LOGGERS = ("distributed", "tornado", "bokeh", "asyncio")
_SILENT = logging.CRITICAL + 1


def _family(name: str) -> bool:
    return any(name == top or name.startswith(top + ".") for top in _DASK_LOGGERS)


def quiet_dask_logging(verbose: bool) -> None:
    """Silences Dask's loggers in this process (distributed must be imported already);
    with verbose, leaves them as Dask's configuration sets them."""
    import distributed  # noqa: F401  (its import configures the loggers)

    if verbose:
        return
    for name in _DASK_LOGGERS:
        logging.getLogger(name).setLevel(_SILENT)
    # A logger given a level of its own (distributed.client, tornado.application, ...) does
    # not take its parent's.
    for name, logger in list(logging.root.manager.loggerDict.items()):
        if isinstance(logger, logging.Logger) and _family(name) and \
                logger.level != logging.NOTSET:
            logger.setLevel(_SILENT)


def worker_log_level(verbose: bool):
    """The silence_logs of a local cluster: its workers' logs quiet unless verbose."""
    return False if verbose else logging.CRITICAL
