// Whether a text is enclosed as a whole by one pair of round brackets, and the
// removal of all such enclosing pairs.
#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

// False when the bracket opening the text closes at its last character or
// never; throws the adjacent-brackets error when that bracket closes and
// another one opens right after it.
bool text_is_not_wrapped(const std::string& text);

// Removes from text, while it is wrapped, its first character and (if
// anything is left) its last one, and returns how many characters went from
// its front: the result of repeated text_is_not_wrapped tests, found in one
// pass, since deep bracket nests would make the repeated tests quadratic in
// the text length.
std::size_t strip_enclosing_brackets(std::string& text);

}  // namespace ostrel
