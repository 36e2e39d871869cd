// The digit count that the text methods hand to the number types' formatting.
#pragma once

#include <ios>

namespace ostrel {

// Largest |digits| a text method accepts. The binary float's formatting works
// with powers of five of about `digits` decimal digits and schoolbook
// products, so its time grows with the square of the count (0.2 s at 100,000
// digits, 18 s at 1,000,000); it also narrows the count to int. Texts of more
// digits than any precision carries are refused rather than left to run for
// hours. The decimal type stops at its own digits anyway.
constexpr std::streamsize MAX_DIGITS = 100000;

// std::invalid_argument (ValueError) for a count outside [-MAX_DIGITS, MAX_DIGITS].
void check_digits(std::streamsize digits);

// Fixed notation as the number types read the flags: fixed without scientific.
bool is_fixed_notation(std::ios_base::fmtflags format);

// In fixed notation every digit before the point is written, and the binary
// float writes them by exact integer arithmetic whose time grows with the
// square of their count (x^x for x = 396153, 2.2 million digits: 46 s); its
// values reach some 10^646000000. Parts of more than MAX_DIGITS digits before
// the point are refused with std::invalid_argument (ValueError).
[[noreturn]] void throw_too_many_digits_for_fixed_notation();

// The count for one part of a complex value. Outside fixed notation, the
// binary float's formatting never returns when the count asks for -1
// significant digits (-1, or -2 under scientific); every smaller count gives
// one and the same text ("0", "-0", "0e+00", "inf", ...), so such a count is
// taken one lower.
std::streamsize binary_float_digits(std::streamsize digits, std::ios_base::fmtflags format);

}  // namespace ostrel
