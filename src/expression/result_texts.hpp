// Values of both kinds as text, and the calculations behind the text methods.
// Instantiated per precision; declared here for everyone else.
#pragma once

#include <ios>
#include <string>
#include <utility>

#include "evaluator/evaluator_instances.hpp"
#include "expression/calc_request.hpp"

namespace ostrel {

using text_pair = std::pair<std::string, std::string>;

// A real value by its own conversion.
template <class T>
std::string real_text(const T& value, std::streamsize digits, std::ios_base::fmtflags format);

// re + "+" + unit + "*(" + im + ")", each part by the part type's conversion.
template <class T>
std::string complex_text(const T& value, std::streamsize digits, std::ios_base::fmtflags format,
                         char imaginary_unit);

// Evaluates a real expression with text variable values and formats the result by real_text.
template <class T>
std::string value_text(const quelk<T>& root, const CalcRequest<text_values>& request);
// Complex form: same evaluation, formatted by complex_text with the request's imaginary unit.
template <class T>
std::string value_text(const quelk_complex<T>& root, const CalcRequest<text_values>& request);

// Takes float variable values, which go to the calculation as they are, with no text conversion.
template <class T>
std::string float_value_text(const quelk<T>& root, const CalcRequest<float_values>& request);
// Complex form of float_value_text, formatted by complex_text with the request's imaginary unit.
template <class T>
std::string float_value_text(const quelk_complex<T>& root,
                             const CalcRequest<float_values>& request);

// (value, zero of the same type) for a real expression, so that pairs of
// both kinds have one shape.
template <class T>
text_pair value_pair(const quelk<T>& root, const CalcRequest<text_values>& request);
// Complex form: the real and imaginary part texts, each by number_type_text and without the unit.
template <class T>
text_pair value_pair(const quelk_complex<T>& root, const CalcRequest<text_values>& request);

// Value of the partial derivative with respect to request.variable, formatted like value_text.
template <class T>
std::string derivative_text(const quelk<T>& root, const DerivativeRequest<text_values>& request);
// Complex form of derivative_text, formatted by complex_text with the request's imaginary unit.
template <class T>
std::string derivative_text(const quelk_complex<T>& root,
                            const DerivativeRequest<text_values>& request);

// For one precision P, declares every template above as an extern instantiation for real_number<P>
// and complex_number<P>, so units that include this header do not instantiate them and link
// against the per-precision units instead.
#define OSTREL_DECLARE_RESULT_TEXTS(P)                                                  \
  extern template std::string real_text(const real_number<P>&, std::streamsize,         \
                                        std::ios_base::fmtflags);                       \
  extern template std::string complex_text(const complex_number<P>&, std::streamsize,   \
                                           std::ios_base::fmtflags, char);              \
  extern template std::string value_text(const quelk<real_number<P>>&,                  \
                                         const CalcRequest<text_values>&);              \
  extern template std::string value_text(const quelk_complex<complex_number<P>>&,       \
                                         const CalcRequest<text_values>&);              \
  extern template std::string float_value_text(const quelk<real_number<P>>&,            \
                                               const CalcRequest<float_values>&);       \
  extern template std::string float_value_text(const quelk_complex<complex_number<P>>&, \
                                               const CalcRequest<float_values>&);       \
  extern template text_pair value_pair(const quelk<real_number<P>>&,                    \
                                       const CalcRequest<text_values>&);                \
  extern template text_pair value_pair(const quelk_complex<complex_number<P>>&,         \
                                       const CalcRequest<text_values>&);                \
  extern template std::string derivative_text(const quelk<real_number<P>>&,             \
                                              const DerivativeRequest<text_values>&);   \
  extern template std::string derivative_text(const quelk_complex<complex_number<P>>&,  \
                                              const DerivativeRequest<text_values>&);
// Expands the declarations once per supported precision; the #undef keeps the macro name out of
// every including unit.
OSTREL_FOR_EACH_PRECISION(OSTREL_DECLARE_RESULT_TEXTS)
#undef OSTREL_DECLARE_RESULT_TEXTS

}  // namespace ostrel
