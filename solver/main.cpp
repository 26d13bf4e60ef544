#include "platform/streams.h"
#include "solver/dialogue.h"

// The program takes no arguments. A dialogue whose output could not be
// written or whose input could not be read ends with status 1.
int main() {
  return platform::checked_exit_status("ldesolve", dialogue::run());
}
