"""The module's documentation: its examples run, everything public has a
docstring, and the type stub names exactly what the module holds."""
import ast
import doctest
import inspect
import pathlib

import ldesolve

STUB = pathlib.Path(__file__).resolve().parents[1] / "ldesolve.pyi"


def public(namespace):
    return {name for name in vars(namespace) if not name.startswith("_")}


def test_the_examples_in_the_docstrings():
    result = doctest.testmod(ldesolve, extraglobs={"ldesolve": ldesolve},
                             optionflags=doctest.NORMALIZE_WHITESPACE)
    assert result.attempted > 0 and result.failed == 0


def test_every_function_class_and_member_has_a_docstring():
    for name in public(ldesolve):
        item = getattr(ldesolve, name)
        assert inspect.getdoc(item), name
        if inspect.isclass(item):
            for member in public(item):
                assert inspect.getdoc(getattr(item, member)), f"{name}.{member}"


def test_functions_show_their_signatures():
    for name in public(ldesolve):
        item = getattr(ldesolve, name)
        if inspect.isroutine(item):
            assert str(inspect.signature(item)).startswith("("), name


def stub_names():
    tree = ast.parse(STUB.read_text())
    names = {}
    for node in tree.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            members = {item.name for item in node.body
                       if isinstance(item, ast.FunctionDef) and not item.name.startswith("_")}
            names[node.name] = members
    return names


def test_the_stub_names_what_the_module_holds():
    names = stub_names()
    typed_dicts = {name for name in names if name.endswith("Dict")}
    assert set(names) - typed_dicts == public(ldesolve)
    for name, members in names.items():
        item = getattr(ldesolve, name, None)
        if inspect.isclass(item):
            assert members == public(item), name
