"""Builds the small C++ programs under tests/native that test the extension's
sources directly."""

import pathlib
import shutil
import subprocess

import pytest

ROOT = pathlib.Path(__file__).resolve().parent.parent


def compile_native_driver(tmp_path_factory, driver, *sources, boost=False):
    """The path of the compiled tests/native/<driver>.cpp, linked with the
    given files of src/; skips the test without a C++ compiler."""
    compiler = shutil.which("g++") or shutil.which("c++")
    if compiler is None:
        pytest.skip("no C++ compiler")
    include = ["-I", str(ROOT / "src")]
    if boost:
        include += ["-isystem", pytest.importorskip("boost_headers").get_include()]
    binary = tmp_path_factory.mktemp("native") / driver
    files = [str(ROOT / "tests/native" / f"{driver}.cpp")] + [
        str(ROOT / "src" / s) for s in sources
    ]
    subprocess.run(
        [compiler, "-std=c++17", "-O1", *include, *files, "-o", str(binary)], check=True
    )
    return binary
