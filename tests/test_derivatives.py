import re
from decimal import Decimal, localcontext

import pytest
from ostrel import Ostrel
from threads import on_a_thread

LEFT_QUOTIENT = "Division by zero during the computation the left path of the derivative"
RIGHT_QUOTIENT = "Division by zero during the computation of right path of the derivative"
LOG_OF_BASE = (
    "Division by zero during the computation of the power derivative (log(0) of the base)"
)
INFINITE_SLOPE = (
    "Infinite slope (base 0, exponent < 1) during the computation of the power derivative"
)
DIVISION = "Division by zero during the '/' operation"


def rule_message(name):
    return f"Division by zero during the computation of the {name} derivative"


def missing_rule(name):
    return (
        f"The required function is not found during the calculation of the derivative, id: {name}"
    )


def missing_function(name):
    return (
        f"The required function is not found during the calculation of the expression, id: {name}"
    )


def missing_value(name):
    return (
        "The required value is not found during the calculation of the expression, "
        f"variable name: '{name}'"
    )


def derivative(expression, variable, values=None, precision=24, **options):
    return Ostrel(expression, precision, **options).get_derivative(variable, values or {})


def complex_parts(text, unit="i"):
    match = re.fullmatch(rf"(.*)\+{re.escape(unit)}\*\((.*)\)", text)
    assert match, text
    return match.group(1), match.group(2)


def assert_close(actual, expected, precision):
    """Equal up to a few units in the last places of the working precision."""
    with localcontext() as context:
        context.prec = precision + 20
        a, b = Decimal(actual), Decimal(expected)
        assert abs(a - b) <= Decimal(10) ** (6 - precision) * max(1, abs(b)), (actual, expected)


# Every guard of the derivative rules, in the evaluator where it can trip.
GUARDS = [
    ("x/y", "x", {"x": "1", "y": "0"}, LEFT_QUOTIENT),
    ("x/y", "y", {"x": "1", "y": "0"}, RIGHT_QUOTIENT),
    ("1/x", "x", {"x": "0"}, RIGHT_QUOTIENT),
    ("0^x", "x", {"x": "2"}, LOG_OF_BASE),
    ("x^0.5", "x", {"x": "0"}, INFINITE_SLOPE),
    ("x^(-1)", "x", {"x": "0"}, INFINITE_SLOPE),
    ("asin(x)", "x", {"x": "1"}, rule_message("arcsin")),
    ("asin(x)", "x", {"x": "-1"}, rule_message("arcsin")),
    ("acos(x)", "x", {"x": "1"}, rule_message("arccos")),
    ("acos(x)", "x", {"x": "-1"}, rule_message("arccos")),
    ("acosh(x)", "x", {"x": "1"}, rule_message("acosh")),
    ("acosh(x)", "x", {"x": "-1"}, rule_message("acosh")),
    ("atanh(x)", "x", {"x": "1"}, rule_message("atanh")),
    ("atanh(x)", "x", {"x": "-1"}, rule_message("atanh")),
    ("log(x)", "x", {"x": "0"}, rule_message("natural logarithm")),
    ("log2(x)", "x", {"x": "0"}, rule_message("log2")),
    ("log10(x)", "x", {"x": "0"}, rule_message("log10")),
    ("sqrt(x)", "x", {"x": "0"}, rule_message("sqrt")),
]

COMPLEX_GUARDS = [
    ("(x+0*i)/y", "x", {"x": "1", "y": "0"}, LEFT_QUOTIENT),
    ("x/(y+0*i)", "y", {"x": "1", "y": "0"}, RIGHT_QUOTIENT),
    ("i/x", "x", {"x": "0"}, RIGHT_QUOTIENT),
    ("(0*i)^x", "x", {"x": "2"}, LOG_OF_BASE),
    ("asin(x+0*i)", "x", {"x": "-1"}, rule_message("arcsin")),
    ("acos(x+0*i)", "x", {"x": "1"}, rule_message("arccos")),
    ("acosh(x+0*i)", "x", {"x": "1"}, rule_message("acosh")),
    ("atanh(x+0*i)", "x", {"x": "-1"}, rule_message("atanh")),
    ("log(x+0*i)", "x", {"x": "0"}, rule_message("natural logarithm")),
    ("log2(x+0*i)", "x", {"x": "0"}, rule_message("log2")),
    ("log10(x+0*i)", "x", {"x": "0"}, rule_message("log10")),
    ("sqrt(x+0*i)", "x", {"x": "0"}, rule_message("sqrt")),
    ("asinh(x*i)", "x", {"x": "1"}, rule_message("asinh")),
    ("asinh(x*i)", "x", {"x": "-1"}, rule_message("asinh")),
    ("abs(x*i)", "x", {"x": "1"}, "Not implemented: abs() derivative"),
    ("abs(x+0*i)", "x", {"x": "0"}, "Not implemented: abs() derivative"),
]


@pytest.mark.parametrize("precision", [16, 128])
@pytest.mark.parametrize("expression, variable, values, message", GUARDS + COMPLEX_GUARDS)
def test_guard_refuses_with_its_message(expression, variable, values, message, precision):
    with pytest.raises(ValueError) as error:
        derivative(expression, variable, values, precision)
    assert str(error.value) == message


@pytest.mark.parametrize(
    "expression, values, expected",
    [
        ("x^0", {"x": "0"}, "0"),  # the zero exponent is tested before the zero base
        ("x^1", {"x": "0"}, "1"),
        ("x^2", {"x": "0"}, "0"),
        ("abs(x)", {"x": "0"}, "0"),
        ("abs(x)", {"x": "-2"}, "-1"),
        ("abs(x)", {"x": "3"}, "1"),
        ("asinh(x)", {"x": "0"}, "1"),
        ("sqrt(x)", {"x": "-1"}, "nan"),  # a NaN operand trips no guard
        ("sign(x)", {"x": "0"}, "0"),
    ],
)
def test_real_rule_values_at_special_points(expression, values, expected):
    assert derivative(expression, "x", values) == expected


@pytest.mark.parametrize("expression", ["x^0.5+0*i", "x^(-1)+0*i", "(x+0*i)^0"])
def test_complex_power_at_zero_base_raises_nothing(expression):
    derivative(expression, "x", {"x": "0"})


def test_complex_atan_at_its_pole_gives_non_finite_parts():
    real, imaginary = complex_parts(derivative("atan(x*i)", "x", {"x": "1"}))
    assert "inf" in real + imaginary or "nan" in real + imaginary


def test_log2_and_log10_rules_after_a_refused_call():
    # The first call of each rule at this precision is refused by its guard.
    for name, base in [("log2", "2"), ("log10", "10")]:
        with pytest.raises(ValueError, match=name):
            derivative(f"{name}(x)", "x", {"x": "0"}, 1024)
        assert_close(
            derivative(f"{name}(x)", "x", {"x": "1"}, 1024),
            Ostrel(f"1/log({base})", 1024).get(),
            1024,
        )


@pytest.mark.parametrize(
    "expression, variable, values, expected",
    [
        ("x", "x", {}, "1"),
        ("x", "y", {}, "0"),
        ("2", "x", {}, "0"),
        ("x*y", "x", {"x": "2", "y": "3"}, "3"),
        ("x*y", "y", {"x": "2", "y": "3"}, "2"),
        ("x*y", "z", {"x": "2", "y": "3"}, "0"),
        ("x*x", "x", {"x": "3"}, "6"),
        ("x^2", "x", {"x": "3"}, "6"),
        ("x^2", "y", {"x": "3"}, "0"),
        ("x-y", "y", {"x": "1", "y": "1"}, "-1"),
        ("-x", "x", {"x": "5"}, "-1"),
        ("1/0", "x", {}, "0"),  # only the operands are calculated, never the node itself
        ("x+1", "X", {"x": "1"}, "0"),
        ("x+1", "x ", {"x": "1"}, "0"),
        ("2*pi", "pi", {}, "0"),
        ("x<1", "x", {"x": "0"}, "0"),
        ("x>y", "y", {"x": "0", "y": "0"}, "0"),
        ("x=x", "x", {"x": "2"}, "0"),
        ("x|y", "x", {"x": "0", "y": "0"}, "0"),
        ("x&x", "x", {"x": "1"}, "0"),
        ("sign(x)", "x", {"x": "2"}, "0"),
    ],
)
def test_real_derivative(expression, variable, values, expected):
    assert derivative(expression, variable, values) == expected


@pytest.mark.parametrize(
    "expression, variable, values, expected",
    [
        ("x*i", "x", {"x": "2"}, "0+i*(1)"),
        ("x*i", "i", {"x": "2"}, "0+i*(0)"),
        ("x*x+i", "x", {"x": "3"}, "6+i*(0)"),
        ("abs(y*i)", "x", {"y": "1"}, "0+i*(0)"),
        ("(x=i)+(x|i)+(x&i)", "x", {"x": "1"}, "0+i*(0)"),
    ],
)
def test_complex_derivative(expression, variable, values, expected):
    assert derivative(expression, variable, values) == expected


def test_complex_text_uses_the_objects_unit():
    assert derivative("x*j", "x", {"x": "2"}, imaginary_unit="j") == "0+j*(1)"


@pytest.mark.parametrize(
    "expression, variable, values, message",
    [
        # Operand values come first at every visited node, so a missing value
        # is reported even when differentiating by another name.
        ("x*y", "x", {"x": "2"}, missing_value("y")),
        ("x*y", "z", {"x": "2"}, missing_value("y")),
        ("x+y", "x", {}, missing_value("x")),
        ("(1/0)+x", "x", {"x": "1"}, DIVISION),
        ("x*(y/z)", "x", {"x": "1", "y": "1", "z": "0"}, DIVISION),
        # A calculation error inside any operand precedes every rule error.
        ("log(x)+x/0", "x", {"x": "0"}, DIVISION),
        # Rule errors surface in post-order: the inner rule before the outer one...
        ("sqrt(x)^0.5", "x", {"x": "0"}, rule_message("sqrt")),
        # ...and a node's left rule before its right operand's subtree.
        ("x/sqrt(x-1)", "x", {"x": "1"}, LEFT_QUOTIENT),
        ("log(x)+sqrt(x)", "x", {"x": "0"}, rule_message("natural logarithm")),
        ("sqrt(x)+log(x)", "x", {"x": "0"}, rule_message("sqrt")),
        # An unknown function: its argument is calculated, then its rule is missing.
        ("foo(x)", "x", {"x": "1"}, missing_rule("foo")),
        ("foo(x)", "y", {"x": "1"}, missing_rule("foo")),
        ("foo(x)", "x", {}, missing_value("x")),
        ("foo(x)+x", "x", {"x": "1"}, missing_function("foo")),
        ("2*foo(y)+x", "x", {"x": "1", "y": "1"}, missing_function("foo")),
        # A call with two arguments: both are calculated, then no rule is found.
        ("sin(a,b)", "a", {"a": "1", "b": "2"}, missing_rule("sin")),
        ("sin(a,b)", "a", {"a": "1"}, missing_value("b")),
        # Complex tables have no sign.
        ("sign(x*i)", "x", {"x": "1"}, missing_rule("sign")),
        ("sign(x)+i", "x", {"x": "1"}, missing_function("sign")),
    ],
)
def test_first_error(expression, variable, values, message):
    with pytest.raises(ValueError) as error:
        derivative(expression, variable, values)
    assert str(error.value) == message


@pytest.mark.parametrize("expression", ["x+1", "2", "x+i"])
def test_every_value_text_is_checked_in_name_order(expression):
    with pytest.raises(ValueError) as error:
        derivative(expression, "x", {"x": "2", "w": "1.2.3", "B": "nan"})
    assert str(error.value) == "Invalid number value 'nan' for the variable 'B'"
    with pytest.raises(ValueError) as error:
        derivative(expression, "x", {"x": "2", "w": "1.2.3"})
    assert str(error.value) == "Invalid number value '1.2.3' for the variable 'w'"


def test_case_insensitive_object_compares_the_name_exactly():
    ostrel = Ostrel("X+1", case_insensitive=True)
    assert ostrel.get_derivative("X", {"x": "1"}) == "0"
    assert ostrel.get_derivative("x", {"x": "1"}) == "1"


def test_digits_and_format_reach_the_text():
    ostrel = Ostrel("x^2")
    assert ostrel.get_derivative("x", {"x": "3"}, 2, 4) == "6.00"
    assert ostrel.get_derivative(variable="x", variables_to_values={"x": "1"}, digits=3) == "2"
    assert Ostrel("x*x+i").get_derivative("x", {"x": "3"}, 2, 4) == "6.00+i*(0.00)"


def test_binding_signature():
    doc = Ostrel.get_derivative.__doc__
    assert doc.splitlines()[0] == (
        "get_derivative(self: _ostrel.Ostrel, variable: str, variables_to_values: "
        "dict[str, str] = {}, digits: int = 0, format: int = 0) -> str"
    )
    assert "Calculate the value of the partial derivative of the ostrel." in doc
    names = list(vars(Ostrel))
    assert names.index("get_pair") < names.index("get_derivative") < names.index("get_from_float")


# (expression, its derivative by x, value of x, value of y)
REAL_ANALYTIC = [
    ("x^3", "3*x^2", "0.7"),
    ("sin(x)*cos(x)", "cos(x)^2-sin(x)^2", "0.7"),
    ("log(x)/x", "(1-log(x))/x^2", "1.9"),
    ("exp(x^2)", "2*x*exp(x^2)", "0.3"),
    ("sqrt(x*y)", "y/(2*sqrt(x*y))", "0.7"),
    ("x^y", "y*x^(y-1)", "1.3"),
    ("y^x", "log(y)*y^x", "1.3"),
    ("x/y+y/x", "1/y-y/x^2", "0.7"),
    ("tan(x)", "1/cos(x)^2", "0.4"),
    ("asin(x)+acos(x)/2", "1/sqrt(1-x^2)-1/(2*sqrt(1-x^2))", "0.3"),
    ("atan(x)", "1/(1+x^2)", "2.5"),
    ("log2(x)+log10(x)", "1/(x*log(2))+1/(x*log(10))", "3.5"),
    ("sinh(x)*cosh(x)", "cosh(x)^2+sinh(x)^2", "0.6"),
    ("tanh(x)", "1-tanh(x)^2", "0.6"),
    ("asinh(x)", "1/sqrt(x^2+1)", "-1.5"),
    ("acosh(x)", "1/sqrt(x^2-1)", "2.5"),
    ("atanh(x)", "1/(1-x^2)", "0.3"),
    ("sin(sin(sin(x)))", "cos(sin(sin(x)))*cos(sin(x))*cos(x)", "0.9"),
]

COMPLEX_ANALYTIC = [
    ("(x*i)^2", "0-2*x+0*i", "0.7"),
    ("exp(x*i)", "i*exp(x*i)", "0.7"),
    ("sin(x+i)*y", "cos(x+i)*y", "0.7"),
    ("log(x+i)", "1/(x+i)", "0.7"),
    ("sqrt(x*i)", "i/(2*sqrt(x*i))", "0.7"),
    ("(x+i)^y", "y*(x+i)^(y-1)", "0.7"),
    ("y^(x*i)", "i*log(y)*y^(x*i)", "0.7"),
    ("tan(x*i)", "i/cos(x*i)^2", "0.7"),
    ("atan(x+i)", "1/(1+(x+i)^2)", "0.7"),
    ("asinh(x+i)+acosh(x+i)", "1/sqrt((x+i)^2+1)+1/sqrt((x+i)^2-1)", "0.7"),
    ("atanh(x+i)+log2(x+i)", "1/(1-(x+i)^2)+1/((x+i)*log(2+0*i))", "0.7"),
    ("tanh(x*i)/(y+i)", "i/(cosh(x*i)^2*(y+i))", "0.7"),
]


@pytest.mark.parametrize("precision", [16, 64, 512])
@pytest.mark.parametrize("expression, expected, x", REAL_ANALYTIC)
def test_real_value_matches_the_analytic_derivative(expression, expected, x, precision):
    values = {"x": x, "y": "2.25"}
    assert_close(
        derivative(expression, "x", values, precision),
        Ostrel(expected, precision).get(values),
        precision,
    )


@pytest.mark.parametrize("precision", [16, 64, 512])
@pytest.mark.parametrize("expression, expected, x", COMPLEX_ANALYTIC)
def test_complex_value_matches_the_analytic_derivative(expression, expected, x, precision):
    values = {"x": x, "y": "2.25"}
    real, imaginary = complex_parts(derivative(expression, "x", values, precision))
    expected_real, expected_imaginary = Ostrel(expected, precision).get_pair(values)
    assert_close(real, expected_real, precision)
    assert_close(imaginary, expected_imaginary, precision)


def run_in_small_thread(function):
    """Runs function on a thread whose stack is far too small for recursion."""
    return on_a_thread(function, stack_size=512 * 1024)


@pytest.mark.parametrize(
    "expression, x, expected",
    [
        ("+".join(["x"] * 15000), "1", "15000"),
        ("*".join(["x"] * 3000), "1", "3000"),
        ("sin(" * 5000 + "x" + ")" * 5000, "0", "1"),
        ("(x+" * 5000 + "x" + ")" * 5000, "1", "5001"),
    ],
)
def test_deep_tree_in_a_thread(expression, x, expected):
    assert run_in_small_thread(lambda: derivative(expression, "x", {"x": x}, 16)) == expected


def test_deep_chain_error_from_the_bottom_rule():
    # The innermost rule fails; the error travels up through every level.
    expression = "log(x-1)+" + "+".join(["x"] * 5000)
    with pytest.raises(ValueError) as error:
        run_in_small_thread(lambda: derivative(expression, "x", {"x": "1"}, 16))
    assert str(error.value) == rule_message("natural logarithm")
