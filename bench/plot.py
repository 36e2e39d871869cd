"""The figure of bench/compare.py: time per evaluation against precision."""

import matplotlib

matplotlib.use("Agg")
import expressions as ex
import matplotlib.pyplot as plt

ENGINES = (  # name in the timing data, label, style
    ("ostrel", "ostrel get", {"color": "tab:blue", "marker": "o", "linewidth": 2.2}),
    ("evaluate", "ostrel evaluate", {"color": "tab:blue", "marker": ".", "linestyle": ":"}),
    ("mpmath", "mpmath (lambdify)", {"color": "tab:orange", "marker": "s"}),
    ("sympy", "sympy evalf(subs)", {"color": "tab:green", "marker": "^"}),
    ("decimal", "decimal", {"color": "tab:red", "marker": "D"}),
)


def time_against_precision(data, path):
    """`data` maps (expression name, precision) to {engine: seconds or None}."""
    names = [e.name for e in ex.EXPRESSIONS]
    figure, axes = plt.subplots(2, 3, figsize=(14, 8.5), sharex=True)
    for axis, name in zip(axes.flat, names):
        precisions = sorted(p for n, p in data if n == name)
        for engine, label, style in ENGINES:
            points = [(p, data[(name, p)].get(engine)) for p in precisions]
            points = [(p, t * 1e6) for p, t in points if t is not None]
            if points:
                axis.plot(*zip(*points), label=label, **style)
        axis.set_title(name)
        axis.set_xscale("log", base=2)
        axis.set_yscale("log")
        axis.set_xticks([16, 64, 256, 1024, 8192], ["16", "64", "256", "1024", "8192"])
        axis.tick_params(labelbottom=True)
        axis.grid(True, which="both", alpha=0.3)
        axis.set_ylabel("time per evaluation (us)")
    for axis in axes[-1]:
        axis.set_xlabel("precision (decimal digits)")
    legend_axis = axes.flat[len(names)]
    legend_axis.axis("off")
    handles, labels = axes.flat[0].get_legend_handles_labels()
    legend_axis.legend(handles, labels, loc="center", fontsize=12)
    figure.suptitle("Time per evaluation against precision (lower is better)")
    figure.tight_layout()
    figure.savefig(path, dpi=90)
    plt.close(figure)
