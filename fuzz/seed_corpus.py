"""Writes the seed corpus: every short text constant of the test suite, as the
raw-expression scenario of fuzz_api.py reads it.

    python fuzz/seed_corpus.py TESTS_DIR CORPUS_DIR
"""

import ast
import hashlib
import pathlib
import sys

# FuzzedDataProvider takes texts from the front of an input and integers from
# its back: a seed is the text, then the settings (all zero: the first choice
# of each), then the last byte, which picks the raw-expression scenario.
RAW_SCENARIO = bytes(8) + b"\x00"
LONGEST = 2000


def test_texts(tests_dir):
    for path in sorted(pathlib.Path(tests_dir).glob("**/*.py")):
        tree = ast.parse(path.read_text(encoding="utf-8"))
        for node in ast.walk(tree):
            if isinstance(node, ast.Constant) and isinstance(node.value, (str, bytes)):
                data = node.value.encode("utf-8") if isinstance(node.value, str) else node.value
                if 0 < len(data) <= LONGEST:
                    yield data


def main(tests_dir, corpus_dir):
    corpus = pathlib.Path(corpus_dir)
    corpus.mkdir(parents=True, exist_ok=True)
    written = 0
    for text in set(test_texts(tests_dir)):
        seed = text + RAW_SCENARIO
        (corpus / hashlib.sha1(seed).hexdigest()).write_bytes(seed)
        written += 1
    print(f"seed corpus: {written} texts from {tests_dir}", file=sys.stderr)


if __name__ == "__main__":
    main(*sys.argv[1:])
