"""Linear Diophantine equations, solved exactly with Python's own integers."""

from typing import Iterable, SupportsIndex, TypedDict, final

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
