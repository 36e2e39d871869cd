/*
 * Wraps one expression text in an evaluator tree chosen at run time by precision and by whether
 * the text contains the imaginary unit. The constructor and set_expression share one path.
 * prepare_expression checks and normalizes the text and detects the unit. build_evaluator then
 * parses it into the variant of the matching compile-time precision, and only after that are
 * expression and is_complex stored. is_complex tells which of the two variants is live, and every
 * query visits that one with a request struct.
 */
#include "expression/ostrel.hpp"

#include <cctype>
#include <locale>
// As in evaluator/parser_globals.hpp: <regex>'s own maybe-uninitialized warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include <boost/algorithm/string/erase.hpp>
#include <boost/format.hpp>

#include "expression/calc_request.hpp"
#include "expression/precision_policy.hpp"
#include "expression/result_texts.hpp"
#include "numbers/digit_count.hpp"

namespace ostrel {

namespace {

// Parenthesis balance of the text as passed: never below zero, zero at the end.
bool brackets_balance(const std::string& text) {
  // The depth is signed, so a stray closing bracket can drive it below zero and be caught at once.
  // For example, ")(" fails at its first character even though its totals match.
  long depth = 0;
  for (const char ch : text) {
    if (ch == '(') {
      ++depth;
    } else if (ch == ')' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

void erase_whitespace(std::string& text) {
  // Only these five blanks are removed, each one everywhere it occurs. Other whitespace characters
  // stay in the text.
  for (const char* blank : {" ", "\n", "\r", "\t", "\v"}) {
    boost::algorithm::erase_all(text, blank);
  }
}

void lower_case(std::string& text) {
  // Lowers the text in place using the global locale's ctype facet, so the result follows whatever
  // locale is currently installed.
  const auto& facet = std::use_facet<std::ctype<char>>(std::locale());
  facet.tolower(text.data(), text.data() + text.size());
}

// The unit as a whole word: "\b(" unit ")\b", the unit inserted unescaped.
bool contains_imaginary_unit(const std::string& text, char imaginary_unit, bool case_insensitive) {
  // \b needs a word boundary on both sides. With 'i', "2*i+x" matches, while "sin(x)" and "pi" do
  // not, because there the i sits inside a word.
  const std::string pattern = std::string("\\b(") + imaginary_unit + ")\\b";
  const auto flags =
      case_insensitive ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript;
  return std::regex_search(text, std::regex(pattern, flags));
}

template <class Visitor, class Request>
auto visit_evaluator(const Ostrel& object, const Request& request) {
  // Whichever variant is_complex selects, the visitor dispatches on its alternative and receives
  // the shared_ptr to the tree at that precision.
  if (object.complex()) {
    return boost::apply_visitor(Visitor{request}, object.complex_evaluator_of());
  }
  return boost::apply_visitor(Visitor{request}, object.real_evaluator_of());
}

struct get_visitor : boost::static_visitor<std::string> {
  const CalcRequest<text_values>& request;
  explicit get_visitor(const CalcRequest<text_values>& r) : request(r) {}
  template <class Evaluator>
  std::string operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    return value_text(*evaluator, request);
  }
};

struct get_from_float_visitor : boost::static_visitor<std::string> {
  const CalcRequest<float_values>& request;
  explicit get_from_float_visitor(const CalcRequest<float_values>& r) : request(r) {}
  template <class Evaluator>
  std::string operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    return float_value_text(*evaluator, request);
  }
};

struct get_pair_visitor : boost::static_visitor<text_pair> {
  const CalcRequest<text_values>& request;
  explicit get_pair_visitor(const CalcRequest<text_values>& r) : request(r) {}
  template <class Evaluator>
  text_pair operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    return value_pair(*evaluator, request);
  }
};

struct get_derivative_visitor : boost::static_visitor<std::string> {
  const DerivativeRequest<text_values>& request;
  explicit get_derivative_visitor(const DerivativeRequest<text_values>& r) : request(r) {}
  template <class Evaluator>
  std::string operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    return derivative_text(*evaluator, request);
  }
};

struct variables_visitor : boost::static_visitor<std::unordered_set<std::string>> {
  template <class Evaluator>
  std::unordered_set<std::string> operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    std::unordered_set<std::string> names;
    // A load factor of 1.0 lets the bucket count grow as names are inserted.
    names.max_load_factor(1.0);
    evaluator->collect_variables(names);
    return names;
  }
};

// Deep copy of the live tree at the same alternative.
template <class Variant>
struct copy_visitor : boost::static_visitor<Variant> {
  template <class Evaluator>
  Variant operator()(const std::shared_ptr<Evaluator>& evaluator) const {
    // make_shared runs the evaluator's copy constructor, so the new object shares no nodes with
    // the original.
    return std::make_shared<Evaluator>(*evaluator);
  }
};

}  // namespace

Ostrel::Ostrel(const std::string& expression_text, unsigned requested, char unit,
               bool case_insensitive_flag)
    : imaginary_unit(unit), case_insensitive(case_insensitive_flag) {
  // Precision is assigned first because build_evaluator reads it to pick the tree type. An
  // out-of-range request throws before any parsing happens.
  assign_precision(requested);
  prepared_expression prepared = prepare_expression(expression_text);
  // Parsing happens before expression and is_complex are stored, so these fields are never set for
  // a text that failed to parse.
  build_evaluator(prepared.text, prepared.is_complex);
  expression = std::move(prepared.text);
  is_complex = prepared.is_complex;
}

Ostrel::Ostrel(const Ostrel& other)
    : requested_precision(other.requested_precision),
      precision(other.precision),
      expression(other.expression),
      imaginary_unit(other.imaginary_unit),
      is_complex(other.is_complex),
      case_insensitive(other.case_insensitive) {
  // Only the variant that is_complex marks as live is copied; the other one stays
  // default-constructed in the copy.
  if (is_complex) {
    complex_evaluator =
        boost::apply_visitor(copy_visitor<complex_evaluator_variant>{}, other.complex_evaluator);
  } else {
    real_evaluator =
        boost::apply_visitor(copy_visitor<real_evaluator_variant>{}, other.real_evaluator);
  }
}

// Returns a raw pointer released from the unique_ptr, so the caller owns the new object and must
// delete it.
Ostrel* Ostrel::copy() const { return std::make_unique<Ostrel>(*this).release(); }

void Ostrel::assign_precision(const unsigned& requested) {
  requested_precision = requested;
  // The request is stored before the range check, so requested_precision holds the rejected value
  // even when this throws.
  if (requested_precision > MAX_PRECISION) {
    throw std::invalid_argument(
        (boost::format("The selected precision value %s exceeds the allowed maximum %s") %
         requested_precision % MAX_PRECISION)
            .str());
  }
  // The stored precision is round_up_precision of the request, and build_evaluator matches this
  // rounded value against the supported precisions.
  precision = round_up_precision(requested_precision);
}

Ostrel::prepared_expression Ostrel::prepare_expression(const std::string& text) const {
  if (text.empty()) {
    throw std::invalid_argument("Cannot set the expression, the string is empty");
  }
  // The bracket check runs on the raw text before whitespace is erased; removing blanks cannot
  // change the bracket balance.
  if (!brackets_balance(text)) {
    throw std::invalid_argument(
        "The given expression contains the wrong location and / or number of brackets");
  }
  prepared_expression prepared{text, false};
  erase_whitespace(prepared.text);
  if (case_insensitive) {
    lower_case(prepared.text);
    // The text has already been lowered, so an uppercase unit could never match it. That
    // combination is refused instead.
    if (std::tolower(static_cast<unsigned char>(imaginary_unit)) !=
        static_cast<unsigned char>(imaginary_unit)) {
      throw std::invalid_argument(
          "Uppercase imaginary unit for case insensitive expressions is not supported. Specify "
          "imaginary unit in lower case for case insensitive expressions.");
    }
  }
  prepared.is_complex = contains_imaginary_unit(prepared.text, imaginary_unit, case_insensitive);
  // A text containing the unit may not use '<' or '>'; this is checked after the unit has been
  // detected.
  if (prepared.is_complex && prepared.text.find_first_of("<>") != std::string::npos) {
    throw std::invalid_argument(
        "The given ostrel expression with complex numbers contains wrong symbols: '<' or '>'");
  }
  return prepared;
}

template <unsigned P>
void Ostrel::install_evaluator(const std::string& text, bool complex_kind) {
  // The variant changes only once the parse has succeeded.
  if (complex_kind) {
    // Each branch assigns a fresh shared_ptr, so whatever tree the variant held before is replaced
    // only after the new one has been fully parsed.
    complex_evaluator = std::make_shared<complex_evaluator_at<P>>(text, imaginary_unit);
  } else {
    real_evaluator = std::make_shared<real_evaluator_at<P>>(text);
  }
}

template <unsigned P>
void Ostrel::build_evaluator_step(const std::string& text, bool complex_kind) {
  // Walks the supported precisions at compile time. Each step compares the run-time precision with
  // P and moves on to the next precision if they differ, and the last step installs
  // unconditionally. For example, if precision equals precision_at<2>, the step for
  // precision_at<1> calls the step for precision_at<2>, which installs.
  constexpr std::size_t index = precision_index(P);
  if constexpr (index + 1 < PRECISION_COUNT) {
    if (precision != P) {
      build_evaluator_step<precision_at<index + 1>>(text, complex_kind);
      return;
    }
  }
  install_evaluator<P>(text, complex_kind);
}

void Ostrel::build_evaluator(const std::string& text, bool complex_kind) {
  // The front precision is handled here, so build_evaluator_step's walk always starts at index 1.
  if (precision == SUPPORTED_PRECISIONS.front()) {
    install_evaluator<SUPPORTED_PRECISIONS.front()>(text, complex_kind);
  } else {
    build_evaluator_step<precision_at<1>>(text, complex_kind);
  }
}

void Ostrel::set_precision(unsigned requested) {
  // The old precision is kept so it can be put back if the new request is rejected or the rebuild
  // throws.
  const unsigned previous = precision;
  assign_precision(requested);
  try {
    // The stored expression is reparsed at the new precision, with is_complex unchanged because
    // the text has not changed.
    build_evaluator(expression, is_complex);
  } catch (...) {
    // precision is restored before the exception is rethrown to the caller.
    precision = previous;
    throw;
  }
}

void Ostrel::set_expression(const std::string& text) {
  // set_expression runs the same path as the constructor but keeps the current precision. If it
  // throws, the previous text, flag and tree all stay in place.
  prepared_expression prepared = prepare_expression(text);
  build_evaluator(prepared.text, prepared.is_complex);
  expression = std::move(prepared.text);
  is_complex = prepared.is_complex;
}

std::unordered_set<std::string> Ostrel::variables() const {
  // Only the live variant is walked; each variable name appears once in the set.
  if (is_complex) {
    return boost::apply_visitor(variables_visitor{}, complex_evaluator);
  }
  return boost::apply_visitor(variables_visitor{}, real_evaluator);
}

std::string Ostrel::get(const text_values& variables_to_values, std::streamsize digits,
                        std::ios_base::fmtflags format) const {
  // The request keeps references to the caller's map, so it is valid only for the duration of this
  // call.
  const CalcRequest<text_values> request{variables_to_values, digits, format, imaginary_unit};
  return visit_evaluator<get_visitor>(*this, request);
}

std::string Ostrel::get_from_float(const float_values& variables_to_values, std::streamsize digits,
                                   std::ios_base::fmtflags format) const {
  // Unlike get and get_pair, this checks digits here, before any calculation starts.
  check_digits(digits);
  const CalcRequest<float_values> request{variables_to_values, digits, format, imaginary_unit};
  return visit_evaluator<get_from_float_visitor>(*this, request);
}

std::pair<std::string, std::string> Ostrel::get_pair(const text_values& variables_to_values,
                                                     std::streamsize digits,
                                                     std::ios_base::fmtflags format) const {
  const CalcRequest<text_values> request{variables_to_values, digits, format, imaginary_unit};
  return visit_evaluator<get_pair_visitor>(*this, request);
}

std::string Ostrel::get_derivative(const std::string& variable,
                                   const text_values& variables_to_values, std::streamsize digits,
                                   std::ios_base::fmtflags format) const {
  const DerivativeRequest<text_values> request{variable, variables_to_values, digits, format,
                                               imaginary_unit};
  // The variable name is passed by reference inside the request and is read by derivative_text.
  return visit_evaluator<get_derivative_visitor>(*this, request);
}

}  // namespace ostrel
