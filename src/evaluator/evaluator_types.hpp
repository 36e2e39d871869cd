// Types shared by both evaluators: callbacks, their tables and value maps.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace ostrel {

template <class T>
using binary_callback = T (*)(T, T);

template <class T>
using unary_callback = T (*)(T);

template <class T>
using operator_table_type = std::map<std::string, binary_callback<T>>;

template <class T>
using function_table_type = std::map<std::string, unary_callback<T>>;

// Variable values of one calculation, converted to the number type.
template <class T>
using values_map = std::map<std::string, T>;

using text_values = std::map<std::string, std::string>;
using float_values = std::map<std::string, double>;

// Every walk over a tree is iterative, so no depth reaches the C stack; this
// bound keeps the trees, and the parse of a pathological text (each level
// copies its part of the text), within reason.
inline constexpr std::size_t MAX_TREE_DEPTH = 20000;

}  // namespace ostrel
