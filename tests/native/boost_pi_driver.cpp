// Prints Boost's pi constant of the 8192-digit real type and of the 8192-digit
// part type of the complex numbers, each to 8192 significant digits.
#include <iostream>

#include <boost/math/constants/constants.hpp>

#include "numbers/number_types.hpp"

int main() {
  using boost::math::constants::pi;
  const std::ios_base::fmtflags general{};
  std::cout << pi<ostrel::real_number<8192>>().str(8192, general) << '\n'
            << pi<ostrel::complex_part<8192>>().str(8192, general) << '\n';
  return 0;
}
