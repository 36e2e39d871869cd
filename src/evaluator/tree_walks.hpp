// Copy, release and variable collection over an expression tree, shared by
// both node classes. Trees may be tens of thousands of levels deep, so every
// walk keeps its own stack on the heap instead of recursing.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ostrel {

// Gives target the children of source, copied node by node. make_child(parent)
// returns a new childless node that inherits what all nodes of a tree share.
// On failure the nodes copied so far belong to target and go with it.
template <class Node, class MakeChild>
void copy_children(const Node& source, Node& target, MakeChild make_child) {
  std::vector<std::pair<const Node*, Node*>> pending{{&source, &target}};
  while (!pending.empty()) {
    const auto [from, to] = pending.back();
    pending.pop_back();
    // Right first on the stack, so that the left subtree is copied first.
    for (const auto side : {&Node::right, &Node::left}) {
      if (const Node* const child = (from->*side).get()) {
        to->*side = make_child(*to);
        Node& copy = *(to->*side);
        copy.kind = child->kind;
        copy.id = child->id;
        copy.value = child->value;
        copy.own_operator = child->own_operator;
        copy.own_function = child->own_function;
        pending.emplace_back(child, &copy);
      }
    }
  }
}

// Detaches and frees all descendants of node without recursion or extra
// memory: each left child is rotated up until the node at the top has none,
// and a node is freed only once it has no children left.
template <class Node>
void release_children(Node& node) noexcept {
  for (const auto side : {&Node::left, &Node::right}) {
    std::unique_ptr<Node> top = std::move(node.*side);
    while (top) {
      if (top->left) {
        std::unique_ptr<Node> child = std::move(top->left);
        top->left = std::move(child->right);
        child->right = std::move(top);
        top = std::move(child);
      } else {
        top = std::move(top->right);
      }
    }
  }
}

// Inserts the id of every variable node below and at root, leaves met from
// left to right.
template <class Node>
void collect_variable_names(const Node& root, std::unordered_set<std::string>& names) {
  std::vector<const Node*> pending{&root};
  while (!pending.empty()) {
    const Node& node = *pending.back();
    pending.pop_back();
    if (node.kind == 'v') {
      names.insert(node.id);
    }
    if (node.right) {
      pending.push_back(node.right.get());
    }
    if (node.left) {
      pending.push_back(node.left.get());
    }
  }
}

}  // namespace ostrel
