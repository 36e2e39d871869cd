set(OSTREL_EXPRESSION_SOURCES
  src/expression/precision_policy.cpp
  src/expression/ostrel.cpp)
set(OSTREL_EXPRESSION_PER_PRECISION
  src/expression/result_texts_instance.cpp.in)
