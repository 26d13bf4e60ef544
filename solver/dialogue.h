// The program's dialogue: explain the task, read a, b and c, print the
// general solution of a*x + b*y = c with sample rows, or the failure report.
#ifndef LDESOLVE_SOLVER_DIALOGUE_H
#define LDESOLVE_SOLVER_DIALOGUE_H

namespace dialogue {

// Yellow text on green, screen cleared (on a terminal only).
void scrinit();

// Runs the whole dialogue on standard input and output. Returns the exit
// status, which is always 0.
int run();

}  // namespace dialogue

#endif  // LDESOLVE_SOLVER_DIALOGUE_H
