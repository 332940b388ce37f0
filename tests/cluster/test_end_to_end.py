"""moravil-dask on a cluster of a scheduler and two workers: 20 files of about 200,000 words,
every output byte for byte the command line's for its file, also when a worker is killed in
the middle of a run; the text sent by the client, or read and written by the workers on
shared storage (--shared)."""

from __future__ import annotations

import re
import signal
import subprocess
import time
from pathlib import Path

import moravil
import pytest
from conftest import DASK_PROGRAM, LEXICON, cli_output, differing, run_dask, started_cluster

# Hand-made analyses of two of the made-up words the inputs hold.
USER_TAGS = str(Path(__file__).with_name("user_tags.dat"))

# (format, the other options): the inputs in Tamil script under --unicode. Each option
# changes the output of the inputs.
RUNS = [
    ("records", []),
    ("tsv", ["--extended", "--user-tags", USER_TAGS]),
    ("conllu", ["--unicode", "--guess"]),
]


# Who reads the inputs and writes the outputs: the client, or the workers themselves.
MODES = [[], ["--shared"]]
MODE_IDS = ["client", "shared"]


def _inputs(corpus, options):
    return [p.with_suffix(".ta") for p in corpus] if "--unicode" in options else corpus


def _loads(log: str) -> int:
    return len(re.findall(r"moravil-dask: knowledge \S+ loaded", log))


def _counts(inputs, tsv_options) -> tuple[int, int, int]:
    """Words, punctuation marks and problem words of the inputs, from the command line's tsv
    rows: punctuation is counted apart, neither a word nor a problem word."""
    words = punctuation = problems = 0
    for path in inputs:
        for row in cli_output(path, *tsv_options).split(b"\n")[1:-1]:
            fields = row.split(b"\t")
            if moravil.is_punctuation_mark(fields[2]):
                punctuation += 1
            else:
                words += 1
                problems += fields[4] == b"nul"
    return words, punctuation, problems


@pytest.mark.parametrize("mode", MODES, ids=MODE_IDS)
@pytest.mark.parametrize("format,options", RUNS, ids=[r[0] for r in RUNS])
def test_every_output_is_what_the_command_line_prints(cluster, corpus, tmp_path, format,
                                                      options, mode):
    inputs = _inputs(corpus, options)
    options = ["--format", format, *options]
    loads_before = [_loads(cluster.log(n)) for n in (1, 2)]
    result = run_dask("--scheduler", cluster.address, *mode, *options, "--chunk-size", "32K",
                      "--out", str(tmp_path), *map(str, inputs))
    assert result.returncode == 0, result.stderr
    assert differing(inputs, tmp_path, *options) == []
    assert "files:         20 written\n" in result.stdout
    if format == "tsv":  # the summary counts the rows of the tsv output
        words, punctuation, problems = _counts(inputs, options)
        assert punctuation > 0
        assert f"words:         {words + punctuation:,} ({punctuation:,} punctuation marks)\n" \
            f"problem words: {problems:,} ({problems / words:.1%})\n" in result.stdout
    # About 70 chunks went to the two workers: each loaded the knowledge once for the run.
    assert [_loads(cluster.log(n)) - loads_before[n - 1] for n in (1, 2)] == [1, 1]


def _worker_holding_a_chunk(client, name: str, deadline: float) -> None:
    """Returns once the worker of that name is tagging a chunk."""
    while time.monotonic() < deadline:
        names = {a: w["name"] for a, w in client.scheduler_info()["workers"].items()}
        for address, keys in client.processing().items():
            if names.get(address) == name and any(k.startswith("moravil-dask-") for k in keys):
                return
        time.sleep(0.005)
    raise AssertionError(f"{name} was given no chunk")


@pytest.mark.parametrize("mode", MODES, ids=MODE_IDS)
def test_a_worker_killed_in_the_middle_loses_and_duplicates_nothing(corpus, tmp_path, mode):
    # The options and inputs of the last run of the table: the command line's outputs are
    # known already.
    format, options = RUNS[-1]
    inputs, options = _inputs(corpus, options), ["--format", format, *options]
    out = tmp_path / "out"
    (tmp_path / "cluster").mkdir()
    with started_cluster(tmp_path / "cluster", 2) as cluster:
        stdout, stderr, returncode, written_at_kill = _killing_a_worker(
            cluster, [*mode, *options], inputs, out)
    assert written_at_kill < len(corpus)
    assert returncode == 0, stderr
    assert "files:         20 written" in stdout
    assert differing(inputs, out, *options) == []


def _killing_a_worker(cluster, options, inputs, out):
    """A run during which worker-1 is killed while it tags: what it printed, its exit status
    and the outputs written when the worker was killed."""
    from distributed import Client

    run = subprocess.Popen([DASK_PROGRAM, "--lexicon", LEXICON, "--scheduler", cluster.address,
                            *options, "--chunk-size", "16K", "--out", str(out),
                            *map(str, inputs)], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           text=True)
    try:
        with Client(cluster.address, timeout=20) as client:
            _worker_holding_a_chunk(client, "worker-1", time.monotonic() + 30)
            cluster.workers[0].send_signal(signal.SIGKILL)
            assert run.poll() is None, "the run ended before the worker was killed"
            written_at_kill = sum(1 for p in out.iterdir() if not p.name.startswith("."))
        stdout, stderr = run.communicate(timeout=60)
    finally:
        if run.poll() is None:
            run.kill()
            run.wait()
    assert cluster.workers[0].wait(10) == -signal.SIGKILL
    return stdout, stderr, run.returncode, written_at_kill
