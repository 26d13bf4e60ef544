"""Linear Diophantine equations, solved exactly with Python's own integers."""

from typing import Iterable, Iterator, SupportsIndex, TypedDict, final

__version__: str

class SolutionDict(TypedDict):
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

def solve(coefficients: Iterable[SupportsIndex], /, c: SupportsIndex) -> Solution:
    """Solve one linear equation a1*x1 + ... + an*xn = c in integers."""

class InfinitelyMany(ValueError):
    """Raised when a count or a listing of solutions would never end."""

@final
class SolutionIterator(Iterator[tuple[int, ...]]):
    """The solutions that nonnegative_solutions() and positive_solutions() list."""

    def __iter__(self) -> SolutionIterator: ...
    def __next__(self) -> tuple[int, ...]: ...

def count_nonnegative(coefficients: Iterable[SupportsIndex], c: SupportsIndex) -> int:
    """The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 0."""

def count_positive(coefficients: Iterable[SupportsIndex], c: SupportsIndex) -> int:
    """The number of solutions of a1*x1 + ... + an*xn = c with every xi >= 1."""

def nonnegative_solutions(coefficients: Iterable[SupportsIndex],
                          c: SupportsIndex) -> SolutionIterator:
    """The solutions with every xi >= 0, lazily, in lexicographic order."""

def positive_solutions(coefficients: Iterable[SupportsIndex],
                       c: SupportsIndex) -> SolutionIterator:
    """The solutions with every xi >= 1, lazily, in lexicographic order."""

def frobenius(coefficients: Iterable[SupportsIndex]) -> int:
    """The largest integer that is not a sum of the coefficients (gcd 1)."""
