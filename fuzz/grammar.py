"""Texts of the expression language, drawn from a FuzzedDataProvider.

The generator follows the language (numbers with exponents, pi, the unit,
variables, calls, commas, brackets, signs, the ten operators, whitespace) and
then lets the input damage the result a little, so that nearly valid texts
reach the deeper checks of the parser.
"""

OPERATORS = "|&=><+-*/^"
FUNCTIONS = (
    "sin", "asin", "cos", "acos", "tan", "atan", "log", "sqrt", "exp", "sign", "abs",
    "log2", "log10", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh",
    "SIN", "foo", "pi", "x", "e", "1",
)  # fmt: skip
VARIABLES = ("x", "y", "z", "X", "x1", "_v", "ab", "e", "E", "i", "I", "j", "pi", "inf", "nan")
WHITESPACE = (" ", "\t", "\n", "\r", "\v", "\f")
JUNK = "()[]{}~!@#$%\\?,;`'\"|&=><+*/^-.eE0\x00\x7f\xe9"
EXPONENT_DIGITS = (
    "0", "1", "5", "17", "308", "4932", "999999999", "1000000001", "2147483640",
    "2147483647", "2147483648", "4294967296", "9223372036854775807", "9223372036854775808",
    "99999999999999999999", "1000000000000000", "184467440737095516160",
)  # fmt: skip


def pick(fdp, choices):
    return choices[fdp.ConsumeIntInRange(0, len(choices) - 1)]


def digits_text(fdp, longest):
    count = fdp.ConsumeIntInRange(0, longest)
    if count == 0:
        return ""
    first = str(fdp.ConsumeIntInRange(0, 9))
    return (
        first
        + str(fdp.ConsumeIntInRange(0, 10**12)).zfill(12)[: count - 1]
        + "0" * max(0, count - 13)
    )


def number_text(fdp):
    """A number literal, well-formed most of the time."""
    shape = fdp.ConsumeIntInRange(0, 9)
    whole = digits_text(fdp, 30 if shape else 3000)
    fraction = digits_text(fdp, 20)
    text = whole
    if fdp.ConsumeBool() or not whole:
        text += "." + fraction
    if fdp.ConsumeIntInRange(0, 2) == 0:
        text += pick(fdp, ("e", "E"))
        text += pick(fdp, ("", "", "+", "-"))
        if fdp.ConsumeBool():
            text += pick(fdp, EXPONENT_DIGITS)
        else:
            text += digits_text(fdp, 25)
    return text or "0"


def value_text(fdp):
    """A variable value: a number, a signed number, or something the check refuses."""
    choice = fdp.ConsumeIntInRange(0, 11)
    if choice <= 6:
        return number_text(fdp)
    if choice <= 8:
        return pick(fdp, ("-", "+")) + number_text(fdp)
    if choice == 9:
        return pick(fdp, ("", ".", "inf", "-inf", "nan", "1e", " 1", "1 ", "0x1F", "1,5"))
    return fdp.ConsumeUnicodeNoSurrogates(fdp.ConsumeIntInRange(0, 12))


def variable_name(fdp):
    if fdp.ConsumeIntInRange(0, 4):
        return pick(fdp, VARIABLES)
    return fdp.ConsumeUnicodeNoSurrogates(fdp.ConsumeIntInRange(0, 6))


def number_class_text(fdp):
    """Texts for the number-class constructors: numbers, pairs and damaged forms."""
    choice = fdp.ConsumeIntInRange(0, 9)
    if choice <= 4:
        return value_text(fdp)
    if choice <= 6:
        return "(" + value_text(fdp) + "," + value_text(fdp) + ")"
    if choice == 7:
        return "(" + value_text(fdp) + ")"
    if choice == 8:
        return pick(fdp, ("(", ")", "(,)", "(1,", "(1,2", "1,2)", "((1,2))", "(1,2,3)"))
    return damaged(fdp, value_text(fdp))


def atom(fdp, unit):
    choice = fdp.ConsumeIntInRange(0, 9)
    if choice <= 3:
        return number_text(fdp)
    if choice <= 6:
        return variable_name(fdp) if fdp.ConsumeIntInRange(0, 5) else pick(fdp, VARIABLES)
    if choice == 7:
        return "pi"
    if choice == 8:
        return unit
    return pick(fdp, ("", "()", "(", ")", ",", "0", "1e+", "e5"))


def expression_parts(fdp, budget, unit, parts):
    """Appends the pieces of one expression; budget bounds its size."""
    if budget <= 1:
        parts.append(atom(fdp, unit))
        return
    choice = fdp.ConsumeIntInRange(0, 11)
    if choice <= 3:
        left = fdp.ConsumeIntInRange(1, budget - 1)
        expression_parts(fdp, left, unit, parts)
        parts.append(pick(fdp, OPERATORS))
        expression_parts(fdp, budget - left, unit, parts)
    elif choice <= 5:
        parts.append(pick(fdp, FUNCTIONS) + "(")
        expression_parts(fdp, budget - 1, unit, parts)
        if fdp.ConsumeIntInRange(0, 5) == 0:
            parts.append(",")
            expression_parts(fdp, max(1, budget // 2), unit, parts)
        parts.append(")")
    elif choice <= 7:
        parts.append("(")
        expression_parts(fdp, budget - 1, unit, parts)
        parts.append(")")
    elif choice == 8:
        parts.append("".join(pick(fdp, ("+", "-")) for _ in range(fdp.ConsumeIntInRange(1, 6))))
        expression_parts(fdp, budget - 1, unit, parts)
    elif choice == 9:
        parts.append(pick(fdp, WHITESPACE))
        expression_parts(fdp, budget - 1, unit, parts)
    else:
        parts.append(atom(fdp, unit))


def damaged(fdp, text):
    """Up to three single-character edits: delete, insert or replace."""
    chars = list(text)
    for _ in range(fdp.ConsumeIntInRange(0, 3)):
        position = fdp.ConsumeIntInRange(0, len(chars))
        edit = fdp.ConsumeIntInRange(0, 2)
        if edit == 0 and position < len(chars):
            del chars[position]
        elif edit == 1:
            chars.insert(position, pick(fdp, JUNK))
        elif position < len(chars):
            chars[position] = pick(fdp, JUNK)
    return "".join(chars)


def expression_text(fdp, budget):
    unit = "i" if fdp.ConsumeIntInRange(0, 3) else pick(fdp, ("j", "I", "x"))
    parts = []
    expression_parts(fdp, fdp.ConsumeIntInRange(1, budget), unit, parts)
    text = "".join(parts)
    if fdp.ConsumeIntInRange(0, 3) == 0:
        text = damaged(fdp, text)
    return text


# Patterns that nest one level per repetition, each as (prefix, middle, suffix).
DEEP_SHAPES = (
    ("(", "x", ")"),
    ("sin(", "x", ")"),
    ("-", "x", ""),
    ("+-", "1", ""),
    ("abs(-", "x", ")"),
    ("f(x,", "1", ")"),
    ("(x+", "1", ")"),
    ("2^(", "x", ")"),
    ("", "x", "+x"),
    ("", "x", "^2"),
    ("", "1", "*i"),
    ("(", "x", ")*(1)"),
)


def deep_text(fdp):
    """A text nested up to some thousands of levels, close to the depth limit at times."""
    prefix, middle, suffix = pick(fdp, DEEP_SHAPES)
    if fdp.ConsumeIntInRange(0, 19) == 0:
        count = fdp.ConsumeIntInRange(19990, 20010)
    else:
        count = fdp.ConsumeIntInRange(1, 3000)
    if suffix and not prefix:
        # A chain: one level per operator.
        text = middle + suffix * count
    else:
        text = prefix * count + middle + suffix * count
    if fdp.ConsumeIntInRange(0, 3) == 0:
        text = damaged(fdp, text)
    return text
