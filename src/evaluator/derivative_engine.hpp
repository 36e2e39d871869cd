// The partial derivative of an expression tree with respect to one variable,
// by the chain rule over the derivative tables. Node is quelk<T> or
// quelk_complex<T>. Trees may be far deeper than the C stack allows, so every
// walk keeps its own stack on the heap.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "evaluator/check_value.hpp"
#include "evaluator/derivative_rules.hpp"
#include "evaluator/evaluator_types.hpp"
#include "evaluator/value_conversion.hpp"

namespace ostrel::derivative {

template <class Node>
struct tables {
  using T = number_of<Node>;
  const operator_table_type<T>& operators;
  const function_table_type<T>& functions;
  const operator_table_type<T>& left_path;
  const operator_table_type<T>& right_path;
};

[[noreturn]] inline void refuse_missing_rule(const std::string& id) {
  throw std::invalid_argument(
      (boost::format("The required function is not found during the calculation of the "
                     "derivative, id: %s") %
       id)
          .str());
}

[[noreturn]] inline void refuse_unknown_kind(const std::string& id, char kind) {
  throw std::runtime_error(
      (boost::format("Unknown error during the calculation of the derivative, id: %s, kind: %s") %
       id % kind)
          .str());
}

template <class T>
binary_callback<T> find_rule(const operator_table_type<T>& table, const std::string& id) {
  const auto found = table.find(id);
  if (found == table.end()) {
    refuse_missing_rule(id);
  }
  return found->second;
}

// Whether the subtree holds a variable node named exactly `variable`.
template <class Node>
bool contains_variable(const Node& node, const std::string& variable) {
  std::vector<const Node*> pending{&node};
  while (!pending.empty()) {
    const Node* const current = pending.back();
    pending.pop_back();
    if (current->kind == 'v') {
      if (current->id == variable) {
        return true;
      }
      continue;
    }
    if (current->right) {
      pending.push_back(current->right.get());
    }
    if (current->left) {
      pending.push_back(current->left.get());
    }
  }
  return false;
}

// The derivative below `root` with the values already converted. Each operator
// or call node on the way down calculates its operands first, then finds its
// rules; a rule runs only for an operand that holds the variable, after that
// operand's own derivative.
template <class Node>
number_of<Node> derivative_at(const Node& root, const std::string& variable,
                              const values_map<number_of<Node>>& values, const tables<Node>& t) {
  using T = number_of<Node>;
  enum class step { left_operand, add_left, right_operand, add_right, argument, finish_call };
  struct frame {
    const Node* node;
    step next;
    T left_value;
    T right_value;
    binary_callback<T> left_rule;
    binary_callback<T> right_rule;
    T sum;
  };
  std::vector<frame> frames;
  T returned;

  // Pushes a frame for an operator or call that needs the derivative of an
  // operand, or leaves the node's derivative in `returned`.
  const auto enter = [&](const Node& node) {
    switch (node.kind) {
      case 'f': {
        if (!node.left) {
          refuse_missing_rule(node.id);
        }
        T left_value = Node::calculate(*node.left, values, t.operators, t.functions);
        if (node.right) {
          T right_value = Node::calculate(*node.right, values, t.operators, t.functions);
          const binary_callback<T> left_rule = find_rule(t.left_path, node.id);
          const binary_callback<T> right_rule = find_rule(t.right_path, node.id);
          frames.push_back({&node, step::left_operand, std::move(left_value),
                            std::move(right_value), left_rule, right_rule, Node::ZERO});
          return;
        }
        const binary_callback<T> rule = find_rule(t.left_path, node.id);
        if (contains_variable(*node.left, variable)) {
          frames.push_back({&node, step::argument, std::move(left_value), Node::ZERO, rule, nullptr,
                            Node::ZERO});
          return;
        }
        returned = Node::ZERO;
        return;
      }
      case 'v':
        returned = node.id == variable ? Node::ONE : Node::ZERO;
        return;
      case 'n':
        returned = Node::ZERO;
        return;
      default:
        refuse_unknown_kind(node.id, node.kind);
    }
  };
  const auto finish = [&](T result) {
    returned = std::move(result);
    frames.pop_back();
  };

  enter(root);
  while (!frames.empty()) {
    frame& top = frames.back();
    const Node& node = *top.node;
    switch (top.next) {
      case step::left_operand:
        top.next = step::right_operand;
        if (contains_variable(*node.left, variable)) {
          top.next = step::add_left;
          enter(*node.left);
        }
        break;
      case step::add_left: {
        T p = top.left_rule(top.left_value, top.right_value);
        p = p * returned;
        top.sum = p + top.sum;
        top.next = step::right_operand;
        break;
      }
      case step::right_operand:
        if (contains_variable(*node.right, variable)) {
          top.next = step::add_right;
          enter(*node.right);
        } else {
          finish(std::move(top.sum));
        }
        break;
      case step::add_right: {
        T p = top.right_rule(top.left_value, top.right_value);
        p = p * returned;
        top.sum = p + top.sum;
        finish(std::move(top.sum));
        break;
      }
      case step::argument:
        top.next = step::finish_call;
        enter(*top.node->left);
        break;
      case step::finish_call:
        finish(top.left_rule(top.left_value, Node::ZERO) * returned);
        break;
    }
  }
  return returned;
}

// Every value text is checked and converted, in name order, whether or not
// the expression uses it.
template <class Node>
number_of<Node> derivative_with_strings(const Node& root, const std::string& variable,
                                        const text_values& variables_to_values,
                                        const tables<Node>& t) {
  using T = number_of<Node>;
  values_map<T> values;
  for (const auto& [name, text] : variables_to_values) {
    check_value(name, text);
    values.emplace(name, value_from_text<T>(text));
  }
  return derivative_at(root, variable, values, t);
}

}  // namespace ostrel::derivative
