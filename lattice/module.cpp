// FLINT's abort handler for the helper process that holds this part.
#include "lattice/module.h"

#include <flint/flint.h>
#include <unistd.h>

namespace ldesolve::lattice {
namespace {

int abort_status = 1;

// FLINT takes the attribute as part of the handler's type, as clang does.
__attribute__((noreturn)) void end_process() {
  ::_exit(abort_status);
}

}  // namespace

void exit_on_library_abort(int status) {
  abort_status = status;
  flint_set_abort(end_process);
}

}  // namespace ldesolve::lattice
