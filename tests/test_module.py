import _ostrel
import ostrel
import pytest

DOC_LINES = [
    "",
    "        Arbitrary-precision ostrel parser and solver.",
    "        " + "-" * 23,
    "",
    "        .. currentmodule:: ostrel",
    "",
    "        .. autosummary::",
    "           :toctree: _generate",
    "    ",
]


def test_docstring_has_its_nine_lines():
    assert _ostrel.__doc__.split("\n") == DOC_LINES
    assert not _ostrel.__doc__.endswith("\n")


def test_constants():
    assert _ostrel.MAX_PRECISION == 8192
    assert type(_ostrel.MAX_PRECISION) is int
    assert _ostrel.__version__ == "6.0.0"


def test_package_reexports_the_extension():
    assert ostrel.round_up_precision is _ostrel.round_up_precision
    assert ostrel.FmtFlags is _ostrel.FmtFlags
    assert ostrel.MAX_PRECISION == 8192
    assert ostrel.__version__ == "6.0.0"


def test_registration_order():
    names = [n for n in vars(_ostrel) if not n.startswith("__") or n in ("__doc__", "__version__")]
    first = ["__doc__", "MAX_PRECISION", "round_up_precision", "FmtFlags"]
    assert [n for n in names if n in first] == first
    assert names.index("__version__") > names.index("FmtFlags")


@pytest.mark.parametrize(
    "request_, expected",
    [
        (0, 16),
        (1, 16),
        (16, 16),
        (17, 24),
        (20, 24),
        (24, 24),
        (25, 32),
        (32, 32),
        (33, 64),
        (64, 64),
        (100, 128),
        (128, 128),
        (129, 256),
        (256, 256),
        (257, 512),
        (512, 512),
        (513, 1024),
        (1024, 1024),
        (1025, 2048),
        (2048, 2048),
        (2049, 4096),
        (4096, 4096),
        (4097, 8192),
        (8192, 8192),
        (8193, 0),
        (2**32 - 1, 0),
        (True, 16),
    ],
)
def test_round_up_precision_ladder(request_, expected):
    assert _ostrel.round_up_precision(request_) == expected


def test_round_up_precision_keyword_and_docstring():
    assert _ostrel.round_up_precision(precision=20) == 24
    assert _ostrel.round_up_precision.__doc__ == (
        "round_up_precision(precision: int) -> int\n\n"
        "Smallest supported precision >= the request; what a value is stored at.\n"
    )


@pytest.mark.parametrize("bad", [-1, 1.5, 2**32, "16", None])
def test_round_up_precision_refuses_non_uint32(bad):
    with pytest.raises(TypeError):
        _ostrel.round_up_precision(bad)
