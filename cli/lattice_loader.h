// The systems solver's lattice backend for ldesolve-cli: FLINT and fplll,
// loaded from the module beside the executable by the first system that
// needs them.
#ifndef LDESOLVE_CLI_LATTICE_LOADER_H
#define LDESOLVE_CLI_LATTICE_LOADER_H

namespace ldesolve::cli {

// Installs that backend (linear::set_lattice_backend()); called once at
// start-up, before any system is solved. Loads nothing yet.
void install_lattice_loader();

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_LATTICE_LOADER_H
