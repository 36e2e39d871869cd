import operator

import _ostrel
import pytest
from _ostrel import FmtFlags, mp_real_16

PRECISIONS = [16, 24, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192]
REAL_CLASSES = [getattr(_ostrel, f"mp_real_{p}") for p in PRECISIONS]
PRECISION_CLASSES = list(zip(PRECISIONS, REAL_CLASSES))
# Largest number of significant digits in the default text; the number type
# keeps guard digits beyond the precision, so 1/3 shows all of them.
DEFAULT_DIGITS = [40, 48, 56, 88, 152, 280, 536, 1048, 2072, 4120, 8216]

METHODS = [
    ("__init__", "(self: {c}, arg0: str) -> None"),
    ("__add__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__sub__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__mul__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__truediv__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__neg__", "(self: {c}) -> {c}"),
    ("__eq__", "(self: {c}, arg0: {c}) -> bool"),
    ("__ne__", "(self: {c}, arg0: {c}) -> bool"),
    ("__lt__", "(self: {c}, arg0: {c}) -> bool"),
    ("__le__", "(self: {c}, arg0: {c}) -> bool"),
    ("__gt__", "(self: {c}, arg0: {c}) -> bool"),
    ("__ge__", "(self: {c}, arg0: {c}) -> bool"),
    ("__pow__", "(self: {c}, arg0: {c}) -> {c}"),
    ("__abs__", "(self: {c}) -> {c}"),
    ("__hash__", "(self: {c}) -> int"),
    ("__repr__", "(self: {c}) -> str"),
    ("str", "(self: {c}, digits: int = 0, format: int = 0) -> str"),
]
STR_DOC = "Returns the number formatted as a string, with at least precision digits."
# What the binding layer puts into every class it creates.
BINDING_ATTRIBUTES = {"__doc__", "__module__", "_pybind11_conduit_v1_"}


def R(text):
    return mp_real_16(text)


# --- registration -----------------------------------------------------------


def test_classes_are_registered_in_ascending_precision_after_fmt_flags():
    names = list(vars(_ostrel))
    real_names = [f"mp_real_{p}" for p in PRECISIONS]
    assert [n for n in names if n.startswith("mp_real_")] == real_names
    assert names.index("FmtFlags") < names.index("mp_real_16")
    assert names.index("mp_real_8192") < names.index("mp_complex_16")
    assert names.index("mp_complex_8192") < names.index("__version__")


@pytest.mark.parametrize("precision, cls", PRECISION_CLASSES)
def test_class_name_and_options(precision, cls):
    assert cls.__name__ == f"mp_real_{precision}"
    assert cls.__module__ == "_ostrel"
    assert cls.__doc__ is None
    assert cls.__bases__ != () and all(b.__module__ != "_ostrel" for b in cls.__bases__)


@pytest.mark.parametrize("cls", REAL_CLASSES, ids=PRECISIONS)
def test_methods_in_registration_order(cls):
    own = [n for n in vars(cls) if n not in BINDING_ATTRIBUTES]
    assert set(own) == {n for n, _ in METHODS}
    # Registering __eq__ first puts a None __hash__ in its place; the real
    # __hash__ replaces that value, keeping the place.
    expected = [n for n, _ in METHODS if n != "__hash__"]
    expected.insert(expected.index("__eq__") + 1, "__hash__")
    assert own == expected
    assert callable(vars(cls)["__hash__"])


@pytest.mark.parametrize("name, signature", METHODS)
def test_signatures_and_docstrings(name, signature):
    doc = getattr(mp_real_16, name).__doc__
    rendered = name + signature.format(c="_ostrel.mp_real_16")
    if name == "str":
        assert doc == rendered + "\n\n" + STR_DOC + "\n"
    else:
        assert doc == rendered + "\n"


def test_no_other_special_methods():
    for name in [
        "__str__",
        "__bool__",
        "__float__",
        "__int__",
        "__index__",
        "__pos__",
        "__radd__",
        "__rsub__",
        "__rmul__",
        "__rtruediv__",
        "__rpow__",
        "__iadd__",
        "__imul__",
    ]:
        assert name not in vars(mp_real_16)


# --- instances --------------------------------------------------------------


def test_instances_take_no_new_attributes():
    with pytest.raises(AttributeError):
        R("1").extra = 1


def test_subclass_instances_work_and_keep_the_base_name_in_repr():
    class Sub(mp_real_16):
        pass

    value = Sub("2")
    assert repr(value) == "mp_real_16('2')"
    total = value + R("1")
    assert type(total) is mp_real_16
    assert total == R("3")


def test_truth_value_is_always_true():
    assert bool(R("0")) is True
    assert bool(R("nan")) is True


@pytest.mark.parametrize("convert", [float, int, operator.index, operator.pos, complex])
def test_no_conversions_or_unary_plus(convert):
    with pytest.raises(TypeError):
        convert(R("1"))


def test_in_place_operators_fall_back_to_new_objects():
    value = R("1")
    alias = value
    alias += R("2")
    assert alias is not value
    assert value == R("1") and alias == R("3")


# --- construction -----------------------------------------------------------


@pytest.mark.parametrize(
    "text, expected",
    [
        ("1.5", "1.5"),
        ("1.50", "1.5"),
        ("-2", "-2"),
        ("-0", "0"),
        (".", "0"),
        ("+.5e-3", "0.0005"),
        ("1e5", "100000"),
        ("1.", "1"),
        ("inf", "inf"),
        ("INF", "inf"),
        ("infinity", "inf"),
        ("INFINITY", "inf"),
        ("-inf", "-inf"),
        ("nan", "nan"),
        ("NaN", "nan"),
        ("NAN", "nan"),
        ("nanxyz", "nan"),
        ("1.5\x00junk", "1.5"),
        ("1e2147483647", "inf"),
        ("1e-2147483648", "0"),
    ],
)
def test_constructor_texts(text, expected):
    assert repr(R(text)) == f"mp_real_16('{expected}')"


@pytest.mark.parametrize("text", [b"2.5", bytearray(b"2.5")])
def test_constructor_takes_bytes(text):
    assert R(text) == R("2.5")
    assert type(R(text)) is mp_real_16


@pytest.mark.parametrize("text", ["1e", "1e+", "1e99999999999", "2.5eX"])
def test_unreadable_exponent(text):
    with pytest.raises(RuntimeError) as error:
        R(text)
    assert str(error.value) == f'Unable to parse the string "{text}" as a floating point value.'


NON_NUMERIC = "Can not construct a floating point with non-numeric content"
INTEGER_LITERAL = "Can not construct a floating point with an integer literal"
REFUSING_CLASSES = [mp_real_16, _ostrel.mp_real_64, _ostrel.mp_real_8192]


@pytest.mark.parametrize("cls", REFUSING_CLASSES, ids=lambda cls: cls.__name__)
@pytest.mark.parametrize(
    "text, error, message",
    [
        # No digit where one is expected: the standard library's own error.
        ("", ValueError, "stol"),
        ("abc", ValueError, "stol"),
        ("   ", ValueError, "stol"),
        ("0.x", ValueError, "stol"),
        # A point and the letter of an integer suffix last, in the text or
        # once the reader has put the point in place.
        ("1.5L", RuntimeError, INTEGER_LITERAL),
        ("1.5l", RuntimeError, INTEGER_LITERAL),
        ("1.5U", RuntimeError, INTEGER_LITERAL),
        ("1.5u", RuntimeError, INTEGER_LITERAL),
        ("2.L", RuntimeError, INTEGER_LITERAL),
        ("-1.5L", RuntimeError, INTEGER_LITERAL),
        ("0.5L", RuntimeError, INTEGER_LITERAL),
        (".5u", RuntimeError, INTEGER_LITERAL),
        ("123456789L", RuntimeError, INTEGER_LITERAL),
        ("1.5Le8", RuntimeError, INTEGER_LITERAL),
        ("1.5Le1000000008", RuntimeError, INTEGER_LITERAL),
        # Stray characters among digits that would otherwise be read.
        ("12a", RuntimeError, NON_NUMERIC),
        ("1.2x", RuntimeError, NON_NUMERIC),
        ("12345678x9", RuntimeError, NON_NUMERIC),
        (" 1", RuntimeError, NON_NUMERIC),
        ("1 ", RuntimeError, NON_NUMERIC),
        ("15L", RuntimeError, NON_NUMERIC),
        ("1.5Le3", RuntimeError, NON_NUMERIC),
        ("1.5Le1000000003", RuntimeError, NON_NUMERIC),
        ("1.2.3", RuntimeError, NON_NUMERIC),
        ("--1", RuntimeError, NON_NUMERIC),
    ],
)
def test_texts_the_number_type_refuses(cls, text, error, message):
    with pytest.raises(error) as raised:
        cls(text)
    assert str(raised.value) == message


# Fraction digits beyond what the precision keeps are not looked at, so a
# stray character there is refused as non-numeric only.
@pytest.mark.parametrize(
    "cls, error, message",
    [
        (mp_real_16, RuntimeError, NON_NUMERIC),
        (_ostrel.mp_real_64, ValueError, "stol"),
        (_ostrel.mp_real_8192, ValueError, "stol"),
    ],
)
def test_stray_character_after_many_fraction_digits(cls, error, message):
    with pytest.raises(error) as raised:
        cls("1." + "1" * 40 + "x")
    assert str(raised.value) == message


@pytest.mark.parametrize("args", [(), (2.5,), (1,), (None,), ("1", "2"), (mp_real_16("1"),)])
def test_constructor_takes_exactly_one_text(args):
    with pytest.raises(TypeError, match="incompatible constructor arguments"):
        mp_real_16(*args)


# --- text forms -------------------------------------------------------------


@pytest.mark.parametrize(
    "value, expected",
    [
        (R("1.5"), "mp_real_16('1.5')"),
        (R("-inf"), "mp_real_16('-inf')"),
        (R("nan"), "mp_real_16('nan')"),
        (-R("0"), "mp_real_16('0')"),
        (abs(R("-inf")), "mp_real_16('inf')"),
        (R("-0.0001"), "mp_real_16('-0.0001')"),
        (_ostrel.mp_real_8192("1.5"), "mp_real_8192('1.5')"),
    ],
)
def test_repr_and_builtin_str(value, expected, capsys):
    assert repr(value) == expected
    assert str(value) == expected
    print(value)
    assert capsys.readouterr().out == expected + "\n"


@pytest.mark.parametrize(
    "text, digits, format, expected",
    [
        ("2.5", 0, 0, "2.5"),
        ("1.5", 3, FmtFlags.fixed, "1.500"),
        ("-1.5", 3, FmtFlags.fixed, "-1.500"),
        ("1.5", 3, FmtFlags.scientific, "1.500e+00"),
        ("123.456", 2, 0, "1.2e+02"),
        # A negative value that rounds to zero loses its sign, showpos or not.
        ("-0.0001", 2, FmtFlags.fixed, "0.00"),
        ("-0.0001", 2, FmtFlags.fixed | FmtFlags.showpos, "0.00"),
        ("0", 2, FmtFlags.fixed | FmtFlags.showpos, "+0.00"),
        ("-0.0001", 0, FmtFlags.fixed, "0"),
        ("-0.006", 2, FmtFlags.fixed, "-0.01"),
        ("-inf", 0, 0, "-inf"),
        ("inf", 0, FmtFlags.showpos, "+inf"),
        ("-inf", 0, FmtFlags.uppercase, "-inf"),
        ("nan", 0, 0, "nan"),
        ("nan", 0, FmtFlags.uppercase | FmtFlags.showpos, "nan"),
    ],
)
def test_str_formats(text, digits, format, expected):
    assert R(text).str(digits, format) == expected
    assert R(text).str(digits=digits, format=format) == expected


def test_fixed_with_zero_digits_prints_no_point():
    assert "." not in R("2.5").str(0, FmtFlags.fixed)


@pytest.mark.parametrize("cls, digits", list(zip(REAL_CLASSES, DEFAULT_DIGITS)), ids=PRECISIONS)
def test_default_text_digit_count(cls, digits):
    text = (cls("1") / cls("3")).str()
    assert text.startswith("0.3333333333333333")
    assert len(text) == len("0.") + digits
    assert repr(cls("1") / cls("3")) == f"{cls.__name__}('{text}')"


def test_str_passes_a_negative_digit_count_on():
    assert isinstance(R("1.5").str(-3), str)


@pytest.mark.parametrize(
    "kwargs",
    [
        {"digits": 1.0},
        {"digits": "1"},
        {"digits": 2**63},
        {"format": -1},
        {"format": 2**32},
        {"format": 4.0},
        {"precision": 3},
    ],
)
def test_str_refuses_bad_arguments(kwargs):
    with pytest.raises(TypeError):
        R("1.5").str(**kwargs)


# --- hash -------------------------------------------------------------------


def test_equal_values_hash_alike():
    texts = ["1.5", "1.50", "15e-1", "+1.5"]
    values = [R(t) for t in texts]
    assert len({hash(v) for v in values}) == 1
    assert len(set(values)) == 1
    assert {R("1.5"): "x"}[R("1.50")] == "x"


@pytest.mark.parametrize("text", ["0", "1", "-1", "1.5", "-inf", "nan", "1e-300"])
def test_hash_is_an_unsigned_64_bit_int(text):
    result = R(text).__hash__()
    assert type(result) is int
    assert 0 <= result < 2**64


def test_different_values_hash_differently():
    assert hash(R("1")) != hash(R("2"))


# --- arithmetic and comparisons ---------------------------------------------


@pytest.mark.parametrize(
    "op, left, right, expected",
    [
        (operator.add, "1.5", "2.25", "3.75"),
        (operator.sub, "1.5", "2.25", "-0.75"),
        (operator.mul, "1.5", "2.25", "3.375"),
        (operator.truediv, "3", "8", "0.375"),
        (operator.sub, "1", "1", "0"),
        (operator.truediv, "1", "0", "inf"),
        (operator.truediv, "-1", "0", "-inf"),
        (operator.truediv, "0", "0", "nan"),
        (operator.add, "inf", "-inf", "nan"),
        (operator.pow, "2", "10", "1024"),
        (operator.pow, "0", "0", "1"),
        (operator.pow, "0", "-1", "inf"),
        (operator.pow, "-8", "0.5", "nan"),
        (operator.pow, "2", "-1", "0.5"),
    ],
)
def test_arithmetic(op, left, right, expected):
    result = op(R(left), R(right))
    assert type(result) is mp_real_16
    assert repr(result) == f"mp_real_16('{expected}')"


@pytest.mark.parametrize(
    "op, text, expected",
    [
        (operator.neg, "1.5", "-1.5"),
        (operator.neg, "0", "0"),
        (operator.neg, "-inf", "inf"),
        (abs, "-2.5", "2.5"),
        (abs, "-inf", "inf"),
        (abs, "nan", "nan"),
        (abs, "0", "0"),
    ],
)
def test_negation_and_absolute_value(op, text, expected):
    result = op(R(text))
    assert type(result) is mp_real_16
    assert repr(result) == f"mp_real_16('{expected}')"


def test_operations_leave_their_operands_alone():
    left, right = R("1.5"), R("2")
    left + right, -left, abs(left), left**right
    assert repr(left) == "mp_real_16('1.5')" and repr(right) == "mp_real_16('2')"


COMPARISONS = [operator.eq, operator.ne, operator.lt, operator.le, operator.gt, operator.ge]


@pytest.mark.parametrize(
    "left, right, outcomes",
    [
        ("1", "2", [False, True, True, True, False, False]),
        ("2", "2.0", [True, False, False, True, False, True]),
        ("-inf", "1", [False, True, True, True, False, False]),
        ("nan", "nan", [False, True, False, False, False, False]),
        ("nan", "1", [False, True, False, False, False, False]),
    ],
)
def test_comparisons(left, right, outcomes):
    results = [op(R(left), R(right)) for op in COMPARISONS]
    assert all(type(r) is bool for r in results)
    assert results == outcomes


def test_nan_is_not_equal_to_itself():
    value = R("nan")
    assert not value.__eq__(value)
    assert value.__ne__(value)


# --- foreign operands -------------------------------------------------------

ARITHMETIC = [operator.add, operator.sub, operator.mul, operator.truediv, operator.pow]
ORDERING = [operator.lt, operator.le, operator.gt, operator.ge]
FOREIGN = {
    "other precision": lambda: _ostrel.mp_real_24("1"),
    "complex class": lambda: _ostrel.mp_complex_16("1"),
    "int": lambda: 1,
    "float": lambda: 1.0,
    "str": lambda: "1",
}


@pytest.mark.parametrize("op", ARITHMETIC + ORDERING, ids=lambda op: op.__name__)
@pytest.mark.parametrize("other", FOREIGN.values(), ids=FOREIGN.keys())
def test_foreign_operands_raise_type_error_in_either_order(op, other):
    with pytest.raises(TypeError):
        op(R("1"), other())
    with pytest.raises(TypeError):
        op(other(), R("1"))


@pytest.mark.parametrize("other", FOREIGN.values(), ids=FOREIGN.keys())
def test_foreign_operands_are_never_equal(other):
    assert (R("1") == other()) is False
    assert (other() == R("1")) is False
    assert (R("1") != other()) is True
    assert (other() != R("1")) is True


@pytest.mark.parametrize("name", [n for n, _ in METHODS[1:13] if n != "__neg__"])
def test_operator_methods_return_not_implemented_for_foreign_operands(name):
    assert getattr(R("1"), name)(1) is NotImplemented


def test_pow_with_a_modulus_is_refused():
    with pytest.raises(TypeError):
        pow(R("2"), R("3"), R("5"))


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
        lambda x: x < None,
        lambda x: x >= None,
    ],
)
def test_none_operand_raises_an_empty_runtime_error(call):
    with pytest.raises(RuntimeError) as error:
        call(R("1"))
    assert str(error.value) == ""


def test_plain_methods_refuse_arguments_with_type_error():
    with pytest.raises(TypeError, match="incompatible function arguments"):
        R("1").__abs__(1)
    with pytest.raises(TypeError, match="incompatible function arguments"):
        R("1").__hash__(None)


# --- every precision --------------------------------------------------------


@pytest.mark.parametrize("precision, cls", PRECISION_CLASSES)
def test_every_precision(precision, cls):
    name = f"mp_real_{precision}"
    one, two = cls("1"), cls("2")
    results = [one + two, two - one, one * two, one / two, -one, two**two, abs(-two)]
    assert all(type(r) is cls for r in results)
    assert [r.str() for r in results] == ["3", "1", "2", "0.5", "-1", "4", "2"]
    assert repr(cls("1.5")) == f"{name}('1.5')"
    assert hash(cls("1.5")) == hash(cls("1.50"))
    assert one < two and one != two and one == cls("1")
    assert cls(b"-0.25").str(3, FmtFlags.fixed) == "-0.250"


@pytest.mark.parametrize("cls", REAL_CLASSES[1:], ids=PRECISIONS[1:])
def test_precisions_never_mix(cls):
    with pytest.raises(TypeError):
        mp_real_16("1") + cls("1")
    assert (mp_real_16("1") == cls("1")) is False
