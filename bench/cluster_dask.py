"""bench/cluster_dask.py LINES OUT WORKERS: the batch file LINES solved on a
local Dask cluster of WORKERS processes, partitions of 16 MiB through
solve_batch, written in order under OUT; prints the seconds it took."""
import itertools
import sys
import time

import dask.bag
import distributed


def solve(part):
    import ldesolve
    # to_textfiles() writes a newline between elements: the "" ends the
    # part's last answer with one too.
    return itertools.chain(ldesolve.solve_batch(part, threads=1), [""])


def main():
    path, out, workers = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with distributed.LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster):
        start = time.time()
        dask.bag.read_text(path, blocksize="16MiB").map_partitions(solve).to_textfiles(
            out + "/*.txt", name_function=lambda i: f"{i:06d}")
        print(time.time() - start)


if __name__ == "__main__":
    main()
