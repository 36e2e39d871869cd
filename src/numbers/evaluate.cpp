#include "numbers/evaluate.hpp"

#include <memory>

#include <boost/variant.hpp>

#include "numbers/evaluated_number.hpp"

namespace ostrel {

namespace {

// Both visitors hand the tree of the alternative they find to the instance of
// its precision; the two differ only in the variant they visit.
struct evaluate_alternative : boost::static_visitor<pybind11::object> {
  const text_values& variables_to_values;
  explicit evaluate_alternative(const text_values& values) : variables_to_values(values) {}
  template <class Evaluator>
  pybind11::object operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    return evaluated_number(*evaluator, variables_to_values);
  }
};

pybind11::object evaluate_real(const real_evaluator_variant& evaluator,
                               const text_values& variables_to_values) {
  return boost::apply_visitor(evaluate_alternative{variables_to_values}, evaluator);
}

pybind11::object evaluate_complex(const complex_evaluator_variant& evaluator,
                                  const text_values& variables_to_values) {
  return boost::apply_visitor(evaluate_alternative{variables_to_values}, evaluator);
}

}  // namespace

pybind11::object evaluate(const Ostrel& object, const text_values& variables_to_values) {
  if (object.complex()) {
    return evaluate_complex(object.complex_evaluator_of(), variables_to_values);
  }
  return evaluate_real(object.real_evaluator_of(), variables_to_values);
}

}  // namespace ostrel
