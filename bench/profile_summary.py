"""Reads a callgrind profile of `get` and tells where the instructions went.

    python bench/profile_summary.py callgrind.out [--edges]
    python bench/profile_summary.py --table NAME-PRECISION.out ...

Attribution: the code of the extension's own functions (namespace ostrel, and
pybind11's dispatcher and casters that run for each call) is walked once per
function.  Its own instructions count by the file they come from, so Boost code
inlined into ostrel's functions counts as Boost.  Every call from that code into
a library function counts whole (with all it calls in turn) for the kind of that
function: Boost's arithmetic and elementary functions, Boost's text conversions,
std::regex, the map and string code of the standard library, the allocator, or
the Python interpreter (building and reading Python objects).

--edges lists the heaviest calls from ostrel's code into libraries, with names.
--table gives one line per profile: the share of Boost's arithmetic and
functions, of Boost's text conversions, and of everything else (ostrel's own
code, the value check, maps, strings, allocation, pybind11 and Python objects).
"""

import re
import sys
from collections import defaultdict

# Text conversions of the number types, on qualified names (see `qualified`).
CONVERSION = re.compile(r"::(str|rd_string|read_string|convert_to|do_get_string)$|lexical_cast")
ALLOCATION = re.compile(r"^(malloc|free|_int_free|_int_malloc|new|delete|cfree|realloc)$")
MEMORY = re.compile(r"^__mem|^mem(cpy|move|cmp|set|chr)|^strlen")

KINDS = (  # (kind, test on the qualified name and the full name), first match wins
    (
        "Boost text conversion (values in, result out)",
        lambda q, n: "boost::" in q and (CONVERSION.search(q) or "operator=(char const*)" in n),
    ),
    (
        "Boost arithmetic and functions",
        lambda q, n: q.startswith(("boost::multiprecision", "boost::math")),
    ),
    ("std::regex (value check)", lambda q, n: "regex" in q or "std::__detail::_" in q),
    ("std::map (building and lookups)", lambda q, n: "_Rb_tree" in q or "std::map" in q),
    ("std::vector growth (work stacks)", lambda q, n: q.startswith("std::vector")),
    ("allocation", lambda q, n: ALLOCATION.search(q)),
    ("std::string and memory copies", lambda q, n: "basic_string" in q or MEMORY.search(q)),
    ("Python objects (interpreter)", lambda q, n: re.match(r"_?Py", q) is not None),
)


def qualified(name):
    """The function's qualified name without template arguments, return type or parameters."""
    name = name.replace("operator<", "operator_lt").replace("operator>", "operator_gt")
    previous = None
    while previous != name:
        previous, name = name, re.sub(r"<[^<>]*>", "", name)
    name = re.sub(r"\[clone[^]]*\]|\[abi:[^]]*\]|'\d+", "", name)
    head = name.split("(")[0].strip()
    return head.split(" ")[-1] if head else name


def own(name):
    return qualified(name).startswith(("ostrel::", "pybind11::"))


def file_kind(path):
    if "boost/multiprecision" in path or "boost/math" in path:
        return "Boost arithmetic and functions"
    if "/src/" in path or path.startswith("src/") or "generated/" in path:
        return "ostrel's own code"
    if "pybind11" in path:
        return "pybind11 (own glue)"
    if "stl_tree" in path:
        return "std::map (building and lookups)"
    if "regex" in path:
        return "std::regex (value check)"
    if "basic_string" in path or "char_traits" in path:
        return "std::string and memory copies"
    return "other code inlined into ostrel"


def name_kind(name):
    short_name = qualified(name)
    for kind, test in KINDS:
        if test(short_name, name):
            return kind
    return "other library code"


def parse(path):
    """{function: {"self": {file: cost}, "calls": {callee: inclusive cost}}}, total."""
    names = {"fl": {}, "fn": {}}
    functions = defaultdict(lambda: {"self": defaultdict(int), "calls": defaultdict(int)})
    current_file = current_inline = function = callee = None
    pending_call = False
    total = 0

    def resolve(kind, text):
        match = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not match:
            return text
        ident, name = match.groups()
        table = names[kind]
        if name is not None:
            table[ident] = name
        return table[ident]

    with open(path) as profile:
        for line in profile:
            line = line.rstrip("\n")
            if not line:
                continue
            head, _, rest = line.partition("=")
            if head in ("fl", "fi", "fe") and rest:
                name = resolve("fl", rest)
                if head == "fl":
                    current_file = current_inline = name
                else:
                    current_inline = name
            elif head == "fn":
                function = resolve("fn", rest)
                current_inline = current_file
            elif head in ("cfl", "cfi"):
                resolve("fl", rest)
            elif head == "cfn":
                callee = resolve("fn", rest)
            elif head == "calls":
                pending_call = True
            elif line[0] in "0123456789+-*":
                cost = int(line.split()[1]) if len(line.split()) > 1 else 0
                if pending_call:
                    functions[function]["calls"][callee] += cost
                    pending_call = False
                else:
                    functions[function]["self"][current_inline] += cost
                    total += cost
    return functions, total


def attribute(functions):
    kinds = defaultdict(int)
    edges = defaultdict(int)
    for name, data in functions.items():
        if not own(name):
            continue
        pybind = name.startswith("pybind11::")
        for path, cost in data["self"].items():
            kind = file_kind(path)
            if pybind and kind == "other code inlined into ostrel":
                kind = "pybind11 (own glue)"
            kinds[kind] += cost
        for callee, cost in data["calls"].items():
            if own(callee):
                continue
            kinds[name_kind(callee)] += cost
            edges[(name_kind(callee), callee)] += cost
    return kinds, edges


def short(name, width=110):
    name = re.sub(r"boost::multiprecision::", "bmp::", name)
    name = re.sub(
        r"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
        "std::string",
        name,
    )
    name = re.sub(
        r"bmp::number<bmp::backends::cpp_dec_float<(\d+)u, int, void>, \(bmp::expression_template_option\)0>",
        r"dec\1",
        name,
    )
    return name if len(name) <= width else name[: width - 3] + "..."


def share_table(paths):
    from timing import table

    rows = []
    for path in paths:
        functions, total = parse(path)
        kinds, _ = attribute(functions)
        arithmetic = kinds.pop("Boost arithmetic and functions", 0)
        conversion = kinds.pop("Boost text conversion (values in, result out)", 0)
        rest = sum(kinds.values())
        name = path.rsplit("/", 1)[-1].removesuffix(".out")
        expression, precision = name.rsplit("-", 1)
        rows.append(
            [expression, precision]
            + [
                f"{100 * c / total:.1f}%"
                for c in (arithmetic, conversion, rest, conversion + rest)
            ]
        )
    header = [
        "expression",
        "P",
        "Boost arithmetic",
        "Boost text conversion",
        "the rest",
        "all but arithmetic",
    ]
    return table(header, rows)


def main():
    if sys.argv[1] == "--table":
        print(share_table(sys.argv[2:]))
        return
    path = sys.argv[1]
    functions, total = parse(path)
    kinds, edges = attribute(functions)
    accounted = sum(kinds.values())
    print(
        f"{total:,} instructions collected, {100 * accounted / total:.1f}% of them reached from ostrel/pybind11 code"
    )
    for kind, cost in sorted(kinds.items(), key=lambda item: -item[1]):
        print(f"  {100 * cost / total:5.1f}%  {kind}")
    if "--edges" in sys.argv:
        print("heaviest calls from ostrel's code into libraries:")
        for (kind, callee), cost in sorted(edges.items(), key=lambda item: -item[1])[:12]:
            print(f"  {100 * cost / total:5.1f}%  [{kind[:20]}] {short(callee)}")


if __name__ == "__main__":
    main()
