"""The interpreter's exit while a daemon thread is inside a long call."""
import subprocess
import sys
import textwrap

import pytest

# Calls that take far longer than the script lives, each with the GIL
# released in its own way: counting with progress reports, solving in one
# piece, a listing that takes the GIL back between its solutions.
LONG_CALLS = [
    "ldesolve.count_nonnegative([2**31 + 11, 2**31 + 13, 2**31 + 17, 2**31 + 19], 10**21)",
    "ldesolve.count_positive(list(range(1000003, 1000043)), 10**40)",
    "ldesolve.solve(list(range(10**6, 10**6 + 20000)), 1)",
    "ldesolve.solve_system([[(i * 7919 + j * 104729) % 2**31 + 1 for j in range(200)]"
    " for i in range(100)], [1] * 100)",
    "sum(1 for _ in ldesolve.nonnegative_solutions([1, 1, 1, 1, 1, 1, 1], 10**6))",
]


@pytest.mark.parametrize("call", LONG_CALLS)
def test_exit_during_a_long_call_in_a_daemon_thread(call):
    script = textwrap.dedent(f"""
        import threading, time, ldesolve
        threading.Thread(target=lambda: {call}, daemon=True).start()
        time.sleep(0.3)
        print("done")
    """)
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                            timeout=60, check=False)
    assert (result.returncode, result.stdout, result.stderr) == (0, "done\n", "")
