#!/usr/bin/python3
"""The two costs of a Dask run that do not shrink as machines join: the client's time to hand
the scheduler one task, and the tasks a second the scheduler can see through (given, run and
reported done), measured with tasks that do nothing on a local cluster of 4 workers.

usage: PYTHONPATH=BUILD/python bench/cluster/rates.py [TASKS]
"""

from __future__ import annotations

import sys
import time


def nothing(*args) -> None:
    return None


def main() -> None:
    import dask
    from distributed import Client, LocalCluster, wait

    from moravil_dask.dask_logging import quiet_dask_logging, worker_log_level

    quiet_dask_logging(False)
    tasks = int(sys.argv[1]) if len(sys.argv) > 1 else 5000
    dask.config.set({"distributed.comm.compression": None})
    with LocalCluster(n_workers=4, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address="127.0.0.1:0", scheduler_kwargs={"dashboard": False},
                      worker_dashboard_address="127.0.0.1:0",
                      silence_logs=worker_log_level(False)) as cluster, \
            Client(cluster) as client:
        wait([client.submit(nothing, n, key=f"warm-{n}") for n in range(200)])
        # Tasks as --shared sends them, a graph at a time: a function, a path, a range, a
        # few names.
        started = time.perf_counter()
        graph = {f"task-{n}": (nothing, "/corpus/part-0001.txt", (n << 21, (n + 1) << 21), n,
                               "/corpus/out/.part-0001.tag.partial.d/run", "records", False)
                 for n in range(tasks)}
        futures = client.get(graph, list(graph), sync=False)
        submitted = time.perf_counter()
        wait(futures)
        done = time.perf_counter()
        # And one at a time, as the client without --shared sends its chunks.
        one_by_one = [client.submit(nothing, "/corpus/part-0001.txt", n, key=f"one-{n}")
                      for n in range(tasks // 5)]
        one_by_one_submitted = time.perf_counter()
        wait(one_by_one)
    print(f"   client: {(submitted - started) / tasks * 1e6:.0f} µs to give the scheduler a "
          f"task in a graph, {(one_by_one_submitted - done) / (tasks // 5) * 1e6:.0f} µs "
          f"one at a time; scheduler: {tasks / (done - started):,.0f} tasks/s through 4 "
          f"workers ({tasks} tasks that do nothing)")


if __name__ == "__main__":
    main()
