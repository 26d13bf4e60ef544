// What a process that holds this part alone (the helper ldesolve-lattice)
// sets up before its first call: the libraries' own ways of failing.
#ifndef LDESOLVE_LATTICE_MODULE_H
#define LDESOLVE_LATTICE_MODULE_H

namespace ldesolve::lattice {

// FLINT's aborts (an allocation that fails inside it, which cannot unwind
// through its C frames, or any other of its exceptions) end the process at
// once with this exit status, and without a core dump. Called once, before
// any call.
void exit_on_library_abort(int status);

}  // namespace ldesolve::lattice

#endif  // LDESOLVE_LATTICE_MODULE_H
