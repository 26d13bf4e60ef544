// The systems solver's lattice backend for ldesolve-cli: FLINT and fplll
// run in the helper process ldesolve-lattice beside the executable,
// started by the first system that needs them, so that every other use of
// the program starts without mapping and binding either library (or the
// shared C++ runtime that they need), and so that their failures, an
// allocation that fails inside FLINT above all, which aborts, end the
// helper and not the program: the line then fails as out of memory, after
// every answer before it.
#include "cli/lattice_loader.h"

#include "linear/system.h"

#ifdef LDESOLVE_LATTICE_HELPER
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lattice_helper/protocol.h"
#include "ldesolve/version.h"
#include "platform/companion.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared
#endif

namespace ldesolve::cli {

#ifdef LDESOLVE_LATTICE_HELPER
namespace {

namespace helper = ldesolve::lattice_helper;

// One running helper and the socket to it.
struct Connection {
  Connection(pid_t process, int socket) : pid(process), fd(socket), in(socket), out(socket) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // The helper reads the end of its input and exits.
  ~Connection() { ::close(fd); }

  pid_t pid;
  int fd;
  helper::Reader in;
  helper::Writer out;
};

// Ends a helper that is gone or can no longer be trusted, and waits for it.
// Returns its wait status.
int end(std::unique_ptr<Connection> c) {
  const pid_t pid = c->pid;
  c.reset();
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

std::string helper_path() {
  platform::Path own{};
  const std::string_view folder = platform::own_folder(&own);
  if (folder.empty()) return {};
  return std::string(folder).append("/").append(helper::kHelperName);
}

std::string how_it_ended(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// The helpers that are not in a call, one for each thread that has needed
// one at the same time, and why none can be started, once that is known:
// without the helper no system beyond GMP alone's can be solved, nor would
// a later one go better, an installation fault that the command line says
// once, after the answers before it.
class Helpers {
 public:
  // A helper for one call, or null, and then failure() says why.
  std::unique_ptr<Connection> acquire() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (failed_.load(std::memory_order_relaxed)) return nullptr;
    if (!idle_.empty()) {
      std::unique_ptr<Connection> c = std::move(idle_.back());
      idle_.pop_back();
      return c;
    }
    std::string why;
    std::unique_ptr<Connection> c = start(&why);
    if (c == nullptr) {
      failure_ = "cannot load the systems solver: " + why;
      failed_.store(true, std::memory_order_release);
    }
    return c;
  }

  void release(std::unique_ptr<Connection> c) {
    const std::lock_guard<std::mutex> lock(mutex_);
    idle_.push_back(std::move(c));
  }

  // A helper that answered out of turn: no later call is trusted to it or
  // to another of the same build.
  void refuse(std::unique_ptr<Connection> c, std::string_view why) {
    end(std::move(c));
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!failed_.load(std::memory_order_relaxed)) {
      failure_ = "the systems solver failed: " + std::string(why);
      failed_.store(true, std::memory_order_release);
    }
  }

  // Set once, before failed_, and never changed after.
  const char* failure() const {
    return failed_.load(std::memory_order_acquire) ? failure_.c_str() : "";
  }

 private:
  static std::unique_ptr<Connection> start(std::string* why);

  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::string failure_;
  std::atomic<bool> failed_{false};
};

// Runs the helper on one end of a socket pair, its standard input; its
// standard output, where FLINT writes its messages, is /dev/null, and its
// standard error the program's. Then reads its hello.
std::unique_ptr<Connection> Helpers::start(std::string* why) {
  const std::string path = helper_path();
  if (path.empty()) {
    *why = "the program's own path is unknown";
    return nullptr;
  }
  int ends[2] = {-1, -1};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    *why = std::string("socketpair: ") + std::strerror(errno);
    return nullptr;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = path;
  char* const argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (error != 0) {
    ::close(ends[0]);
    *why = path + ": " + std::strerror(error);
    return nullptr;
  }
  auto c = std::make_unique<Connection>(pid, ends[0]);
  std::uint32_t magic = 0;
  std::uint32_t version = 0;
  const bool answered = c->in.u32(&magic) && c->in.u32(&version);
  if (answered && magic == helper::kHelloMagic && version == helper::kProtocolVersion) return c;
  const int status = end(std::move(c));
  *why = answered ? path + " is not of version " LDESOLVE_VERSION
                  : path + " ended as it started (" + how_it_ended(status) + ")";
  return nullptr;
}

Helpers& helpers() {
  // Never destroyed: idle helpers see their input end when the program
  // exits, whichever thread is still running then.
  static Helpers& all = *new Helpers;
  return all;
}

bool send_integers(helper::Writer* out, const mpz_srcptr* from, std::size_t count) {
  for (std::size_t i = 0; i < count && !out->failed(); ++i)
    out->integer(from[i]);
  return !out->failed();
}

bool receive_integers(helper::Reader* in, const mpz_ptr* to, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (!in->integer(to[i])) return false;
  return true;
}

// One call to a helper: the request and its entries, then the status and,
// after kLatticeDone, the results into the given integers. A helper that
// is gone, above all one that ran out of memory, fails the call as out of
// memory; memory that runs out here does the same.
int call(const helper::Request& request, const mpz_srcptr* entries, const mpz_ptr* first,
         std::size_t first_count, const mpz_ptr* second, std::size_t second_count) {
  std::unique_ptr<Connection> c = helpers().acquire();
  if (c == nullptr) return linear::kLatticeUnavailable;
  try {
    helper::write_request(&c->out, request);
    std::int32_t status = -1;
    if (!send_integers(&c->out, entries,
                       static_cast<std::size_t>(helper::request_entries(request))) ||
        !c->out.flush() || !c->in.i32(&status)) {
      end(std::move(c));
      return linear::kLatticeOutOfMemory;
    }
    if (status != linear::kLatticeDone && status != linear::kLatticeOutOfMemory &&
        status != linear::kLatticeFailed) {
      helpers().refuse(std::move(c), "status " + std::to_string(status) + " from its process");
      return linear::kLatticeUnavailable;
    }
    if (status == linear::kLatticeDone && !(receive_integers(&c->in, first, first_count) &&
                                            receive_integers(&c->in, second, second_count))) {
      if (c->in.ended()) {
        end(std::move(c));
        return linear::kLatticeOutOfMemory;
      }
      helpers().refuse(std::move(c), "a malformed answer from its process");
      return linear::kLatticeUnavailable;
    }
    helpers().release(std::move(c));
    return status;
  } catch (const std::bad_alloc&) {
    // The helper's answer is left half read.
    if (c != nullptr) end(std::move(c));
    return linear::kLatticeOutOfMemory;
  }
}

int hermite_transform(std::size_t rows, std::size_t columns, const mpz_srcptr* a, const mpz_ptr* h,
                      const mpz_ptr* u) {
  helper::Request request;
  request.call = helper::kHermite;
  request.rows = rows;
  request.columns = columns;
  return call(request, a, h, rows * columns, u, rows * rows);
}

int lll(std::size_t rows, std::size_t columns, const mpz_ptr* b, double delta, double eta,
        int flags) {
  helper::Request request;
  request.call = helper::kLll;
  request.rows = rows;
  request.columns = columns;
  request.delta = delta;
  request.eta = eta;
  request.flags = flags;
  // The basis goes out and comes back reduced into the same integers.
  std::vector<mpz_srcptr> from(b, b + rows * columns);
  return call(request, from.data(), b, rows * columns, nullptr, 0);
}

const char* why_unavailable() {
  return helpers().failure();
}

constexpr linear::LatticeBackend kHelper = {hermite_transform, lll, why_unavailable};

}  // namespace

void install_lattice_loader() {
  linear::set_lattice_backend(&kHelper);
}
#else
// Built without FLINT and fplll, the program solves every system on GMP
// alone.
void install_lattice_loader() {
  linear::set_lattice_backend(nullptr);
}
#endif

}  // namespace ldesolve::cli
