"""moravil-dask: the command line, the cluster, and the run from start to summary."""

from __future__ import annotations

import argparse
import contextlib
import os
import re
import signal
import sys
import uuid
import warnings
from typing import TYPE_CHECKING, Iterator, Optional, Sequence

import moravil

from .failures import ENDING_SIGNALS, Failure, SchedulerLost, Terminated

if TYPE_CHECKING:
    # Dask is imported when a run needs it: a wrong option or a missing file is said at once.
    from distributed import Client

_SIZE_UNITS = {"": 1, "K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
_DEFAULT_CHUNK_SIZE = 2 << 20
_DEFAULT_WAIT_SECONDS = 60


def _size(text: str) -> int:
    match = re.fullmatch(r"([0-9]+)([KMG]?)", text)
    if not match or int(match.group(1)) == 0:
        raise argparse.ArgumentTypeError(f"not a size in bytes (K, M, G allowed): {text}")
    return int(match.group(1)) * _SIZE_UNITS[match.group(2)]


def _seconds(text: str) -> float:
    try:
        seconds = float(text)
    except ValueError:
        seconds = 0
    if not seconds > 0 or seconds == float("inf"):
        raise argparse.ArgumentTypeError(f"not a number of seconds: {text}")
    return seconds


def _count(text: str) -> int:
    if not text.isdigit() or int(text) == 0:
        raise argparse.ArgumentTypeError(f"not a number of workers: {text}")
    return int(text)


def _options() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(
        prog="moravil-dask",
        description="Tags many files with moravil on a Dask cluster. Each input file "
        "NAME.EXT is written to DIR/NAME.tag, .tsv or .conllu (the format's extension), byte "
        "for byte what `moravil --tag [OPTION...] NAME.EXT` prints; files complete in DIR "
        "from an earlier run are skipped.",
        epilog="Without --scheduler a cluster of local worker processes is started. With it, "
        "the workers need moravil installed (its Python module). The record files are read "
        "by this program only; so are the inputs and DIR, unless --shared says that every "
        "worker sees them at the same paths.")
    parser.add_argument("--scheduler", metavar="ADDRESS",
                        help="the Dask scheduler to use, such as tcp://HOST:8786")
    parser.add_argument("--workers", metavar="N", type=_count,
                        help="without --scheduler: the number of local worker processes "
                        "(default: the number of cores)")
    parser.add_argument("--wait", metavar="SECONDS", type=_seconds,
                        default=_DEFAULT_WAIT_SECONDS,
                        help="with --scheduler: how long the scheduler has to answer, and "
                        "then to have a worker (default: 60)")
    parser.add_argument("--lexicon", metavar="FILE", help="the lexicon (default: mywords.dat)")
    parser.add_argument("--user-tags", metavar="FILE", action="append", default=[],
                        help="a user tag file read after the lexicon (may be repeated)")
    parser.add_argument("--format", choices=moravil.FORMATS, default=moravil.FORMATS[0],
                        help=f"the output format (default: {moravil.FORMATS[0]})")
    writing = parser.add_mutually_exclusive_group()
    writing.add_argument("--unicode", dest="unicode", action="store_const", const=True,
                         default=None, help="every line is Unicode Tamil (UTF-8); by default "
                         "each line that holds Tamil letters in UTF-8 is")
    writing.add_argument("--translit", dest="unicode", action="store_const", const=False,
                         help="every line is in the transliteration")
    parser.add_argument("--extended", action="store_true", help="ask the extended layer")
    parser.add_argument("--guess", action="store_true",
                        help="guess unknown words (implies --extended)")
    parser.add_argument("--context", action="store_true",
                        help="choose each word's reading in context with the trained model "
                        "(implies --guess); a word chosen so is marked context")
    parser.add_argument("--model", metavar="FILE",
                        help="the context model to read (default: context.model)")
    parser.add_argument("--keep-names", action="store_true",
                        help="name each output exactly as its input, instead of replacing "
                        "the input's extension by the format's (.tag, .tsv, .conllu)")
    parser.add_argument("--force", action="store_true",
                        help="tag again the files that are complete in DIR")
    parser.add_argument("--shared", action="store_true",
                        help="the inputs and DIR are on storage every worker sees at the "
                        "paths this program sees: each worker reads its part of an input "
                        "and writes its part of the output itself, and this program sends "
                        "the workers names and byte ranges only")
    parser.add_argument("--chunk-size", metavar="BYTES", type=_size,
                        default=_DEFAULT_CHUNK_SIZE,
                        help="bytes of input a worker tags at a time, cut at a line end "
                        "(K, M, G: binary multiples; default 2M)")
    parser.add_argument("--verbose", action="store_true",
                        help="let Dask's own log lines through to standard error")
    parser.add_argument("--out", metavar="DIR", required=True,
                        help="the directory the outputs are written to (created if missing)")
    parser.add_argument("inputs", metavar="FILE-OR-GLOB", nargs="+",
                        help="an input file, or a pattern such as 'corpus/*.txt'")
    return parser


def _cores() -> int:
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


@contextlib.contextmanager
def _cluster(scheduler: Optional[str], workers: Optional[int], wait: float,
             verbose: bool) -> Iterator[Client]:
    """A client of the scheduler named, or of a local cluster started for the run."""
    import dask
    from distributed import Client, LocalCluster

    from .dask_logging import worker_log_level

    # The text crosses the network as it is: compressing it costs more time than it saves.
    # A connection is compressed only when both ends ask it, so this process's connections
    # (and a local cluster's, which takes this configuration) are not.
    dask.config.set({"distributed.comm.compression": None})
    if scheduler is None:
        # The local workers' own logs stay quiet: what fails in a run reaches this client and
        # is reported here, and at the cluster's close a worker whose last heartbeat finds
        # the scheduler gone would print a traceback after a run that succeeded. No
        # dashboard. Every server of the cluster listens on 127.0.0.1 only: the scheduler's
        # HTTP server on a free port (not on 8787: taken by another cluster, it was a
        # warning), and the workers' (left to themselves, on every address).
        with LocalCluster(n_workers=workers or _cores(), threads_per_worker=1, processes=True,
                          host="127.0.0.1", dashboard_address="127.0.0.1:0",
                          scheduler_kwargs={"dashboard": False},
                          worker_dashboard_address="127.0.0.1:0",
                          silence_logs=worker_log_level(verbose)) as cluster, \
                Client(cluster) as client:
            yield client
        return
    try:
        client = Client(scheduler, timeout=wait)
    except (OSError, ValueError, TypeError) as e:
        raise Failure(f"cannot reach the scheduler at {scheduler}: {e}") from None
    with client:
        try:
            client.wait_for_workers(1, timeout=wait)
        except Exception:
            raise Failure(f"no worker joined the scheduler at {scheduler} in "
                          f"{wait:g} s") from None
        yield client


def _run(options: argparse.Namespace) -> int:
    from .dask_logging import quiet_dask_logging
    from .inputs import inputs_of
    from .knowledge import KnowledgePlugin, read_knowledge
    from .outputs import prepare_directory, remove_left_over
    from .progress import ProgressBar, Totals, summary
    from .run import Job, connected, tag_files
    from .shared_run import check_shared, expected_tasks, tag_shared_files

    quiet_dask_logging(options.verbose)

    totals = Totals()
    prepare_directory(options.out)
    inputs = inputs_of(options.inputs, options.out,
                       None if options.keep_names else moravil.FORMAT_EXTENSIONS[options.format])
    if options.shared:
        check_shared(inputs)
    knowledge = read_knowledge(options.lexicon, options.user_tags, options.extended,
                               options.guess, options.context, options.model)
    todo = [i for i in inputs if options.force or not os.path.exists(i.output)]
    totals.skipped = len(inputs) - len(todo)
    remove_left_over(options.out, {os.path.basename(i.output) for i in todo})
    if todo:
        job = Job(todo, options.format, options.unicode, options.chunk_size,
                  f"moravil-dask-{uuid.uuid4().hex[:12]}")
        if options.shared:
            expected_chunks = expected_tasks(todo, options.chunk_size)
        else:
            expected_chunks = sum(max(1, -(-i.size // options.chunk_size)) for i in todo)
        progress = ProgressBar(sys.stderr, sys.stderr.isatty(),
                               sum(i.size for i in todo), expected_chunks)
        try:
            with _cluster(options.scheduler, options.workers, options.wait,
                          options.verbose) as client:
                try:
                    client.register_worker_plugin(KnowledgePlugin(knowledge, job.run))
                except Exception as e:
                    if not connected(client):
                        raise SchedulerLost() from None
                    raise Failure(f"the workers could not load the knowledge: {e}") from None
                try:
                    if options.shared:
                        tag_shared_files(client, job, options.out, totals, progress)
                    else:
                        tag_files(client, job, totals, progress)
                finally:
                    progress.finish()
                    if connected(client):
                        with contextlib.suppress(Exception):
                            client.unregister_worker_plugin(job.run)
        except SchedulerLost:
            where = f" at {options.scheduler}" if options.scheduler else ""
            raise Failure(f"lost the scheduler{where}; the files not complete were not "
                          "written") from None
    sys.stdout.write(summary(totals))
    return 1 if totals.failed else 0


def main(argv: Optional[Sequence[str]] = None) -> int:
    """Runs moravil-dask; returns the exit status (0 done, 1 a failure or a file not written,
    2 a wrong option, 130 or 143 ended by SIGINT or SIGTERM)."""
    options = _options().parse_args(argv)
    if options.workers is not None and options.scheduler is not None:
        _options().error("--workers starts local workers: it cannot go with --scheduler")
    if options.model is not None and not options.context:
        _options().error("--model needs --context")
    # Chunks are sent whole in their tasks, so that the scheduler can give a lost worker's
    # chunks to another worker; they are large by design.
    warnings.filterwarnings("ignore", message="Large object of size")
    if signal.getsignal(signal.SIGTERM) != signal.SIG_IGN:
        signal.signal(signal.SIGTERM, ENDING_SIGNALS.handler(Terminated))
    # A run started in the background by a shell ignores SIGINT, and keeps ignoring it.
    if signal.getsignal(signal.SIGINT) == signal.default_int_handler:
        signal.signal(signal.SIGINT, ENDING_SIGNALS.handler(KeyboardInterrupt))
    try:
        return _run(options)
    except Failure as e:
        print(f"moravil-dask: {e.message}", file=sys.stderr)
        return e.status
    except ImportError as e:
        print(f"moravil-dask: {e} (the moravil module and Dask's python3-distributed are "
              f"needed for {sys.executable})", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        print("moravil-dask: interrupted; the files not complete were not written",
              file=sys.stderr)
        return 130
    except Terminated:
        print("moravil-dask: terminated; the files not complete were not written",
              file=sys.stderr)
        return 143
