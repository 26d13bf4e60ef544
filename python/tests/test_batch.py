"""solve_batch(): the command line's batch answers, byte for byte, from
lines in memory, a file object, or the partitions of a Dask bag on a
cluster of worker processes."""
import json
import os
import pathlib
import subprocess
import sys

import pytest

import ldesolve
from conftest import run_program

MIXED_LINES = pathlib.Path(__file__).resolve().parents[2] / "tests" / "cluster" / "mixed_lines.py"


@pytest.fixture(scope="module")
def mixed(tmp_path_factory):
    """A file of every kind of batch line, and the command line's answers."""
    path = tmp_path_factory.mktemp("batch") / "lines"
    subprocess.run([sys.executable, str(MIXED_LINES), str(path), "2000"], check=True)
    text = path.read_text(encoding="utf-8")
    answers = {}
    for options in ([], ["--json"], ["--count", "--nonnegative"]):
        status, out, _ = run_program("--batch", *options, stdin=text)
        answers[tuple(options)] = (status, out)
    return path, text, answers


@pytest.mark.parametrize("options", [[], ["--json"], ["--count", "--nonnegative"]])
@pytest.mark.parametrize("threads", [1, 4])
def test_the_answers_are_the_command_lines(mixed, options, threads):
    path, text, answers = mixed
    status, out = answers[tuple(options)]
    json_mode = "--json" in options
    rest = [o for o in options if o != "--json"]
    with open(path, encoding="utf-8") as lines:
        batch = ldesolve.solve_batch(lines, json=json_mode, threads=threads, options=rest)
        got = list(batch)
    if json_mode:
        assert got == [json.loads(line) for line in out.splitlines()]
        written = [json.dumps(d, ensure_ascii=False, separators=(",", ":")) for d in got]
        assert "\n".join(written) + "\n" == out
    else:
        assert "\n".join(got) + "\n" == out
    assert batch.status == status


def test_lines_of_every_form():
    # str with and without a newline, several in one, and bytes; a lone
    # surrogate is invalid as bytes that are not UTF-8 are.
    got = list(ldesolve.solve_batch(["2 3 40\n", "4 6 5", "1 1 1\n6 9 20 100", b"3 5 7",
                                     "2x\udcff = 1"]))
    _, out, _ = run_program("--batch", stdin="2 3 40\n4 6 5\n1 1 1\n6 9 20 100\n3 5 7\n")
    assert got == out.splitlines() + ["error"]
    assert list(ldesolve.solve_batch([])) == []


def test_streaming_stops_when_the_reader_does():
    # Ten million lines are never all read: the first answers come at once.
    answers = ldesolve.solve_batch(f"{i} 1 1" for i in range(10**7))
    _, out, _ = run_program("--batch", stdin="0 1 1\n1 1 1\n2 1 1\n")
    assert [next(answers) for _ in range(3)] == out.splitlines()
    del answers


@pytest.mark.parametrize("kwargs, error, message", [
    ({"options": ["--bogus"]}, ValueError, "solve_batch: unrecognized option '--bogus'"),
    ({"options": ["file.txt"]}, ValueError, "solve_batch: the lines come from its first"),
    ({"threads": 0}, ValueError, "solve_batch: "),
])
def test_refused(kwargs, error, message):
    with pytest.raises(error, match=message.replace("(", r"\(")):
        ldesolve.solve_batch(["1 2 3"], **kwargs)


def test_a_line_that_is_not_text():
    with pytest.raises(TypeError, match="a line must be str or bytes, not int"):
        list(ldesolve.solve_batch([1]))


def _dask():
    # Where the cluster tests are configured, a missing package is a failure.
    if os.environ.get("LDESOLVE_CLUSTER_TESTS") == "1":
        import dask.bag  # noqa: F401
        import distributed  # noqa: F401
    return pytest.importorskip("dask.bag"), pytest.importorskip("distributed")


def _solve_partition(lines):
    import ldesolve as module  # in the worker process
    return list(module.solve_batch(lines, threads=1))


def test_a_dask_bag_on_worker_processes_gives_one_processs_answers(mixed):
    bag, distributed = _dask()
    path, _, answers = mixed
    _, out = answers[()]
    with distributed.LocalCluster(n_workers=3, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster):
        parts = bag.read_text(str(path), blocksize=8192).map_partitions(_solve_partition)
        assert parts.npartitions > 3
        got = parts.compute()
    assert "\n".join(got) + "\n" == out
