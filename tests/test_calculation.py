"""Calculating a parsed expression with variable values given as texts or floats."""

import pytest
from _ostrel import Ostrel


def invalid_number(text, name):
    return f"Invalid number value '{text}' for the variable '{name}'"


def missing_value(name):
    return (
        "The required value is not found during the calculation of the expression, "
        f"variable name: '{name}'"
    )


def missing_function(id_):
    return (
        f"The required function is not found during the calculation of the expression, id: {id_}"
    )


def calculation_error(text, values, unit="i"):
    obj = Ostrel(text, 16, unit)
    with pytest.raises(ValueError) as error:
        obj.get(values)
    return str(error.value)


@pytest.mark.parametrize("text", ["1.", ".5", "+2", "-0", "1e5", "1E-05", "007", "-.5E+10"])
def test_accepted_value_texts(text):
    assert Ostrel("x*1", 16).get({"x": text}) == Ostrel(text, 16).get()


@pytest.mark.parametrize(
    "text", ["", ".", " 1", "1 ", "1,5", "inf", "nan", "0x10", "1e", "e5", "2+3i", "1.5.3", "1e+"]
)
def test_refused_value_texts(text):
    assert calculation_error("x", {"x": text}) == invalid_number(text, "x")


def test_a_very_long_value_text_is_checked_without_exhausting_the_stack():
    digits = "1" * 200_000
    assert Ostrel("x", 16).get({"x": digits + ".5"}, 3) == "1.11e+199999"
    assert calculation_error("x", {"x": digits + "x"}) == invalid_number(digits + "x", "x")


def test_every_value_is_checked_even_when_unused():
    assert calculation_error("x+1", {"x": "2", "w": "1.2.3"}) == invalid_number("1.2.3", "w")
    assert calculation_error("1", {"w": "abc"}) == invalid_number("abc", "w")


def test_values_are_checked_in_byte_order_of_their_names():
    # "B" sorts before "a".
    values = {"a": "bad", "B": "worse"}
    assert calculation_error("a+B", values) == invalid_number("worse", "B")


def test_an_invalid_value_is_reported_before_a_missing_one():
    assert calculation_error("y+x", {"x": "1x"}) == invalid_number("1x", "x")


def test_left_operand_is_calculated_first():
    assert calculation_error("x+y", {}) == missing_value("x")
    assert calculation_error("y+x", {}) == missing_value("y")
    assert calculation_error("(1/0)+y", {}) == "Division by zero during the '/' operation"
    assert calculation_error("y+(1/0)", {}) == missing_value("y")


def test_operands_come_before_the_function_lookup():
    assert calculation_error("foo(x)", {"x": "1"}) == missing_function("foo")
    assert calculation_error("foo(x)", {}) == missing_value("x")
    assert calculation_error("foo(x)+bar(y)", {}) == missing_value("x")


@pytest.mark.parametrize(
    "text, id_",
    [
        ("foo(x)", "foo"),
        ("sin(1,2)", "sin"),
        ("f(x,x)", "f"),
        ("2(3)", "2"),
        ("x(y)", "x"),
        ("SIN(x)", "SIN"),
        ("sign(x)+2*i", "sign"),
    ],
)
def test_function_not_found(text, id_):
    # A two-argument call is looked up among the operators, where no function
    # stands; the complex evaluator has no sign.
    assert calculation_error(text, {"x": "1", "y": "1"}) == missing_function(id_)


def test_names_match_exactly():
    assert calculation_error("x", {"X": "1"}) == missing_value("x")
    assert calculation_error("ab", {"a": "1", "abc": "1"}) == missing_value("ab")
    assert Ostrel("ab+a", 16).get({"a": "1", "ab": "2", "abc": "4"}) == "3"


def test_expression_without_variables_ignores_valid_extra_values():
    assert Ostrel("2*3", 16).get() == "6"
    assert Ostrel("2*3", 16).get({"q": "5"}) == "6"


def test_complex_values_are_real_numbers():
    obj = Ostrel("x*i+y", 16)
    assert obj.get_pair({"x": "2", "y": "-3"}) == ("-3", "2")
    assert obj.get_from_float({"x": 2.0, "y": -3.0}) == "-3+i*(2)"


def test_the_tree_is_reused_unchanged_by_calculations():
    obj = Ostrel("x^2-y", 16)
    assert obj.get({"x": "3", "y": "1"}) == "8"
    with pytest.raises(ValueError):
        obj.get({"x": "3"})
    assert obj.get({"x": "4", "y": "1"}) == "15"
    assert obj.get_from_float({"x": 0.5, "y": 0.0}) == "0.25"


@pytest.mark.parametrize(
    "number, expected",
    [
        (float("nan"), "nan"),
        (float("inf"), "inf"),
        (float("-inf"), "-inf"),
        (0.1, "0.10000000000000000555"),
        (-0.0, "0"),
        (1e300, "1.0000000000000000525e+300"),
    ],
)
def test_float_values_are_converted_unchecked_and_exactly(number, expected):
    assert Ostrel("x", 16).get_from_float({"x": number}, 20) == expected


def test_float_nan_flows_into_comparisons():
    nan = float("nan")
    assert Ostrel("x=x", 16).get_from_float({"x": nan}) == "0"
    assert Ostrel("(x=x)+(x>0)+(x<0)", 16).get_from_float({"x": nan}) == "0"
    assert Ostrel("x|0", 16).get_from_float({"x": nan}) == "1"


def test_a_text_the_number_type_cannot_hold_keeps_the_library_error():
    # It matches the pattern, so the check passes and the conversion refuses.
    with pytest.raises(RuntimeError):
        Ostrel("x", 16).get({"x": "1e999999999999"})
