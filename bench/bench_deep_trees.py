"""Parse, calculate, copy and free very deep trees, with the peak memory.

Each shape is as deep as its count: a chain x+x+...+x, brackets around
sums (x+(x+(...))), nested calls abs(abs(...)) and a run of signs --...-x.
Parsing scans every node's text, so its time grows with length times depth;
calculating, copying and freeing visit each node once. Memory should stay
linear in the text length and the number of nodes.

    PYTHONPATH=build/dev:python python bench/bench_deep_trees.py
    ... --precisions 16 8192 --levels 1000 10000 20000
"""

import argparse
import resource
import time

from ostrel import Ostrel

SHAPES = {
    "chain": lambda n: "+".join(["x"] * n),
    "brackets": lambda n: "(x+" * (n - 1) + "x" + ")" * (n - 1),
    "calls": lambda n: "abs(" * (n - 1) + "x" + ")" * (n - 1),
    "signs": lambda n: "-" * (n - 1) + "x",
}


def timed(function, *arguments):
    started = time.perf_counter()
    result = function(*arguments)
    return result, time.perf_counter() - started


def peak_rss_mib():
    return resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--precisions", type=int, nargs="+", default=[16, 8192])
    parser.add_argument("--levels", type=int, nargs="+", default=[1000, 10000, 20000])
    parser.add_argument("--shapes", nargs="+", default=list(SHAPES), choices=list(SHAPES))
    arguments = parser.parse_args()

    print(
        f"{'shape':<9}{'precision':>9}{'levels':>8}{'parse s':>10}{'get s':>10}"
        f"{'copy s':>10}{'free s':>10}{'peak MiB':>10}"
    )
    for shape in arguments.shapes:
        for precision in arguments.precisions:
            for levels in arguments.levels:
                text = SHAPES[shape](levels)
                obj, parse = timed(Ostrel, text, precision)
                _, get = timed(obj.get, {"x": "1"})
                copy, copying = timed(obj.copy)
                # Replacing the expression frees the copied tree.
                _, free = timed(copy.set_expression, "x")
                print(
                    f"{shape:<9}{precision:>9}{levels:>8}{parse:>10.3f}{get:>10.4f}"
                    f"{copying:>10.4f}{free:>10.4f}{peak_rss_mib():>10.0f}"
                )


if __name__ == "__main__":
    main()
