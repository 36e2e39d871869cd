"""A short tour of ostrel."""

import ostrel

print("ostrel", ostrel.__version__, "- precisions up to", ostrel.MAX_PRECISION, "digits")
for request in (10, 20, 100, 5000):
    print(f"a request of {request} digits is computed at {ostrel.round_up_precision(request)}")
print("FmtFlags.fixed | FmtFlags.showpos =", ostrel.FmtFlags.fixed | ostrel.FmtFlags.showpos)
