// GMP's allocation functions for the command line: malloc's, failing by
// throwing std::bad_alloc as operator new does.
#include "cli/memory.h"

#include <gmp.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace ldesolve::cli {
namespace {

// GMP calls these from C, whose frames carry unwind tables on this
// platform, and its allocating routines leave an integer as it was when
// the allocation fails. After the exception the command line only writes
// what it has solved and exits, so the temporary blocks that GMP drops on
// the way are not missed.
void* allocate(std::size_t size) {
  void* const block = std::malloc(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* reallocate(void* block, std::size_t /*old_size*/, std::size_t new_size) {
  void* const moved = std::realloc(block, new_size);
  if (moved == nullptr) throw std::bad_alloc();
  return moved;
}

void release(void* block, std::size_t /*size*/) {
  std::free(block);
}

}  // namespace

void throw_when_memory_runs_out() {
  mp_set_memory_functions(allocate, reallocate, release);
}

}  // namespace ldesolve::cli
