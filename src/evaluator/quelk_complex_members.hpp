// Member definitions of the complex evaluator; the algorithms are the shared
// templates, given the way this class makes a child node.
#pragma once

#include <memory>
#include <utility>

#include "evaluator/bracket_wrapping.hpp"
#include "evaluator/calculation.hpp"
#include "evaluator/operator_positions.hpp"
#include "evaluator/parser.hpp"
#include "evaluator/quelk_complex.hpp"
#include "evaluator/tree_walks.hpp"

namespace ostrel {

// Only the unit is set. kind keeps its default 'e', value is default-constructed and both children
// stay empty, ready for parse_tree or copy_children to fill in.
template <class T>
quelk_complex<T>::quelk_complex(blank_node, char imaginary_unit) : imaginary_unit(imaginary_unit) {}

// parse_tree and copy_children both take this as make_child. Reading the unit from the parent is
// what keeps it the same across a tree: a root built with 'j' passes 'j' to every node created
// below it.
template <class T>
std::unique_ptr<quelk_complex<T>> quelk_complex<T>::blank_child(const quelk_complex& parent) {
  return std::make_unique<quelk_complex>(blank_node{}, parent.imaginary_unit);
}

// The unit is stored in the initializer list, before parse_tree runs, because blank_child reads it
// from this root when the parser creates the first children.
template <class T>
quelk_complex<T>::quelk_complex(std::string expression, char imaginary_unit)
    : imaginary_unit(imaginary_unit) {
  parse_tree(*this, std::move(expression), &quelk_complex::blank_child);
}

// This node's own fields are copied here, with left and right starting empty. copy_children then
// rebuilds the descendants from a heap stack, so even a very deep tree is copied without
// recursion.
template <class T>
quelk_complex<T>::quelk_complex(const quelk_complex& other)
    : kind(other.kind),
      id(other.id),
      value(other.value),
      own_operator(other.own_operator),
      own_function(other.own_function),
      imaginary_unit(other.imaginary_unit) {
  copy_children(other, *this, &quelk_complex::blank_child);
}

// release_children detaches and frees every descendant iteratively. The left and right members are
// therefore already empty when their own destructors run, so a deep tree is never torn down
// through nested unique_ptr destructors.
template <class T>
quelk_complex<T>::~quelk_complex() {
  release_children(*this);
}

template <class T>
void quelk_complex<T>::collect_variables(std::unordered_set<std::string>& names) const {
  collect_variable_names(*this, names);
}

template <class T>
bool quelk_complex<T>::is_not_wrapped(const std::string& text) {
  return text_is_not_wrapped(text);
}

template <class T>
std::unordered_map<char, std::size_t> quelk_complex<T>::find_operator_positions(
    const std::string& text, const std::string& operators) {
  return operator_positions(text, operators);
}

// Evaluation is forwarded unchanged to the shared calculate_tree with this node type. In these
// definitions only construction, copying and blank_child differ from the real evaluator.
template <class T>
T quelk_complex<T>::calculate(const quelk_complex& node, const values_map<T>& values,
                              const operator_table_type<T>& operators,
                              const function_table_type<T>& functions) {
  return calculate_tree(node, values, operators, functions);
}

template <class T>
T quelk_complex<T>::calculate_with_strings(const quelk_complex& root,
                                           const text_values& variables_to_values,
                                           const operator_table_type<T>& operators,
                                           const function_table_type<T>& functions) {
  return calculate_with_text_values(root, variables_to_values, operators, functions);
}

template <class T>
T quelk_complex<T>::calculate_with_floats(const quelk_complex& root,
                                          const float_values& variables_to_values,
                                          const operator_table_type<T>& operators,
                                          const function_table_type<T>& functions) {
  return calculate_with_float_values(root, variables_to_values, operators, functions);
}

}  // namespace ostrel
