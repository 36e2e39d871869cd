// Member definitions of the real evaluator; the algorithms are the shared
// templates, given the way this class makes a child node.
#pragma once

#include <memory>
#include <utility>

#include "evaluator/bracket_wrapping.hpp"
#include "evaluator/calculation.hpp"
#include "evaluator/operator_positions.hpp"
#include "evaluator/parser.hpp"
#include "evaluator/quelk.hpp"
#include "evaluator/tree_walks.hpp"

namespace ostrel {

// Makes a childless node of kind 'e' with a default-constructed value; the parser or copy_children
// fills in the rest.
template <class T>
quelk<T>::quelk(blank_node) {}

// The parent is ignored because real nodes share nothing across a tree, so every child starts as a
// plain blank node.
template <class T>
std::unique_ptr<quelk<T>> quelk<T>::blank_child(const quelk&) {
  return std::make_unique<quelk>(blank_node{});
}

// The parser fills this root in place, and every descendant it adds comes from blank_child.
template <class T>
quelk<T>::quelk(std::string expression) {
  parse_tree(*this, std::move(expression), &quelk::blank_child);
}

// The node's own fields are copied directly. copy_children then rebuilds the subtree from a heap
// stack, so copying a tree tens of thousands of levels deep does not overflow the call stack.
template <class T>
quelk<T>::quelk(const quelk& other)
    : kind(other.kind),
      id(other.id),
      value(other.value),
      own_operator(other.own_operator),
      own_function(other.own_function) {
  copy_children(other, *this, &quelk::blank_child);
}

// Frees all descendants iteratively, so by the time left and right are destroyed as members they
// are already empty.
template <class T>
quelk<T>::~quelk() {
  release_children(*this);
}

template <class T>
void quelk<T>::collect_variables(std::unordered_set<std::string>& names) const {
  collect_variable_names(*this, names);
}

template <class T>
bool quelk<T>::is_not_wrapped(const std::string& text) {
  return text_is_not_wrapped(text);
}

template <class T>
std::unordered_map<char, std::size_t> quelk<T>::find_operator_positions(
    const std::string& text, const std::string& operators) {
  return operator_positions(text, operators);
}

// Like the other static members below, this forwards to the shared template for this node type.
template <class T>
T quelk<T>::calculate(const quelk& node, const values_map<T>& values,
                      const operator_table_type<T>& operators,
                      const function_table_type<T>& functions) {
  return calculate_tree(node, values, operators, functions);
}

template <class T>
T quelk<T>::calculate_with_strings(const quelk& root, const text_values& variables_to_values,
                                   const operator_table_type<T>& operators,
                                   const function_table_type<T>& functions) {
  return calculate_with_text_values(root, variables_to_values, operators, functions);
}

template <class T>
T quelk<T>::calculate_with_floats(const quelk& root, const float_values& variables_to_values,
                                  const operator_table_type<T>& operators,
                                  const function_table_type<T>& functions) {
  return calculate_with_float_values(root, variables_to_values, operators, functions);
}

}  // namespace ostrel
