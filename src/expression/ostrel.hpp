// The expression object: one cleaned expression, its precision and kind, and
// the parsed evaluator of that kind at that precision.
#pragma once

#include <cstddef>
#include <ios>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include <boost/variant.hpp>

#include "evaluator/evaluator_instances.hpp"
#include "numbers/number_types.hpp"

namespace ostrel {

// Real evaluator type at precision P: quelk over the real number type of that precision.
template <unsigned P>
using real_evaluator_at = quelk<real_number<P>>;
// Complex counterpart of real_evaluator_at: quelk_complex over the complex number type of
// precision P.
template <unsigned P>
using complex_evaluator_at = quelk_complex<complex_number<P>>;

// Only declared here; only the index_sequence specialisation below is defined, so any other
// Indices argument fails to compile.
template <template <unsigned> class Evaluator, class Indices>
struct evaluator_variant_of;
// Expands one shared_ptr alternative per index, each at precision_at<Index>; index 0 gives a
// pointer to the evaluator at precision_at<0>, and so on up to the last index.
template <template <unsigned> class Evaluator, std::size_t... Index>
struct evaluator_variant_of<Evaluator, std::index_sequence<Index...>> {
  using type = boost::variant<std::shared_ptr<Evaluator<precision_at<Index>>>...>;
};

// Alternative i belongs to the i-th supported precision.
using real_evaluator_variant =
    evaluator_variant_of<real_evaluator_at, std::make_index_sequence<PRECISION_COUNT>>::type;
using complex_evaluator_variant =
    evaluator_variant_of<complex_evaluator_at, std::make_index_sequence<PRECISION_COUNT>>::type;

// Copy construction is written by hand and assignment is deleted, so an existing object changes
// only through set_precision and set_expression.
class Ostrel {
 public:
  Ostrel(const std::string& expression, unsigned precision, char imaginary_unit,
         bool case_insensitive);
  Ostrel(const Ostrel& other);
  Ostrel& operator=(const Ostrel&) = delete;

  unsigned get_precision() const { return precision; }
  void set_precision(unsigned precision);
  std::string get_expression() const { return expression; }
  void set_expression(const std::string& text);
  // Returns a raw pointer; the binding passes it with take_ownership, so the Python object that
  // wraps it owns and deletes it.
  Ostrel* copy() const;

  std::unordered_set<std::string> variables() const;
  std::string get(const text_values& variables_to_values, std::streamsize digits,
                  std::ios_base::fmtflags format) const;
  std::string get_from_float(const float_values& variables_to_values, std::streamsize digits,
                             std::ios_base::fmtflags format) const;
  std::pair<std::string, std::string> get_pair(const text_values& variables_to_values,
                                               std::streamsize digits,
                                               std::ios_base::fmtflags format) const;
  std::string get_derivative(const std::string& variable, const text_values& variables_to_values,
                             std::streamsize digits, std::ios_base::fmtflags format) const;

  // Tells which of real_evaluator_of and complex_evaluator_of belongs to the current expression
  // kind.
  bool complex() const { return is_complex; }
  const real_evaluator_variant& real_evaluator_of() const { return real_evaluator; }
  const complex_evaluator_variant& complex_evaluator_of() const { return complex_evaluator; }

 private:
  // A checked and cleaned text with the kind it was found to be.
  struct prepared_expression {
    std::string text;
    bool is_complex;
  };

  void assign_precision(const unsigned& requested);
  prepared_expression prepare_expression(const std::string& text) const;
  void build_evaluator(const std::string& text, bool complex_kind);
  template <unsigned P>
  void build_evaluator_step(const std::string& text, bool complex_kind);
  template <unsigned P>
  void install_evaluator(const std::string& text, bool complex_kind);

  // The value asked for before rounding; it starts at 0 until the constructor or set_precision
  // assigns it.
  unsigned requested_precision = 0;
  // Defaults to 16 here, although the Python constructor's default argument is 24.
  unsigned precision = 16;
  std::string expression;
  char imaginary_unit;
  bool is_complex = false;
  bool case_insensitive;
  // Alternative i of each variant belongs to the i-th supported precision, so the active
  // alternative follows precision.
  real_evaluator_variant real_evaluator;
  complex_evaluator_variant complex_evaluator;
};

}  // namespace ostrel
