#include "numbers/real_text_refusals.hpp"

#include <cstddef>
#include <cstring>
#include <string>

namespace ostrel {

namespace {

constexpr const char* NON_NUMERIC_CONTENT =
    "Can not construct a floating point with non-numeric content";
constexpr const char* INTEGER_LITERAL =
    "Can not construct a floating point with an integer literal";

// Digits per limb of the decimal float; the reader's exponent is a multiple.
constexpr std::int64_t LIMB_DIGITS = 8;

constexpr std::size_t NOT_FOUND = std::string::npos;

// The reader's text between its steps: the mantissa characters and the
// decimal exponent they are scaled by. The exponent is 64-bit so that no step
// overflows, whatever the text's length.
struct reader_text {
  std::string mantissa;
  std::int64_t exponent = 0;
};

std::int64_t size_of(const std::string& text) { return static_cast<std::int64_t>(text.size()); }

// The exponent follows the first 'e', or the first 'E' if there is no 'e'.
// Only texts whose exponent the reader has read come here, so it is a signed
// 32-bit integer.
reader_text split_at_exponent(const std::string& text) {
  std::size_t marker = text.find('e');
  if (marker == NOT_FOUND) {
    marker = text.find('E');
  }
  if (marker == NOT_FOUND) {
    return reader_text{text, 0};
  }
  return reader_text{text.substr(0, marker), std::stoll(text.substr(marker + 1))};
}

void drop_sign(std::string& mantissa) {
  if (!mantissa.empty() && (mantissa.front() == '-' || mantissa.front() == '+')) {
    mantissa.erase(0, 1);
  }
}

// Returns false for a mantissa of nothing but zeros, which reads as zero.
bool drop_leading_zeros(std::string& mantissa) {
  const std::size_t first_non_zero = mantissa.find_first_not_of('0');
  if (first_non_zero == NOT_FOUND) {
    return mantissa.empty();
  }
  mantissa.erase(0, first_non_zero);
  return true;
}

// Drops the trailing zeros after a point, or appends a point where there is
// none. A mantissa that starts with the point gets its first character other
// than '0' moved in front of it. Returns false for a lone point, which reads
// as zero.
bool put_point_in_form(reader_text& text) {
  std::string& mantissa = text.mantissa;
  if (mantissa.find('.') == NOT_FOUND) {
    mantissa.push_back('.');
    return true;
  }
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (mantissa == ".") {
    return false;
  }
  if (mantissa.front() == '.') {
    const std::size_t first_non_zero = mantissa.find_first_not_of('0', 1);
    mantissa.erase(0, first_non_zero);
    mantissa.insert(1, ".");
    text.exponent -= static_cast<std::int64_t>(first_non_zero);
  }
  return true;
}

// Moves the point right until the exponent is a multiple of the limb size,
// appending zeros where the mantissa is too short.
void shift_point_to_limb_exponent(reader_text& text) {
  std::string& mantissa = text.mantissa;
  const std::int64_t remainder = text.exponent % LIMB_DIGITS;
  const std::int64_t shift =
      remainder == 0 ? 0 : (text.exponent < 0 ? remainder + LIMB_DIGITS : remainder);
  const std::int64_t after_point = static_cast<std::int64_t>(mantissa.find('.')) + 1;
  if (size_of(mantissa) - after_point < shift) {
    mantissa.append(static_cast<std::size_t>(shift - (size_of(mantissa) - after_point)), '0');
  }
  if (shift != 0) {
    mantissa.insert(static_cast<std::size_t>(after_point + shift), ".");
    mantissa.erase(static_cast<std::size_t>(after_point - 1), 1);
    text.exponent -= shift;
  }
}

// Moves the point left by whole limbs until at most one limb precedes it.
void cut_integer_digits_to_one_limb(reader_text& text) {
  std::string& mantissa = text.mantissa;
  const std::int64_t point = static_cast<std::int64_t>(mantissa.find('.'));
  if (point <= LIMB_DIGITS) {
    return;
  }
  const std::int64_t limbs = point / LIMB_DIGITS - (point % LIMB_DIGITS == 0 ? 1 : 0);
  mantissa.insert(static_cast<std::size_t>(point - limbs * LIMB_DIGITS), ".");
  mantissa.erase(static_cast<std::size_t>(point + 1), 1);
  text.exponent += limbs * LIMB_DIGITS;
}

bool ends_in_integer_suffix(const std::string& mantissa) {
  const char last = mantissa.back();
  return last == 'L' || last == 'l' || last == 'u' || last == 'U';
}

// Pads the fraction with zeros to whole limbs and drops the limbs beyond
// `fraction_digit_limit`.
void fit_fraction_to_limbs(std::string& mantissa, const std::int64_t fraction_digit_limit) {
  const std::int64_t point = static_cast<std::int64_t>(mantissa.find('.'));
  const std::int64_t remainder = (size_of(mantissa) - 1 - point) % LIMB_DIGITS;
  if (remainder != 0) {
    mantissa.append(static_cast<std::size_t>(LIMB_DIGITS - remainder), '0');
  }
  if (size_of(mantissa) - point > fraction_digit_limit) {
    mantissa.erase(static_cast<std::size_t>(point + 1 + fraction_digit_limit));
  }
}

// Converts the digits before the point and then each limb of the fraction
// with std::stol, which throws where a group holds no number.
void convert_limbs(const std::string& mantissa) {
  const std::size_t point = mantissa.find('.');
  static_cast<void>(std::stol(mantissa.substr(0, point)));
  const std::size_t limb = static_cast<std::size_t>(LIMB_DIGITS);
  for (std::size_t start = point + 1; start + limb <= mantissa.size(); start += limb) {
    static_cast<void>(std::stol(mantissa.substr(start, limb)));
  }
}

}  // namespace

bool is_non_numeric_content_refusal(const std::exception& error) {
  return std::strcmp(error.what(), NON_NUMERIC_CONTENT) == 0;
}

void throw_earlier_reader_refusal(const char* const text, const std::int64_t fraction_digit_limit) {
  // A point and an integer suffix at the very end is that error, also where
  // the steps below shift the suffix away from the end (0.5L).
  const std::string given(text);
  if (given.find('.') != NOT_FOUND && ends_in_integer_suffix(given)) {
    throw std::runtime_error(INTEGER_LITERAL);
  }
  // The reader has already read the exponent and the special values (inf,
  // nan) by the time it finds a text non-numeric.
  reader_text read = split_at_exponent(given);
  drop_sign(read.mantissa);
  if (!drop_leading_zeros(read.mantissa) || !put_point_in_form(read)) {
    return;
  }
  shift_point_to_limb_exponent(read);
  cut_integer_digits_to_one_limb(read);
  if (ends_in_integer_suffix(read.mantissa)) {
    throw std::runtime_error(INTEGER_LITERAL);
  }
  fit_fraction_to_limbs(read.mantissa, fraction_digit_limit);
  convert_limbs(read.mantissa);
}

}  // namespace ostrel
