// The derivative tables of one evaluator type: the left-path table holds the
// derivative of every operator with respect to its left operand and of every
// function with respect to its argument; the right-path table the derivative
// of every operator with respect to its right operand. The complex evaluator
// has no '>', '<' and sign.
#pragma once

#include "evaluator/derivative_rules.hpp"
#include "evaluator/evaluator_types.hpp"

namespace ostrel::derivative {

template <class Node>
operator_table_type<number_of<Node>> make_left_path_table() {
  operator_table_type<number_of<Node>> table{
      {"|", &zero_rule<Node>},          {"&", &zero_rule<Node>},
      {"=", &zero_rule<Node>},          {"+", &one_rule<Node>},
      {"-", &one_rule<Node>},           {"*", &product_left_rule<Node>},
      {"/", &quotient_left_rule<Node>}, {"^", &power_left_rule<Node>},
      {"sin", &sin_rule<Node>},         {"asin", &asin_rule<Node>},
      {"cos", &cos_rule<Node>},         {"acos", &acos_rule<Node>},
      {"tan", &tan_rule<Node>},         {"atan", &atan_rule<Node>},
      {"log", &log_rule<Node>},         {"sqrt", &sqrt_rule<Node>},
      {"exp", &exp_rule<Node>},         {"abs", &abs_rule<Node>},
      {"log2", &log2_rule<Node>},       {"log10", &log10_rule<Node>},
      {"sinh", &sinh_rule<Node>},       {"cosh", &cosh_rule<Node>},
      {"tanh", &tanh_rule<Node>},       {"asinh", &asinh_rule<Node>},
      {"acosh", &acosh_rule<Node>},     {"atanh", &atanh_rule<Node>},
  };
  if constexpr (!is_complex_number<number_of<Node>>) {
    table.insert({
        {">", &zero_rule<Node>},
        {"<", &zero_rule<Node>},
        {"sign", &zero_rule<Node>},
    });
  }
  return table;
}

template <class Node>
operator_table_type<number_of<Node>> make_right_path_table() {
  operator_table_type<number_of<Node>> table{
      {"|", &zero_rule<Node>},           {"&", &zero_rule<Node>},
      {"=", &zero_rule<Node>},           {"+", &one_rule<Node>},
      {"-", &minus_one_rule<Node>},      {"*", &product_right_rule<Node>},
      {"/", &quotient_right_rule<Node>}, {"^", &power_right_rule<Node>},
  };
  if constexpr (!is_complex_number<number_of<Node>>) {
    table.insert({
        {">", &zero_rule<Node>},
        {"<", &zero_rule<Node>},
    });
  }
  return table;
}

}  // namespace ostrel::derivative
