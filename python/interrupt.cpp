// Taking the GIL back after a long computation, and the wait of a thread
// that the interpreter's shutdown overtook.
#include "python/interrupt.h"

#include <unistd.h>

namespace ldesolve::python {

void wait_for_exit() {
  for (;;)
    pause();
}

void take_gil(PyThreadState* state) {
  if (_Py_IsFinalizing()) wait_for_exit();
  PyEval_RestoreThread(state);
}

}  // namespace ldesolve::python
