"""What the module's suites share: the command line built beside the module."""
import json
import os
from fractions import Fraction
import pathlib
import subprocess

import pytest

_DEFAULT_PROGRAM = pathlib.Path(__file__).resolve().parents[2] / "build" / "plain" / "ldesolve"


def _program():
    return os.environ.get("LDESOLVE_PROGRAM", str(_DEFAULT_PROGRAM))


def run_program(*args, stdin=None):
    """The command line's status and standard output for the operands."""
    result = subprocess.run([_program(), *map(str, args)], input=stdin, capture_output=True,
                            text=True, check=False)
    return result.returncode, result.stdout, result.stderr


def program_json(*operands):
    """The command line's JSON object for one equation, its numbers as ints."""
    status, out, err = run_program("--json", "--", *operands)
    assert status in (0, 1), err
    return ints(json.loads(out))


def program_answer(*operands):
    """The command line's text answer before the sample solutions."""
    status, out, err = run_program("--", *operands)
    assert status in (0, 1), err
    return out.split("\n\nSome sample solutions:\n")[0].rstrip("\n")


def ints(value):
    """A parsed JSON value with every string of digits read as an int, and
    every fraction ("-1/2") as a Fraction."""
    if isinstance(value, dict):
        return {key: ints(item) for key, item in value.items()}
    if isinstance(value, list):
        return [ints(item) for item in value]
    if isinstance(value, str):
        try:
            return int(value)
        except ValueError:
            pass
        numerator, slash, denominator = value.partition("/")
        if slash and numerator.lstrip("-").isdigit() and denominator.isdigit():
            return Fraction(int(numerator), int(denominator))
        return value
    return value


@pytest.fixture(scope="session")
def program():
    path = _program()
    if not os.access(path, os.X_OK):
        pytest.skip(f"no command line at {path}")
    return path
