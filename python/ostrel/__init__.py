"""Arithmetic expressions and their partial derivatives at 16 to 8192 digits.

An expression text may hold numbers (1, 1., .5, 1e-3), variables, pi, the
imaginary unit (i, or the character given as imaginary_unit) and round
brackets. Operators, loosest first, each grouping to the left (2^3^2 is 64):
| & = > < + - * / ^ ; there is no **, and | & = > < give 1 or 0. Functions
of one argument: sin asin cos acos tan atan log sqrt exp sign abs log2 log10
sinh cosh tanh asinh acosh atanh; a complex expression has no sign() and no
< or >. Blanks are removed before parsing. The README's section "The
expression language" shows an example of every rule.
"""

import _ostrel
from _ostrel import *

__version__ = _ostrel.__version__
__all__ = [name for name in dir(_ostrel) if not name.startswith("_")]
