// The callback of each inner node in its class's own tables, found once when
// the node is built. A calculation with those tables (every calculation of
// the system) takes it from the node instead of looking its id up at every
// node of every call; with other tables, or when the id is not in them, the
// lookup and its error happen at calculation as before.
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

// The node's own callback when operators are its class's own table, else
// nullptr.
template <class Node>
binary_callback<typename Node::number_type> own_operator_for(
    const Node& node, const operator_table_type<typename Node::number_type>& operators) {
  return &operators == &Node::operator_table ? node.own_operator : nullptr;
}

template <class Node>
unary_callback<typename Node::number_type> own_function_for(
    const Node& node, const function_table_type<typename Node::number_type>& functions) {
  return &functions == &Node::function_table ? node.own_function : nullptr;
}

}  // namespace ostrel
