#include "evaluator/operator_positions.hpp"

#include <array>
#include <climits>

#include "evaluator/parser_globals.hpp"

namespace ostrel {

namespace {

constexpr std::size_t NOWHERE = std::string::npos;

// Membership of a character in one of the parser's sets, looked up in a table
// because the scan below tests every character of every node's text.
class char_set {
 public:
  explicit char_set(const std::string& members) {
    for (const char c : members) {
      contains_[index(c)] = true;
    }
  }
  bool contains(char c) const { return contains_[index(c)]; }

 private:
  static std::size_t index(char c) { return static_cast<unsigned char>(c); }
  std::array<bool, UCHAR_MAX + 1> contains_{};
};

// The positions found so far, indexed by character.
class position_table {
 public:
  explicit position_table(const std::string& operators) : wanted_(operators) {
    positions_.fill(NOWHERE);
  }
  // True when c is one of the operators and has no position yet.
  bool is_open(char c) const { return wanted_.contains(c) && at(c) == NOWHERE; }
  bool has_position(char c) const { return wanted_.contains(c) && at(c) != NOWHERE; }
  void record(char c, std::size_t position) {
    positions_[static_cast<unsigned char>(c)] = position;
  }
  std::size_t at(char c) const { return positions_[static_cast<unsigned char>(c)]; }

 private:
  char_set wanted_;
  std::array<std::size_t, UCHAR_MAX + 1> positions_{};
};

bool is_sign(char c) { return c == '+' || c == '-'; }

bool is_exponent_mark(char c) { return c == 'e' || c == 'E'; }

// The sign at i follows an exponent mark at i - 1 (i >= 2). It is an operator
// unless the text left of the mark, up to the previous delimiter, reads as the
// start of a number literal.
bool exponent_sign_is_operator(const std::string& text, std::size_t i) {
  static const char_set delimiters(DELIMITERS);
  static const char_set number_chars(NUMBER_CHARS);
  bool number_seen = false;
  for (std::size_t k = i - 1; k-- > 0;) {
    const char c = text[k];
    if (delimiters.contains(c)) {
      break;
    }
    if (number_chars.contains(c)) {
      number_seen = true;
    } else if (number_seen) {
      return true;
    }
  }
  return !number_seen;
}

// The leftmost sign equal to the one at i within the run of signs ending at i,
// stopping at a sign character that already has its position.
std::size_t leftmost_in_sign_run(const std::string& text, std::size_t i,
                                 const position_table& positions) {
  std::size_t candidate = i;
  for (std::size_t j = i; j > 0; --j) {
    const char before = text[j - 1];
    if (!is_sign(before) || positions.has_position(before)) {
      break;
    }
    if (before == text[i]) {
      candidate = j - 1;
    }
  }
  return candidate;
}

}  // namespace

std::unordered_map<char, std::size_t> operator_positions(const std::string& text,
                                                         const std::string& operators) {
  static const char_set operator_chars(OPERATORS);
  position_table positions(operators);
  long depth = 0;
  // i is one past the character looked at, so the scan ends cleanly at 0.
  std::size_t i = text.size();
  while (i > 0) {
    const std::size_t at = i - 1;
    const char c = text[at];
    if (c == '(') {
      --depth;
    } else if (c == ')') {
      ++depth;
    }
    if (depth != 0 || !positions.is_open(c)) {
      i = at;
    } else if (!is_sign(c) || at == 0) {
      positions.record(c, at);
      i = at;
    } else if (is_exponent_mark(text[at - 1])) {
      if (at == 1 || exponent_sign_is_operator(text, at)) {
        positions.record(c, at);
      }
      i = at;
    } else {
      const std::size_t candidate = leftmost_in_sign_run(text, at, positions);
      if (candidate == 0 || !operator_chars.contains(text[candidate - 1])) {
        positions.record(c, candidate);
      }
      i = candidate;
    }
  }
  std::unordered_map<char, std::size_t> result;
  result.max_load_factor(1.0F);
  for (const char c : operators) {
    result.emplace(c, positions.at(c));
  }
  return result;
}

std::optional<operator_split> loosest_operator_split(
    const std::unordered_map<char, std::size_t>& positions) {
  for (const char c : OPERATORS) {
    const auto entry = positions.find(c);
    if (entry != positions.end() && entry->second != NOWHERE) {
      return operator_split{c, entry->second};
    }
  }
  return std::nullopt;
}

}  // namespace ostrel
