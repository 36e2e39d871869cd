// The complex evaluator: a node of an expression tree over a complex number
// type T; every node of a tree holds the same imaginary-unit character.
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
class quelk_complex {
 public:
  using number_type = T;

  char kind = 'e';
  std::string id;
  T value;
  std::unique_ptr<quelk_complex> left;
  std::unique_ptr<quelk_complex> right;
  // The callback of id in this class's own tables, set when the node gets its
  // children (evaluator/own_callbacks.hpp); nullptr when there is none.
  binary_callback<T> own_operator = nullptr;
  unary_callback<T> own_function = nullptr;
  char imaginary_unit = 'i';

  quelk_complex(std::string expression, char imaginary_unit);
  quelk_complex(const quelk_complex& other);
  quelk_complex& operator=(const quelk_complex&) = delete;
  ~quelk_complex();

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

  static T calculate(const quelk_complex& node, const values_map<T>& values,
                     const operator_table_type<T>& operators,
                     const function_table_type<T>& functions);
  static T calculate_with_strings(const quelk_complex& root, const text_values& variables_to_values,
                                  const operator_table_type<T>& operators,
                                  const function_table_type<T>& functions);
  static T calculate_with_floats(const quelk_complex& root, const float_values& variables_to_values,
                                 const operator_table_type<T>& operators,
                                 const function_table_type<T>& functions);

  static T calculate_derivative_with_strings(const quelk_complex& root, const std::string& variable,
                                             const text_values& variables_to_values,
                                             const operator_table_type<T>& operators,
                                             const function_table_type<T>& functions,
                                             const operator_table_type<T>& left_path,
                                             const operator_table_type<T>& right_path);
  static T calculate_derivative(const quelk_complex& node, const std::string& variable,
                                const values_map<T>& values,
                                const operator_table_type<T>& operators,
                                const function_table_type<T>& functions,
                                const operator_table_type<T>& left_path,
                                const operator_table_type<T>& right_path);
  static bool contains_variable(const quelk_complex& node, const std::string& variable);

  // The key of the blank-node constructor, which builds a childless node of
  // kind 'e' for the parser and the copy to fill in; only the class itself can
  // name it, and the constructor is public for std::make_unique.
 private:
  struct blank_node {
    explicit blank_node() = default;
  };

 public:
  quelk_complex(blank_node, char imaginary_unit);

 private:
  // Children inherit the parent's imaginary unit.
  static std::unique_ptr<quelk_complex> blank_child(const quelk_complex& parent);
};

}  // namespace ostrel
