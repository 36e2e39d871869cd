// Definitions of the derivative tables and the derivative engine of both
// evaluator templates.
#pragma once

#include "evaluator/quelk.hpp"
#include "evaluator/quelk_complex.hpp"
