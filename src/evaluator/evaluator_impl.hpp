// Definitions of both evaluator templates, included only by the per-precision
// instantiation units.
#pragma once

#include "evaluator/quelk.hpp"
#include "evaluator/quelk_complex.hpp"

#include "evaluator/derivative_impl.hpp"
