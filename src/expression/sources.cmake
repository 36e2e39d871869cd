set(OSTREL_EXPRESSION_SOURCES
  src/expression/precision_policy.cpp)
set(OSTREL_EXPRESSION_PER_PRECISION)
