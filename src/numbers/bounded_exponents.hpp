// Text for the binary float's own conversion with every decimal exponent cut
// to a size that conversion computes with safely.
#pragma once

#include <string>

namespace ostrel {

// The binary float's reader accumulates the exponent digits and then powers
// of five in 64-bit integers without overflow checks, so an exponent of some
// 10^15 or more gives a wrong value or a crash. Every part holds exponents of
// at most about 6.5 * 10^8 and no text is long enough for its digits to make
// up the difference, so cutting a larger exponent to 10^10 keeps the value
// (an infinity or zero) and every error. The text ends at its first NUL, as
// the reader sees it.
std::string with_exponents_bounded(const char* text);

}  // namespace ostrel
