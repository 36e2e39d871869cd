"""The operators and functions of both evaluators, special values included."""

import cmath
import math
from decimal import Decimal, localcontext

import pytest
from _ostrel import Ostrel

PRECISIONS = [16, 24, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192]
DIVISION_BY_ZERO = "Division by zero during the '/' operation"

# Special values built inside an expression: the real sqrt(-1) is NaN, exp of
# a huge number overflows to +infinity, and a complex product with -1 turns
# the zero real part of 0*i into -0.
NAN = "sqrt(0-1)"
INF = "exp(1e11)"
NEGATIVE_ZERO_PART = "((0-1)*(0*i))"


def real(text, values=None, precision=16):
    return Ostrel(text, precision).get(values or {})


def pair(text, values=None, precision=16):
    return Ostrel(text, precision).get_pair(values or {}, 16)


def test_the_special_values_are_what_the_tests_assume():
    assert real(NAN) == "nan"
    assert real(INF) == "inf"
    assert pair(NEGATIVE_ZERO_PART) == ("-0", "0")


@pytest.mark.parametrize(
    "text, expected",
    [
        ("0|0", "0"),
        ("0|2", "1"),
        ("2|0", "1"),
        (f"{NAN}|0", "1"),
        (f"0|{NAN}", "1"),
        ("2&0", "0"),
        ("0&2", "0"),
        ("2&3", "1"),
        (f"{NAN}&3", "1"),
        (f"{NAN}&0", "0"),
        ("0.5|0", "1"),
        ("(0.5&0.25)+0.5", "1.5"),
        ("2=2", "1"),
        ("2=3", "0"),
        ("0.1=1e-1", "1"),
        (f"{NAN}={NAN}", "0"),
        (f"{NAN}=1", "0"),
        (f"{INF}={INF}", "1"),
        (f"{INF}=(0-{INF})", "0"),
        ("3>2", "1"),
        ("2>3", "0"),
        ("2>2", "0"),
        ("2<3", "1"),
        ("3<2", "0"),
        ("2<2", "0"),
        (f"{NAN}>1", "0"),
        (f"1>{NAN}", "0"),
        (f"{NAN}<1", "0"),
        (f"1<{NAN}", "0"),
        (f"{INF}>1e300", "1"),
        (f"(0-{INF})<(0-1e300)", "1"),
    ],
)
def test_real_logic_and_comparison(text, expected):
    assert real(text) == expected


@pytest.mark.parametrize(
    "text, expected",
    [
        ("i|0", ("1", "0")),
        ("0|(0*i)", ("0", "0")),
        ("(0*i)&5", ("0", "0")),
        ("i&i", ("1", "0")),
        ("(1+i)=(1+i)", ("1", "0")),
        ("(1+i)=1", ("0", "0")),
        ("(1+i)=(2+i)", ("0", "0")),
        (f"{NEGATIVE_ZERO_PART}|0", ("0", "0")),
        (f"{NEGATIVE_ZERO_PART}&1", ("0", "0")),
        (f"{NEGATIVE_ZERO_PART}=0", ("1", "0")),
        ("(log(0*i)*0)|0", ("1", "0")),
        ("(log(0*i)*0)=(log(0*i)*0)", ("0", "0")),
    ],
)
def test_complex_logic_and_equality(text, expected):
    assert pair(text) == expected


@pytest.mark.parametrize(
    "text, values",
    [
        ("1/0", {}),
        ("0/0", {}),
        ("x/y", {"x": "1", "y": "-0"}),
        ("x/(y-y)", {"x": "1", "y": "2.5"}),
        ("i/(0*i)", {}),
        (f"1/{NEGATIVE_ZERO_PART}", {}),
        ("(1+i)/(x*i)", {"x": "0"}),
    ],
)
def test_a_zero_divisor_of_either_sign_is_refused(text, values):
    with pytest.raises(ValueError, match=f"^{DIVISION_BY_ZERO}$"):
        Ostrel(text, 16).get(values)


@pytest.mark.parametrize(
    "text, expected",
    [
        (f"1/{NAN}", "nan"),
        (f"1/{INF}", "0"),
        (f"{INF}/{INF}", "nan"),
        (f"0-{INF}", "-inf"),
        (f"{INF}-{INF}", "nan"),
        (f"{INF}*0", "nan"),
        (f"{NAN}+1", "nan"),
        (f"2^{INF}", "inf"),
        (f"0.5^{INF}", "0"),
        ("2^0.5", "1.414213562373095"),
        ("(0-8)^(1/3)", "nan"),
    ],
)
def test_special_values_flow_through_the_operators(text, expected):
    assert Ostrel(text, 16).get({}, 16) == expected


@pytest.mark.parametrize(
    "text, expected",
    [
        ("sign(0-2)", "-1"),
        ("sign(0)", "0"),
        ("sign(3)", "1"),
        ("sign(0.001)", "1"),
        (f"sign({INF})", "1"),
        (f"sign(0-{INF})", "-1"),
        ("atanh(1)", "inf"),
        ("atanh(0-1)", "-inf"),
        ("atanh(2)", "nan"),
        ("acosh(0.5)", "nan"),
        (f"asinh({NAN})", "nan"),
        (f"acosh({NAN})", "nan"),
        (f"atanh({NAN})", "nan"),
        ("sqrt(0-1)", "nan"),
        ("log(0)", "-inf"),
        ("log(0-1)", "nan"),
        ("asin(2)", "nan"),
        (f"abs(0-{INF})", "inf"),
        ("log2(8)", "3"),
        ("log10(1000)", "3"),
        ("log2(0.125)", "-3"),
    ],
)
def test_real_functions_at_special_points(text, expected):
    assert Ostrel(text, 16).get({}, 16) == expected


def test_real_sign_of_nan_is_never_zero():
    assert real(f"sign({NAN})") in {"1", "-1"}
    assert real(f"sign(0-{NAN})") in {"1", "-1"}


@pytest.mark.parametrize("precision", [16, 64, 256])
def test_logarithms_to_base_2_and_10_are_exact_to_the_working_precision(precision):
    assert Ostrel("log2(8)", precision).get({}, precision) == "3"
    assert Ostrel("log10(1000)", precision).get({}, precision) == "3"
    # The binary parts of the complex type leave the last digit open.
    assert Ostrel("log2(8+0*i)", precision).get_pair({}, precision - 1) == ("3", "0")
    assert Ostrel("log10(100+0*i)", precision).get_pair({}, precision - 1) == ("2", "0")


@pytest.mark.parametrize(
    "text, expected",
    [
        ("abs(3+4*i)", ("5", "0")),
        ("abs(0-3*i)", ("3", "0")),
        ("sqrt(0-1+0*i)", ("0", "1")),
        ("log(0-1+0*i)", ("0", "3.141592653589793")),
        ("abs(log(0*i)*0)", ("nan", "0")),
    ],
)
def test_complex_functions(text, expected):
    assert pair(text) == expected


def test_complex_power_goes_through_the_complex_logarithm():
    re, im = pair("i^2")
    assert float(re) == -1.0
    assert abs(float(im)) < 1e-15
    re, im = pair("(0-8+0*i)^(1/3)")
    assert complex(float(re), float(im)) == pytest.approx(1 + 3**0.5 * 1j, rel=1e-15)


@pytest.mark.parametrize("text", ["abs(log(0*i))", "abs(exp(1e11+0*i))", "abs(1+log(0*i)*i)"])
def test_complex_abs_of_an_infinite_part_overflows(text):
    with pytest.raises(OverflowError):
        Ostrel(text, 16).get()


REAL_FUNCTIONS = [
    ("sin", 0.5, math.sin),
    ("asin", 0.5, math.asin),
    ("cos", 0.5, math.cos),
    ("acos", 0.5, math.acos),
    ("tan", 0.5, math.tan),
    ("atan", 0.5, math.atan),
    ("log", 2.5, math.log),
    ("sqrt", 2.0, math.sqrt),
    ("exp", 1.5, math.exp),
    ("sign", -0.5, lambda x: math.copysign(1.0, x)),
    ("abs", -2.5, abs),
    ("log2", 10.0, math.log2),
    ("log10", 2.0, math.log10),
    ("sinh", 0.5, math.sinh),
    ("cosh", 0.5, math.cosh),
    ("tanh", 0.5, math.tanh),
    ("asinh", 0.5, math.asinh),
    ("acosh", 1.5, math.acosh),
    ("atanh", 0.5, math.atanh),
]

COMPLEX_FUNCTIONS = [
    ("sin", cmath.sin),
    ("asin", cmath.asin),
    ("cos", cmath.cos),
    ("acos", cmath.acos),
    ("tan", cmath.tan),
    ("atan", cmath.atan),
    ("log", cmath.log),
    ("sqrt", cmath.sqrt),
    ("exp", cmath.exp),
    ("abs", abs),
    ("log2", lambda z: cmath.log(z, 2)),
    ("log10", cmath.log10),
    ("sinh", cmath.sinh),
    ("cosh", cmath.cosh),
    ("tanh", cmath.tanh),
    ("asinh", cmath.asinh),
    ("acosh", cmath.acosh),
    ("atanh", cmath.atanh),
]


@pytest.mark.parametrize("name, argument, reference", REAL_FUNCTIONS)
def test_real_function_table(name, argument, reference):
    result = float(Ostrel(f"{name}(x)", 16).get({"x": repr(argument)}))
    assert result == pytest.approx(reference(argument), rel=1e-15)


@pytest.mark.parametrize("name, reference", COMPLEX_FUNCTIONS)
def test_complex_function_table(name, reference):
    re, im = Ostrel(f"{name}(0.5+0.25*i)", 16).get_pair()
    expected = complex(reference(0.5 + 0.25j))
    assert complex(float(re), float(im)) == pytest.approx(expected, rel=1e-15)


def test_the_complex_evaluator_has_no_sign():
    with pytest.raises(ValueError, match="function is not found.*id: sign$"):
        Ostrel("sign(x)+i", 16).get({"x": "1"})


def sqrt3(precision):
    with localcontext() as context:
        context.prec = precision
        return Decimal(3).sqrt()


@pytest.mark.parametrize("precision", PRECISIONS)
def test_every_real_instance_is_wired(precision):
    obj = Ostrel("((x|0)+(x&y)+(x=x)+(y>x)+(x<y))*(x+y-1)^2/y", precision)
    assert obj.get({"x": "1", "y": "3"}, precision) == "15"
    assert Ostrel("x/y", precision).get({"x": "1", "y": "3"}, precision) == "0." + "3" * precision
    root = Ostrel("sqrt(abs(y*sign(y)))", precision).get({"y": "3"}, precision)
    assert Decimal(root) == sqrt3(precision)


@pytest.mark.parametrize("precision", PRECISIONS)
def test_every_complex_instance_is_wired(precision):
    obj = Ostrel("((x|0)+(x&y)+(x=x))*(x+y*i-1)*(x-y*i-1)/y", precision)
    assert obj.get_pair({"x": "1", "y": "3"}) == ("9", "0")
    third = "0." + "3" * precision
    assert Ostrel("(x+x*i)/y", precision).get_pair({"x": "1", "y": "3"}, precision) == (
        third,
        third,
    )
    re, im = Ostrel("sqrt(abs(y+0*i))", precision).get_pair({"y": "3"}, precision)
    assert (Decimal(re), im) == (sqrt3(precision), "0")
