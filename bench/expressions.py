"""The benchmark expressions and their translations for the peer libraries.

Every expression is written once in ostrel's language.  The peers get it
through plain text translation: `^` becomes `**` and the imaginary unit `i`
becomes the peer's own unit.  The texts avoid the few spots where ostrel's
grouping differs from Python's (chains of `^`, a sign directly after an
operator), so all four evaluate the same mathematical expression.
"""

import decimal
import functools
import re
from dataclasses import dataclass

# mpmath and sympy are imported where they are used, so that the profiled
# workload (bench/profile_get.py) loads neither.

# Value texts with 17 significant digits, the way values usually arrive.
VALUES = {"x": "0.7182818284590452", "y": "1.3862943611198906"}


@dataclass(frozen=True)
class Expression:
    name: str
    text: str
    arithmetic_only: bool  # + - * / ^ with whole exponents and sqrt: decimal can do it
    is_complex: bool = False


def _sum_of_terms(count):
    return " + ".join(f"{k}*x/(y+{k})" for k in range(1, count + 1))


POLY10 = "3*x^10 - 7*x^9 + 2*x^8 + 5*x^7 - x^6 + 4*x^5 - 9*x^4 + 6*x^3 - 2*x^2 + 8*x - 5"

EXPRESSIONS = (
    Expression("poly10", POLY10, arithmetic_only=True),
    Expression(
        "rational",
        "(2*x^3 - 3*x*y + 1)/(x^2 + y^2 + 4) - sqrt(x*y + 3)/(x - y)",
        arithmetic_only=True,
    ),
    Expression(
        "trig_exp",
        "sin(x)*cos(y) + exp(x/3)*tan(x*y) - atan(y)/sqrt(x) + log(x + y)",
        arithmetic_only=False,
    ),
    Expression("sum200", _sum_of_terms(200), arithmetic_only=True),
    Expression(
        "complex",
        "exp(i*x)*(x + 2*i)/(y - i) + sqrt(x + i*y)*cos(y)",
        arithmetic_only=False,
        is_complex=True,
    ),
)

# ostrel's texts of scaling expressions are built by the same rule.
sum_of_terms = _sum_of_terms


@functools.cache
def symbols():
    import sympy

    return {"x": sympy.Symbol("x"), "y": sympy.Symbol("y")}


def python_text(text, unit):
    """The expression as Python source, with `unit` standing for the imaginary unit."""
    return re.sub(r"\bi\b", unit, text.replace("^", "**"))


def sympy_expression(text):
    """Parsed by sympy; whole numbers stay exact, the unit becomes sympy's I."""
    import sympy
    from sympy.parsing.sympy_parser import parse_expr

    return parse_expr(python_text(text, "I"), local_dict={**symbols(), "I": sympy.I})


def mpmath_function(text):
    """`text` compiled once into mpmath calls through sympy.lambdify."""
    import sympy

    return sympy.lambdify(
        (symbols()["x"], symbols()["y"]), sympy_expression(text), modules="mpmath"
    )


@functools.cache
def mpmath_names():
    import mpmath

    names = ("sin", "cos", "tan", "asin", "acos", "atan", "exp", "log", "sqrt", "pi")
    return {**{name: getattr(mpmath, name) for name in names}, "I": mpmath.mpc(0, 1)}


def mpmath_function_from_text(text):
    """`text` compiled by Python itself into mpmath calls, with no sympy on the way."""
    code = compile(f"lambda x, y: {python_text(text, 'I')}", "<expression>", "eval")
    return eval(code, dict(mpmath_names()))


def _decimal_sqrt(value):
    return value.sqrt()


def decimal_function(text):
    """`text` as a function of decimal.Decimal arguments (context precision set by the caller).

    Whole-number literals stay Python ints, which Decimal combines exactly, and
    `x**10` is Decimal's correctly rounded whole power.
    """
    source = python_text(text, "I")
    code = compile(f"lambda x, y: {source}", "<expression>", "eval")
    return eval(code, {"sqrt": _decimal_sqrt})


def mpmath_values():
    import mpmath

    return {name: mpmath.mpf(text) for name, text in VALUES.items()}


def decimal_values():
    return {name: decimal.Decimal(text) for name, text in VALUES.items()}


def sympy_values(precision):
    import sympy

    return {symbols()[name]: sympy.Float(text, precision) for name, text in VALUES.items()}
