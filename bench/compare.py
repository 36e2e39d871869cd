"""ostrel against mpmath, sympy and decimal: time per evaluation, one-shot cost, derivatives.

    bench/run.sh [--quick]            (or: python bench/compare.py [--quick] [--out DIR])

What is timed, per call, with everything that can be prepared beforehand prepared:
  ostrel get     Ostrel(text, P) built once; get(values) with value texts in, text out
  evaluate       the same, evaluate(values) giving an mp_real_P / mp_complex_P object
  mpmath         text -> sympy -> lambdify(modules="mpmath") once; f(x, y) on mpf
                 arguments made beforehand, mp.dps = P, result an mpf / mpc
  sympy          expression parsed once; expr.evalf(P, subs={x: Float, y: Float})
  decimal        the text compiled by Python into Decimal operations once; context
                 precision P; Decimal arguments made beforehand (arithmetic only)
The ratios are peer time / ostrel get time: above 1, ostrel is faster.  The peers
are spared text conversion of their arguments and results, ostrel is not.

One-shot: from the text to the first value, repeated, so caches (mpmath's constants)
are warm.  Derivative: d/dx at the same point; mpmath.diff differentiates the
lambdified function numerically, sympy differentiates once, lambdifies the result
to mpmath and that is timed per call.

Agreement: each peer's value is compared with ostrel's, digit by digit relative to
the size of the value; `agree` is the smallest count over the peers, and `warn`
names a peer that agrees in fewer than P-3 digits.  ostrel itself is checked against
mpmath at P+40 digits and named in `warn` as "ostrel" when it falls short.
"""

import argparse
import decimal
import os
import subprocess
import sys
import time

import expressions as ex
import mpmath
import ostrel
import sympy
from timing import agreeing_digits, machine_line, microseconds, per_call, ratio, table

PRECISIONS = (16, 64, 256, 1024, 8192)
QUICK_PRECISIONS = (16, 64, 1024, 8192)
sys.set_int_max_str_digits(0)  # texts of 8192 digits
TOLERANCE = 3  # digits a peer may lose to its own rounding before it is flagged
GUARD = 40  # extra digits of the reference values


def precisions_of(expression, quick, derivative=False):
    """8192 digits only for arithmetic; the quick derivative table stops at 1024."""
    chosen = QUICK_PRECISIONS if quick else PRECISIONS
    if not expression.arithmetic_only or (quick and derivative):
        chosen = chosen[:-1]
    return chosen


def as_mpc(value):
    """Any engine's value as an mpmath complex at the current working precision."""
    if isinstance(value, tuple):  # ostrel's get_pair texts
        return mpmath.mpc(mpmath.mpf(value[0]), mpmath.mpf(value[1]))
    if isinstance(value, decimal.Decimal):
        return mpmath.mpc(mpmath.mpf(str(value)))
    if isinstance(value, sympy.Basic):
        real, imaginary = value.as_real_imag()
        return mpmath.mpc(
            mpmath.mpf(sympy.Float(real, mpmath.mp.dps)._mpf_),
            mpmath.mpf(sympy.Float(imaginary, mpmath.mp.dps)._mpf_),
        )
    return mpmath.mpc(value)


class Peers:
    """Everything prepared once for one expression at one precision."""

    def __init__(self, expression, precision):
        self.expression = expression
        self.precision = precision
        self.ostrel = ostrel.Ostrel(expression.text, precision)
        self.sympy = ex.sympy_expression(expression.text)
        self.lambdified = ex.mpmath_function(expression.text)
        mpmath.mp.dps = precision
        self.mp_args = ex.mpmath_values()
        self.sympy_subs = ex.sympy_values(precision)
        self.decimal = ex.decimal_function(expression.text) if expression.arithmetic_only else None
        decimal.getcontext().prec = precision
        self.decimal_args = ex.decimal_values()

    def calls(self):
        """Name -> zero-argument call giving the value; mp.dps and the decimal context set."""
        mpmath.mp.dps = self.precision
        decimal.getcontext().prec = self.precision
        obj, values, f, args = self.ostrel, ex.VALUES, self.lambdified, self.mp_args
        expr, subs, precision = self.sympy, self.sympy_subs, self.precision
        calls = {
            "ostrel": lambda: obj.get(values),
            "evaluate": (lambda: obj.evaluate(values)) if hasattr(obj, "evaluate") else None,
            "mpmath": lambda: f(args["x"], args["y"]),
            "sympy": lambda: expr.evalf(precision, subs=subs),
            "decimal": None,
        }
        if self.decimal is not None:
            g, dargs = self.decimal, self.decimal_args
            calls["decimal"] = lambda: g(dargs["x"], dargs["y"])
        return calls

    def values_for_check(self):
        """Name -> value as mpmath complex (at P+GUARD), and the reference value."""
        calls = self.calls()
        results = {
            "ostrel": self.ostrel.get_pair(ex.VALUES),
            "mpmath": calls["mpmath"](),
            "sympy": calls["sympy"](),
        }
        if calls["decimal"] is not None:
            results["decimal"] = calls["decimal"]()
        mpmath.mp.dps = self.precision + GUARD
        checked = {name: as_mpc(value) for name, value in results.items()}
        reference = as_mpc(self.lambdified(*ex.mpmath_values().values()))
        mpmath.mp.dps = self.precision
        return checked, reference


def verdict(checked, reference, precision):
    """(agree column, warn column) for one row."""
    mpmath.mp.dps = precision + GUARD
    ours = checked["ostrel"]
    agreement = {
        name: agreeing_digits(value, ours, precision)
        for name, value in checked.items()
        if name != "ostrel"
    }
    warn = [name for name, digits in agreement.items() if digits < precision - TOLERANCE]
    if agreeing_digits(ours, reference, precision) < precision - TOLERANCE:
        warn.insert(0, "ostrel")
    mpmath.mp.dps = precision
    return str(min(agreement.values())), ",".join(warn)


def evaluation_rows(settings, quick, report):
    """The table, timed in `passes` sweeps over all rows, keeping each cell's best.

    Spreading a cell's samples over minutes keeps a burst of load on a shared
    machine from spoiling one row.
    """
    *per_call_settings, passes = settings
    rows = [
        Peers(expression, precision)
        for expression in ex.EXPRESSIONS
        for precision in precisions_of(expression, quick)
    ]
    best = {}
    for sweep in range(passes):
        for peers in rows:
            for name, call in peers.calls().items():
                key = (peers.expression.name, peers.precision, name)
                seconds = None if call is None else per_call(call, *per_call_settings)
                best[key] = seconds if best.get(key) is None else min(best[key], seconds)
            report.progress(f"pass {sweep + 1}: {peers.expression.name} P={peers.precision}")
    lines, plot_data = [], {}
    for peers in rows:
        name, precision = peers.expression.name, peers.precision
        times = {engine: best[(name, precision, engine)] for engine in peers.calls()}
        plot_data[(name, precision)] = times
        agree, warn = verdict(*peers.values_for_check(), precision)
        line = [name, precision, microseconds(times["ostrel"]), microseconds(times["evaluate"])]
        for peer in ("mpmath", "sympy", "decimal"):
            line += [microseconds(times[peer]), ratio(times[peer], times["ostrel"])]
        lines.append(line + [agree, warn])
    header = [
        "expression", "P", "get us", "evaluate us", "mpmath us", "x", "sympy us", "x",
        "decimal us", "x", "agree", "warn",
    ]  # fmt: skip
    return table(header, lines), plot_data


def one_shot_calls(text, precision):
    """The four ways from the text to a first value, as zero-argument calls."""
    mpmath.mp.dps = precision
    values, mp_args = ex.VALUES, list(ex.mpmath_values().values())
    subs = ex.sympy_values(precision)
    return (
        lambda: ostrel.Ostrel(text, precision).get(values),
        lambda: ex.mpmath_function_from_text(text)(*mp_args),
        lambda: ex.mpmath_function(text)(*mp_args),
        lambda: ex.sympy_expression(text).evalf(precision, subs=subs),
    )


def one_shot_rows(settings, report):
    rows = []
    for expression in ex.EXPRESSIONS:
        for precision in (16, 1024):
            ours, compiled, lambdified, evalf = one_shot_calls(expression.text, precision)
            times = [per_call(call, *settings) for call in (ours, compiled)]
            # sympy's parse is slow and steady: one loop is enough
            times += [per_call(call, settings[0], 1) for call in (lambdified, evalf)]
            row = [expression.name, precision, microseconds(times[0])]
            for peer in times[1:]:
                row += [microseconds(peer), ratio(peer, times[0])]
            rows.append(row)
            report.progress(f"one-shot {expression.name} P={precision}")
    header = [
        "expression", "P", "ostrel us", "mpmath via compile() us", "x",
        "mpmath via lambdify us", "x", "sympy parse+evalf us", "x",
    ]  # fmt: skip
    return table(header, rows)


def derivative_calls(peers, d_lambdified):
    """ostrel's, sympy's and mpmath's d/dx at the point, as zero-argument calls."""
    obj, values, f = peers.ostrel, ex.VALUES, peers.lambdified
    x0, y0 = peers.mp_args["x"], peers.mp_args["y"]
    ours = (lambda: obj.get_derivative("x", values)) if hasattr(obj, "get_derivative") else None
    return {
        "ostrel": ours,
        "sympy": lambda: d_lambdified(x0, y0),
        "mpmath": lambda: mpmath.diff(lambda t: f(t, y0), x0),
    }


def derivative_rows(settings, quick, report):
    rows = []
    x, y = ex.symbols()["x"], ex.symbols()["y"]
    for expression in ex.EXPRESSIONS:
        derivative = sympy.diff(ex.sympy_expression(expression.text), x)
        d_lambdified = sympy.lambdify((x, y), derivative, modules="mpmath")
        for precision in precisions_of(expression, quick, derivative=True):
            peers = Peers(expression, precision)
            mpmath.mp.dps = precision
            calls = derivative_calls(peers, d_lambdified)
            times = {
                name: None if call is None else per_call(call, *settings)
                for name, call in calls.items()
            }
            results = {name: call() for name, call in calls.items() if call is not None}
            mpmath.mp.dps = precision + GUARD
            reference = as_mpc(d_lambdified(*ex.mpmath_values().values()))
            if "ostrel" in results:
                results["ostrel"] = ostrel_pair(results["ostrel"], expression.is_complex)
                checked = {name: as_mpc(value) for name, value in results.items()}
                agree, warn = verdict(checked, reference, precision)
            else:
                agree, warn = "-", ""
            mpmath.mp.dps = precision
            row = [expression.name, precision, microseconds(times["ostrel"])]
            for name in ("sympy", "mpmath"):
                row += [microseconds(times[name]), ratio(times[name], times["ostrel"])]
            rows.append(row + [agree, warn])
            report.progress(f"derivative {expression.name} P={precision}")
    header = [
        "expression", "P", "get_derivative us", "sympy diff+lambdify us", "x",
        "mpmath.diff us", "x", "agree", "warn",
    ]  # fmt: skip
    return table(header, rows)


def ostrel_pair(text, is_complex):
    """Splits a complex result text `re+i*(im)` into its two part texts."""
    if not is_complex:
        return (text, "0")
    real, imaginary = text.split("+i*(", 1)
    return (real, imaginary.rstrip(")"))


def import_seconds(name):
    code = f"import time; t = time.perf_counter(); import {name}; print(time.perf_counter() - t)"
    done = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    return float(done.stdout)


def import_times(repeat):
    """Milliseconds of `import NAME` in a fresh interpreter, best and median of `repeat` runs."""
    rows = []
    for name in ("ostrel", "mpmath", "sympy"):
        samples = sorted(import_seconds(name) for _ in range(repeat))
        rows.append([name, f"{samples[0] * 1e3:.1f}", f"{samples[len(samples) // 2] * 1e3:.1f}"])
    return table(["module", "best ms", "median ms"], rows)


class Report:
    def __init__(self):
        self.start = time.perf_counter()

    def progress(self, what):
        print(f"  [{time.perf_counter() - self.start:6.1f} s] {what}", file=sys.stderr)


def environment():
    return "\n".join(
        [
            machine_line(),
            (
                f"ostrel {ostrel.__version__} from {os.path.dirname(ostrel._ostrel.__file__)}; "
                f"mpmath {mpmath.__version__} (backend {mpmath.libmp.BACKEND}); "
                f"sympy {sympy.__version__}; decimal {decimal.__libmpdec_version__}"
            ),
            f"values: x = {ex.VALUES['x']}, y = {ex.VALUES['y']}",
            "expressions:",
            *(
                f"  {e.name:9} {e.text[:100]}{' ...' if len(e.text) > 100 else ''}"
                for e in ex.EXPRESSIONS
            ),
        ]
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quick", action="store_true", help="short loops, about a minute")
    parser.add_argument("--out", default=None, help="directory for compare.txt and the plot")
    args = parser.parse_args()
    settings = (0.02, 3) if args.quick else (0.1, 5)  # (seconds per loop, loops)
    report = Report()

    sweeps = 1 if args.quick else 2
    evaluation, plot_data = evaluation_rows((*settings, sweeps), args.quick, report)
    one_shot = one_shot_rows(settings, report)
    derivative = derivative_rows(settings, args.quick, report)
    imports = import_times(3 if args.quick else 10)
    text = "\n\n".join(
        [
            "ostrel benchmark" + (" (quick)" if args.quick else ""),
            environment(),
            "Time per evaluation (us); x = peer time / ostrel get time",
            evaluation,
            "One-shot: text to first value (us), at P = 16 and 1024",
            one_shot,
            "Derivative d/dx (us)",
            derivative,
            "Import in a fresh interpreter",
            imports,
        ]
    )
    print(text)
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(args.out, "compare.txt"), "w") as out:
            out.write(text + "\n")
        import plot

        plot.time_against_precision(plot_data, os.path.join(args.out, "time_vs_precision.png"))
    report.progress("done")


if __name__ == "__main__":
    main()
