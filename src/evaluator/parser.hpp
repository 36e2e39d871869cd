// The parser shared by both node classes: it builds the tree below a root from
// the expression text. Nodes are built in the order of a recursive descent
// (each node before its children, the left subtree before the right one), so
// the first error met is the one such a descent would meet, but the pending
// nodes wait on a heap stack instead of the C stack.
#pragma once

#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "evaluator/bracket_wrapping.hpp"
#include "evaluator/evaluator_types.hpp"
#include "evaluator/number_pattern.hpp"
#include "evaluator/operator_positions.hpp"
#include "evaluator/own_callbacks.hpp"
#include "evaluator/parser_errors.hpp"
#include "evaluator/parser_globals.hpp"
#include "evaluator/value_conversion.hpp"
#include "evaluator/variable_names.hpp"

namespace ostrel {

namespace parsing {

// Offset of a text that is no piece of the expression (the 0 of a sign).
inline constexpr std::size_t NOT_IN_EXPRESSION = std::string::npos;

template <class Node>
struct pending_node {
  Node* node;
  std::string text;
  std::size_t level;   // the root is level 1
  std::size_t offset;  // where text starts in the expression
};

// A piece of a node's text handed to a child, with where it starts.
struct child_text {
  std::string text;
  std::size_t offset;
};

template <class Node>
using pending_stack = std::vector<pending_node<Node>>;

// Hangs new children built by make_child under node and queues their texts so
// that the left one is parsed next.
template <class Node, class MakeChild>
void queue_children(Node& node, std::size_t level, child_text left, std::optional<child_text> right,
                    pending_stack<Node>& pending, MakeChild& make_child) {
  node.left = make_child(node);
  if (right) {
    node.right = make_child(node);
    pending.push_back({node.right.get(), std::move(right->text), level + 1, right->offset});
  }
  resolve_own_callback(node);
  pending.push_back({node.left.get(), std::move(left.text), level + 1, left.offset});
}

template <class Node>
void parse_number_leaf(Node& node, std::string text) {
  using T = typename Node::number_type;
  try {
    node.value = value_from_text<T>(text);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    throw_unreadable_number(text);
  }
  node.kind = 'n';
  node.id = std::move(text);
}

template <class Node>
void parse_leaf(Node& node, std::string text) {
  using T = typename Node::number_type;
  if (text == "pi") {
    node.kind = 'n';
    node.value = value_from_text<T>(PI_LITERAL);
    node.id = std::move(text);
    return;
  }
  if constexpr (is_complex_number<T>) {
    if (text.size() == 1 && text.front() == node.imaginary_unit) {
      node.kind = 'n';
      node.value = imaginary_unit_value<T>();
      node.id = std::move(text);
      return;
    }
  }
  if (matches_number_pattern(text)) {
    parse_number_leaf(node, std::move(text));
    return;
  }
  check_variable_name(text);
  node.kind = 'v';
  node.id = std::move(text);
}

// The piece [begin, end) of a node's text at offset in the expression.
inline child_text piece(const std::string& text, std::size_t offset, std::size_t begin,
                        std::size_t end) {
  return {text.substr(begin, end - begin),
          offset == NOT_IN_EXPRESSION ? NOT_IN_EXPRESSION : offset + begin};
}

// A call: the name before the first bracket and the argument up to the last
// character; a comma in the argument splits it into two.

template <class Node, class MakeChild>
void parse_call(Node& node, std::size_t level, const std::string& text, std::size_t offset,
                std::size_t bracket, pending_stack<Node>& pending, MakeChild& make_child) {
  node.kind = 'f';
  node.id = text.substr(0, bracket);
  const std::size_t argument_begin = bracket + 1;
  const std::size_t argument_end = text.size() - 1;
  const std::size_t comma = text.find(',', argument_begin);
  if (comma < argument_end) {
    queue_children(node, level, piece(text, offset, argument_begin, comma),
                   piece(text, offset, comma + 1, argument_end), pending, make_child);
  } else {
    queue_children(node, level, piece(text, offset, argument_begin, argument_end), std::nullopt,
                   pending, make_child);
  }
}

// Settles the kind and id of one node from its text and queues its children.
// Its text is released when this returns, so the texts alive at any time are
// disjoint pieces of the expression and memory stays linear in its length.
template <class Node, class MakeChild>
void parse_one(pending_node<Node> current, const operator_index& index,
               pending_stack<Node>& pending, MakeChild& make_child) {
  Node& node = *current.node;
  if (current.level > MAX_TREE_DEPTH) {
    throw_nested_too_deeply();
  }
  if (current.text.empty()) {
    throw_empty_text();
  }
  std::string text = std::move(current.text);
  std::size_t offset = current.offset;
  const std::size_t stripped = strip_enclosing_brackets(text);
  if (offset != NOT_IN_EXPRESSION) {
    offset += stripped;
  }
  if (text.empty()) {
    throw_empty_text();
  }
  const text_place place{offset == NOT_IN_EXPRESSION ? nullptr : &index, offset};
  if (const auto split = loosest_operator_split(text, place)) {
    node.kind = 'f';
    node.id = std::string(1, split->symbol);
    const bool is_sign = (split->symbol == '+' || split->symbol == '-') && split->position == 0;
    if (is_sign) {
      queue_children(node, current.level, child_text{"0", NOT_IN_EXPRESSION},
                     piece(text, offset, 1, text.size()), pending, make_child);
    } else {
      queue_children(node, current.level, piece(text, offset, 0, split->position),
                     piece(text, offset, split->position + 1, text.size()), pending, make_child);
    }
    return;
  }
  if (text.back() == '(') {
    throw_bracket_position();
  }
  if (const std::size_t bracket = text.find('('); bracket != std::string::npos) {
    parse_call(node, current.level, text, offset, bracket, pending, make_child);
    return;
  }
  parse_leaf(node, std::move(text));
}

}  // namespace parsing

// Parses expression into root and the tree below it; make_child(parent)
// returns a new blank node for a child of parent.
template <class Node, class MakeChild>
void parse_tree(Node& root, std::string expression, MakeChild make_child) {
  const operator_index index(expression);
  parsing::pending_stack<Node> pending;
  pending.push_back({&root, std::move(expression), 1, 0});
  while (!pending.empty()) {
    parsing::pending_node<Node> current = std::move(pending.back());
    pending.pop_back();
    parsing::parse_one(std::move(current), index, pending, make_child);
  }
}

}  // namespace ostrel
