import gc
import threading

import pytest
from _ostrel import FmtFlags, Ostrel

EMPTY = "Expression string is empty or some substring within brackets is empty"
BRACKETS = "The given expression contains the wrong location and / or number of brackets"
UPPERCASE_UNIT = (
    "Uppercase imaginary unit for case insensitive expressions is not supported. "
    "Specify imaginary unit in lower case for case insensitive expressions."
)
COMPARISON_IN_COMPLEX = (
    "The given ostrel expression with complex numbers contains wrong symbols: '<' or '>'"
)


def missing_value(name):
    return (
        "The required value is not found during the calculation of the expression, "
        f"variable name: '{name}'"
    )


def is_complex(obj):
    return "*(" in obj.get({name: "1" for name in obj.variables()})


@pytest.mark.parametrize(
    "requested, effective",
    [(0, 16), (16, 16), (17, 24), (20, 24), (24, 24), (100, 128), (4097, 8192), (8192, 8192)],
)
def test_precision_ladder(requested, effective):
    obj = Ostrel("x+1", requested)
    assert obj.get_precision() == effective
    assert obj.precision == effective


def test_defaults():
    obj = Ostrel("x*i+X")
    assert obj.precision == 24
    assert is_complex(obj)
    assert obj.variables() == {"x", "X"}


@pytest.mark.parametrize("requested", [8193, 9000, 2**32 - 1])
def test_precision_above_maximum_is_refused(requested):
    message = f"The selected precision value {requested} exceeds the allowed maximum 8192"
    with pytest.raises(ValueError, match=f"^{message}$"):
        Ostrel("x", requested)


def test_refused_set_precision_keeps_the_object():
    obj = Ostrel("1/3", 24)
    before = obj.get()
    with pytest.raises(ValueError, match="9000 exceeds the allowed maximum 8192"):
        obj.set_precision(9000)
    assert obj.get_precision() == 24
    assert obj.get() == before


def test_set_precision_and_property_rebuild_at_the_new_precision():
    obj = Ostrel("1/3", 16)
    short = obj.get()
    obj.set_precision(32)
    assert obj.precision == 32
    assert len(obj.get()) > len(short)
    obj.precision = 16
    assert obj.get() == short
    obj.set_precision(16)
    assert obj.get() == short


@pytest.mark.parametrize(
    "text, message",
    [
        ("", "Cannot set the expression, the string is empty"),
        ("   ", EMPTY),
        (")x(", BRACKETS),
        ("(x", BRACKETS),
        ("x)", BRACKETS),
        ("[x]", "Variable name '[x]' contains forbidden characters: [, ]"),
    ],
)
def test_expression_checks(text, message):
    with pytest.raises(ValueError) as error:
        Ostrel(text)
    assert str(error.value) == message


def test_whitespace_is_removed_but_not_form_feed():
    assert Ostrel(" x +\t1\n").expression == "x+1"
    assert Ostrel("x\r+\v1").get_expression() == "x+1"
    assert Ostrel("x\f+1").expression == "x\f+1"


def test_case_insensitive_lower_cases_the_text_only():
    obj = Ostrel("SIN(X)+2*I", case_insensitive=True)
    assert obj.expression == "sin(x)+2*i"
    assert is_complex(obj)
    lowered = Ostrel("X+1", case_insensitive=True)
    with pytest.raises(ValueError) as error:
        lowered.get({"X": "1"})
    assert str(error.value) == missing_value("x")
    assert lowered.get({"x": "1"}) == "2"


def test_uppercase_unit_with_case_insensitive_is_refused():
    with pytest.raises(ValueError) as error:
        Ostrel("x", imaginary_unit="I", case_insensitive=True)
    assert str(error.value) == UPPERCASE_UNIT


def test_uppercase_unit_is_case_sensitive_without_the_switch():
    assert is_complex(Ostrel("2*I", imaginary_unit="I"))
    assert not is_complex(Ostrel("2*i", imaginary_unit="I"))


@pytest.mark.parametrize("text", ["2*i", "i", "(i)", "exp(i*x)", "x+i"])
def test_unit_as_a_whole_word_makes_the_expression_complex(text):
    assert is_complex(Ostrel(text))


@pytest.mark.parametrize("text", ["pi", "sin(x)", "x_i", "xi", "i2"])
def test_unit_inside_a_word_leaves_the_expression_real(text):
    assert not is_complex(Ostrel(text))


def test_unit_glued_to_a_number_goes_to_the_real_parser():
    with pytest.raises(ValueError, match="^Variable name '2i' starts with the forbidden"):
        Ostrel("2i")


@pytest.mark.parametrize("text", ["x<i", "i>0", "i<>1"])
def test_comparisons_in_a_complex_expression_are_refused(text):
    with pytest.raises(ValueError) as error:
        Ostrel(text)
    assert str(error.value) == COMPARISON_IN_COMPLEX


def test_comparisons_in_a_real_expression_are_accepted():
    assert Ostrel("x<1").get({"x": "0"}) == "1"


@pytest.mark.parametrize(
    "unit, text, values, expected",
    [
        ("j", "x+2*j", {"x": "1"}, "1+j*(2)"),
        (".", "x+1", {"x": "2"}, "3+.*(0)"),  # '.' matches any character between boundaries
        ("#", "a#1", {}, None),
    ],
)
def test_other_units(unit, text, values, expected):
    if expected is None:
        with pytest.raises(ValueError, match="contains forbidden characters: #"):
            Ostrel(text, imaginary_unit=unit)
    else:
        assert Ostrel(text, imaginary_unit=unit).get(values) == expected


def test_unit_that_breaks_the_pattern_is_a_runtime_error():
    with pytest.raises(RuntimeError):
        Ostrel("x", imaginary_unit="(")


@pytest.mark.parametrize("bad", ["x<i", "", "(x", "x+", "a,b"])
def test_failed_set_expression_leaves_the_object_as_it_was(bad):
    obj = Ostrel("x+1", 32)
    before = (obj.expression, obj.precision, obj.get({"x": "2"}), obj.variables())
    with pytest.raises(ValueError):
        obj.set_expression(bad)
    assert (obj.expression, obj.precision, obj.get({"x": "2"}), obj.variables()) == before


def test_set_expression_changes_kind_and_keeps_precision():
    obj = Ostrel("x+1", 64)
    obj.set_expression("x+2*i")
    assert obj.get({"x": "1"}) == "1+i*(2)"
    obj.expression = "x * 3"
    assert obj.expression == "x*3"
    assert obj.get({"x": "2"}) == "6"
    assert obj.precision == 64


def test_copy_is_deep_and_independent():
    source = Ostrel("x*i+1", 64)
    duplicate = source.copy()
    assert isinstance(duplicate, Ostrel) and duplicate is not source
    assert (duplicate.expression, duplicate.precision) == ("x*i+1", 64)
    assert duplicate.get({"x": "2"}) == source.get({"x": "2"}) == "1+i*(2)"
    duplicate.set_expression("x-1")
    duplicate.set_precision(16)
    assert source.expression == "x*i+1"
    assert source.precision == 64
    assert source.get({"x": "2"}) == "1+i*(2)"


def test_copy_outlives_its_source():
    source = Ostrel("sqrt(x)", 128)
    duplicate = source.copy()
    expected = source.get({"x": "2"})
    del source
    gc.collect()
    assert duplicate.get({"x": "2"}) == expected


@pytest.mark.parametrize(
    "text, values, digits, fmt, expected",
    [
        ("x+1", {"x": "2"}, 0, 0, "3"),
        ("x+1", {"x": "2"}, 2, FmtFlags.fixed, "3.00"),
        ("x+2*i", {"x": "1"}, 0, 0, "1+i*(2)"),
        ("x-2*i", {"x": "1"}, 0, 0, "1+i*(-2)"),
        ("x+0*i", {"x": "3"}, 0, 0, "3+i*(0)"),
        ("x+4*i", {"x": "-0.5"}, 0, 0, "-0.5+i*(4)"),
        ("x/3", {"x": "1"}, 5, 0, "0.33333"),
        ("x", {"x": "1e5"}, 3, FmtFlags.scientific, "1.000e+05"),
    ],
)
def test_get_texts(text, values, digits, fmt, expected):
    assert Ostrel(text).get(values, digits, fmt) == expected


@pytest.mark.parametrize(
    "text, values, digits, fmt, expected",
    [
        ("x+2*i", {"x": "1"}, 0, 0, ("1", "2")),
        ("x+1", {"x": "2"}, 0, 0, ("3", "0")),
        ("x+1", {"x": "2"}, 2, FmtFlags.fixed, ("3.00", "0.00")),
        ("x-i", {"x": "1"}, 1, FmtFlags.fixed, ("1.0", "-1.0")),
    ],
)
def test_get_pair(text, values, digits, fmt, expected):
    result = Ostrel(text).get_pair(values, digits, fmt)
    assert type(result) is tuple
    assert result == expected


def test_get_pair_of_a_real_and_a_complex_expression_compare_byte_for_byte():
    real = Ostrel("x+1").get_pair({"x": "2"}, 3, FmtFlags.scientific)
    complex_ = Ostrel("x+1+0*i").get_pair({"x": "2"}, 3, FmtFlags.scientific)
    assert real == complex_


@pytest.mark.parametrize(
    "value, expected", [(float("nan"), "nan"), (float("-inf"), "-inf"), (2, "2"), (True, "1")]
)
def test_get_from_float_takes_floats_unchecked(value, expected):
    assert Ostrel("x").get_from_float({"x": value}) == expected


def test_get_from_float_nan_equals_itself_false():
    assert Ostrel("x=x").get_from_float({"x": float("nan")}) == "0"


def test_get_from_float_complex():
    assert Ostrel("x*i").get_from_float({"x": 0.5}) == "0+i*(0.5)"


@pytest.mark.parametrize(
    "text, expected", [("x*y+x", {"x", "y"}), ("2*pi", set()), ("x+i", {"x"}), ("sin(x)", {"x"})]
)
def test_variables(text, expected):
    result = Ostrel(text).variables()
    assert type(result) is set
    assert result == expected


def test_unused_invalid_value_is_still_checked():
    obj = Ostrel("x+1")
    for method in (obj.get, obj.get_pair):
        with pytest.raises(ValueError) as error:
            method({"x": "2", "w": "1.2.3"})
        assert str(error.value) == "Invalid number value '1.2.3' for the variable 'w'"


@pytest.mark.parametrize(
    "kwargs, error",
    [
        ({"precision": -5}, TypeError),
        ({"precision": 1.5}, TypeError),
        ({"precision": 2**32}, TypeError),
        ({"precision": "16"}, TypeError),
        ({"imaginary_unit": 5}, TypeError),
        ({"case_insensitive": "yes"}, TypeError),
        ({"case_insensitive": []}, TypeError),
        ({"unknown": 1}, TypeError),
    ],
)
def test_constructor_conversions_refused(kwargs, error):
    with pytest.raises(error):
        Ostrel("x", **kwargs)


@pytest.mark.parametrize(
    "unit, message",
    [
        (None, "Cannot convert None to a character"),
        ("", "Cannot convert empty string to a character"),
        ("ij", "Expected a character, but multi-character string found"),
        ("\u20ac", "Character code point not in range(0x100)"),
    ],
)
def test_imaginary_unit_value_errors(unit, message):
    with pytest.raises(ValueError) as error:
        Ostrel("x", imaginary_unit=unit)
    assert str(error.value) == message


def test_constructor_accepts_latin1_unit_bytes_and_truthy_switches():
    assert Ostrel("x", imaginary_unit="\u00e9").get({"x": "1"}) == "1"
    assert Ostrel(b"x+1").get({"x": "1"}) == "2"
    assert Ostrel(bytearray(b"x+1"), True, "j", None).precision == 16
    assert Ostrel("X", case_insensitive=1.0).expression == "x"
    assert Ostrel("X", case_insensitive=None).expression == "X"


def test_setters_take_their_argument_by_position_only():
    obj = Ostrel("x")
    with pytest.raises(TypeError):
        obj.set_precision(precision=32)
    with pytest.raises(TypeError):
        obj.set_expression(text="y")


@pytest.mark.parametrize(
    "call",
    [
        lambda o: o.get({"x": 2}),
        lambda o: o.get([("x", "2")]),
        lambda o: o.get_from_float([("x", 2.0)]),
        lambda o: o.get_from_float({"x": "2"}),
        lambda o: o.get_from_float({"x": 2**1100}),
        lambda o: o.get({"x": "2"}, 1.0),
        lambda o: o.get({"x": "2"}, 0, -1),
        lambda o: o.get({"x": "2"}, 2**63),
        lambda o: o.get_pair({"x": None}),
    ],
)
def test_argument_conversions_refused(call):
    with pytest.raises(TypeError):
        call(Ostrel("x"))


def test_negative_digits_reach_the_conversion():
    assert isinstance(Ostrel("x").get({"x": "2"}, -3), str)


def test_keywords():
    obj = Ostrel(expression="x", precision=16, imaginary_unit="j", case_insensitive=False)
    assert obj.get(variables_to_values={"x": "1"}, digits=3, format=FmtFlags.fixed) == "1.000"


SIGNATURES = {
    "__init__": "__init__(self: _ostrel.Ostrel, expression: str, precision: int = 24, "
    "imaginary_unit: str = 'i', case_insensitive: bool = False) -> None",
    "get_precision": "get_precision(self: _ostrel.Ostrel) -> int",
    "set_precision": "set_precision(self: _ostrel.Ostrel, arg0: int) -> None",
    "get_expression": "get_expression(self: _ostrel.Ostrel) -> str",
    "set_expression": "set_expression(self: _ostrel.Ostrel, arg0: str) -> None",
    "copy": "copy(self: _ostrel.Ostrel) -> _ostrel.Ostrel\n\nCreate copy of the Ostrel object.\n",
    "variables": "variables(self: _ostrel.Ostrel) -> set[str]\n\n"
    "Parsed variables from the expression.\n",
    "get": "get(self: _ostrel.Ostrel, variables_to_values: dict[str, str] = {}, digits: int = 0, "
    "format: int = 0) -> str\n\nCalculate the value of the parsed ostrel string using the "
    "passed string values of the variables.\n",
    "get_from_float": "get_from_float(self: _ostrel.Ostrel, variables_to_values: "
    "dict[str, float] = {}, digits: int = 0, format: int = 0) -> str\n\nCalculate the value of "
    "the parsed ostrel string using the passed real values of the variables.\n",
}


@pytest.mark.parametrize("name", SIGNATURES)
def test_signatures_and_docstrings(name):
    assert getattr(Ostrel, name).__doc__.strip("\n") == SIGNATURES[name].strip("\n")


def test_get_pair_docstring():
    doc = Ostrel.get_pair.__doc__
    assert doc.startswith(
        "get_pair(self: _ostrel.Ostrel, variables_to_values: dict[str, str] = {}, "
        "digits: int = 0, format: int = 0) -> tuple[str, str]\n\n"
    )
    assert doc.rstrip("\n").endswith("compared byte-for-byte against another get_pair() result.")


def test_properties():
    assert Ostrel.precision.__doc__ == "Precision with which the calculations will be performed."
    assert Ostrel.expression.__doc__ == "Ostrel expression that is ready for calculations."


def test_member_order():
    names = [n for n in vars(Ostrel) if not n.startswith("_") or n == "__init__"]
    expected = [
        "__init__",
        "get_precision",
        "set_precision",
        "precision",
        "get_expression",
        "set_expression",
        "expression",
        "copy",
        "variables",
        "get",
        "get_pair",
    ]
    assert [n for n in names if n in expected] == expected


def test_works_in_a_thread():
    results = []
    thread = threading.Thread(target=lambda: results.append(Ostrel("2^10", 8192).get()))
    thread.start()
    thread.join()
    assert results == ["1024"]
