// The partial derivative of an expression tree with respect to one variable,
// by the chain rule over the derivative tables. Node is quelk<T> or
// quelk_complex<T>. Trees may be far deeper than the C stack allows, so every
// walk keeps its own stack on the heap.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/format.hpp>

#include "evaluator/calculation.hpp"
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
  throw std::runtime_error((boost::format("Unknown error during the calculation of the derivative, "
                                          "id: %s, kind: %s") %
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

// The derivative below a node with the values already converted.
//
// Every operator or call node on the way down needs the values of its
// operands, then its rules; a rule runs only for an operand that holds the
// variable, after that operand's own derivative. Recalculating the operands at
// every level would cost the square of the depth, so the first node asked for
// its operands (the root) calculates them once, node by node in the order the
// calculation itself takes, and keeps the operand values of every node below
// that holds the variable: exactly the nodes the derivative visits later. Their
// later recalculation could only repeat values already obtained without error,
// so reusing them changes neither a result nor the first error raised.
template <class Node>
class derivative_walk {
 public:
  using T = number_of<Node>;

  derivative_walk(const std::string& variable, const values_map<T>& values, const tables<Node>& t)
      : variable_(variable), values_(values), tables_(t) {}

  T derivative(const Node& root);

 private:
  struct operands {
    const T* left;
    const T* right;  // null for a call
    bool left_contains;
    bool right_contains;
  };

  // A value on the calculation stack: computed here, or read in place from a
  // number node or the values map.
  struct slot {
    std::optional<T> owned;
    const T* borrowed;
    bool contains;
    const T& value() const { return owned ? *owned : *borrowed; }
    T take() && { return owned ? std::move(*owned) : *borrowed; }
  };

  const operands& operands_of(const Node& node);
  void calculate_operands(const Node& node);
  slot leaf_slot(const Node& node) const;
  void finish_operator(const Node& node, std::vector<slot>& stack);
  void finish_call(const Node& node, std::vector<slot>& stack);
  const T* keep(slot&& operand);

  bool holds_variable(const Node& leaf) const {
    if (leaf.kind == 'v') {
      return leaf.id == variable_;
    }
    return (leaf.left || leaf.right) && contains_variable(leaf, variable_);
  }
  T calculate(const Node& node) const {
    return Node::calculate(node, values_, tables_.operators, tables_.functions);
  }

  const std::string& variable_;
  const values_map<T>& values_;
  const tables<Node>& tables_;
  std::deque<T> kept_;  // operand values of the cached nodes; addresses stay put
  std::unordered_map<const Node*, operands> cache_;
};

template <class Node>
const typename derivative_walk<Node>::operands& derivative_walk<Node>::operands_of(
    const Node& node) {
  auto found = cache_.find(&node);
  if (found == cache_.end()) {
    calculate_operands(node);
    found = cache_.find(&node);
  }
  return found->second;
}

// Calculates the operands of an operator or call node with an explicit stack,
// post-order, left before right, as the calculation does. Anything the plain
// operator and function entries do not cover is left to the calculation
// itself, so its errors are exactly its own.
template <class Node>
void derivative_walk<Node>::calculate_operands(const Node& node) {
  struct pending {
    const Node* node;
    bool operands_ready;
  };
  std::vector<pending> todo;
  std::vector<slot> stack;
  const auto push_operands = [&todo](const Node& of) {
    if (of.right) {
      todo.push_back({of.right.get(), false});
    }
    todo.push_back({of.left.get(), false});
  };
  push_operands(node);
  while (!todo.empty()) {
    pending& top = todo.back();
    const Node& current = *top.node;
    if (top.operands_ready) {
      todo.pop_back();
      if (current.right) {
        finish_operator(current, stack);
      } else {
        finish_call(current, stack);
      }
    } else if (current.kind == 'f' && current.left) {
      top.operands_ready = true;
      push_operands(current);
    } else {
      todo.pop_back();
      stack.push_back(leaf_slot(current));
    }
  }
  const bool is_operator = node.right != nullptr;
  operands result{};
  if (is_operator) {
    result.right_contains = stack.back().contains;
    result.right = keep(std::move(stack.back()));
    stack.pop_back();
  }
  result.left_contains = stack.back().contains;
  result.left = keep(std::move(stack.back()));
  cache_.insert_or_assign(&node, result);
}

template <class Node>
typename derivative_walk<Node>::slot derivative_walk<Node>::leaf_slot(const Node& node) const {
  if (node.kind == 'n') {
    return {std::nullopt, &node.value, holds_variable(node)};
  }
  if (node.kind == 'v') {
    const auto found = values_.find(node.id);
    if (found != values_.end()) {
      return {std::nullopt, &found->second, holds_variable(node)};
    }
  }
  return {calculate(node), nullptr, holds_variable(node)};
}

template <class Node>
void derivative_walk<Node>::finish_operator(const Node& node, std::vector<slot>& stack) {
  slot right = std::move(stack.back());
  stack.pop_back();
  slot left = std::move(stack.back());
  stack.pop_back();
  const bool contains = left.contains || right.contains;
  const auto callback = operator_callback(node, tables_.operators);
  if (!callback) {
    stack.push_back({calculate(node), nullptr, contains});
    return;
  }
  if (!contains) {
    stack.push_back({callback(std::move(left).take(), std::move(right).take()), nullptr, false});
    return;
  }
  T value = callback(left.value(), right.value());
  cache_.insert_or_assign(&node, operands{keep(std::move(left)), keep(std::move(right)),
                                          left.contains, right.contains});
  stack.push_back({std::move(value), nullptr, true});
}

template <class Node>
void derivative_walk<Node>::finish_call(const Node& node, std::vector<slot>& stack) {
  slot argument = std::move(stack.back());
  stack.pop_back();
  const auto callback = function_callback(node, tables_.functions);
  if (!callback) {
    stack.push_back({calculate(node), nullptr, argument.contains});
    return;
  }
  if (!argument.contains) {
    stack.push_back({callback(std::move(argument).take()), nullptr, false});
    return;
  }
  T value = callback(argument.value());
  cache_.insert_or_assign(&node, operands{keep(std::move(argument)), nullptr, true, false});
  stack.push_back({std::move(value), nullptr, true});
}

template <class Node>
const typename derivative_walk<Node>::T* derivative_walk<Node>::keep(slot&& operand) {
  if (!operand.owned) {
    return operand.borrowed;
  }
  kept_.push_back(std::move(*operand.owned));
  return &kept_.back();
}

template <class Node>
typename derivative_walk<Node>::T derivative_walk<Node>::derivative(const Node& root) {
  enum class step { left_operand, add_left, right_operand, add_right, argument, finish_call };
  struct frame {
    const Node* node;
    const operands* values;
    step next;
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
        const operands& values = operands_of(node);
        if (node.right) {
          const binary_callback<T> left_rule = find_rule(tables_.left_path, node.id);
          const binary_callback<T> right_rule = find_rule(tables_.right_path, node.id);
          frames.push_back({&node, &values, step::left_operand, left_rule, right_rule, Node::ZERO});
          return;
        }
        const binary_callback<T> rule = find_rule(tables_.left_path, node.id);
        if (values.left_contains) {
          frames.push_back({&node, &values, step::argument, rule, nullptr, Node::ZERO});
          return;
        }
        returned = Node::ZERO;
        return;
      }
      case 'v':
        returned = node.id == variable_ ? Node::ONE : Node::ZERO;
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
    const operands& values = *top.values;
    switch (top.next) {
      case step::left_operand:
        top.next = step::right_operand;
        if (values.left_contains) {
          top.next = step::add_left;
          enter(*top.node->left);
        }
        break;
      case step::add_left: {
        T p = top.left_rule(*values.left, *values.right);
        p = p * returned;
        top.sum = p + top.sum;
        top.next = step::right_operand;
        break;
      }
      case step::right_operand:
        if (values.right_contains) {
          top.next = step::add_right;
          enter(*top.node->right);
        } else {
          finish(std::move(top.sum));
        }
        break;
      case step::add_right: {
        T p = top.right_rule(*values.left, *values.right);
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
        finish(top.left_rule(*values.left, Node::ZERO) * returned);
        break;
    }
  }
  return returned;
}

template <class Node>
number_of<Node> derivative_at(const Node& root, const std::string& variable,
                              const values_map<number_of<Node>>& values, const tables<Node>& t) {
  return derivative_walk<Node>(variable, values, t).derivative(root);
}

template <class Node>
number_of<Node> derivative_with_strings(const Node& root, const std::string& variable,
                                        const text_values& variables_to_values,
                                        const tables<Node>& t) {
  return derivative_at(root, variable, checked_values<number_of<Node>>(variables_to_values), t);
}

}  // namespace ostrel::derivative
