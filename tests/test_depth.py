"""Very deep and very long expressions: no walk over a tree may exhaust the stack."""

import pytest
from _ostrel import Ostrel
from threads import on_a_thread

LIMIT = 20000
TOO_DEEP = f"The expression is nested too deeply: the limit is {LIMIT} levels"


def chain(terms, term="x"):
    """term+term+...+term: the tree is as deep as it has terms."""
    return "+".join([term] * terms)


def brackets_around_sums(levels):
    """(x+(x+(...x))): one level per bracket, the sum nests to the right."""
    return "(x+" * (levels - 1) + "x" + ")" * (levels - 1)


def calls(levels, name="abs"):
    return f"{name}(" * (levels - 1) + "x" + ")" * (levels - 1)


def signs(levels):
    return "-" * (levels - 1) + "x"


@pytest.mark.parametrize("precision", [16, 8192])
def test_a_chain_of_10000_terms(precision):
    obj = Ostrel(chain(10000), precision)
    assert obj.get({"x": "1.5"}) == "15000"
    assert obj.get_from_float({"x": 0.5}) == "5000"
    assert obj.variables() == {"x"}
    copy = obj.copy()
    del obj
    assert copy.get({"x": "2"}) == "20000"


def chain_at_8192():
    obj = Ostrel(chain(10000), 8192)
    copy = obj.copy()
    return obj.get({"x": "3"}), copy.get_from_float({"x": 1.0}), copy.variables()


def test_a_chain_of_10000_terms_in_a_thread_at_8192():
    assert on_a_thread(chain_at_8192) == ("30000", "10000", {"x"})


def complex_chain_at_8192():
    obj = Ostrel(chain(5000, "x*i"), 8192)
    return obj.get_pair({"x": "2"})


def test_a_complex_chain_in_a_thread_at_8192():
    assert on_a_thread(complex_chain_at_8192) == ("0", "10000")


@pytest.mark.parametrize(
    "build, values, expected",
    [
        (chain, {"x": "1"}, str(LIMIT)),
        (brackets_around_sums, {"x": "1"}, str(LIMIT)),
        (calls, {"x": "-3"}, "3"),
        (signs, {"x": "2"}, "-2"),
    ],
)
def test_the_deepest_accepted_tree(build, values, expected):
    assert Ostrel(build(LIMIT), 16).get(values) == expected


@pytest.mark.parametrize("build", [chain, brackets_around_sums, calls, signs])
def test_one_level_more_is_refused(build):
    with pytest.raises(ValueError) as error:
        Ostrel(build(LIMIT + 1), 16)
    assert str(error.value) == TOO_DEEP


def test_the_limit_holds_for_the_complex_parser():
    with pytest.raises(ValueError, match=f"^{TOO_DEEP}$"):
        Ostrel(chain(LIMIT + 1) + "+i", 16)


def test_a_refused_deep_text_leaves_the_object_as_it_was():
    obj = Ostrel("x*2", 16)
    with pytest.raises(ValueError, match=TOO_DEEP):
        obj.set_expression(signs(LIMIT + 1))
    assert obj.get({"x": "4"}) == "8"


@pytest.mark.parametrize(
    "text, message",
    [
        # The first error of a left-to-right, depth-first reading wins, also
        # when one of the two is the depth limit.
        ("(" + signs(LIMIT + 1) + ")+1x", TOO_DEEP),
        ("1x+(" + signs(LIMIT + 1) + ")", "Variable name '1x' starts with the forbidden"),
        (chain(LIMIT + 5, "1x"), TOO_DEEP),
    ],
)
def test_the_depth_limit_takes_its_turn_among_the_errors(text, message):
    with pytest.raises(ValueError) as error:
        Ostrel(text, 16)
    assert str(error.value).startswith(message)


def test_brackets_around_a_leaf_do_not_deepen_the_tree():
    levels = 200_000
    obj = Ostrel("(" * levels + "x" + ")" * levels, 16)
    assert obj.get({"x": "7"}) == "7"


def test_bracketed_nests_that_break_late_are_refused_in_linear_time():
    levels = 200_000
    with pytest.raises(ValueError, match="no mathematical operation between brackets"):
        Ostrel("(" * levels + "(x)(y)" + ")" * levels, 16)
    with pytest.raises(ValueError, match="is empty"):
        Ostrel("(" * levels + ")" * levels, 16)


def test_long_leaves():
    digits = "9" * 300_000
    assert Ostrel(digits, 16).get({}, 3) == "1e+300000"
    name = "v" * 300_000
    assert Ostrel(name + "*2", 16).get({name: "4"}) == "8"
    with pytest.raises(ValueError, match="contains forbidden characters: #$"):
        Ostrel(name + "#", 16)


def test_copies_of_a_deep_tree_are_freed_one_by_one():
    source = Ostrel(calls(LIMIT, "sin"), 16)
    copies = [source.copy() for _ in range(10)]
    del source
    assert copies.pop().variables() == {"x"}
    del copies


# Every walk over a tree at the depth limit, at the widest precision (8192-digit
# values of some kilobytes each), on a thread of threading.Thread with a stack
# of 1 MB: parse, calculate, evaluate, list, copy and free. Each shape gives
# its text, the value at its values, and the derivative by x there.
SHAPES = {
    "brackets": lambda n: (brackets_around_sums(n), {"x": "1"}, str(n), str(n)),
    "calls": lambda n: (calls(n, "abs"), {"x": "-3"}, "3", "-1"),
    "signs": lambda n: (signs(n), {"x": "2"}, *(("-2", "-1") if n % 2 == 0 else ("2", "1"))),
    "sign runs": lambda n: (
        "+-" * (n // 2) + "x",
        {"x": "2"},
        *(("-2", "-1") if n // 2 % 2 else ("2", "1")),
    ),
    "chain": lambda n: (chain(n), {"x": "1"}, str(n), str(n)),
    "power chain": lambda n: ("x" + "^1" * (n - 1), {"x": "3"}, "3", "1"),
}
AT_THE_LIMIT = {
    name: shape(LIMIT - 1) if name == "sign runs" else shape(LIMIT)
    for name, shape in SHAPES.items()
}
# The derivative recalculates the operands at every level, so its time grows
# with the square of the depth; 1000 levels of 8192-digit frames would still
# need several MB of a recursive walk's stack.
DERIVATIVE_LEVELS = 1000


def every_walk(text, values):
    obj = Ostrel(text, 8192)
    value = obj.get(values)
    evaluated = obj.evaluate(values).str()
    names = obj.variables()
    copy = obj.copy()
    del obj
    copied = copy.get_pair(values)
    del copy
    return value, evaluated, names, copied


@pytest.mark.parametrize("shape", AT_THE_LIMIT)
def test_every_walk_at_the_limit_on_a_thread_at_8192(shape):
    text, values, value, _ = AT_THE_LIMIT[shape]
    expected = (value, value, {"x"}, (value, "0"))
    assert on_a_thread(lambda: every_walk(text, values)) == expected


@pytest.mark.parametrize("shape", SHAPES)
def test_the_derivative_of_a_deep_tree_on_a_thread_at_8192(shape):
    text, values, _, derivative = SHAPES[shape](DERIVATIVE_LEVELS)

    def differentiate():
        obj = Ostrel(text, 8192)
        return obj.get_derivative("x", values), obj.copy().get_derivative("x", values)

    assert on_a_thread(differentiate) == (derivative, derivative)


@pytest.mark.parametrize("shape", AT_THE_LIMIT)
def test_one_level_more_is_refused_on_a_thread_at_8192(shape):
    text = AT_THE_LIMIT[shape][0]
    deeper = {"brackets": f"(x+{text})", "sign runs": f"+-{text}"}.get(shape, f"-{text}")
    with pytest.raises(ValueError, match=f"^{TOO_DEEP}$"):
        on_a_thread(lambda: Ostrel(deeper, 8192))
    obj = Ostrel("x", 8192)
    with pytest.raises(ValueError, match=f"^{TOO_DEEP}$"):
        on_a_thread(lambda: obj.set_expression(deeper))
    assert obj.get({"x": "5"}) == "5"


def test_a_complex_tree_at_the_limit_on_a_thread_at_8192():
    count = LIMIT - 2
    text = "(x*i+" * count + "x" + ")" * count

    def walks():
        obj = Ostrel(text, 8192)
        copy = obj.copy()
        del obj
        return copy.get_pair({"x": "1"}), copy.evaluate({"x": "2"}).str(), copy.variables()

    assert on_a_thread(walks) == (("1", str(count)), f"(2,{2 * count})", {"x"})
