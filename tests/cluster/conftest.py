"""Fixtures of moravil-dask's tests: the built programs, made-up input files, the command
line's output for each of them, and a Dask cluster of a scheduler and two workers listening
on 127.0.0.1 only, whose processes are stopped when the tests that use it end, passed or
failed."""

from __future__ import annotations

import concurrent.futures
import contextlib
import functools
import os
import signal
import socket
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Iterator

import pytest

sys.path.insert(0, os.path.dirname(__file__))
from make_inputs import write_files  # noqa: E402

SOURCE = Path(os.environ["MORAVIL_SOURCE_DIR"])
PROGRAM = os.path.abspath(os.environ["MORAVIL_PROGRAM"])
DASK_PROGRAM = os.path.abspath(os.environ["MORAVIL_DASK_PROGRAM"])
LEXICON = str(SOURCE / "data" / "mywords.dat")
PYTHON = sys.executable


def run_dask(*args: str, timeout: float = 60, **popen) -> subprocess.CompletedProcess:
    """Runs moravil-dask with the shipped lexicon; its output as text."""
    return subprocess.run([DASK_PROGRAM, "--lexicon", LEXICON, *args], capture_output=True,
                          text=True, timeout=timeout, **popen)


@functools.lru_cache(maxsize=None)
def cli_output(path: Path, *options: str) -> bytes:
    """What `moravil --tag OPTION... FILE` prints for the one file (run once for each)."""
    return subprocess.run([PROGRAM, "--tag", "--lexicon", LEXICON, *options, str(path)],
                          capture_output=True, check=True).stdout


# The extension of an output in each format, in place of its input's.
EXTENSIONS = {"records": ".tag", "tsv": ".tsv", "conllu": ".conllu"}


def output_of(path: Path, out_dir: Path, *options: str, keep_names: bool = False) -> Path:
    """Where moravil-dask writes the output of path, run with the command line's options."""
    if keep_names:
        return out_dir / path.name
    format = options[options.index("--format") + 1] if "--format" in options else "records"
    return out_dir / (path.stem + EXTENSIONS[format])


def differing(inputs: list[Path], out_dir: Path, *options: str,
              keep_names: bool = False) -> list[str]:
    """The inputs whose output in out_dir is missing or not the command line's, byte for
    byte, and any other file left in out_dir."""
    with concurrent.futures.ThreadPoolExecutor(max(2, min(4, os.cpu_count() or 1))) as pool:
        list(pool.map(lambda path: cli_output(path, *options), inputs))  # run at once
    wrong = []
    outputs = [output_of(path, out_dir, *options, keep_names=keep_names) for path in inputs]
    for path, output in zip(inputs, outputs):
        if not output.exists() or output.read_bytes() != cli_output(path, *options):
            wrong.append(path.name)
    names = {p.name for p in outputs}
    wrong += [f"left: {p.name}" for p in out_dir.iterdir() if p.name not in names]
    return wrong


@pytest.fixture(scope="session")
def corpus(tmp_path_factory) -> list[Path]:
    """20 files of about 200,000 words in all, written in the transliteration (NAME.txt)
    and in Tamil script (NAME.ta)."""
    directory = tmp_path_factory.mktemp("inputs")
    return [Path(p) for p in write_files(str(directory), PROGRAM, LEXICON, 20, 200_000, True)]


def free_port() -> int:
    """A port of 127.0.0.1 that no server listens on."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _stop(process: subprocess.Popen) -> None:
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@dataclass
class Cluster:
    """A scheduler and its workers, each a process of its own with its log file."""

    address: str
    logs: Path
    scheduler: subprocess.Popen
    workers: list[subprocess.Popen] = field(default_factory=list)

    def log(self, number: int) -> str:
        return (self.logs / f"worker-{number}.log").read_text()


def _start(command: list[str], log: Path, env: dict) -> subprocess.Popen:
    with open(log, "wb") as stream:
        return subprocess.Popen(command, stdout=stream, stderr=subprocess.STDOUT, env=env,
                                stdin=subprocess.DEVNULL)


def _wait_for_workers(address: str, count: int, processes: list[subprocess.Popen]) -> None:
    from distributed import Client

    deadline = time.monotonic() + 30
    with Client(address, timeout=30) as client:
        while len(client.nthreads()) < count:
            if time.monotonic() > deadline or any(p.poll() is not None for p in processes):
                raise RuntimeError(f"the workers did not join {address}")
            time.sleep(0.1)


def _start_scheduler(logs: Path, env: dict) -> tuple[str, Path, subprocess.Popen]:
    """dask-scheduler on a free port of 127.0.0.1, answering; its address, logs and process.
    Should the tests be killed, it ends after a minute without work."""
    from distributed import Client

    address = f"tcp://127.0.0.1:{free_port()}"
    scheduler = _start([PYTHON, "/usr/bin/dask-scheduler", "--host", "127.0.0.1", "--port",
                        address.rsplit(":", 1)[1], "--no-dashboard", "--dashboard-address",
                        "127.0.0.1:0", "--idle-timeout", "60s"],
                       logs / "scheduler.log", env)
    try:
        Client(address, timeout=30).close()
    except BaseException:
        _stop(scheduler)
        raise
    return address, logs, scheduler


@pytest.fixture
def lone_scheduler(tmp_path) -> Iterator[str]:
    """The address of a scheduler that no worker joins."""
    address, _, scheduler = _start_scheduler(tmp_path, dict(os.environ))
    try:
        yield address
    finally:
        _stop(scheduler)


@contextlib.contextmanager
def started_cluster(logs: Path, workers: int) -> Iterator[Cluster]:
    """dask-scheduler and its dask-worker processes (one thread each, no nanny, so that a
    killed worker stays lost) on free ports of 127.0.0.1, stopped when the block ends;
    should the tests themselves be killed, the workers end when they lose the scheduler."""
    env = dict(os.environ)  # PYTHONPATH names the build's packages
    cluster = Cluster(*_start_scheduler(logs, env))
    try:
        for number in range(1, workers + 1):
            cluster.workers.append(_start(
                [PYTHON, "/usr/bin/dask-worker", cluster.address, "--host", "127.0.0.1",
                 "--dashboard-address", "127.0.0.1:0", "--nthreads", "1", "--no-nanny",
                 "--no-dashboard", "--death-timeout", "20s",
                 "--name", f"worker-{number}",
                 "--local-directory", str(logs / f"space-{number}")],
                logs / f"worker-{number}.log", env))
        _wait_for_workers(cluster.address, workers, [cluster.scheduler, *cluster.workers])
        yield cluster
    finally:
        for worker in cluster.workers:
            _stop(worker)
        _stop(cluster.scheduler)


@pytest.fixture(scope="module")
def cluster(tmp_path_factory) -> Iterator[Cluster]:
    """A scheduler and two workers, shared by the module's tests."""
    with started_cluster(tmp_path_factory.mktemp("cluster"), 2) as cluster:
        yield cluster
