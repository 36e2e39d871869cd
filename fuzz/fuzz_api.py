"""Fuzzes the Python face of _ostrel with atheris.

Each input drives one scenario: a raw expression text, an expression built
from the grammar of the expression language, a number-class construction, or
a sequence of set_expression / set_precision calls. Every call may succeed or
raise one of the documented exception types; anything else, a crash or a
broken invariant ends the run with the input saved by libFuzzer.

Run through scripts/fuzz.sh, which loads the sanitized build.
"""

import math
import os
import pathlib
import sys

import atheris

with atheris.instrument_imports():
    import grammar
    from grammar import pick

import _ostrel
from _ostrel import Ostrel

# The types the binding layer translates the system's errors into.
DOCUMENTED_ERRORS = (ValueError, TypeError, RuntimeError, OverflowError, MemoryError, IndexError)

PRECISIONS = (0, 16, 17, 24, 32, 64, 100, 128, 256, 512, 1024, 2048, 4096, 8192, 8193)
CHEAP_PRECISIONS = (16, 24, 32, 64)
UNITS = ("i", "i", "i", "j", "I", "x", "e", ".", "(", "*", "\\", "\xe9", "1", " ")
FORMATS = (0, 4, 16, 32, 128, 256, 260, 1024, 2048, 4096, 8192, 16384, 176, 4 | 1024 | 2048)
# Digits beyond a few thousand make the complex formatting quadratic; huge
# requests are measured by bench/bench_huge_requests.py instead.
DIGITS = (
    0,
    0,
    1,
    2,
    5,
    10,
    17,
    30,
    100,
    1000,
    5000,
    -1,
    -2,
    -5,
    -1000,
    100_001,
    2**32 - 1,
    -(2**63),
)
MAX_DIGITS = 5000
# What the raw-expression scenario leaves after the text (fuzz/seed_corpus.py).
SETTINGS_BYTES = 8


def seed_texts():
    """The texts of the seed corpus (fuzz/seed_corpus.py), from FUZZ_SEED_DIR."""
    directory = os.environ.get("FUZZ_SEED_DIR")
    if not directory:
        return []
    suffix = bytes(SETTINGS_BYTES + 1)
    texts = []
    for path in sorted(pathlib.Path(directory).iterdir()):
        data = path.read_bytes()
        if data.endswith(suffix):
            texts.append(data[: -len(suffix)].decode("utf-8", "replace"))
    return texts


SEED_TEXTS = seed_texts()


class InvariantBroken(AssertionError):
    pass


def check(condition, what, *details):
    if not condition:
        raise InvariantBroken(what + ": " + " | ".join(repr(d)[:400] for d in details))


def outcome(call, *args, **kwargs):
    """("ok", result) or ("error", type name, message) for a documented error."""
    try:
        return ("ok", call(*args, **kwargs))
    except DOCUMENTED_ERRORS as error:
        return ("error", type(error).__name__, str(error))


def costly_at_high_precision(text):
    # 8192-digit work on long texts is slow but legitimate (one sinh takes
    # seconds, 28 nested ones minutes under the sanitizers); such texts get
    # the cheap precisions only.
    return len(text) > 200 or text.count(b"(" if isinstance(text, bytes) else "(") > 4


def pick_precision(fdp, text):
    if costly_at_high_precision(text) or fdp.ConsumeIntInRange(0, 7):
        return pick(fdp, CHEAP_PRECISIONS)
    return pick(fdp, PRECISIONS)


def pick_digits(fdp):
    if fdp.ConsumeBool():
        return pick(fdp, DIGITS)
    return fdp.ConsumeIntInRange(-MAX_DIGITS, MAX_DIGITS)


def pick_format(fdp):
    if fdp.ConsumeBool():
        return pick(fdp, FORMATS)
    return fdp.ConsumeIntInRange(0, 2**15 - 1)


def pick_values(fdp, names):
    values = {}
    for name in sorted(names):
        if fdp.ConsumeIntInRange(0, 9):
            values[name] = grammar.value_text(fdp)
    for _ in range(fdp.ConsumeIntInRange(0, 2)):
        values[grammar.variable_name(fdp)] = grammar.value_text(fdp)
    return values


def complex_text_of(pair, unit):
    return pair[0] + "+" + unit + "*(" + pair[1] + ")"


def state_of_text(obj):
    return outcome(lambda: obj.expression)


def state_of(obj, values, digits, fmt):
    expression = outcome(lambda: obj.expression)
    return (expression, obj.precision, outcome(obj.get, values, digits, fmt))


def undecodable(result):
    """A result text that is not UTF-8 (a Latin-1 unit, bytes given as text)."""
    return result[0] == "error" and result[1] == "UnicodeDecodeError"


def check_results(obj, unit, values, digits, fmt):
    """Calculations on one object: determinism, get_pair and copy agree with get."""
    first = outcome(obj.get, values, digits, fmt)
    check(outcome(obj.get, values, digits, fmt) == first, "get is not repeatable", first)
    pair = outcome(obj.get_pair, values, digits, fmt)
    if first[0] == "ok":
        value, pair_value = first[1], pair[1]
        # The zero of a real pair can fail alone: a negative digits in fixed
        # notation is a length error for the number type's formatting.
        check(pair[0] == "ok" or digits < 0, "get_pair fails where get does not", first, pair)
        if pair[0] != "ok":
            return first
        check(
            value == pair_value[0] or value == complex_text_of(pair_value, unit),
            "get_pair disagrees with get",
            value,
            pair_value,
        )
    elif not undecodable(first):
        check(pair == first or digits < 0, "get_pair fails otherwise than get", first, pair)

    names = outcome(obj.variables)
    check(names[0] == "ok" or undecodable(names), "variables failed", names)
    copy = outcome(obj.copy)
    check(copy[0] == "ok", "copy failed", copy)
    duplicate = copy[1]
    check(
        outcome(lambda: duplicate.expression) == outcome(lambda: obj.expression),
        "copy has another expression",
    )
    check(duplicate.precision == obj.precision, "copy has another precision")
    check(outcome(duplicate.variables) == names, "copy has other variables")
    check(outcome(duplicate.get, values, digits, fmt) == first, "copy calculates otherwise")
    duplicate = None  # the copy goes here, before the source
    if names[0] != "ok":
        return first

    floats = {name: float(len(name)) / 3.0 for name in names[1]}
    if values and values.keys() - names[1]:
        floats[next(iter(values.keys() - names[1]))] = math.nan
    outcome(obj.get_from_float, floats, digits, fmt)

    # The derivative recalculates the operands at every level: quadratic in
    # the depth (bench/bench_huge_requests.py), so long texts skip it.
    if hasattr(obj, "get_derivative") and names[1] and len(str(state_of_text(obj))) < 4000:
        variable = min(names[1])
        derivative = outcome(obj.get_derivative, variable, values, digits, fmt)
        again = outcome(obj.copy().get_derivative, variable, values, digits, fmt)
        check(again == derivative, "copy differentiates otherwise", derivative, again)
    if hasattr(obj, "evaluate"):
        number = outcome(obj.evaluate, values)
        plain = outcome(obj.get, values)
        if not undecodable(plain):
            check(number[0] == plain[0], "evaluate and get disagree on failing", plain, number)
        if number[0] == "ok":
            outcome(number[1].str, digits, fmt)
            outcome(repr, number[1])
            outcome(hash, number[1])
    return first


def scenario_expression(fdp, text):
    """One object from text, then its calculations and a failed or successful change."""
    unit = pick(fdp, UNITS)
    case_insensitive = fdp.ConsumeIntInRange(0, 5) == 0
    precision = pick_precision(fdp, text)
    made = outcome(Ostrel, text, precision, unit, case_insensitive)
    if made[0] != "ok":
        return
    obj = made[1]
    names = outcome(obj.variables)
    values = pick_values(fdp, names[1] if names[0] == "ok" else ())
    digits, fmt = pick_digits(fdp), pick_format(fdp)
    check_results(obj, unit, values, digits, fmt)

    before = state_of(obj, values, digits, fmt)
    other = grammar.expression_text(fdp, budget=40)
    changed = outcome(obj.set_expression, other)
    if changed[0] == "error":
        check(state_of(obj, values, digits, fmt) == before, "failed set_expression changed", other)
    before = state_of(obj, values, digits, fmt)
    requested = pick(fdp, PRECISIONS + (2**32 - 1, 9000))
    if costly_at_high_precision(str(state_of(obj, {}, 0, 0)[0])):
        requested = min(requested, 64) if requested <= 8192 else requested
    changed = outcome(obj.set_precision, requested)
    if changed[0] == "error":
        check(state_of(obj, values, digits, fmt) == before, "failed set_precision changed")
    else:
        check_results(obj, unit, values, digits, fmt)


def scenario_sequence(fdp):
    """A run of setter calls on one object; after each, its state is consistent."""
    obj = outcome(Ostrel, grammar.expression_text(fdp, budget=20), 16)
    if obj[0] != "ok":
        return
    obj = obj[1]
    values = {}
    for _ in range(fdp.ConsumeIntInRange(1, 8)):
        before = state_of(obj, values, 0, 0)
        if fdp.ConsumeBool():
            text = grammar.expression_text(fdp, budget=30)
            changed = outcome(setattr, obj, "expression", text)
        else:
            changed = outcome(obj.set_precision, pick(fdp, PRECISIONS[:8] + (9000,)))
        if changed[0] == "error":
            check(state_of(obj, values, 0, 0) == before, "failed setter changed the object")
        values = {name: grammar.value_text(fdp) for name in obj.variables()}
        check_results(obj, "i", values, pick_digits(fdp), pick_format(fdp))


NUMBER_PRECISIONS = (16, 24, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192)


def scenario_numbers(fdp):
    """Number classes: construction from text, operators and formatting."""
    precision = pick(
        fdp, NUMBER_PRECISIONS if fdp.ConsumeIntInRange(0, 3) == 0 else NUMBER_PRECISIONS[:4]
    )
    kind = "mp_complex_" if fdp.ConsumeBool() else "mp_real_"
    cls = getattr(_ostrel, f"{kind}{precision}", None)
    if cls is None:
        return
    texts = [grammar.number_class_text(fdp) for _ in range(2)]
    numbers = []
    for text in texts:
        made = outcome(cls, text)
        if made[0] == "ok":
            numbers.append(made[1])
    if kind == "mp_complex_":
        made = outcome(cls, texts[0], texts[1])
        if made[0] == "ok":
            numbers.append(made[1])
    digits, fmt = pick_digits(fdp), pick_format(fdp)
    for number in numbers:
        repr(number)
        outcome(number.str, digits, fmt)
        outcome(hash, number)
        outcome(abs, number)
        outcome(lambda n: -n, number)
        if kind == "mp_complex_":
            outcome(lambda n: (n.real, n.imag), number)
    if len(numbers) >= 2:
        a, b = numbers[0], numbers[1]
        for operation in (
            lambda: a + b,
            lambda: a - b,
            lambda: a * b,
            lambda: a / b,
            lambda: a**b,
            lambda: a == b,
            lambda: a != b,
        ):
            result = outcome(operation)
            if result[0] == "ok" and not isinstance(result[1], bool):
                outcome(result[1].str, digits, fmt)


def test_one_input(data):
    fdp = atheris.FuzzedDataProvider(data)
    mode = fdp.ConsumeIntInRange(0, 9)
    if mode <= 2:
        # Raw bytes: whatever the mutator made of a seed; the last bytes of the
        # input are left for the settings.
        text = fdp.ConsumeBytes(max(0, fdp.remaining_bytes() - SETTINGS_BYTES))
        if mode == 2 and SEED_TEXTS:
            # The build has no coverage feedback for libFuzzer to keep the
            # seeds by, so they are drawn here and damaged or joined.
            seed = pick(fdp, SEED_TEXTS)
            joint = pick(fdp, ("", "+", "*", "^", "(", ",", "-", "e", "i"))
            text = grammar.damaged(fdp, seed + joint + text.decode("latin-1"))
        scenario_expression(fdp, text)
    elif mode <= 6:
        scenario_expression(fdp, grammar.expression_text(fdp, budget=60))
    elif mode == 7:
        scenario_expression(fdp, grammar.deep_text(fdp))
    elif mode == 8:
        scenario_sequence(fdp)
    else:
        scenario_numbers(fdp)


def main():
    atheris.Setup(sys.argv, test_one_input)
    atheris.Fuzz()


if __name__ == "__main__":
    main()
