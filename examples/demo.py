"""A short tour of ostrel: parse once, evaluate many times, at any precision."""

import ostrel
from ostrel import FmtFlags, Ostrel

print(f"ostrel {ostrel.__version__}: precisions up to {ostrel.MAX_PRECISION} digits")
print(f"a request of 50 digits is computed at {ostrel.round_up_precision(50)}\n")

# One real expression, parsed once, evaluated at several points and precisions.
f = Ostrel("x^2 * sin(y) + 1/3", precision=24)
for x in ("1", "2.5"):
    print(f"f(x={x}, y=0.5) = {f.get({'x': x, 'y': '0.5'})}")
f.precision = 128
print(f"at {f.precision} digits, 40 shown: {f.get({'x': '2.5', 'y': '0.5'}, 40)}")
print("fixed, 10 decimals:", f.get({"x": "2.5", "y": "0.5"}, 10, FmtFlags.fixed))
print(
    "scientific, showpos:",
    f.get({"x": "2.5", "y": "0.5"}, 12, FmtFlags.scientific | FmtFlags.showpos),
)

# Partial derivatives, exact by the chain rule.
print("\ndf/dx at (2.5, 0.5) =", f.get_derivative("x", {"x": "2.5", "y": "0.5"}, 30))
print("df/dy at (2.5, 0.5) =", f.get_derivative("y", {"x": "2.5", "y": "0.5"}, 30))

# Complex expressions: the imaginary unit i (or any other character).
z = Ostrel("exp(i*pi*x) + sqrt(-1+0*i)", precision=64)
print("\nexp(i*pi*x) + sqrt(-1) at x = 1/3:", z.get({"x": "0.333333333333333333333333"}, 20))
print("as a pair:", z.get_pair({"x": "0.5"}, 10, FmtFlags.fixed))
print("d/dx x*x*i at x = 3:", Ostrel("x*x*i").get_derivative("x", {"x": "3"}))
print("with unit j:", Ostrel("2*j*x", imaginary_unit="j").get({"x": "1.5"}))

# Number objects of the expression's own precision.
third = Ostrel("1/3", 32).evaluate()
print(f"\n{third!r} * 3 = {third * ostrel.mp_real_32('3')!r}")
w = Ostrel("(1+i)*(2-i)").evaluate()
print(f"{w!r}: real {w.real()}, imag {w.imag()}, |w| = {abs(w).str(10)}")
print("variables of x*y+sin(z):", sorted(Ostrel("x*y+sin(z)").variables()))
