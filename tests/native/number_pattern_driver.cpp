// Compares matches_number_pattern with std::regex_match on NUMBER_REGEX for
// every text up to a length over the characters that matter to the pattern,
// and prints the first text on which they differ.
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "evaluator/number_pattern.hpp"
#include "evaluator/parser_globals.hpp"

int main(int argc, char** argv) {
  const std::string alphabet = "05.eE+-x";
  const std::size_t max_length = argc > 1 ? std::stoul(argv[1]) : 6;
  long compared = 0;
  std::string text;
  // Odometer over all texts of each length.
  for (std::size_t length = 0; length <= max_length; ++length) {
    std::vector<std::size_t> digit(length, 0);
    while (true) {
      text.assign(length, ' ');
      for (std::size_t k = 0; k < length; ++k) {
        text[k] = alphabet[digit[k]];
      }
      ++compared;
      if (ostrel::matches_number_pattern(text) != std::regex_match(text, ostrel::NUMBER_REGEX)) {
        std::cout << "differ: '" << text << "'\n";
        return 1;
      }
      std::size_t k = 0;
      while (k < length && ++digit[k] == alphabet.size()) {
        digit[k++] = 0;
      }
      if (k == length) {
        break;
      }
    }
  }
  std::cout << "same on " << compared << " texts\n";
  return 0;
}
