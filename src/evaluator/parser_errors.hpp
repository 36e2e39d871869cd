// The parser's refusals, each a std::invalid_argument with its fixed sentence.
#pragma once

#include <string>

namespace ostrel {

[[noreturn]] void throw_empty_text();
[[noreturn]] void throw_adjacent_brackets();
[[noreturn]] void throw_bracket_position();
[[noreturn]] void throw_unreadable_number(const std::string& text);
[[noreturn]] void throw_forbidden_first_character(const std::string& name, char first);
[[noreturn]] void throw_forbidden_characters(const std::string& name,
                                             const std::string& characters);
[[noreturn]] void throw_nested_too_deeply();

}  // namespace ostrel
