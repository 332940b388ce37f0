#!/usr/bin/python3
"""Load benchmark of moravil-server, on 127.0.0.1 only: starts the built server, sends REQUESTS
requests from CLIENTS concurrent clients (each a few sentences of the development corpus, or of
made-up transliteration without it, as raw text for CoNLL-U), and reports errors, words per second,
the latency's p50 and p99, and the server's memory (resident set) after the first quarter of the
requests and at the end: a server that keeps nothing between requests stays flat.

usage: bench/server/load.py [--build DIR] [--requests N] [--clients N] [--lines N] [SERVER-OPTION...]
"""

import argparse
import http.client
import json
import pathlib
import random
import socket
import statistics
import subprocess
import sys
import threading
import time
import urllib.parse

HERE = pathlib.Path(__file__).resolve().parents[2]


def sentences():
    for shared in (HERE.parent / "shared", HERE.parent.parent / "shared"):
        text = shared / "corpus" / "ud-tamil-dev.ta.txt"
        if text.exists():
            return text.read_text().splitlines(), str(text)
    rng = random.Random(1)
    syllables = ["ka", "maa", "ri", "ndu", "pa", "Ta", "li", "van", "kaL", "il", "ttu", "aan"]
    made = [" ".join("".join(rng.choice(syllables) for _ in range(rng.randrange(1, 4)))
                     for _ in range(rng.randrange(4, 16))) for _ in range(500)]
    return made, "made-up transliteration"


def resident_kb(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(HERE / "build"))
    parser.add_argument("--requests", type=int, default=2000)
    parser.add_argument("--clients", type=int, default=32)
    parser.add_argument("--lines", type=int, default=8, help="sentences per request")
    args, server_options = parser.parse_known_args()

    lines, source = sentences()
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    server = subprocess.Popen([f"{args.build}/src/server/moravil-server", "--host", "127.0.0.1",
                               "--port", str(port), "--lexicon", str(HERE / "data/mywords.dat"),
                               *server_options], stderr=subprocess.DEVNULL)
    try:
        for _ in range(300):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.05)
        bodies = []
        rng = random.Random(2)
        for _ in range(64):
            start = rng.randrange(len(lines))
            data = "\n".join((lines * 2)[start:start + args.lines]) + "\n"
            bodies.append(urllib.parse.urlencode({"data": data, "tokenizer": "presegmented",
                                                  "tagger": ""}).encode())
        latencies, errors, words = [], [], [0]
        memory = {}
        done = [0]
        lock = threading.Lock()
        next_request = iter(range(args.requests))

        def client():
            while True:
                with lock:
                    n = next(next_request, None)
                if n is None:
                    return
                body = bodies[n % len(bodies)]
                began = time.perf_counter()
                try:
                    c = http.client.HTTPConnection("127.0.0.1", port, timeout=60)
                    c.request("POST", "/process", body,
                              {"Content-Type": "application/x-www-form-urlencoded"})
                    answer = c.getresponse()
                    payload = answer.read()
                    c.close()
                    if answer.status != 200:
                        raise RuntimeError(f"{answer.status} {payload[:80]!r}")
                    result = json.loads(payload)["result"]
                    count = sum(1 for line in result.split("\n")
                                if line and line[0].isdigit() and "-" not in line.split("\t")[0])
                except Exception as e:  # every failure is counted and shown
                    with lock:
                        errors.append(str(e))
                    continue
                elapsed = time.perf_counter() - began
                with lock:
                    latencies.append(elapsed)
                    words[0] += count
                    done[0] += 1
                    if done[0] == args.requests // 4:
                        memory["after a quarter"] = resident_kb(server.pid)

        began = time.perf_counter()
        threads = [threading.Thread(target=client) for _ in range(args.clients)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        wall = time.perf_counter() - began
        memory["at the end"] = resident_kb(server.pid)
    finally:
        server.terminate()
        status = server.wait(timeout=60)

    latencies.sort()
    def percentile(p):
        return latencies[min(len(latencies) - 1, int(p / 100 * len(latencies)))] * 1000
    print(f"text: {source}, {args.lines} sentences a request")
    print(f"{args.requests} requests from {args.clients} clients in {wall:.2f} s: "
          f"{len(errors)} errors, {len(latencies) / wall:.0f} requests/s")
    print(f"words: {words[0]} ({words[0] / wall:,.0f} words/s)")
    print(f"latency: p50 {percentile(50):.1f} ms, p99 {percentile(99):.1f} ms, "
          f"max {latencies[-1] * 1000:.1f} ms" if latencies else "latency: no request succeeded")
    print("server memory (resident): " +
          ", ".join(f"{k} {v / 1024:.1f} MB" for k, v in memory.items()))
    print(f"server exit status after SIGTERM: {status}")
    for e in errors[:5]:
        print("error:", e)
    return 1 if errors or status != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
