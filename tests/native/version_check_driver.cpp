// Prints "match" when the interpreter version text of argv[1] passes the
// import test for 3.13, else the ImportError message the module would raise.
#include <cstdio>

#include "module/version_check.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  if (ostrel::interpreter_version_matches(argv[1], "3.13")) {
    std::puts("match");
  } else {
    std::puts(ostrel::version_mismatch_message(argv[1], "3.13").c_str());
  }
  return 0;
}
