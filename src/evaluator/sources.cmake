set(OSTREL_EVALUATOR_SOURCES)
set(OSTREL_EVALUATOR_PER_PRECISION
  src/evaluator/quelk_real_instance.cpp.in
  src/evaluator/quelk_complex_instance.cpp.in)
