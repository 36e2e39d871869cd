// The callback of each inner node in its class's own tables, found once when
// the node is built. A calculation with those tables (every calculation of
// the system) takes it from the node instead of looking its id up at every
// node of every call; other tables are searched as before, and a missing
// callback is still an error of the calculation, not of the parse.
#pragma once

#include <string>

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

// The callback of id in table: own when table is the class's own table, else
// looked up; nullptr when missing.
template <class Table, class Callback>
Callback callback_in(const std::string& id, const Table& table, const Table& own_table,
                     const Callback own) {
  if (&table == &own_table) {
    return own;
  }
  const auto entry = table.find(id);
  return entry == table.end() ? nullptr : entry->second;
}

template <class Node>
binary_callback<typename Node::number_type> operator_callback(
    const Node& node, const operator_table_type<typename Node::number_type>& operators) {
  return callback_in(node.id, operators, Node::operator_table, node.own_operator);
}

template <class Node>
unary_callback<typename Node::number_type> function_callback(
    const Node& node, const function_table_type<typename Node::number_type>& functions) {
  return callback_in(node.id, functions, Node::function_table, node.own_function);
}

}  // namespace ostrel
