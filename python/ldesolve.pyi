"""Linear Diophantine equations, solved exactly with Python's own integers."""

from fractions import Fraction
from typing import Iterable, Iterator, Sequence, SupportsIndex, TypedDict, final, overload

__version__: str

class EquationDict(TypedDict, total=False):
    coefficients: list[int]
    c: int
    modulus: int

class SolutionDict(TypedDict, total=False):
    variables: list[str]
    equations: list[EquationDict]
    rank: int
    certificate: list[Fraction]
    coefficients: list[int]
    c: int
    solvable: bool
    gcd: int
    particular: list[int]
    basis: list[list[int]]

@final
class Solution:
    """All integer solutions of one linear equation, as solve() gives them."""

    @property
    def variables(self) -> list[str] | None: ...
    @property
    def coefficients(self) -> list[int]: ...
    @property
    def c(self) -> int: ...
    @property
    def solvable(self) -> bool: ...
    @property
    def gcd(self) -> int: ...
    @property
    def particular(self) -> list[int]: ...
    @property
    def basis(self) -> list[list[int]]: ...
    def as_dict(self) -> SolutionDict: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

class SystemSolutionDict(TypedDict, total=False):
    variables: list[str]
    equations: list[EquationDict]
    coefficients: list[int]
    c: int
    solvable: bool
    gcd: int
    rank: int
    particular: list[int]
    basis: list[list[int]]
    certificate: list[Fraction]

@final
class SystemSolution:
    """All integer solutions of a system of linear equations."""

    @property
    def variables(self) -> list[str]: ...
    @property
    def matrix(self) -> list[list[int]]: ...
    @property
    def rhs(self) -> list[int]: ...
    @property
    def moduli(self) -> list[int]: ...
    @property
    def solvable(self) -> bool: ...
    @property
    def rank(self) -> int: ...
    @property
    def particular(self) -> list[int]: ...
    @property
    def basis(self) -> list[list[int]]: ...
    @property
    def certificate(self) -> list[Fraction]: ...
    def as_dict(self) -> SystemSolutionDict: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

@overload
def solve(coefficients: Iterable[SupportsIndex], /, c: SupportsIndex) -> Solution:
    """Solve one linear equation a1*x1 + ... + an*xn = c in integers."""

@overload
def solve(coefficients: str | Sequence[str], /) -> Solution | SystemSolution | Congruence:
    """Solve equations and congruences in written form, such as "2x + 3y = 40"."""

class InfinitelyMany(ValueError):
    """Raised when a count or a listing of solutions would never end."""

@final
class SolutionIterator(Iterator[tuple[int, ...]]):
    """The solutions that nonnegative_solutions() and positive_solutions() list."""

    def __iter__(self) -> SolutionIterator: ...
    def __next__(self) -> tuple[int, ...]: ...

@overload
def count_nonnegative(coefficients: Iterable[SupportsIndex], c: SupportsIndex) -> int:
    """The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 0."""

@overload
def count_nonnegative(coefficients: str | Sequence[str], c: None = None) -> int:
    """The number of solutions of one written equation with every unknown >= 0."""

@overload
def count_positive(coefficients: Iterable[SupportsIndex], c: SupportsIndex) -> int:
    """The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 1."""

@overload
def count_positive(coefficients: str | Sequence[str], c: None = None) -> int:
    """The number of solutions of one written equation with every unknown >= 1."""

@overload
def nonnegative_solutions(coefficients: Iterable[SupportsIndex],
                          c: SupportsIndex) -> SolutionIterator:
    """The solutions with every xi >= 0, lazily, in lexicographic order."""

@overload
def nonnegative_solutions(coefficients: str | Sequence[str],
                          c: None = None) -> SolutionIterator:
    """The solutions of one written equation with every unknown >= 0, lazily."""

@overload
def positive_solutions(coefficients: Iterable[SupportsIndex],
                       c: SupportsIndex) -> SolutionIterator:
    """The solutions with every xi >= 1, lazily, in lexicographic order."""

@overload
def positive_solutions(coefficients: str | Sequence[str],
                       c: None = None) -> SolutionIterator:
    """The solutions of one written equation with every unknown >= 1, lazily."""

def frobenius(coefficients: Iterable[SupportsIndex]) -> int:
    """The largest integer that is not a sum of the coefficients (gcd 1)."""
def solve_system(matrix: Iterable[Iterable[SupportsIndex]],
                 rhs: Iterable[SupportsIndex]) -> SystemSolution:
    """Solve the system matrix * x = rhs in integers."""

class CongruenceDict(TypedDict, total=False):
    variables: list[str]
    equations: list[EquationDict]
    solvable: bool
    rank: int
    particular: list[int]
    basis: list[list[int]]
    certificate: list[Fraction]
    residue: int
    modulus: int

@final
class Congruence:
    """The solutions of congruences a*x ≡ c (mod m) in one unknown."""

    @property
    def variable(self) -> str: ...
    @property
    def congruences(self) -> list[tuple[int, int, int]]: ...
    @property
    def solvable(self) -> bool: ...
    @property
    def residue(self) -> int: ...
    @property
    def modulus(self) -> int: ...
    def as_dict(self) -> CongruenceDict: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

def solve_congruence(a: SupportsIndex, c: SupportsIndex, m: SupportsIndex) -> Congruence:
    """Solve a*x ≡ c (mod m)."""

def solve_congruences(
        congruences: Iterable[tuple[SupportsIndex, SupportsIndex]
                              | tuple[SupportsIndex, SupportsIndex, SupportsIndex]]
) -> Congruence:
    """Solve congruences (c, m) or (a, c, m) in one unknown, with any moduli."""

@final
class BatchAnswers(Iterator[str | dict[str, object]]):
    """The answers that solve_batch() yields, one line at a time."""

    def __iter__(self) -> BatchAnswers: ...
    def __next__(self) -> str | dict[str, object]: ...
    @property
    def status(self) -> int: ...

def solve_batch(lines: Iterable[str | bytes], *, json: bool = False, threads: int | None = None,
                options: Sequence[str] = ()) -> BatchAnswers:
    """The answers of `ldesolve --batch` to lines, one at a time, as it writes them."""

@final
class BoundedAnswer:
    """An answer about relations under bounds and inequalities, as solve_bounded() gives it."""

    @property
    def variables(self) -> list[str]: ...
    @property
    def solvable(self) -> bool: ...
    @property
    def count(self) -> int | None: ...
    @property
    def infinite(self) -> bool: ...
    @property
    def first(self) -> list[int] | None: ...
    @property
    def solutions(self) -> list[list[int]]: ...
    @property
    def optimum(self) -> int | None: ...
    @property
    def unbounded(self) -> bool: ...
    @property
    def solution(self) -> list[int] | None: ...
    @property
    def reason(self) -> str | None: ...
    def as_dict(self) -> dict[str, object]: ...

def solve_bounded(relations: str | Sequence[str], *, question: str = "summary",
                  objective: str | None = None, nonnegative: bool = False,
                  positive: bool = False, limit: int | None = None) -> BoundedAnswer:
    """Integer solutions of written relations under bounds and inequalities."""

def count_bounded(relations: str | Sequence[str], *, nonnegative: bool = False,
                  positive: bool = False) -> int:
    """The number of integer solutions of the relations."""

def first_bounded(relations: str | Sequence[str], *, nonnegative: bool = False,
                  positive: bool = False) -> list[int] | None:
    """The least integer solution in lexicographic order, or None."""

def minimize(objective: str, relations: str | Sequence[str], *, nonnegative: bool = False,
             positive: bool = False) -> BoundedAnswer:
    """The least value of objective over the solutions, and the least solution with it."""

def maximize(objective: str, relations: str | Sequence[str], *, nonnegative: bool = False,
             positive: bool = False) -> BoundedAnswer:
    """The greatest value of objective over the solutions, and the least solution with it."""
