import operator
import re

import _ostrel
import pytest
from _ostrel import FmtFlags, mp_complex_16

PRECISIONS = [16, 24, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192]
COMPLEX_CLASSES = [getattr(_ostrel, f"mp_complex_{p}") for p in PRECISIONS]
PRECISION_CLASSES = list(zip(PRECISIONS, COMPLEX_CLASSES))
# Significant digits of each part in the default text (max_digits10 of the
# part type).
PART_DIGITS = [18, 26, 34, 66, 130, 258, 514, 1026, 2050, 4098, 8195]

FORMAT_SIGNATURE = "(self: {c}, digits: int = 0, format: int = 0) -> str"
METHODS = [
    ("__init__", None),
    ("__add__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__sub__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__mul__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__truediv__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__neg__", "(self: {c}) -> {c}"),
    ("__eq__", "(self: {c}, arg0: {c}) -> bool"),
    ("__ne__", "(self: {c}, arg0: {c}) -> bool"),
    ("__pow__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__abs__", "(self: {c}) -> {c}"),
    ("__hash__", "(self: {c}) -> int"),
    ("__repr__", "(self: {c}) -> str"),
    ("real", FORMAT_SIGNATURE),
    ("imag", FORMAT_SIGNATURE),
    ("str", FORMAT_SIGNATURE),
]
DOCSTRINGS = {
    "real": "Real part formatted as a string.",
    "imag": "Imaginary part formatted as a string.",
    "str": "Returns the number formatted as a string. Non-zero imaginary part renders as "
    "(real,imag); a zero one renders as just real.",
}
INIT_DOC = (
    "__init__(*args, **kwargs)\n"
    "Overloaded function.\n"
    "\n"
    "1. __init__(self: _ostrel.mp_complex_16, arg0: str) -> None\n"
    "\n"
    "2. __init__(self: _ostrel.mp_complex_16, real: str, imag: str) -> None\n"
)
BINDING_ATTRIBUTES = {"__doc__", "__module__", "_pybind11_conduit_v1_"}


def C(text):
    return mp_complex_16(text)


def parts(value):
    return value.real(), value.imag()


# --- registration -----------------------------------------------------------


def test_classes_are_registered_in_ascending_precision_after_the_real_ones():
    names = list(vars(_ostrel))
    complex_names = [f"mp_complex_{p}" for p in PRECISIONS]
    assert [n for n in names if n.startswith("mp_complex_")] == complex_names
    assert names.index("mp_real_8192") < names.index("mp_complex_16")
    assert names.index("mp_complex_8192") < names.index("__version__")


@pytest.mark.parametrize("precision, cls", PRECISION_CLASSES)
def test_class_name_and_options(precision, cls):
    assert cls.__name__ == f"mp_complex_{precision}"
    assert cls.__module__ == "_ostrel"
    assert cls.__doc__ is None


@pytest.mark.parametrize("cls", COMPLEX_CLASSES, ids=PRECISIONS)
def test_methods_in_registration_order(cls):
    own = [n for n in vars(cls) if n not in BINDING_ATTRIBUTES]
    assert set(own) == {n for n, _ in METHODS}
    # __eq__ leaves a None __hash__ in its place, which __hash__ then replaces.
    expected = [n for n, _ in METHODS if n != "__hash__"]
    expected.insert(expected.index("__eq__") + 1, "__hash__")
    assert own == expected
    assert callable(vars(cls)["__hash__"])


@pytest.mark.parametrize("name, signature", METHODS[1:])
def test_signatures_and_docstrings(name, signature):
    doc = getattr(mp_complex_16, name).__doc__
    rendered = name + signature.format(c="_ostrel.mp_complex_16")
    if name in DOCSTRINGS:
        assert doc == rendered + "\n\n" + DOCSTRINGS[name] + "\n"
    else:
        assert doc == rendered + "\n"


def test_constructor_overloads_in_order():
    assert mp_complex_16.__init__.__doc__ == INIT_DOC


@pytest.mark.parametrize(
    "name",
    [
        "__lt__",
        "__le__",
        "__gt__",
        "__ge__",
        "__str__",
        "__bool__",
        "__complex__",
        "__float__",
        "__int__",
        "__pos__",
        "__radd__",
        "__rpow__",
        "__iadd__",
    ],
)
def test_no_other_special_methods(name):
    assert name not in vars(mp_complex_16)


@pytest.mark.parametrize("convert", [complex, float, int, operator.pos])
def test_no_conversions_or_unary_plus(convert):
    with pytest.raises(TypeError):
        convert(C("1"))


def test_truth_value_is_always_true():
    assert bool(C("0")) is True


def test_instances_take_no_new_attributes():
    with pytest.raises(AttributeError):
        C("1").extra = 1


# --- one-text constructor ---------------------------------------------------


@pytest.mark.parametrize(
    "text, real, imag",
    [
        ("1.5", "1.5", "0"),
        ("(1.5,-2)", "1.5", "-2"),
        ("(1.5)", "1.5", "0"),
        ("(1.5", "1.5", "0"),
        ("(,2)", "0", "2"),
        ("()", "0", "0"),
        ("(", "0", "0"),
        ("", "0", "0"),
        ("(1,2)xyz", "1", "2"),
        ("(1,2", "1", "2"),
        ("(1,", "1", "0"),
        ("(nan,1)", "nan", "1"),
        # A NaN imaginary part is copied into the real part.
        ("(1,nan)", "nan", "nan"),
        ("(-inf,nan)", "nan", "nan"),
        ("(-inf,inf)", "-inf", "inf"),
    ],
)
def test_one_text_constructor(text, real, imag):
    value = C(text)
    assert type(value) is mp_complex_16
    assert parts(value) == (real, imag)


@pytest.mark.parametrize(
    "text, expected",
    [
        ("+2", "2"),
        ("2.5e1", "25"),
        ("-2.5E-1", "-0.25"),
        ("nan", "nan"),
        ("NaN", "nan"),
        ("NAN", "nan"),
        ("-nan", "nan"),
        ("inf", "inf"),
        ("Inf", "inf"),
        ("INF", "inf"),
        ("infinity", "inf"),
        ("Infinity", "inf"),
        ("INFINITY", "inf"),
        ("-inf", "-inf"),
        ("+inf", "inf"),
        # A mantissa without a digit reads as zero.
        ("e5", "0"),
        (".", "0"),
        ("-", "0"),
    ],
)
def test_part_texts(text, expected):
    assert C(text).real() == expected
    assert C(f"(0,{text})").imag() == expected


@pytest.mark.parametrize("text", ["-0", "-0.0", "(-0,-0)", "(0,-0.0)"])
def test_no_text_reads_as_a_negative_zero(text):
    value = C(text)
    assert value.real(0, FmtFlags.showpos) == "+0"
    assert value.imag(0, FmtFlags.showpos) == "+0"
    assert repr(value) == "mp_complex_16('0')"


@pytest.mark.parametrize(
    "text",
    [
        "1,2",
        " 1",
        "1 ",
        "\t1",
        "(1, 2)",
        "(1,2,3)",
        "((1,2))",
        "1+2i",
        "abc",
        "Nan",
        "nanx",
        "infinit",
        "1.2.3",
        "0x10",
        ")",
        ",",
    ],
)
def test_unreadable_texts(text):
    with pytest.raises(RuntimeError) as error:
        C(text)
    assert str(error.value) == "Unable to parse string as a valid floating point number."


@pytest.mark.parametrize("text", [b"(1,2)", bytearray(b"(1,2)")])
def test_constructor_takes_bytes(text):
    assert C(text) == C("(1,2)")


def test_text_ends_at_a_nul_character():
    assert C("(1,2)\x00junk") == C("(1,2)")
    assert C("1\x00 junk") == C("1")


# --- two-text constructor ---------------------------------------------------


@pytest.mark.parametrize(
    "real, imag, expected",
    [
        ("1", "2", ("1", "2")),
        ("1", "nan", ("1", "nan")),
        ("-inf", "0", ("-inf", "0")),
        ("", "", ("0", "0")),
        ("-0", "-0", ("0", "0")),
    ],
)
def test_two_text_constructor(real, imag, expected):
    assert parts(mp_complex_16(real, imag)) == expected


def test_two_text_constructor_by_keyword():
    assert mp_complex_16(real="1", imag="2") == C("(1,2)")
    assert mp_complex_16(imag="2", real="1") == C("(1,2)")
    assert mp_complex_16(b"1", bytearray(b"2")) == C("(1,2)")


@pytest.mark.parametrize("real, imag", [("(1,2)", "0"), ("1", "(2)"), ("1", "2 "), ("x", "1")])
def test_two_text_constructor_recognises_no_brackets(real, imag):
    with pytest.raises(RuntimeError, match="Unable to parse string"):
        mp_complex_16(real, imag)


@pytest.mark.parametrize(
    "args, kwargs",
    [
        ((), {}),
        ((), {"real": "1"}),
        (("1",), {"real": "1"}),
        ((1,), {}),
        ((1.5,), {}),
        ((None,), {}),
        (("1", 2), {}),
        (("1", "2", "3"), {}),
        ((mp_complex_16("1"),), {}),
    ],
)
def test_constructor_refuses_other_arguments(args, kwargs):
    with pytest.raises(TypeError, match="incompatible constructor arguments"):
        mp_complex_16(*args, **kwargs)


# --- text forms -------------------------------------------------------------


@pytest.mark.parametrize(
    "value, expected",
    [
        (C("(1,2)"), "mp_complex_16('(1,2)')"),
        (C("1.5"), "mp_complex_16('1.5')"),
        (C("()"), "mp_complex_16('0')"),
        (-C("0"), "mp_complex_16('-0')"),
        (-C("(0,1)"), "mp_complex_16('(-0,-1)')"),
        (C("(nan,1)"), "mp_complex_16('(nan,1)')"),
        (_ostrel.mp_complex_8192("1"), "mp_complex_8192('1')"),
    ],
)
def test_repr_and_builtin_str(value, expected):
    assert repr(value) == expected
    assert str(value) == expected


def test_subclass_keeps_the_base_name_in_repr():
    class Sub(mp_complex_16):
        pass

    assert repr(Sub("(1,2)")) == "mp_complex_16('(1,2)')"


@pytest.mark.parametrize(
    "value, digits, format, text, real, imag",
    [
        (C("(1,2)"), 0, 0, "(1,2)", "1", "2"),
        (C("2"), 0, 0, "2", "2", "0"),
        (-C("-2"), 0, 0, "2", "2", "0"),
        (-C("1"), 0, 0, "-1", "-1", "0"),
        (-C("0"), 0, 0, "0", "0", "0"),
        # Inside brackets a negative zero keeps its sign.
        (-C("(0,1)"), 0, 0, "(-0,-1)", "0", "-1"),
        (C("(1,2)"), 3, FmtFlags.fixed, "(1.000,2.000)", "1.000", "2.000"),
        (C("(1,2)"), 0, FmtFlags.showpos, "(+1,+2)", "+1", "+2"),
        (C("0"), 0, FmtFlags.showpos, "+0", "+0", "+0"),
        (-C("0"), 0, FmtFlags.showpos, "0", "0", "0"),
        (C("0"), 3, FmtFlags.fixed, "0.000", "0.000", "0.000"),
        (C("0"), 3, FmtFlags.scientific, "0.000e+00", "0.000e+00", "0.000e+00"),
        (C("(1.5,0.25)"), 0, FmtFlags.fixed, "(2,0)", "2", "0"),
        (C("(-0.001,1)"), 1, FmtFlags.fixed, "(-0.0,1.0)", "0.0", "1.0"),
        (C("-0.001"), 1, FmtFlags.fixed, "0.0", "0.0", "0.0"),
        (C("(-inf,inf)"), 0, FmtFlags.showpos, "(-inf,+inf)", "-inf", "+inf"),
        (C("(nan,1)"), 0, FmtFlags.showpos | FmtFlags.uppercase, "(nan,+1)", "nan", "+1"),
    ],
)
def test_text_methods(value, digits, format, text, real, imag):
    assert value.str(digits, format) == text
    assert value.real(digits, format) == real
    assert value.imag(digits, format) == imag
    assert value.str(digits=digits, format=format) == text


@pytest.mark.parametrize("cls, digits", list(zip(COMPLEX_CLASSES, PART_DIGITS)), ids=PRECISIONS)
def test_default_digit_count_of_a_part(cls, digits):
    # showpoint keeps the trailing zeros that the plain format drops
    third = cls("1") / cls("3")
    assert third.real(0, FmtFlags.showpoint).startswith("0.3333333333333333")
    assert len(third.real(0, FmtFlags.showpoint)) == len("0.") + digits
    assert len(third.real()) <= len("0.") + digits
    assert third.str() == third.real()
    imag_third = (cls("(0,1)") / cls("3")).imag(0, FmtFlags.showpoint)
    assert len(imag_third) == len("0.") + digits


@pytest.mark.parametrize("method", ["real", "imag", "str"])
@pytest.mark.parametrize(
    "kwargs", [{"digits": 1.0}, {"digits": 2**63}, {"format": -1}, {"format": 2**32}]
)
def test_text_methods_refuse_bad_arguments(method, kwargs):
    with pytest.raises(TypeError):
        getattr(C("1"), method)(**kwargs)


# --- hash and equality ------------------------------------------------------


@pytest.mark.parametrize(
    "left, right",
    [
        (C("(1,2)"), C("(1.0,2.00)")),
        (-C("0"), C("0")),
        (-C("(0,1)"), C("(0,-1)")),
        (-C("(0,-1)"), C("(0,1)")),
        (-C("-2"), C("2")),
        (C("1"), mp_complex_16("1", "0")),
    ],
)
def test_equal_values_hash_alike(left, right):
    assert left == right
    assert (left != right) is False
    assert hash(left) == hash(right)
    assert len({left, right}) == 1


@pytest.mark.parametrize(
    "value", [C("nan"), C("(1,nan)"), C("(nan,1)"), mp_complex_16("1", "nan")]
)
def test_a_nan_part_is_never_equal(value):
    assert not value.__eq__(value)
    assert value.__ne__(value)


def test_hash_is_an_unsigned_64_bit_int():
    for value in [C("0"), -C("(0,1)"), C("(-1,-2)"), C("nan")]:
        result = value.__hash__()
        assert type(result) is int and 0 <= result < 2**64
    assert hash(C("(1,2)")) != hash(C("(2,1)"))


# --- arithmetic -------------------------------------------------------------


@pytest.mark.parametrize(
    "op, left, right, expected",
    [
        (operator.add, "(1,2)", "(3,-4)", "(4,-2)"),
        (operator.sub, "(1,2)", "(3,-4)", "(-2,6)"),
        (operator.mul, "(0,1)", "(0,1)", "-1"),
        (operator.mul, "(1,2)", "(3,4)", "(-5,10)"),
        (operator.truediv, "(-5,10)", "(3,4)", "(1,2)"),
        (operator.truediv, "1", "0", "(inf,nan)"),
        (operator.truediv, "-1", "0", "(-inf,nan)"),
        (operator.truediv, "0", "0", "(nan,nan)"),
        (operator.truediv, "(1,1)", "0", "(inf,inf)"),
    ],
)
def test_arithmetic(op, left, right, expected):
    result = op(C(left), C(right))
    assert type(result) is mp_complex_16
    assert result.str() == expected


@pytest.mark.parametrize(
    "base, exponent, expected",
    [
        ("0", "0", "1"),
        ("nan", "0", "1"),
        ("(1,2)", "(0,-0)", "1"),
        ("0", "-1", "inf"),
        ("0", "(0,1)", "(nan,nan)"),
        ("0", "(-1,1)", "(inf,inf)"),
        ("0", "2", "0"),
        ("0", "(2,5)", "0"),
        ("2", "3", "8"),
    ],
)
def test_pow(base, exponent, expected):
    result = C(base) ** C(exponent)
    assert type(result) is mp_complex_16
    assert result.str() == expected


def test_pow_elsewhere_is_exp_of_exponent_times_principal_log():
    # i ** i = exp(-pi / 2)
    assert (C("(0,1)") ** C("(0,1)")).str(15) == "0.207879576350762"
    # (-1) ** 0.5 = i, up to rounding of the real part
    root = C("-1") ** C("0.5")
    assert root.imag(15) == "1"
    assert abs(root) == C("1")


def test_negation_flips_both_signs():
    assert parts(-C("(1,-2)")) == ("-1", "2")
    assert (-C("(1,-2)")).str() == "(-1,2)"
    assert (-C("nan")).real() == "nan"


@pytest.mark.parametrize(
    "text, expected",
    [("(3,4)", "5"), ("(-3,-4)", "5"), ("0", "0"), ("-2", "2"), ("(nan,1)", "nan")],
)
def test_abs(text, expected):
    result = abs(C(text))
    assert type(result) is mp_complex_16
    assert result.str() == expected
    assert result.imag(0, FmtFlags.showpos) == "+0"


@pytest.mark.parametrize(
    "real, imag", [("inf", "0"), ("1", "-inf"), ("-inf", "nan"), ("nan", "inf"), ("inf", "inf")]
)
def test_abs_of_an_infinite_part_overflows(real, imag):
    with pytest.raises(OverflowError) as error:
        abs(mp_complex_16(real, imag))
    pattern = r"Error in function boost::math::hypot<(.+)>\(\1,\1\): Overflow Error"
    assert re.fullmatch(pattern, str(error.value))


def test_operations_leave_their_operands_alone():
    left, right = C("(1,2)"), C("(3,4)")
    left + right, left / right, -left, abs(right), left**right
    assert left.str() == "(1,2)" and right.str() == "(3,4)"


# --- foreign operands -------------------------------------------------------

ARITHMETIC = [operator.add, operator.sub, operator.mul, operator.truediv, operator.pow]
ORDERING = [operator.lt, operator.le, operator.gt, operator.ge]
FOREIGN = {
    "other precision": lambda: _ostrel.mp_complex_24("1"),
    "real class": lambda: _ostrel.mp_real_16("1"),
    "int": lambda: 1,
    "float": lambda: 1.0,
    "complex": lambda: 1 + 0j,
    "str": lambda: "1",
}


@pytest.mark.parametrize("op", ARITHMETIC, ids=lambda op: op.__name__)
@pytest.mark.parametrize("other", FOREIGN.values(), ids=FOREIGN.keys())
def test_foreign_operands_raise_type_error_in_either_order(op, other):
    with pytest.raises(TypeError):
        op(C("1"), other())
    with pytest.raises(TypeError):
        op(other(), C("1"))


@pytest.mark.parametrize("other", FOREIGN.values(), ids=FOREIGN.keys())
def test_foreign_operands_are_never_equal(other):
    assert (C("1") == other()) is False
    assert (other() == C("1")) is False
    assert (C("1") != other()) is True
    assert (other() != C("1")) is True


@pytest.mark.parametrize("op", ORDERING, ids=lambda op: op.__name__)
def test_complex_values_have_no_order(op):
    with pytest.raises(TypeError):
        op(C("1"), C("2"))


def test_pow_with_a_modulus_is_refused():
    with pytest.raises(TypeError):
        pow(C("2"), C("3"), C("5"))


@pytest.mark.parametrize(
    "call",
    [
        lambda x: x == None,
        lambda x: x != None,
        lambda x: None == x,
        lambda x: x in [None],
        lambda x: x + None,
        lambda x: x - None,
        lambda x: x * None,
        lambda x: x / None,
        lambda x: x**None,
    ],
)
def test_none_operand_raises_an_empty_runtime_error(call):
    with pytest.raises(RuntimeError) as error:
        call(C("1"))
    assert str(error.value) == ""


# --- every precision --------------------------------------------------------


@pytest.mark.parametrize("precision, cls", PRECISION_CLASSES)
def test_every_precision(precision, cls):
    value = cls("(3,4)")
    results = [value + value, value - value, value * cls("(0,1)"), value / cls("2"), -value]
    results += [value ** cls("0"), abs(value)]
    assert all(type(r) is cls for r in results)
    texts = [r.str() for r in results]
    assert texts == ["(6,8)", "0", "(-4,3)", "(1.5,2)", "(-3,-4)", "1", "5"]
    assert repr(cls("(1,-2)")) == f"mp_complex_{precision}('(1,-2)')"
    assert cls("1", "2") == cls("(1,2)")
    assert hash(-cls("(0,1)")) == hash(cls("(0,-1)"))
    with pytest.raises(OverflowError):
        abs(cls("(inf,1)"))


# The general power (exp of a product with a logarithm) takes seconds at the two
# largest precisions, so they are left out here.
@pytest.mark.parametrize("cls", COMPLEX_CLASSES[:-2], ids=PRECISIONS[:-2])
def test_general_pow_at_every_precision(cls):
    square = cls("(3,4)") ** cls("2")
    assert type(square) is cls
    assert (square.real(10), square.imag(10)) == ("-7", "24")


@pytest.mark.parametrize("cls", COMPLEX_CLASSES[1:], ids=PRECISIONS[1:])
def test_precisions_never_mix(cls):
    with pytest.raises(TypeError):
        mp_complex_16("1") + cls("1")
    assert (mp_complex_16("1") == cls("1")) is False
