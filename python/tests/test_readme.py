"""The README's Python example, run as a doctest."""
import doctest
import pathlib
import re

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def python_examples():
    section = README.read_text().split("\n## Python\n", 1)[1].split("\n## ", 1)[0]
    return re.findall(r"```python\n(.*?)```", section, re.S)


def test_the_readme_example_gives_what_it_shows():
    examples = python_examples()
    assert examples
    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    for number, text in enumerate(examples):
        runner.run(parser.get_doctest(text, {}, f"README example {number}", str(README), 0))
    assert runner.summarize(verbose=False).failed == 0
