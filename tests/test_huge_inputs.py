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


# AddressSanitizer cannot throw std::bad_alloc from operator new: it ends the
# process, so a request whose allocation is tried but fails runs without it.
UNDER_ASAN = "libasan" in os.environ.get("LD_PRELOAD", "")
FAILING_ALLOCATION = pytest.mark.skipif(UNDER_ASAN, reason="ASan aborts on a failed new")


@pytest.mark.parametrize("text", ["1/3", "1/3+i"])
@pytest.mark.parametrize(
    "digits", [2**62, pytest.param(10**18, marks=FAILING_ALLOCATION), 2**63 - 1]
)
def test_digits_too_many_to_write_in_fixed_notation_are_refused(text, digits):
    # The number type sizes its text before writing it: std::length_error, or
    # std::bad_alloc where the size is possible but the memory is not.
    with pytest.raises((ValueError, MemoryError)):
        Ostrel(text).get({}, digits, 4)


@pytest.mark.parametrize("digits", [10**9, 2**62])
def test_huge_digits_of_a_real_value_stop_at_the_types_digits(digits):
    # Outside fixed notation the real type prints no more digits than it has.
    assert Ostrel("1/3", 16).get({}, digits) == Ostrel("1/3", 16).get({}, 40)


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
