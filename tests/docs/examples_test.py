"""Runs every shell example of the README and the man page and compares
what it writes, standard output and standard error as a terminal shows
them, with the lines that follow it there."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
ELISION = "..."  # in an example's output: any number of lines

# The man page's escapes that its examples use, as the reader sees them.
ROFF_ESCAPES = [("\\-", "-"), ("\\(aq", "'"), ("\\(dq", '"'), ("\\(==", "≡"), ("\\e", "\\"),
                ("\\&", "")]


def readme_examples():
    """The "$ " lines of the README's indented blocks, each with its output."""
    block = []
    for line in (ROOT / "README.md").read_text().splitlines():
        if line.startswith("    "):
            block.append(line[4:])
        else:  # a blank line may be inside a block; other text ends it
            block.append("" if line == "" else None)
    return examples(block, "README.md")


def man_examples():
    """The "$ " lines of the man page's EXAMPLES, unescaped, with their output."""
    text = (ROOT / "cli" / "ldesolve.1").read_text()
    section = text.split("\n.SH EXAMPLES\n", 1)[1].split("\n.SH ", 1)[0]
    block = []
    for line in section.splitlines():
        if line.startswith("."):
            block.append(None)
            continue
        for escape, character in ROFF_ESCAPES:
            line = line.replace(escape, character)
        block.append(line)
    return examples(block, "ldesolve.1")


def examples(block, source):
    """(where, command, expected lines) of each "$ " line; None ends a block."""
    found = []
    current = None
    for number, line in enumerate(block, 1):
        if line is not None and line.startswith("$ "):
            current = (f"{source}:{number}", line[2:], [])
            found.append(current)
        elif line is None:
            current = None
        elif current is not None:
            current[2].append(line)
    return [(where, strip_comment(command), trim(expected)) for where, command, expected in found]


def strip_comment(command):
    """The command without its trailing "# ..." remark, outside quotes."""
    quote = None
    for i, c in enumerate(command):
        if quote:
            quote = None if c == quote else quote
        elif c in "'\"":
            quote = c
        elif c == "#" and command[i - 1] == " ":
            return command[:i].rstrip()
    return command


def trim(expected):
    while expected and expected[-1] == "":
        expected.pop()
    return expected


def matches(expected, actual):
    if ELISION not in expected:
        return expected == actual
    at = expected.index(ELISION)
    head, tail = expected[:at], expected[at + 1:]
    return actual[:len(head)] == head and (not tail or actual[-len(tail):] == tail) \
        and len(actual) >= len(head) + len(tail)


def run(program_dir, work, command):
    """What a terminal shows: the program's standard error is unbuffered and
    its standard output leaves at exit, so a pipe that merges them shows
    the same order for these short answers."""
    environment = dict(os.environ, PATH=f"{program_dir}:{os.environ['PATH']}", LC_ALL="C.UTF-8")
    environment.pop("NO_COLOR", None)
    result = subprocess.run(["bash", "-c", "{ " + command + "\n} 2>&1"], cwd=work,
                            env=environment, capture_output=True, text=True, timeout=60,
                            stdin=subprocess.DEVNULL, check=False)
    return result.stdout.splitlines()


def main():
    program_dir = str(pathlib.Path(sys.argv[1]).resolve().parent)
    failures = 0
    cases = 0
    # The examples of one page run in order in one folder: one may write a
    # file that the next reads.
    for page in (readme_examples(), man_examples()):
        with tempfile.TemporaryDirectory() as work:
            failures += run_page(program_dir, work, page)
        cases += len(page)
    print(f"{cases} examples, {failures} failed")
    return 1 if failures or not cases else 0


def run_page(program_dir, work, page):
    failures = 0
    for where, command, expected in page:
        actual = run(program_dir, work, command)
        shows_something = expected or command.rstrip().split(" ")[-2:-1] == [">"]
        if not shows_something or not matches(expected, actual):
            failures += 1
            print(f"FAIL {where}: $ {command}")
            print("  shown:  " + "\n          ".join(expected))
            print("  writes: " + "\n          ".join(actual))
    return failures


if __name__ == "__main__":
    sys.exit(main())
