// The callback of each inner node in its class's own tables, found once when
// the node is built. A calculation with those tables (every calculation of
// the system) takes it from the node instead of looking its id up at every
// node of every call; other tables are searched as before, and a missing
// callback is still an error of the calculation, not of the parse.
#pragma once

#include "evaluator/evaluator_types.hpp"

namespace ostrel {

template <class Node>
void resolve_own_callback(Node& node) {
  if (node.right) {
    const auto entry = Node::operator_table.find(node.id);
    node.own_operator = entry == Node::operator_table.end() ? nullptr : entry->second;
  } else {
    const auto entry = Node::function_table.find(node.id);
    node.own_function = entry == Node::function_table.end() ? nullptr : entry->second;
  }
}

// The callback of the node's id in operators: the node's own one when
// operators is its class's own table, else looked up; nullptr when missing.
template <class Node>
binary_callback<typename Node::number_type> operator_callback(
    const Node& node, const operator_table_type<typename Node::number_type>& operators) {
  if (&operators == &Node::operator_table) {
    return node.own_operator;
  }
  const auto entry = operators.find(node.id);
  return entry == operators.end() ? nullptr : entry->second;
}

template <class Node>
unary_callback<typename Node::number_type> function_callback(
    const Node& node, const function_table_type<typename Node::number_type>& functions) {
  if (&functions == &Node::function_table) {
    return node.own_function;
  }
  const auto entry = functions.find(node.id);
  return entry == functions.end() ? nullptr : entry->second;
}

}  // namespace ostrel
