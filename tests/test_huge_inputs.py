"""Requests far beyond ordinary use: each gives a value, a clear Python error,
or bounded work, never a crash. Timings of the largest ones are in
bench/bench_huge_requests.py."""

import os

import pytest
from _ostrel import Ostrel, mp_complex_16, mp_complex_8192, mp_real_16

# Exponents that overflow the 64-bit arithmetic of the binary float's text
# reader (from about 10^15 on), next to ones it handles.
HUGE_EXPONENTS = [
    "999999999",
    "1000000000000000",
    "9223372036854775807",
    "9223372036854775808",
    "99999999999999999999",
    "0000000000000000000000000000000000000000000000000007",
]


@pytest.mark.parametrize("precision", [16, 8192])
@pytest.mark.parametrize("sign", ["", "-"])
@pytest.mark.parametrize("exponent", HUGE_EXPONENTS)
def test_huge_exponents_in_complex_values_and_literals(precision, sign, exponent):
    number = f"1.5e{sign}{exponent}"
    if int(exponent) < 100:
        part = Ostrel("x+i", precision).get_pair({"x": f"1.5e{sign}{int(exponent)}"})[0]
    else:
        part = "0" if sign else "inf"
    assert Ostrel("x+i", precision).get_pair({"x": number}) == (part, "1")
    assert Ostrel(f"{number}*i", precision).get_pair({})[1] == part


@pytest.mark.parametrize("cls", [mp_complex_16, mp_complex_8192])
@pytest.mark.parametrize("exponent", HUGE_EXPONENTS[1:5])
def test_huge_exponents_in_complex_number_classes(cls, exponent):
    assert cls(f"(1e{exponent},1e-{exponent})").str() == "inf"
    assert cls(f"(-1e-{exponent},2e{exponent})").str() == "(0,inf)"
    assert cls(f"1e-{exponent}", f"-1e{exponent}").str() == "(0,-inf)"
    assert cls(f"(e{exponent},1)").str() == "(0,1)"


# The decimal reader moves a 32-bit exponent by the mantissa's digits: near the
# end of that range it used to wrap round and turn an infinity into 0 and back.
@pytest.mark.parametrize(
    "text, expected",
    [
        ("123456789e2147483640", "inf"),
        ("123456789e2147483647", "inf"),
        ("-1234567890123456789e+2147483647", "-inf"),
        ("0.01e-2147483647", "0"),
        ("0.000000001e-2147483648", "0"),
        ("123456789e-2147483648", "0"),
        ("1234.5e0000002147483647", "inf"),
        ("1e1000000001", "inf"),
        ("1e-1000000001", "0"),
        ("1.5e999999999", "inf"),
    ],
)
def test_exponents_at_the_end_of_the_32_bit_range_keep_their_value(text, expected):
    assert Ostrel("x").get({"x": text}) == expected
    assert Ostrel("x", 8192).get({"x": text}) == expected
    assert mp_real_16(text).str() == expected
    assert Ostrel(f"{text.lstrip('-')}+0").get({}) == expected.lstrip("-")


def test_huge_exponents_keep_the_errors_of_the_reader():
    with pytest.raises(RuntimeError):
        mp_complex_16("1e99999999999999999999x")
    with pytest.raises(RuntimeError):
        mp_complex_16("1e99999999999999999999x", "0")
    # The real type reads exponents up to the 32-bit range and refuses the rest.
    assert Ostrel("x").get({"x": "1e999999999"}) == "inf"
    with pytest.raises(RuntimeError, match="Unable to parse the string"):
        Ostrel("x").get({"x": "1e99999999999999999999"})
    with pytest.raises(RuntimeError, match="Unable to parse the string"):
        mp_real_16("1e-9223372036854775808")
    for beyond_32_bits in ["123456789e2147483648", "1e-2147483649", "1e+-2147483640"]:
        with pytest.raises(RuntimeError, match="Unable to parse the string"):
            mp_real_16(beyond_32_bits)
    with pytest.raises(RuntimeError):
        mp_real_16("1e2147483640x")


# AddressSanitizer cannot throw std::bad_alloc from operator new: it ends the
# process, so a request whose allocation is tried but fails runs without it.
UNDER_ASAN = "libasan" in os.environ.get("LD_PRELOAD", "")
FAILING_ALLOCATION = pytest.mark.skipif(UNDER_ASAN, reason="ASan aborts on a failed new")


# Every method that writes a value with a caller's digit count.
TEXT_METHODS = {
    "get": lambda text, digits, fmt: Ostrel(text, 16).get({}, digits, fmt),
    "get_pair": lambda text, digits, fmt: Ostrel(text, 16).get_pair({}, digits, fmt),
    "get_from_float": lambda text, digits, fmt: Ostrel(text, 16).get_from_float({}, digits, fmt),
    "get_derivative": lambda text, digits, fmt: Ostrel(text, 16).get_derivative(
        "x", {}, digits, fmt
    ),
    "mp_real.str": lambda text, digits, fmt: mp_real_16("1.5").str(digits, fmt),
    "mp_complex.str": lambda text, digits, fmt: mp_complex_16("(1,2)").str(digits, fmt),
    "mp_complex.real": lambda text, digits, fmt: mp_complex_16("(1,2)").real(digits, fmt),
    "mp_complex.imag": lambda text, digits, fmt: mp_complex_16("(1,2)").imag(digits, fmt),
}


@pytest.mark.parametrize("method", TEXT_METHODS.values(), ids=TEXT_METHODS.keys())
@pytest.mark.parametrize("text", ["1/3", "1/3+i"])
@pytest.mark.parametrize(
    "digits", [100_001, -100_001, 10**9, 2**32 - 1, 2**62, 2**63 - 1, -(2**63)]
)
@pytest.mark.parametrize("fmt", [0, 4, 256])
def test_digit_counts_beyond_the_bound_are_refused(method, text, digits, fmt):
    # The binary float's formatting time grows with the square of the count
    # (minutes from a few million on) and narrows it to int.
    with pytest.raises(ValueError, match="^digits must lie between -100000 and 100000$"):
        method(text, digits, fmt)


# The text methods that take value texts.
VALUE_TEXT_METHODS = {
    "get": lambda obj, values, digits: obj.get(values, digits),
    "get_pair": lambda obj, values, digits: obj.get_pair(values, digits),
    "get_derivative": lambda obj, values, digits: obj.get_derivative("x", values, digits),
}


@pytest.mark.parametrize("method", VALUE_TEXT_METHODS.values(), ids=VALUE_TEXT_METHODS.keys())
@pytest.mark.parametrize("text", ["x+y", "x+y+i"])
@pytest.mark.parametrize("digits", [100_001, 10**6, -(2**63)])
def test_digits_are_checked_after_the_value_texts_and_before_any_calculation(method, text, digits):
    obj = Ostrel(text, 16)
    with pytest.raises(ValueError, match="^Invalid number value '1.2.3' for the variable 'x'$"):
        method(obj, {"x": "1.2.3", "y": "1"}, digits)
    # The missing value of y would be the first error of the calculation.
    with pytest.raises(ValueError, match="^digits must lie between"):
        method(obj, {"x": "1"}, digits)


@pytest.mark.parametrize("method", VALUE_TEXT_METHODS.values(), ids=VALUE_TEXT_METHODS.keys())
def test_a_value_text_the_number_type_cannot_read_comes_before_the_digit_bound(method):
    with pytest.raises(RuntimeError, match="^Unable to parse the string"):
        method(Ostrel("x+y", 16), {"x": "1e99999999999", "y": "1"}, 10**6)


def test_digit_counts_at_the_bound_are_written():
    obj = Ostrel("1/3", 16)
    # Outside fixed notation the real type prints no more digits than it has.
    assert obj.get({}, 100_000) == obj.get({}, 40)
    assert obj.get({}, -100_000) == obj.get({}, -5) == "0"
    assert len(obj.get({}, 100_000, 4)) == 100_002
    assert Ostrel("1/3+i", 16).get({}, -100_000) == "0+i*(0)"
    assert mp_complex_16("(1,2)").str(-100_000) == "(0,0)"


# Outside fixed notation the binary float's formatting used to loop forever on
# the count that asks for -1 significant digits; every negative count now
# gives the text of the smaller ones.
NEGATIVE_DIGITS_OF_COMPLEX_VALUES = [
    # text, digits, format, get's text
    ("x+i", -1, 0, "0+i*(0)"),
    ("x+i", -2, 0, "0+i*(0)"),
    ("x+i", -7, 0, "0+i*(0)"),
    ("x+i", -2, 256, "0e+00+i*(0e+00)"),
    ("x+i", -1, 256, "0e+00+i*(0e+00)"),
    ("x+i", -3, 256, "0e+00+i*(0e+00)"),
    ("x+i", -1, 256 | 2048 | 16384, "+0e+00+i*(+0e+00)"),
    ("-x-2*i", -1, 0, "-0+i*(-0)"),
    ("x+i", -1, 4, "0+i*(0)"),
    ("x*1e300+i", -1, 0, "0+i*(0)"),
    ("log(0)+i", -1, 0, "-inf+i*(0)"),
]


@pytest.mark.parametrize(("text", "digits", "fmt", "expected"), NEGATIVE_DIGITS_OF_COMPLEX_VALUES)
def test_negative_digits_of_complex_values_return(text, digits, fmt, expected):
    obj = Ostrel(text, 24)
    assert obj.get({"x": "1.5"}, digits, fmt) == expected
    re, im = expected[:-1].split("+i*(")
    assert obj.get_pair({"x": "1.5"}, digits, fmt) == (re, im)
    assert obj.get_from_float({"x": 1.5}, digits, fmt) == expected


@pytest.mark.parametrize("cls", [mp_complex_16, mp_complex_8192])
@pytest.mark.parametrize(("digits", "fmt"), [(-1, 0), (-2, 256), (-1, 256), (-5, 0)])
def test_negative_digits_of_complex_numbers_return(cls, digits, fmt):
    zero = "0e+00" if fmt else "0"
    assert cls("(1.5,-2)").str(digits, fmt) == f"({zero},-{zero})"
    assert cls("-1.5").str(digits, fmt) == zero
    assert cls("(1.5,-2)").real(digits, fmt) == zero
    assert cls("(1.5,-2)").imag(digits, fmt) == zero


def test_a_value_map_of_100000_entries():
    names = [f"v{k}" for k in range(100_000)]
    values = {name: str(k) for k, name in enumerate(names)}
    obj = Ostrel("v99999-v1", 16)
    assert obj.get(values) == "99998"
    assert obj.get_pair(values) == ("99998", "0")
    assert obj.get_from_float({name: 1.0 for name in names}) == "0"
    values["v5"] = "five"
    with pytest.raises(ValueError, match="'v5'"):
        obj.get(values)


def balanced_sum(terms):
    """((x+x)+(x+x))+...: a tree only log2(terms) levels deep."""
    parts = ["x"] * terms
    while len(parts) > 1:
        pairs = [f"({a}+{b})" for a, b in zip(parts[::2], parts[1::2])]
        parts = pairs + parts[len(pairs) * 2 :]
    return parts[0]


def test_a_megabyte_expression_of_modest_depth():
    text = balanced_sum(1 << 18)
    assert len(text) > 1_000_000
    obj = Ostrel(text, 16)
    assert obj.get({"x": "1"}) == str(1 << 18)
    assert obj.copy().get({"x": "2"}) == str(1 << 19)
    assert obj.variables() == {"x"}


@pytest.mark.parametrize("text", ["1" * (1 << 20), "v" * (1 << 20)])
def test_a_megabyte_leaf(text):
    obj = Ostrel(text + "*2", 16)
    result = obj.get({text: "1"}, 3)
    assert result == ("2.22e+1048575" if text[0] == "1" else "2")


FIXED_TOO_LONG = (
    "^The value has too many digits for fixed notation: at most 100000 may stand before the point$"
)


@pytest.mark.parametrize(
    "call",
    [
        lambda fmt: Ostrel("x^x+0*i", 64).get({"x": "396153"}, 30, fmt),
        lambda fmt: Ostrel("x^x+0*i", 64).get_pair({"x": "396153"}, 0, fmt),
        lambda fmt: Ostrel("i*x^400", 16).get_from_float({"x": 1e300}, 0, fmt),
        lambda fmt: Ostrel("x*x*i", 16).get_derivative("x", {"x": "1e100001"}, 0, fmt),
        lambda fmt: mp_complex_16("1e100001").str(0, fmt),
        lambda fmt: mp_complex_16("(1,-1e100001)").str(0, fmt),
        lambda fmt: mp_complex_16("(-1e100001,1)").real(0, fmt),
        lambda fmt: mp_complex_8192("(1,1e100001)").imag(0, fmt),
    ],
)
def test_complex_parts_too_long_for_fixed_notation_are_refused(call):
    # The binary float writes fixed texts in time that grows with the square
    # of their length: 46 s for the 2.2 million digits of 396153^396153.
    for fixed in (4, 4 | 1024 | 2048):
        with pytest.raises(ValueError, match=FIXED_TOO_LONG):
            call(fixed)
    # Scientific notation writes the same values at once.
    assert "e+" in str(call(256))


def test_fixed_notation_up_to_the_bound_and_of_real_values_is_written():
    assert len(mp_complex_16("1e99999").str(0, 4)) == 100_000
    assert mp_complex_16("(inf,-inf)").str(0, 4) == "(inf,-inf)"
    # The decimal real type writes fixed texts in linear time.
    assert len(Ostrel("x^x", 64).get({"x": "396153"}, 0, 4)) == 2_217_611
