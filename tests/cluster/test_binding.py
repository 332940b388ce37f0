"""The cluster the README's commands start listens on the addresses they name and on no
other; so does moravil-dask's own local cluster."""

from __future__ import annotations

import os
import re
import shlex
import socket
import subprocess
import time
from pathlib import Path

from conftest import (DASK_PROGRAM, LEXICON, PYTHON, SOURCE, _stop, _wait_for_workers,
                      differing, free_port, run_dask)

_LISTEN = "0A"  # the state of a listening socket in /proc/net/tcp


def _address(hex_address: str, family: int) -> str:
    """The host of a /proc/net/tcp address (the hexadecimal of the bytes in host order, 32
    bits at a time)."""
    host = bytes.fromhex(hex_address.split(":")[0])
    host = b"".join(host[i:i + 4][::-1] for i in range(0, len(host), 4))
    return socket.inet_ntop(family, host)


def _listening_sockets() -> dict[str, str]:
    """The inode of every listening TCP socket of the machine, and the host it listens on."""
    found = {}
    for table, family in (("/proc/net/tcp", socket.AF_INET), ("/proc/net/tcp6", socket.AF_INET6)):
        with open(table) as stream:
            for row in stream.read().splitlines()[1:]:
                fields = row.split()
                if fields[3] == _LISTEN:
                    found[fields[9]] = _address(fields[1], family)
    return found


def _descendants(pid: int) -> set[int]:
    children: dict[int, list[int]] = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stream:
                    parent = int(stream.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry))
    tree, todo = set(), [pid]
    while todo:
        tree.add(todo[-1])
        todo.extend(children.get(todo.pop(), []))
    return tree


def listening_hosts(pid: int) -> set[str]:
    """The hosts that the process and its descendants listen on."""
    sockets = _listening_sockets()
    hosts = set()
    for process in _descendants(pid):
        try:
            fds = os.listdir(f"/proc/{process}/fd")
        except OSError:
            continue  # ended
        for fd in fds:
            try:
                link = os.readlink(f"/proc/{process}/fd/{fd}")
            except OSError:
                continue
            if link.startswith("socket:[") and link[8:-1] in sockets:
                hosts.add(sockets[link[8:-1]])
    return hosts


def _readme_commands() -> dict[str, list[str]]:
    """The commands of the README's cluster example, by program, lines continued with \\
    joined."""
    readme = (SOURCE / "README.md").read_text()
    section = readme[readme.index("\n## On a cluster"):]
    section = section[:section.index("\n## ", 1)]
    lines = re.sub(r"\\\n\s*", "", section).splitlines()
    commands: dict[str, list[str]] = {}
    for line in lines:
        if not line.startswith("    ") or line.strip().startswith("#"):
            continue
        words = [w for w in shlex.split(line) if not w.startswith("PYTHONPATH=")]  # ours is set
        # The example begins with the scheduler (the synopsis before it is no command).
        if words[0] == "dask-scheduler" or commands and words[0] in ("dask-worker",
                                                                        "moravil-dask"):
            commands[words[0]] = words
    return commands


def _as_here(words: list[str], ports: dict[str, str]) -> list[str]:
    """A README command on this machine: HOST and WHOST 127.0.0.1, free ports."""
    out = []
    for word in words:
        for name, port in ports.items():
            word = word.replace(name, port)
        out.append(re.sub(r"\bW?HOST\b", "127.0.0.1", word))
    return out


def test_the_readme_cluster_listens_only_where_its_commands_say(corpus, tmp_path):
    commands = _readme_commands()
    assert set(commands) == {"dask-scheduler", "dask-worker", "moravil-dask"}
    ports = {"8786": str(free_port()), "8787": str(free_port())}
    scheduler_command = _as_here(commands["dask-scheduler"], ports)
    worker_command = [w if w != "4" else "2" for w in _as_here(commands["dask-worker"], ports)]
    logs = {name: open(tmp_path / f"{name}.log", "wb") for name in ("scheduler", "worker")}
    scheduler = subprocess.Popen([PYTHON, f"/usr/bin/{scheduler_command[0]}",
                                  *scheduler_command[1:]], stdout=logs["scheduler"],
                                 stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    worker = None
    try:
        address = f"tcp://127.0.0.1:{ports['8786']}"
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and scheduler.poll() is None:
            try:
                socket.create_connection(("127.0.0.1", int(ports["8787"])), 1).close()
                break
            except OSError:
                time.sleep(0.1)
        worker = subprocess.Popen([PYTHON, f"/usr/bin/{worker_command[0]}", *worker_command[1:]],
                                  stdout=logs["worker"], stderr=subprocess.STDOUT,
                                  stdin=subprocess.DEVNULL, cwd=tmp_path)
        _wait_for_workers(address, 2, [scheduler, worker])
        assert listening_hosts(scheduler.pid) == {"127.0.0.1"}
        # The nannies in the command's process, and the two workers they started (with
        # multiprocessing's helper), each with its web pages.
        assert len(_descendants(worker.pid)) >= 3
        assert listening_hosts(worker.pid) == {"127.0.0.1"}
        # The client's command as the README gives it, on a pattern of two inputs.
        client = _as_here(commands["moravil-dask"], ports)
        crawl = tmp_path / "crawl"
        crawl.mkdir()
        for path in corpus[:2]:
            (crawl / path.name).write_bytes(path.read_bytes())
        pattern = client[-1]
        assert pattern == "crawl/*.txt"
        result = run_dask(*client[1:], cwd=tmp_path)
        assert result.returncode == 0, result.stderr
        assert differing(sorted(crawl.iterdir()), tmp_path / "tagged") == []
    finally:
        if worker is not None:
            _stop(worker)
        _stop(scheduler)
        for stream in logs.values():
            stream.close()


def test_the_local_cluster_listens_on_127_0_0_1_only(corpus, tmp_path):
    run = subprocess.Popen([DASK_PROGRAM, "--lexicon", LEXICON, "--workers", "2",
                            "--chunk-size", "2K", "--out", str(tmp_path / "out"),
                            *map(str, corpus)], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, text=True)
    seen: set[str] = set()
    try:
        deadline = time.monotonic() + 60
        # Sampled until the workers have joined (a file is written) and the run ends.
        while run.poll() is None and time.monotonic() < deadline:
            seen |= listening_hosts(run.pid)
            time.sleep(0.05)
        _, stderr = run.communicate(timeout=60)
    finally:
        if run.poll() is None:
            run.kill()
            run.wait()
    assert run.returncode == 0, stderr
    assert seen == {"127.0.0.1"}
