/*
 * Decides whether a text is enclosed whole by one pair of round brackets, and strips every such
 * pair. strip_enclosing_brackets records in one pass where each leading bracket closes, then peels
 * pairs from both ends, matching repeated text_is_not_wrapped tests, adjacent-brackets error
 * included.
 */
#include "evaluator/bracket_wrapping.hpp"

#include <vector>

#include "evaluator/parser_errors.hpp"

namespace ostrel {

namespace {

constexpr std::size_t NOWHERE = std::string::npos;

std::size_t leading_bracket_count(const std::string& text) {
  std::size_t count = 0;
  while (count < text.size() && text[count] == '(') {
    ++count;
  }
  return count;
}

// For each of the leading opening brackets, the index of the bracket that
// closes it, or NOWHERE.
std::vector<std::size_t> closing_of_leading_brackets(const std::string& text, std::size_t leading) {
  std::vector<std::size_t> closing(leading, NOWHERE);
  std::size_t depth = leading;
  for (std::size_t i = leading; i < text.size() && depth > 0; ++i) {
    if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')') {
      --depth;
      // The check keeps the first close at each level: in "((a)(b))" closing[1] becomes 3, and the
      // later ')' at 6, back at depth 1, is left alone.
      if (depth < leading && closing[depth] == NOWHERE) {
        closing[depth] = i;
      }
    }
  }
  return closing;
}

}  // namespace

bool text_is_not_wrapped(const std::string& text) {
  if (text.empty() || text.front() != '(') {
    return true;
  }
  long depth = 1;
  for (std::size_t i = 1; i < text.size(); ++i) {
    // Depth reached zero at i - 1, so text[i] is the character right after the first bracket's
    // close.
    if (depth == 0) {
      if (text[i] == '(') {
        throw_adjacent_brackets();
      }
      return true;
    }
    if (text[i] == '(') {
      ++depth;
    } else if (text[i] == ')') {
      --depth;
    }
  }
  return false;
}

std::size_t strip_enclosing_brackets(std::string& text) {
  const std::size_t leading = leading_bracket_count(text);
  if (leading == 0) {
    return 0;
  }
  const std::vector<std::size_t> closing = closing_of_leading_brackets(text, leading);
  // The text left is [begin, end); its first character is a leading bracket
  // while begin < leading.
  std::size_t begin = 0;
  std::size_t end = text.size();
  // For "((a))" closing is {4, 3}: both pairs strip, "a" is left and 2 is returned.
  while (begin < end && begin < leading) {
    const std::size_t close = closing[begin];
    // A close before the last remaining character ends the stripping; a close there or past it
    // strips the pair.
    if (close != NOWHERE && close + 1 < end) {
      if (text[close + 1] == '(') {
        throw_adjacent_brackets();
      }
      break;
    }
    ++begin;
    if (begin < end) {
      --end;
    }
  }
  text.erase(end);
  text.erase(0, begin);
  return begin;
}

}  // namespace ostrel
