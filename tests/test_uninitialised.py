"""Objects whose __init__ never ran, made by cls.__new__(cls).

Every call runs in a process of its own, so that a crash fails only its own
case instead of ending the test run.
"""

import os
import subprocess
import sys

import _ostrel
import pytest

PRECISIONS = [16, 24, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192]
REAL_CLASSES = [f"mp_real_{p}" for p in PRECISIONS]
COMPLEX_CLASSES = [f"mp_complex_{p}" for p in PRECISIONS]

OSTREL_CALLS = [
    "blank.get({})",
    "blank.get({'x': '1'}, 10)",
    "blank.get_pair({})",
    "blank.get_from_float({})",
    "blank.get_derivative('x', {})",
    "blank.evaluate({})",
    "blank.copy()",
    "blank.variables()",
    "blank.get_expression()",
    "blank.set_expression('x')",
    "blank.expression",
    "blank.expression = 'x'",
    "blank.get_precision()",
    "blank.set_precision(64)",
    "blank.precision",
    "blank.precision = 64",
]

# `live` is an initialised instance of the same class.
NUMBER_CALLS = [
    "blank + live",
    "live + blank",
    "blank - live",
    "blank * live",
    "blank / live",
    "live / blank",
    "-blank",
    "blank == live",
    "live == blank",
    "blank != live",
    "blank == None",
    "blank == 1",
    "blank ** live",
    "live ** blank",
    "abs(blank)",
    "hash(blank)",
    "repr(blank)",
    "str(blank)",
    "blank.str()",
    "blank.str(10, 4)",
]
ORDER_CALLS = ["blank < live", "blank <= live", "blank > live", "live >= blank"]
PART_CALLS = ["blank.real()", "blank.imag(5)"]

SCRIPT = """\
import _ostrel
cls = _ostrel.{name}
live = {live}
blank = cls.__new__(cls)
try:
    {call}
except (TypeError, RuntimeError) as error:
    print(type(error).__name__, error)
else:
    print("no error")
"""

LIVE = {"Ostrel": "cls('x')", "FmtFlags": "None"}


def run_isolated(name, call):
    script = SCRIPT.format(name=name, live=LIVE.get(name, "cls('1.5')"), call=call)
    extension_dir = os.path.dirname(_ostrel.__file__)
    env = dict(os.environ, PYTHONPATH=extension_dir)
    # -S: only the extension under test on the path, none of the venv's start-up files.
    return subprocess.run(
        [sys.executable, "-S", "-c", script],
        check=False,
        capture_output=True,
        text=True,
        env=env,
        timeout=120,
    )


def refusal(name):
    return f"TypeError The {name} object is not initialised: its __init__ was never called\n"


CASES = (
    [("Ostrel", call) for call in OSTREL_CALLS]
    + [(name, call) for name in REAL_CLASSES for call in NUMBER_CALLS + ORDER_CALLS]
    + [(name, call) for name in COMPLEX_CLASSES for call in NUMBER_CALLS + PART_CALLS]
)


@pytest.mark.parametrize(("name", "call"), CASES)
def test_every_call_on_an_uninitialised_object_is_refused(name, call):
    result = run_isolated(name, call)
    assert result.returncode == 0, result.stderr
    assert result.stdout == refusal(name)


@pytest.mark.parametrize("name", ["Ostrel", *REAL_CLASSES, *COMPLEX_CLASSES])
def test_an_uninitialised_object_is_deleted_safely(name):
    result = run_isolated(name, "del blank; import gc; gc.collect()")
    assert (result.returncode, result.stdout) == (0, "no error\n"), result.stderr


@pytest.mark.parametrize(
    ("name", "init", "check"),
    [
        ("Ostrel", "'x+1'", "blank.get({'x': '2'}) == '3'"),
        ("mp_real_16", "'2.5'", "repr(blank) == \"mp_real_16('2.5')\""),
        ("mp_complex_8192", "'(1,2)'", "blank == cls('(1,2)')"),
    ],
)
def test_a_refused_object_works_once_its_init_has_run(name, init, check):
    # The refused call leaves nothing behind that the later __init__ trips over.
    call = f"""(blank.copy() if cls is _ostrel.Ostrel else abs(blank))
except TypeError:
    pass
try:
    blank.__init__({init})
    assert {check}"""
    result = run_isolated(name, call)
    assert (result.returncode, result.stdout) == (0, "no error\n"), result.stderr


@pytest.mark.parametrize("name", ["Ostrel", "mp_real_16", "mp_complex_16"])
def test_a_subclass_that_skips_the_base_init_is_refused_at_construction(name):
    cls = getattr(_ostrel, name)

    class Skipping(cls):
        def __init__(self):
            pass

    with pytest.raises(TypeError, match=r"__init__\(\) must be called when overriding __init__"):
        Skipping()


def test_an_uninitialised_subclass_instance_names_its_own_class():
    class Sub(_ostrel.mp_real_16):
        pass

    blank = Sub.__new__(Sub)
    with pytest.raises(TypeError, match="^The Sub object is not initialised"):
        repr(blank)
    with pytest.raises(TypeError, match="^The Sub object is not initialised"):
        _ostrel.mp_real_16("1") + blank


def test_fmt_flags_made_without_init_has_nothing_to_crash():
    # Its methods work on plain ints, so such an object is only ever refused.
    call = "assert blank.fixed == 4; blank | 4"
    result = run_isolated("FmtFlags", call)
    assert result.returncode == 0, result.stderr
    assert result.stdout.startswith("TypeError unsupported operand type(s) for |")
