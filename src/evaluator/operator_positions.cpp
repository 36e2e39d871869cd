#include "evaluator/operator_positions.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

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

// The scan from the right behind operator_positions. After each position it
// records, stop(i, positions) may end it with [0, i) still unread.
template <class Stop>
void scan_operator_positions(const std::string& text, position_table& positions, Stop stop) {
  static const char_set operator_chars(OPERATORS);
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
    bool recorded = false;
    if (depth != 0 || !positions.is_open(c)) {
      i = at;
    } else if (!is_sign(c) || at == 0) {
      positions.record(c, at);
      recorded = true;
      i = at;
    } else if (is_exponent_mark(text[at - 1])) {
      if (at == 1 || exponent_sign_is_operator(text, at)) {
        positions.record(c, at);
        recorded = true;
      }
      i = at;
    } else {
      const std::size_t candidate = leftmost_in_sign_run(text, at, positions);
      if (candidate == 0 || !operator_chars.contains(text[candidate - 1])) {
        positions.record(c, candidate);
        recorded = true;
      }
      i = candidate;
    }
    if (recorded && stop(i, positions)) {
      return;
    }
  }
}

// The rank in OPERATORS of the loosest operator with a position, or NOWHERE.
std::size_t loosest_recorded_rank(const position_table& positions) {
  for (std::size_t rank = 0; rank < OPERATORS.size(); ++rank) {
    if (positions.has_position(OPERATORS[rank])) {
      return rank;
    }
  }
  return NOWHERE;
}

}  // namespace

operator_index::operator_index(const std::string& expression) : by_rank_(OPERATORS.size()) {
  for (std::size_t i = 0; i < expression.size(); ++i) {
    const std::size_t rank = OPERATORS.find(expression[i]);
    if (rank != std::string::npos) {
      by_rank_[rank].push_back(i);
    }
  }
}

bool operator_index::holds_looser(std::size_t begin, std::size_t end, std::size_t rank) const {
  for (std::size_t looser = 0; looser < rank; ++looser) {
    const std::vector<std::size_t>& positions = by_rank_[looser];
    const auto first = std::lower_bound(positions.begin(), positions.end(), begin);
    if (first != positions.end() && *first < end) {
      return true;
    }
  }
  return false;
}

std::unordered_map<char, std::size_t> operator_positions(const std::string& text,
                                                         const std::string& operators) {
  position_table positions(operators);
  scan_operator_positions(text, positions,
                          [](std::size_t, const position_table&) { return false; });
  std::unordered_map<char, std::size_t> result;
  result.max_load_factor(1.0F);
  for (const char c : operators) {
    result.emplace(c, positions.at(c));
  }
  return result;
}

std::optional<operator_split> loosest_operator_split(const std::string& text,
                                                     const text_place& place) {
  position_table positions(OPERATORS);
  // The split is the loosest operator with a position, wherever it is; once
  // the unread part holds no character of a looser operator, no later
  // position can change it.
  scan_operator_positions(text, positions, [&](std::size_t unread, const position_table& found) {
    const std::size_t rank = loosest_recorded_rank(found);
    return rank == 0 ||
           (place.index && !place.index->holds_looser(place.offset, place.offset + unread, rank));
  });
  const std::size_t rank = loosest_recorded_rank(positions);
  if (rank == NOWHERE) {
    return std::nullopt;
  }
  return operator_split{OPERATORS[rank], positions.at(OPERATORS[rank])};
}

}  // namespace ostrel
