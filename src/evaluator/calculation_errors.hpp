// The refusals of a calculation: a missing function or value, a node of an
// unknown kind and a division by zero.
#pragma once

#include <string>

namespace ostrel {

[[noreturn]] void throw_function_not_found(const std::string& id);
[[noreturn]] void throw_value_not_found(const std::string& name);
[[noreturn]] void throw_unknown_kind(const std::string& id, char kind);
[[noreturn]] void throw_division_by_zero();

}  // namespace ostrel
