// The sign rule of the number classes' text methods.
#pragma once

#include <string>

namespace ostrel {

// The number types write a '-' before a negative value that the requested
// format rounds to zero ("-0", "-0.00"); such a text becomes the unsigned zero.
// A text with a non-zero digit keeps its sign, and so does "-inf".
std::string drop_negative_zero_sign(std::string text);

}  // namespace ostrel
