#include "evaluator/variable_names.hpp"

// As in evaluator/parser_globals.hpp: <regex>'s own maybe-uninitialized warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "evaluator/parser_errors.hpp"
#include "evaluator/parser_globals.hpp"

namespace ostrel {

namespace {

// Every forbidden character of the name in the order found, repeats kept.
std::string forbidden_characters_of(const std::string& name) {
  std::string found;
  const std::sregex_iterator end;
  for (std::sregex_iterator match(name.begin(), name.end(), FORBIDDEN_REGEX); match != end;
       ++match) {
    if (!found.empty()) {
      found += ", ";
    }
    found += match->str();
  }
  return found;
}

}  // namespace

void check_variable_name(const std::string& name) {
  if (FORBIDDEN_FIRST.find(name.front()) != std::string::npos) {
    throw_forbidden_first_character(name, name.front());
  }
  const std::string forbidden = forbidden_characters_of(name);
  if (!forbidden.empty()) {
    throw_forbidden_characters(name, forbidden);
  }
}

}  // namespace ostrel
