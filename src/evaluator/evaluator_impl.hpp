// Definitions of both evaluator templates, included only by the per-precision
// instantiation units.
#pragma once

#include "evaluator/quelk.hpp"
#include "evaluator/quelk_complex.hpp"

#include "evaluator/evaluator_tables.hpp"
#include "evaluator/quelk_complex_members.hpp"
#include "evaluator/quelk_members.hpp"

#include "evaluator/derivative_impl.hpp"
