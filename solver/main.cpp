#include "solver/dialogue.h"

// The program takes no arguments and reads no environment.
int main() {
  return dialogue::run();
}
