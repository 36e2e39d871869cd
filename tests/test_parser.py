"""How expression texts become trees, seen through the values they give."""

import subprocess

import pytest
from _ostrel import Ostrel
from native_driver import compile_native_driver

EMPTY = "Expression string is empty or some substring within brackets is empty"
ADJACENT = "Expression cannot be parsed: there may be no mathematical operation between brackets"
BRACKETS = "The given expression contains the wrong location and / or number of brackets"


def forbidden_first(name, char):
    return (
        f"Variable name '{name}' starts with the forbidden character '{char}', "
        "a variable name cannot begin with a number or a point"
    )


def forbidden_chars(name, chars):
    return f"Variable name '{name}' contains forbidden characters: {chars}"


def value(text, values=None, precision=16, **options):
    return Ostrel(text, precision, **options).get(values or {})


def parse_error(text, **options):
    with pytest.raises(ValueError) as error:
        Ostrel(text, 16, **options)
    return str(error.value)


# Each text is read as the first bracketed form; the values make the second
# form, the other grouping one might expect, give another number.
@pytest.mark.parametrize(
    "text, same, other, values",
    [
        ("a-b-c", "(a-b)-c", "a-(b-c)", {"a": "10", "b": "4", "c": "3"}),
        ("a/b/c", "(a/b)/c", "a/(b/c)", {"a": "64", "b": "4", "c": "2"}),
        ("a^b^c", "(a^b)^c", "a^(b^c)", {"a": "2", "b": "3", "c": "2"}),
        ("a-b+c", "(a-b)+c", "a-(b+c)", {"a": "10", "b": "4", "c": "3"}),
        ("a/b*c", "(a/b)*c", "a/(b*c)", {"a": "64", "b": "4", "c": "2"}),
        ("a+b*c", "a+(b*c)", "(a+b)*c", {"a": "1", "b": "2", "c": "3"}),
        ("a*b^c", "a*(b^c)", "(a*b)^c", {"a": "2", "b": "3", "c": "2"}),
        ("a|b&c", "a|(b&c)", "(a|b)&c", {"a": "1", "b": "0", "c": "0"}),
        ("a&b|c", "(a&b)|c", "a&(b|c)", {"a": "0", "b": "0", "c": "1"}),
        ("a=b+1", "a=(b+1)", "(a=b)+1", {"a": "0", "b": "0"}),
        ("a<b+c", "a<(b+c)", "(a<b)+c", {"a": "1", "b": "0", "c": "2"}),
        ("a>b-c", "a>(b-c)", "(a>b)-c", {"a": "1", "b": "3", "c": "1"}),
        ("a=b>c", "a=(b>c)", "(a=b)>c", {"a": "0", "b": "0", "c": "1"}),
        ("a&b=c", "a&(b=c)", "(a&b)=c", {"a": "0", "b": "1", "c": "0"}),
        ("-x^2", "0-(x^2)", "(0-x)^2", {"x": "3"}),
        ("-a+b", "(0-a)+b", "0-(a+b)", {"a": "2", "b": "5"}),
        ("a*-b+c", "(a*(0-b))+c", "a*(0-(b+c))", {"a": "2", "b": "3", "c": "1"}),
        ("-a^-b", "0-(a^(0-b))", "(0-a)^(0-b)", {"a": "2", "b": "2"}),
        ("a-b*-c", "a-(b*(0-c))", "(a-b)*(0-c)", {"a": "1", "b": "2", "c": "3"}),
        ("a--b", "a-(0-b)", "(a-0)-b", {"a": "5", "b": "2"}),
        ("a---b", "a-(0-(0-b))", "a+b", {"a": "5", "b": "2"}),
        ("+-x", "0+(0-x)", "x", {"x": "2"}),
        ("a^-b*c", "(a^(0-b))*c", "a^(0-(b*c))", {"a": "2", "b": "1", "c": "4"}),
        (
            "a-b^-c*d",
            "a-((b^(0-c))*d)",
            "a-(b^(0-(c*d)))",
            {"a": "1", "b": "2", "c": "1", "d": "4"},
        ),
        ("a+b*+-c", "a+(b*(0+(0-c)))", "(a+b)*(0-c)", {"a": "1", "b": "2", "c": "3"}),
        ("2*-3^2", "2*(0-(3^2))", "2*((0-3)^2)", {}),
        ("a-e-3", "(a-e)-3", "a-(e-3)", {"a": "10", "e": "4"}),
        ("sin(x)^2", "(sin(x))^2", "sin(x^2)", {"x": "1"}),
        ("-sin(x)^2", "0-(sin(x)^2)", "(0-sin(x))^2", {"x": "1"}),
    ],
)
def test_grouping(text, same, other, values):
    assert value(text, values) == value(same, values)
    assert value(text, values) != value(other, values)


def test_plus_is_split_before_minus():
    # a+b-c is a+(b-c): with b and c far above a, only that grouping keeps a.
    values = {"a": "1", "b": "1e100", "c": "1e100"}
    assert value("a+b-c", values) == value("a+(b-c)", values) == "1"
    assert value("(a+b)-c", values) == "0"


def test_times_is_split_before_divide():
    # a*b/c is a*(b/c): at 8192 digits 3*(1/3) falls short of 1.
    assert Ostrel("3*1/3=1", 8192).get() == Ostrel("(3*(1/3))=1", 8192).get() == "0"
    assert Ostrel("((3*1)/3)=1", 8192).get() == "1"


ONES = "+".join(["1"] * 200)


# A looser operator far to the left of a long run of tighter ones still makes
# the split; one inside brackets, in an exponent or after a sign does not.
@pytest.mark.parametrize(
    ("text", "expected"),
    [
        (f"250>{ONES}", "1"),
        (f"150>{ONES}", "0"),
        (f"(250>1)+{ONES}", "201"),
        (f"250>-1+-{ONES}", "1"),
        (f"150>1e+2+{ONES}", "0"),
        (f"1|0&0+{ONES}", "1"),
        (f"5-{ONES}", "203"),
        ("+".join(["2*3"] * 200) + "-1", "1199"),
        ("8/2*" + "*".join(["1"] * 200), "4"),
        (f"sin(0)+{ONES}", "200"),
    ],
)
def test_long_chains_split_at_their_loosest_operator(text, expected):
    assert Ostrel(text, 16).get({}) == expected


def test_a_zero_divisor_shows_which_operand_the_division_has():
    # a/b*c is (a/b)*c, so a zero c is no divisor.
    assert value("a/b*c", {"a": "6", "b": "3", "c": "0"}) == "0"


@pytest.mark.parametrize(
    "text, values, expected",
    [
        ("(((x)))", {"x": "7"}, "7"),
        ("((x)+(y))", {"x": "1", "y": "2"}, "3"),
        ("((x)+(y))*((2))", {"x": "1", "y": "2"}, "6"),
        ("(((-x)))", {"x": "7"}, "-7"),
        ("-x", {"x": "2"}, "-2"),
        ("+x", {"x": "2"}, "2"),
        ("x*(-y)", {"x": "2", "y": "3"}, "-6"),
        ("sin(-x)+x", {"x": "0"}, "0"),
        ("2.5e-3*x", {"x": "2"}, "0.005"),
        ("x*1e-3", {"x": "2"}, "0.002"),
        ("-1e-5", {}, "-1e-05"),
        ("1.e-5*x", {"x": "1"}, "1e-05"),
        ("2.5E+3", {}, "2500"),
        ("007", {}, "7"),
        (".5", {}, "0.5"),
        ("e-1", {"e": "3"}, "2"),
        ("xe-1", {"xe": "3"}, "2"),
        ("x2e-1", {"x2e": "3"}, "2"),
        ("e+e", {"e": "3"}, "6"),
        ("x_1+x.y", {"x_1": "1", "x.y": "2"}, "3"),
        ("pi2+xpi+PI", {"pi2": "1", "xpi": "2", "PI": "3"}, "6"),
    ],
)
def test_leaves_and_signs(text, values, expected):
    assert value(text, values) == expected


def test_pi_is_the_constant_at_every_precision():
    assert value("pi", precision=16).startswith("3.14159265358979323846")
    assert Ostrel("pi", 64).get({}, 60) == (
        "3.14159265358979323846264338327950288419716939937510582097494"
    )


@pytest.mark.parametrize(
    "text, expected",
    [
        ("i", ("0", "1")),
        ("(i)", ("0", "1")),
        ("2*i", ("0", "2")),
        ("x+2*i", ("3", "2")),
        ("-i", ("0", "-1")),
        ("i2*i", ("0", "5")),
        ("pi*i", ("0", "3.141592653589793")),
    ],
)
def test_imaginary_unit_leaf(text, expected):
    assert Ostrel(text, 16).get_pair({"x": "3", "i2": "5"}, 16) == expected


def test_a_digit_as_unit_is_read_as_the_unit_wherever_it_stands_alone():
    # The "0" of a sign is a leaf too, so with the unit 0 a leading minus
    # subtracts from i.
    assert Ostrel("-x+0", 16, "0").get_pair({"x": "2"}) == ("-2", "2")


@pytest.mark.parametrize(
    "text, message",
    [
        ("()", EMPTY),
        ("2+()", EMPTY),
        ("sin()", EMPTY),
        ("f(a,)", EMPTY),
        ("f(,a)", EMPTY),
        ("a+", EMPTY),
        ("*a", EMPTY),
        ("a==b", EMPTY),
        ("a<=b", EMPTY),
        ("f(g(a,b))", EMPTY),
        ("f((a,b))", EMPTY),
        ("f(((,)))", EMPTY),
        ("f(" + "(" * 25 + "," + ")" * 25 + ")", EMPTY),
        ("(a)(b)", ADJACENT),
        ("(a)(b)+c", ADJACENT),
        ("((a))((b))", ADJACENT),
        ("f(a(,b))", BRACKETS),
        ("x*g(a(,b))", BRACKETS),
        ("1e999999999999", "Unknown number value: 1e999999999999"),
        ("x*1e-999999999999", "Unknown number value: 1e-999999999999"),
        ("2pi", forbidden_first("2pi", "2")),
        ("1x", forbidden_first("1x", "1")),
        (".x", forbidden_first(".x", ".")),
        ("3.5.x", forbidden_first("3.5.x", "3")),
        ("a[b]", forbidden_chars("a[b]", "[, ]")),
        ("a$$b", forbidden_chars("a$$b", "$, $")),
        ("a,b", forbidden_chars("a,b", ",")),
        (
            "x~!@#%?;`'\"\\y",
            forbidden_chars("x~!@#%?;`'\"\\y", "~, !, @, #, %, ?, ;, `, ', \", \\"),
        ),
        ("a{b}", forbidden_chars("a{b}", "{, }")),
        ("ee-1", forbidden_chars("ee-1", "-")),
        ("(x)y", forbidden_chars("x)", ")")),
        ("a+(b)c", forbidden_chars("b)", ")")),
    ],
)
def test_parser_errors(text, message):
    assert parse_error(text) == message


def test_a_comma_gives_a_call_two_arguments_that_no_function_takes():
    with pytest.raises(ValueError, match="function is not found.*id: f$"):
        value("f(a,b)", {"a": "1", "b": "2"})


@pytest.mark.parametrize(
    "text, message",
    [
        # The first error met in a left-to-right, depth-first reading wins.
        ("1x+a[b]", forbidden_first("1x", "1")),
        ("a[b]+1x", forbidden_chars("a[b]", "[, ]")),
        ("(1x+y)*a$b", forbidden_first("1x", "1")),
        ("()+1x", EMPTY),
        ("1x+()", forbidden_first("1x", "1")),
        ("f(1x,())", forbidden_first("1x", "1")),
        ("f((),1x)", EMPTY),
        # A node's own text is judged before its children are built.
        ("(a)(1x)", ADJACENT),
        ("f(1x(,b))", BRACKETS),
    ],
)
def test_first_error_met_is_reported(text, message):
    assert parse_error(text) == message


def test_complex_parser_shares_the_rules():
    assert parse_error("1x+2*i") == forbidden_first("1x", "1")
    assert parse_error("(i)(i)") == ADJACENT
    assert Ostrel("x+2*i", 16).variables() == {"x"}


@pytest.mark.parametrize(
    "text, expected",
    [
        ("x*y+sin(x)", {"x", "y"}),
        ("sin(pi)*2", set()),
        ("x+2*i", {"x"}),
        ("f(a,b)+g(c)", {"a", "b", "c"}),
        ("-(-(-z))", {"z"}),
    ],
)
def test_variables_are_the_variable_leaves(text, expected):
    assert Ostrel(text, 16).variables() == expected


def test_copy_keeps_the_tree_and_the_unit():
    source = Ostrel("x*j+f2", 64, "j")
    copy = source.copy()
    del source
    assert copy.get({"x": "2", "f2": "1"}) == "1+j*(2)"
    assert copy.variables() == {"x", "f2"}


@pytest.fixture(scope="module")
def boost_pi_8192(tmp_path_factory):
    """Boost's own pi constant of the 8192-digit real and complex-part types."""
    binary = compile_native_driver(tmp_path_factory, "boost_pi_driver", boost=True)
    result = subprocess.run([binary], capture_output=True, text=True, check=True)
    real, part = result.stdout.split()
    return real, part


def test_pi_leaf_agrees_with_boost_pi_at_8192_digits(boost_pi_8192):
    real, part = boost_pi_8192
    assert len(real) == len("3.") + 8191
    assert Ostrel("pi", 8192).get({}, 8192) == real
    complex_pi = Ostrel("pi+0*i", 8192).get_pair({}, 8192)[0]
    # Boost's binary pi of the part type is right to 8189 digits only; the
    # leaf, rounded from the decimal text, is right to the last of the 8192.
    assert complex_pi[:8190] == part[:8190]
    assert complex_pi == real


def test_number_pattern_scanner_agrees_with_the_regular_expression(tmp_path_factory):
    binary = compile_native_driver(
        tmp_path_factory,
        "number_pattern_driver",
        "evaluator/number_pattern.cpp",
        "evaluator/parser_globals.cpp",
    )
    result = subprocess.run([binary, "7"], check=False, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout
