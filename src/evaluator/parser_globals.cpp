#include "evaluator/parser_globals.hpp"

namespace ostrel {

// Defined in this order in one unit, so they are built in this order.
const std::regex NUMBER_REGEX(
    R"(^([+-]?(?:[[:d:]]+\.?|[[:d:]]*\.[[:d:]]+))(?:[Ee][+-]?[[:d:]]+)?$)", std::regex::ECMAScript);
const std::string NUMBER_CHARS = "+-0123456789.eE";
const std::string OPERATORS = "|&=><+-*/^";
const std::string DELIMITERS = "()|&=><+-*/^";
const std::string FORBIDDEN_FIRST = ".0123456789";
const std::regex FORBIDDEN_REGEX(R"([\(\)\[\]\{\}~!@#\$%\\\?,;`'\"\|&=><\+\*/\^-])",
                                 std::regex::ECMAScript);

}  // namespace ostrel
