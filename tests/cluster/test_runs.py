"""moravil-dask's files from run to run (skipping complete files, --force, no partial file
under a final name when a run is ended) and its messages for what it cannot do."""

from __future__ import annotations

import os
import signal
import subprocess
import time
from pathlib import Path

import pytest
from conftest import (DASK_PROGRAM, LEXICON, PROGRAM, cli_output, differing, free_port,
                      output_of, run_dask, started_cluster)


def _written(out: Path) -> list[str]:
    return sorted(p.name for p in out.iterdir() if not p.name.startswith("."))


def _tagged(inputs: list[Path], out: Path) -> list[Path]:
    """The inputs whose records output is under its final name in out."""
    return [p for p in inputs if output_of(p, out).exists()]


def _partial(out: Path) -> list[str]:
    """The temporary files of outputs and the directories of their pieces (--shared)."""
    return sorted(p.name for p in out.iterdir() if p.name.endswith((".partial", ".partial.d")))


def test_a_run_again_skips_the_complete_files_and_force_tags_them_again(cluster, corpus,
                                                                        tmp_path):
    inputs = corpus[:3]
    args = ["--scheduler", cluster.address, "--out", str(tmp_path), *map(str, inputs)]
    first = run_dask(*args)
    # Nothing of Dask's own logging on a run that goes well.
    assert (first.returncode, first.stderr) == (0, "")
    # A file under its final name (the input's, with the format's extension) is taken as
    # complete, whatever it holds.
    output_of(inputs[0], tmp_path).write_bytes(b"kept\n")
    output_of(inputs[1], tmp_path).unlink()
    again = run_dask(*args)
    assert again.returncode == 0, again.stderr
    assert "1 written, 2 complete already (skipped; --force tags them again)" in again.stdout
    assert output_of(inputs[0], tmp_path).read_bytes() == b"kept\n"
    assert differing(inputs, tmp_path) == [inputs[0].name]
    # Nothing left to do: no cluster is asked.
    done = run_dask("--scheduler", "tcp://127.0.0.1:1", "--out", str(tmp_path),
                    *map(str, inputs))
    assert done.returncode == 0, done.stderr
    assert "0 written, 3 complete already" in done.stdout
    # What a killed run left of the files to tag is removed, the rest is kept.
    stale = [tmp_path / f".{output_of(inputs[1], tmp_path).name}.partial.d" / "run" / "000000",
             tmp_path / f".{output_of(inputs[1], tmp_path).name}.0123abcd.partial"]
    kept = tmp_path / f".{output_of(inputs[0], tmp_path).name}.partial.d"
    for path in [*stale, kept]:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(b"stale\n")
    output_of(inputs[1], tmp_path).unlink()
    cleaned = run_dask("--shared", *args)
    assert cleaned.returncode == 0, cleaned.stderr
    assert not any(p.exists() for p in stale) and not stale[0].parent.parent.exists()
    assert kept.read_bytes() == b"stale\n"
    kept.unlink()
    assert differing(inputs, tmp_path) == [inputs[0].name]
    forced = run_dask("--force", *args)
    assert forced.returncode == 0, forced.stderr
    assert "files:         3 written\n" in forced.stdout
    assert differing(inputs, tmp_path) == []


def _started(address: str, out: Path, inputs: list[Path], *options: str) -> subprocess.Popen:
    """A run of small chunks (over a thousand for the corpus, a few seconds) in the
    background, returned once its first file is written."""
    run = subprocess.Popen(
        [DASK_PROGRAM, "--lexicon", LEXICON, "--scheduler", address, *options,
         "--chunk-size", "2K", "--out", str(out), *map(str, inputs)],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
        # A run started in the background by a shell ignores SIGINT, as Python then does.
        preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
    deadline = time.monotonic() + 30
    while run.poll() is None and time.monotonic() < deadline and \
            not (out.exists() and _written(out)):
        time.sleep(0.005)
    return run


def _settled(address: str) -> None:
    """Waits until the cluster has no task left: a task already running on a worker when its
    run ends cannot be stopped, and with --shared it writes what it was writing (a join under
    way completes its file, then removes its pieces)."""
    from distributed import Client

    deadline = time.monotonic() + 60
    with Client(address, timeout=30) as client:
        while client.run_on_scheduler(lambda dask_scheduler: len(dask_scheduler.tasks)) or \
                any(client.run(lambda dask_worker: dask_worker.state.executing_count).values()):
            assert time.monotonic() < deadline, "the cluster's tasks did not end"
            time.sleep(0.05)


# How a run ends when it is sent a signal: its exit status, and whether it can remove its
# temporary file (a killed run cannot).
ENDINGS = [(signal.SIGTERM, 143, True), (signal.SIGINT, 130, True),
           (signal.SIGKILL, -signal.SIGKILL, False)]


@pytest.mark.parametrize("mode", [[], ["--shared"]], ids=["client", "shared"])
@pytest.mark.parametrize("sent,status,cleans_up", ENDINGS)
def test_a_run_ended_by_a_signal_leaves_no_partial_file_under_a_final_name(
        cluster, corpus, tmp_path, sent, status, cleans_up, mode):
    run = _started(cluster.address, tmp_path, corpus, *mode)
    try:
        run.send_signal(sent)
        _, stderr = run.communicate(timeout=30)
    finally:
        if run.poll() is None:
            run.kill()
            run.wait()
    assert run.returncode == status, stderr
    _settled(cluster.address)
    written = _written(tmp_path)
    assert 0 < len(written) < len(corpus)
    assert len(_tagged(corpus, tmp_path)) == len(written)
    assert sorted(differing(_tagged(corpus, tmp_path), tmp_path)) == \
        [f"left: {p}" for p in _partial(tmp_path)]
    if cleans_up:
        assert _partial(tmp_path) == []
        assert "the files not complete were not written" in stderr
    # The next run writes the rest and removes what a killed run left.
    rest = run_dask("--scheduler", cluster.address, *mode, "--out", str(tmp_path),
                    *map(str, corpus))
    assert rest.returncode == 0, rest.stderr
    assert f"{len(corpus) - len(written)} written, {len(written)} complete already" in \
        rest.stdout
    assert differing(corpus, tmp_path) == []


@pytest.mark.parametrize("verbose", [False, True])
def test_a_run_that_loses_its_scheduler_says_so_in_one_line_within_its_wait(
        corpus, tmp_path, verbose):
    logs = tmp_path / "cluster"
    logs.mkdir()
    out = tmp_path / "out"
    with started_cluster(logs, 1) as cluster:
        run = _started(cluster.address, out, corpus, "--wait", "5",
                       *(["--verbose"] if verbose else []))
        try:
            cluster.scheduler.kill()
            lost_at = time.monotonic()
            _, stderr = run.communicate(timeout=30)
            ended_after = time.monotonic() - lost_at
        finally:
            if run.poll() is None:
                run.kill()
                run.wait()
    lost = f"moravil-dask: lost the scheduler at {cluster.address}; the files not " \
        "complete were not written\n"
    assert run.returncode == 1, stderr
    if verbose:
        assert stderr.endswith(lost) and "distributed." in stderr
    else:
        assert stderr == lost
    assert ended_after < 5 + 10, "--wait was not kept"
    written = _written(out)
    assert 0 < len(written) < len(corpus)
    assert _partial(out) == []
    assert differing(_tagged(corpus, out), out) == []


def test_runs_sharing_a_cluster_keep_their_own_knowledge(cluster, corpus, tmp_path):
    # The short run ends (and removes its knowledge from the workers) while the long one,
    # with the same knowledge, is still tagging.
    long = _started(cluster.address, tmp_path / "long", corpus)
    try:
        short = run_dask("--scheduler", cluster.address, "--out", str(tmp_path / "short"),
                         str(corpus[0]))
        running_after_short = long.poll() is None
        _, stderr = long.communicate(timeout=60)
    finally:
        if long.poll() is None:
            long.kill()
            long.wait()
    assert short.returncode == 0, short.stderr
    assert running_after_short
    assert long.returncode == 0, stderr
    assert differing(corpus, tmp_path / "long") == []
    assert differing(corpus[:1], tmp_path / "short") == []


def test_without_a_scheduler_a_local_cluster_is_started(corpus, tmp_path):
    inputs = corpus[:4]
    result = run_dask("--workers", "2", "--format", "tsv", "--keep-names", "--chunk-size",
                      "16K", "--out", str(tmp_path), *map(str, inputs))
    assert result.returncode == 0, result.stderr
    assert result.stderr == ""  # the local workers' logs stay quiet, at the close too
    assert differing(inputs, tmp_path, "--format", "tsv", keep_names=True) == []


@pytest.mark.parametrize("mode", [[], ["--shared"]], ids=["client", "shared"])
def test_lines_not_in_utf8_are_reported_as_the_command_line_does(cluster, tmp_path, mode):
    good = tmp_path / "good.ta"
    bad = tmp_path / "bad.ta"
    good.write_bytes("அவன் வந்தான்\n".encode())
    bad.write_bytes("அவன்\n".encode() + b"\xe0\xae\xff\n" * 2 + "மரம்\n".encode())
    out = tmp_path / "out"
    result = run_dask("--scheduler", cluster.address, *mode, "--unicode", "--chunk-size", "8",
                      "--out", str(out), str(good), str(bad))
    cli = subprocess.run([PROGRAM, "--tag", "--unicode", "--lexicon", LEXICON, str(bad)],
                         capture_output=True, text=True)
    assert cli.returncode == result.returncode == 1
    reports = [line.replace("moravil:", "moravil-dask:", 1) for line in cli.stderr.splitlines()]
    assert len(reports) == 2
    assert result.stderr.splitlines() == reports + [
        f"moravil-dask: {bad}: not written: 2 lines are not valid UTF-8"]
    # The file without fault is written; the other is not, so that a run again reports it.
    assert _written(out) == ["good.tag"] and _partial(out) == []
    assert (out / "good.tag").read_bytes() == cli_output(good, "--unicode")
    assert "1 written, 1 not written (lines not valid UTF-8)" in result.stdout


def _cli_report(*args: str) -> str:
    """The command line's report for the same fault, as moravil-dask words it."""
    result = subprocess.run([PROGRAM, "--tag", *args], capture_output=True, text=True,
                            stdin=subprocess.DEVNULL)
    assert result.returncode == 1
    return result.stderr.replace("moravil:", "moravil-dask:", 1)


def test_what_cannot_be_done_is_said_before_any_cluster_is_asked(tmp_path):
    text = tmp_path / "a.txt"
    text.write_text("avan vandtaan\n")
    other = tmp_path / "other"
    other.mkdir()
    for name in ("a.txt", "a.ta", "a.tsv"):
        (other / name).write_text("maram\n")
    bad_records = tmp_path / "bad.dat"
    bad_records.write_text('words("maram","noun","",[])\nwords("x",\n')
    damaged_model = tmp_path / "damaged.model"
    damaged_model.write_text("moravil context model 1\nchecksum 0\n")
    out = str(tmp_path / "out")
    unreached = f"tcp://127.0.0.1:{free_port()}"
    # (arguments, the message on standard error) with exit status 1; no run reaches the
    # scheduler named, which has no server.
    cases = [
        ([str(tmp_path / "none.txt")],
         f"moravil-dask: cannot open {tmp_path / 'none.txt'}: No such file or directory\n"),
        ([str(tmp_path / "*.none")], f"moravil-dask: no file matches {tmp_path / '*.none'}\n"),
        ([str(other)], f"moravil-dask: cannot open {other}: Is a directory\n"),
        ([str(text), str(other / "a.txt")],
         f"moravil-dask: {text} and {other / 'a.txt'} would both be written to "
         f"{os.path.join(out, 'a.tag')}: tag them in separate runs (another --out)\n"),
        (["--format", "conllu", str(text), str(other / "a.ta")],
         f"moravil-dask: {text} and {other / 'a.ta'} would both be written to "
         f"{os.path.join(out, 'a.conllu')}: tag them in separate runs (another --out)\n"),
        (["--keep-names", "--wait", "1", str(other / "a.ta"), str(other / "a.tsv")], None),
        ([str(text), str(text)], f"moravil-dask: {text} is given twice\n"),
        (["--shared", "/dev/null"], "moravil-dask: /dev/null is not a regular file: with "
         "--shared the workers read it themselves (tag it without --shared)\n"),
        (["--user-tags", str(bad_records), str(text)],
         _cli_report("--lexicon", LEXICON, "--user-tags", str(bad_records))),
        (["--user-tags", str(tmp_path / "none.dat"), str(text)],
         _cli_report("--lexicon", LEXICON, "--user-tags", str(tmp_path / "none.dat"))),
        (["--context", "--model", str(damaged_model), str(text)],
         _cli_report("--lexicon", LEXICON, "--context", "--model", str(damaged_model))),
        (["--context", "--model", str(tmp_path / "none.model"), str(text)],
         _cli_report("--lexicon", LEXICON, "--context", "--model", str(tmp_path / "none.model"))),
    ]
    for args, message in cases:
        result = run_dask("--scheduler", unreached, "--out", out, *args)
        if message is None:  # nothing wrong: the run goes on to the scheduler
            assert "cannot reach the scheduler" in result.stderr, args
            continue
        assert (result.returncode, result.stderr) == (1, message), args
    # The output directory: the input's own (with names kept, or an input named as its
    # output), a file, and below a file.
    tagged = tmp_path / "b.tag"
    tagged.write_text("maram\n")
    for out_dir, input, options, message in [
            (tmp_path, text, ["--keep-names"],
             f"the output of {text} would be the file itself: choose another --out"),
            (tmp_path, tagged, [],
             f"the output of {tagged} would be the file itself: choose another --out"),
            (text, text, [], f"cannot write to {text}: File exists"),
            (text / "sub", text, [], f"cannot write to {text / 'sub'}: Not a directory")]:
        result = run_dask("--scheduler", unreached, *options, "--out", str(out_dir),
                          str(input))
        assert (result.returncode, result.stderr) == (1, f"moravil-dask: {message}\n")
    # The lexicon found nowhere: every place looked in is named, as on the command line (the
    # module of the build tree looks in the source tree's data directory last).
    result = subprocess.run([DASK_PROGRAM, "--scheduler", unreached, "--out", out,
                             "--lexicon", "none.dat", str(text)],
                            capture_output=True, text=True, cwd=tmp_path,
                            env=dict(os.environ, MORAVIL_DATA=str(other)))
    assert result.returncode == 1
    assert result.stderr.startswith("moravil-dask: none.dat: error 7002 (not in the current "
                                    f"directory, in {other} nor in "), result.stderr


def test_a_scheduler_that_does_not_answer_or_has_no_worker_ends_the_run(lone_scheduler,
                                                                        tmp_path):
    text = tmp_path / "a.txt"
    text.write_text("avan vandtaan\n")
    unreached = f"tcp://127.0.0.1:{free_port()}"
    for address, message in [
            (unreached, f"moravil-dask: cannot reach the scheduler at {unreached}: "),
            (lone_scheduler, f"moravil-dask: no worker joined the scheduler at {lone_scheduler} "
             "in 1.5 s\n")]:
        started = time.monotonic()
        result = run_dask("--scheduler", address, "--wait", "1.5", "--out",
                          str(tmp_path / "out"), str(text))
        assert (result.returncode, result.stderr[:len(message)]) == (1, message)
        assert "Traceback" not in result.stderr
        assert time.monotonic() - started < 20, "--wait was not kept"
        assert not (tmp_path / "out" / "a.tag").exists()


def test_wrong_options_print_the_usage_and_exit_2(tmp_path):
    for args in (["--format", "xml"], ["--chunk-size", "0"], ["--wait", "0"],
                 ["--wait", "nan"], ["--workers", "two"],
                 ["--workers", "2", "--scheduler", "tcp://127.0.0.1:1"],
                 ["--model", "context.model"], []):
        result = run_dask("--out", str(tmp_path), *args, *(["a.txt"] if args else []))
        assert result.returncode == 2, args
        assert result.stderr.startswith("usage: moravil-dask"), args
        assert "Traceback" not in result.stderr
    assert run_dask(str(tmp_path)).returncode == 2  # no --out


def test_the_installed_program_runs_anywhere_on_the_installed_data(corpus, tmp_path):
    build = os.environ.get("MORAVIL_BINARY_DIR")
    if not build:
        pytest.skip("run by ctest, which names the build")
    prefix = tmp_path / "prefix"
    subprocess.run(["cmake", "--install", build, "--prefix", str(prefix)], check=True,
                   capture_output=True)
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    env = {k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "MORAVIL_DATA")}
    result = subprocess.run([str(prefix / "bin" / "moravil-dask"), "--workers", "1", "--out",
                             "out", str(corpus[0])], cwd=elsewhere, env=env,
                            capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    # mywords.dat from the installed data directory: the shipped lexicon.
    assert output_of(corpus[0], elsewhere / "out").read_bytes() == cli_output(corpus[0])
