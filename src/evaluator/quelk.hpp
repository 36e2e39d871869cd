// The real evaluator: a node of an expression tree over a real number type T.
// The evaluator object is the root node; its constructor is the parser.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "evaluator/evaluator_types.hpp"

namespace ostrel {

template <class T>
class quelk {
 public:
  using number_type = T;

  char kind = 'e';
  std::string id;
  T value;
  std::unique_ptr<quelk> left;
  std::unique_ptr<quelk> right;
  // The callback of id in this class's own tables, set when the node gets its
  // children (evaluator/own_callbacks.hpp); nullptr when there is none.
  binary_callback<T> own_operator = nullptr;
  unary_callback<T> own_function = nullptr;

  explicit quelk(std::string expression);
  quelk(const quelk& other);
  quelk& operator=(const quelk&) = delete;
  ~quelk();

  void collect_variables(std::unordered_set<std::string>& names) const;

  static bool is_not_wrapped(const std::string& text);
  static std::unordered_map<char, std::size_t> find_operator_positions(
      const std::string& text, const std::string& operators);

  static const T ZERO;
  static const T ONE;
  static const operator_table_type<T> operator_table;
  static const function_table_type<T> function_table;
  static const operator_table_type<T> left_path_table;
  static const operator_table_type<T> right_path_table;

  static T calculate(const quelk& node, const values_map<T>& values,
                     const operator_table_type<T>& operators,
                     const function_table_type<T>& functions);
  static T calculate_with_strings(const quelk& root, const text_values& variables_to_values,
                                  const operator_table_type<T>& operators,
                                  const function_table_type<T>& functions);
  static T calculate_with_floats(const quelk& root, const float_values& variables_to_values,
                                 const operator_table_type<T>& operators,
                                 const function_table_type<T>& functions);

  static T calculate_derivative_with_strings(const quelk& root, const std::string& variable,
                                             const text_values& variables_to_values,
                                             const operator_table_type<T>& operators,
                                             const function_table_type<T>& functions,
                                             const operator_table_type<T>& left_path,
                                             const operator_table_type<T>& right_path);
  static T calculate_derivative(const quelk& node, const std::string& variable,
                                const values_map<T>& values,
                                const operator_table_type<T>& operators,
                                const function_table_type<T>& functions,
                                const operator_table_type<T>& left_path,
                                const operator_table_type<T>& right_path);
  static bool contains_variable(const quelk& node, const std::string& variable);

  // The key of the blank-node constructor, which builds a childless node of
  // kind 'e' for the parser and the copy to fill in; only the class itself can
  // name it, and the constructor is public for std::make_unique.
 private:
  struct blank_node {
    explicit blank_node() = default;
  };

 public:
  explicit quelk(blank_node);

 private:
  static std::unique_ptr<quelk> blank_child(const quelk& parent);
};

}  // namespace ostrel
