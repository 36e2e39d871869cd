import subprocess

import pytest
from native_driver import compile_native_driver


@pytest.fixture(scope="module")
def version_check(tmp_path_factory):
    binary = compile_native_driver(tmp_path_factory, "version_check_driver")

    def run(version_text):
        result = subprocess.run([binary, version_text], capture_output=True, text=True, check=True)
        return result.stdout.rstrip("\n")

    return run


@pytest.mark.parametrize("version_text", ["3.13", "3.13.1", "3.13+", "3.13.0 (main, Oct  7 2024)"])
def test_matching_versions_pass(version_check, version_text):
    assert version_check(version_text) == "match"


@pytest.mark.parametrize("version_text", ["3.12.4", "3.130", "3.1", "2.13", ""])
def test_other_versions_fail_with_the_import_message(version_check, version_text):
    assert version_check(version_text) == (
        "Python version mismatch: module was compiled for Python 3.13, "
        f"but the interpreter version is incompatible: {version_text}."
    )


def test_running_interpreter_imports_the_module():
    import _ostrel

    assert _ostrel.__name__ == "_ostrel"
