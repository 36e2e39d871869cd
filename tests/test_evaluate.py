import _ostrel
import pytest
from _ostrel import Ostrel, mp_complex_24, mp_real_24

PRECISIONS = [16, 24, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192]

EVALUATE_DOC = (
    "evaluate(self: _ostrel.Ostrel, variables_to_values: dict[str, str] = {}) -> object\n"
    "\n"
    "Evaluate the expression and return its value as an mp_real_<P> or mp_complex_<P> "
    "object; the returned type reflects whether the expression is real or complex.\n"
)


def missing_value(name):
    return (
        "The required value is not found during the calculation of the expression, "
        f"variable name: '{name}'"
    )


def invalid_number(text, name):
    return f"Invalid number value '{text}' for the variable '{name}'"


def test_signature_and_docstring():
    assert Ostrel.evaluate.__doc__ == EVALUATE_DOC


def test_registered_after_get_pair():
    names = list(vars(Ostrel))
    assert names.index("evaluate") == names.index("get_pair") + 1


@pytest.mark.parametrize(
    "expression, values, cls, text",
    [
        ("x+1", {"x": "2"}, mp_real_24, "3"),
        ("1/4", {}, mp_real_24, "0.25"),
        ("2*i", {}, mp_complex_24, "(0,2)"),
        # The class follows the kind of the expression, not its value.
        ("i*i", {}, mp_complex_24, "-1"),
        ("x*i", {"x": "1.5"}, mp_complex_24, "(0,1.5)"),
        # -1.5 * (0 + 1i) has the real part -1.5 * 0 - 0 * 1, a negative zero.
        ("x*i", {"x": "-1.5"}, mp_complex_24, "(-0,-1.5)"),
    ],
)
def test_value_and_class(expression, values, cls, text):
    result = Ostrel(expression).evaluate(values)
    assert type(result) is cls
    assert result.str() == text


@pytest.mark.parametrize("expression", ["1/0", "1/(x-x)", "i/0"])
def test_division_by_zero_creates_no_object(expression):
    with pytest.raises(ValueError, match="^Division by zero during the '/' operation$"):
        Ostrel(expression).evaluate({"x": "1"})


def test_complex_result_parts():
    result = Ostrel("2*i").evaluate()
    assert result.real() == "0" and result.imag() == "2"
    result = Ostrel("i*i").evaluate()
    assert result.real() == "-1" and result.imag() == "0"


def test_result_equals_the_number_built_from_text():
    assert Ostrel("x+1").evaluate({"x": "2"}) == mp_real_24("3")
    assert Ostrel("x+2*i").evaluate({"x": "1"}) == mp_complex_24("(1,2)")


def test_variables_by_keyword():
    assert Ostrel("x*y").evaluate(variables_to_values={"x": "2", "y": "3"}) == mp_real_24("6")


@pytest.mark.parametrize(
    "requested, effective",
    [(0, 16), (16, 16), (20, 24), (100, 128), (4097, 8192), (8192, 8192)],
)
def test_precision_sets_the_class(requested, effective):
    assert type(Ostrel("x", requested).evaluate({"x": "1"})).__name__ == f"mp_real_{effective}"
    assert type(Ostrel("x*i", requested).evaluate({"x": "1"})).__name__ == (
        f"mp_complex_{effective}"
    )


@pytest.mark.parametrize("precision", PRECISIONS)
def test_every_precision_keeps_its_digits(precision):
    real = Ostrel("1/3", precision).evaluate()
    assert type(real) is getattr(_ostrel, f"mp_real_{precision}")
    assert real.str(precision).startswith("0." + "3" * (precision - 1))
    complex_value = Ostrel("i/3", precision).evaluate()
    assert type(complex_value) is getattr(_ostrel, f"mp_complex_{precision}")
    assert complex_value.imag(precision).startswith("0." + "3" * (precision - 1))


def test_class_follows_set_precision_and_set_expression():
    obj = Ostrel("x+1")
    obj.set_precision(64)
    assert type(obj.evaluate({"x": "1"})) is _ostrel.mp_real_64
    obj.set_expression("x+i")
    assert type(obj.evaluate({"x": "1"})) is _ostrel.mp_complex_64
    obj.precision = 16
    assert type(obj.evaluate({"x": "1"})) is _ostrel.mp_complex_16


def test_copy_evaluates_alike():
    obj = Ostrel("x^2", 32)
    duplicate = obj.copy()
    del obj
    assert duplicate.evaluate({"x": "3"}) == _ostrel.mp_real_32("9")


def test_each_call_gives_a_new_object():
    obj = Ostrel("x+1")
    first, second = obj.evaluate({"x": "1"}), obj.evaluate({"x": "1"})
    assert first is not second
    assert first == second


def test_evaluate_leaves_the_object_alone():
    obj = Ostrel("x+1", 20)
    obj.evaluate({"x": "1"})
    assert obj.expression == "x+1" and obj.precision == 24
    assert obj.get({"x": "1"}) == "2"


def test_value_agrees_with_get():
    obj = Ostrel("sin(x)^2+cos(x)/3", 64)
    values = {"x": "0.7"}
    assert obj.evaluate(values).str(30) == obj.get(values, 30)


@pytest.mark.parametrize(
    "expression, values, message",
    [
        ("x+1", {}, missing_value("x")),
        ("x+1", {"x": "abc"}, invalid_number("abc", "x")),
        # Every entry is checked, also one that the expression does not use.
        ("x+1", {"x": "1", "y": "1e"}, invalid_number("1e", "y")),
        ("x*i", {"x": "i"}, invalid_number("i", "x")),
    ],
)
def test_refusals_of_the_calculation(expression, values, message):
    with pytest.raises(ValueError) as error:
        Ostrel(expression).evaluate(values)
    assert str(error.value) == message


def test_case_insensitive_names_are_given_in_lower_case():
    obj = Ostrel("X+1", case_insensitive=True)
    assert obj.evaluate({"x": "1"}) == mp_real_24("2")
    with pytest.raises(ValueError) as error:
        obj.evaluate({"X": "1"})
    assert str(error.value) == missing_value("x")


@pytest.mark.parametrize(
    "values",
    [{"x": 2}, {"x": 2.0}, {"x": None}, {1: "2"}, [("x", "2")], "x=2"],
)
def test_values_must_be_a_dict_of_texts(values):
    with pytest.raises(TypeError):
        Ostrel("x+1").evaluate(values)


def test_only_keyword_is_variables_to_values():
    with pytest.raises(TypeError):
        Ostrel("1").evaluate(digits=3)
    with pytest.raises(TypeError):
        Ostrel("1").evaluate({}, 3)
