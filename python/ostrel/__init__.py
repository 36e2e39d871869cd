"""Arithmetic expressions and their partial derivatives at 16 to 8192 digits."""

import _ostrel
from _ostrel import *

__doc__ = _ostrel.__doc__
__version__ = _ostrel.__version__
__all__ = [name for name in dir(_ostrel) if not name.startswith("_")]
