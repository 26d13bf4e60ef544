// ldesolve-lattice: the process in which ldesolve-cli runs FLINT's Hermite
// form and fplll's LLL, so that their failures (above all an allocation
// that fails inside FLINT, which aborts) end this process and not the
// command line, which then reports an ordinary error after every answer
// before it. Serves requests on the socket that is its standard input
// until the command line closes it.
#include <gmp.h>
#include <signal.h>
#include <sys/resource.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <unistd.h>

#include <gmpxx.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "lattice/lattice.h"
#include "lattice/module.h"
#include "lattice_helper/protocol.h"

namespace helper = ldesolve::lattice_helper;
namespace lattice = ldesolve::lattice;

namespace {

// GMP's allocations inside FLINT cannot unwind either: one that fails
// ends the process, as FLINT's own do.
[[noreturn]] void out_of_memory() {
  ::_exit(helper::kExitOutOfMemory);
}

void* allocate(std::size_t size) {
  void* const block = std::malloc(size);
  if (block == nullptr) out_of_memory();
  return block;
}

void* reallocate(void* block, std::size_t /*old_size*/, std::size_t new_size) {
  void* const moved = std::realloc(block, new_size);
  if (moved == nullptr) out_of_memory();
  return moved;
}

void release(void* block, std::size_t /*size*/) {
  std::free(block);
}

// A process that the kernel or a limit stops leaves no core file: its
// failure is reported by the command line. One whose command line is
// killed (or ends with SIGPIPE in a pipeline) stops at once rather than
// finishing a long reduction for nobody: the thread that started it lives
// as long as the batch or the one answer that needs it.
void set_up_process() {
  const struct rlimit no_core = {0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
#ifdef __linux__
  const pid_t parent = ::getppid();
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(0);
#endif
  ::signal(SIGPIPE, SIG_IGN);
  mp_set_memory_functions(allocate, reallocate, release);
  lattice::exit_on_library_abort(helper::kExitOutOfMemory);
}

bool read_integers(helper::Reader* in, std::uint64_t count, std::vector<mpz_class>* to) {
  to->clear();
  // Grown as the entries arrive, so that the memory follows the bytes sent.
  for (std::uint64_t i = 0; i < count; ++i) {
    to->emplace_back();
    if (!in->integer(to->back().get_mpz_t())) return false;
  }
  return true;
}

void write_integers(helper::Writer* out, const std::vector<mpz_class>& from) {
  for (const mpz_class& z : from)
    out->integer(z.get_mpz_t());
}

template <typename Pointer>
std::vector<Pointer> pointers(std::vector<mpz_class>* integers) {
  std::vector<Pointer> p;
  p.reserve(integers->size());
  for (mpz_class& z : *integers)
    p.push_back(z.get_mpz_t());
  return p;
}

// Answers one request whose header has been read; false when the
// connection is to end.
bool serve(const helper::Request& request, helper::Reader* in, helper::Writer* out,
           std::vector<mpz_class>* input) {
  if (!read_integers(in, helper::request_entries(request), input)) return false;
  const auto rows = static_cast<std::size_t>(request.rows);
  const auto columns = static_cast<std::size_t>(request.columns);
  if (request.call == helper::kHermite) {
    std::vector<mpz_class> h(rows * columns);
    std::vector<mpz_class> u(rows * rows);
    const std::vector<mpz_srcptr> a = pointers<mpz_srcptr>(input);
    const int status = lattice::hermite_transform(
        rows, columns, a.data(), pointers<mpz_ptr>(&h).data(), pointers<mpz_ptr>(&u).data());
    out->i32(status);
    if (status == lattice::kDone) {
      write_integers(out, h);
      write_integers(out, u);
    }
  } else {
    const int status = lattice::lll(rows, columns, pointers<mpz_ptr>(input).data(), request.delta,
                                    request.eta, request.flags);
    out->i32(status);
    if (status == lattice::kDone) write_integers(out, *input);
  }
  return out->flush();
}

}  // namespace

int main() {
  set_up_process();
  helper::Reader in(STDIN_FILENO);
  helper::Writer out(STDIN_FILENO);
  helper::write_hello(&out);
  if (!out.flush()) return helper::kExitMalformed;
  std::vector<mpz_class> input;
  try {
    while (!in.at_end()) {
      helper::Request request;
      if (!helper::read_request(&in, &request)) return helper::kExitMalformed;
      if (!serve(request, &in, &out, &input)) return in.failed() ? helper::kExitMalformed : 0;
    }
  } catch (const std::bad_alloc&) {
    return helper::kExitOutOfMemory;
  }
  return 0;
}
