// The general solver's former header, kept so that code written against it
// still builds: everything it declared is in linear/equation.h.
#ifndef LDESOLVE_SOLVER_GENERAL_H
#define LDESOLVE_SOLVER_GENERAL_H

#include "linear/equation.h"

#endif  // LDESOLVE_SOLVER_GENERAL_H
