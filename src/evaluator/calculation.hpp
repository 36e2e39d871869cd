// The value of an expression tree for given variable values, shared by both
// node classes. The walk is post-order with the left operand first and keeps
// its pending nodes and operand values on heap stacks.
#pragma once

#include <utility>
#include <vector>

#include "evaluator/calculation_errors.hpp"
#include "evaluator/check_value.hpp"
#include "evaluator/evaluator_types.hpp"
#include "evaluator/own_callbacks.hpp"
#include "evaluator/value_conversion.hpp"

namespace ostrel {

namespace calculation {

template <class Node>
struct pending_node {
  const Node* node;
  bool operands_ready;
};

// The value of a variable or number leaf; anything else is a node no
// calculation handles.
template <class Node>
typename Node::number_type leaf_value(const Node& node,
                                      const values_map<typename Node::number_type>& values) {
  if (node.kind == 'v') {
    const auto found = values.find(node.id);
    if (found == values.end()) {
      throw_value_not_found(node.id);
    }
    return found->second;
  }
  if (node.kind == 'n') {
    return node.value;
  }
  throw_unknown_kind(node.id, node.kind);
}

// Replaces the operand values of node on top of results by its own value.
template <class Node>
void apply_node(const Node& node, std::vector<typename Node::number_type>& results,
                const operator_table_type<typename Node::number_type>& operators,
                const function_table_type<typename Node::number_type>& functions) {
  if (node.right) {
    const auto callback = operator_callback(node, operators);
    if (!callback) {
      throw_function_not_found(node.id);
    }
    auto right = std::move(results.back());
    results.pop_back();
    results.back() = callback(std::move(results.back()), std::move(right));
  } else {
    const auto callback = function_callback(node, functions);
    if (!callback) {
      throw_function_not_found(node.id);
    }
    results.back() = callback(std::move(results.back()));
  }
}

}  // namespace calculation

template <class Node>
typename Node::number_type calculate_tree(
    const Node& root, const values_map<typename Node::number_type>& values,
    const operator_table_type<typename Node::number_type>& operators,
    const function_table_type<typename Node::number_type>& functions) {
  using T = typename Node::number_type;
  // Room for the usual depths at once, instead of growing step by step.
  std::vector<calculation::pending_node<Node>> pending;
  pending.reserve(32);
  pending.push_back({&root, false});
  std::vector<T> results;
  results.reserve(8);
  while (!pending.empty()) {
    auto& top = pending.back();
    const Node& node = *top.node;
    if (top.operands_ready) {
      pending.pop_back();
      calculation::apply_node(node, results, operators, functions);
    } else if (node.kind == 'f') {
      if (!node.left) {
        throw_function_not_found(node.id);
      }
      top.operands_ready = true;
      // The left operand is pushed last, so it is calculated first.
      if (node.right) {
        pending.push_back({node.right.get(), false});
      }
      pending.push_back({node.left.get(), false});
    } else {
      pending.pop_back();
      results.push_back(calculation::leaf_value(node, values));
    }
  }
  return std::move(results.back());
}

// Every value text is checked and converted, in name order, whether or not
// the expression uses it; the first failing entry ends the call.
template <class T>
values_map<T> checked_values(const text_values& variables_to_values) {
  values_map<T> values;
  for (const auto& [name, text] : variables_to_values) {
    check_value(name, text);
    values.emplace_hint(values.end(), name, value_from_text<T>(text));
  }
  return values;
}

template <class Node>
typename Node::number_type calculate_with_text_values(
    const Node& root, const text_values& variables_to_values,
    const operator_table_type<typename Node::number_type>& operators,
    const function_table_type<typename Node::number_type>& functions) {
  using T = typename Node::number_type;
  return calculate_tree(root, checked_values<T>(variables_to_values), operators, functions);
}

template <class Node>
typename Node::number_type calculate_with_float_values(
    const Node& root, const float_values& variables_to_values,
    const operator_table_type<typename Node::number_type>& operators,
    const function_table_type<typename Node::number_type>& functions) {
  using T = typename Node::number_type;
  values_map<T> values;
  for (const auto& [name, number] : variables_to_values) {
    values.emplace_hint(values.end(), name, value_from_double<T>(number));
  }
  return calculate_tree(root, values, operators, functions);
}

}  // namespace ostrel
