import pytest
from _ostrel import FmtFlags

CONSTANTS = [
    ("default", 0),
    ("fixed", 4),
    ("internal", 16),
    ("left", 32),
    ("right", 128),
    ("scientific", 256),
    ("showpoint", 1024),
    ("showpos", 2048),
    ("skipws", 4096),
    ("unitbuf", 8192),
    ("uppercase", 16384),
    ("adjustfield", 176),
    ("floatfield", 260),
]


@pytest.mark.parametrize("name, value", CONSTANTS)
def test_constant_is_a_plain_int(name, value):
    constant = getattr(FmtFlags, name)
    assert type(constant) is int
    assert constant == value


def test_constants_are_registered_in_order():
    names = [n for n in vars(FmtFlags) if n in dict(CONSTANTS)]
    assert names == [n for n, _ in CONSTANTS]


def test_combining_constants_is_integer_arithmetic():
    combined = FmtFlags.fixed | FmtFlags.scientific
    assert type(combined) is int
    assert combined == FmtFlags.floatfield == 260
    assert FmtFlags.left | FmtFlags.right | FmtFlags.internal == FmtFlags.adjustfield


@pytest.mark.parametrize(
    "method, args, expected",
    [
        ("__or__", (4, 256), 260),
        ("__ior__", (4, 256), 260),
        ("__and__", (260, 4), 4),
        ("__iand__", (260, 4), 4),
        ("__xor__", (176, 32), 144),
        ("__ixor__", (176, 32), 144),
        ("__invert__", (0,), 2**32 - 1),
        ("__invert__", (260,), 2**32 - 261),
        ("__or__", (0, 2**32 - 1), 2**32 - 1),
    ],
)
def test_operator_methods(method, args, expected):
    assert getattr(FmtFlags, method)(*args) == expected


@pytest.mark.parametrize(
    "method", ["__or__", "__and__", "__xor__", "__ior__", "__iand__", "__ixor__"]
)
@pytest.mark.parametrize("other", [-1, 1.0, 2**32, "4", None])
def test_unconvertible_operand_gives_not_implemented(method, other):
    assert getattr(FmtFlags, method)(4, other) is NotImplemented


@pytest.mark.parametrize("operand", [-1, 2**32, 1.0])
def test_invert_of_unconvertible_gives_not_implemented(operand):
    assert FmtFlags.__invert__(operand) is NotImplemented


def test_operator_signatures():
    assert FmtFlags.__or__.__doc__.startswith("__or__(self: int, arg0: int) -> int")
    assert FmtFlags.__invert__.__doc__.startswith("__invert__(self: int) -> int")


def test_no_constructor():
    with pytest.raises(TypeError, match=r"^_ostrel\.FmtFlags: No constructor defined!$"):
        FmtFlags()


@pytest.mark.parametrize("name", ["fixed", "default", "floatfield"])
def test_constants_are_read_only(name):
    with pytest.raises(AttributeError):
        setattr(FmtFlags, name, 1)
    assert getattr(FmtFlags, name) == dict(CONSTANTS)[name]
