// solve_batch(): the lines go through a pipe to the command line's batch
// engine on a thread of its own, and its answers come back through another
// pipe, so that every byte is the program's and memory stays bounded
// however many lines there are.
#include "python/batch.h"

#include <fcntl.h>
#include <poll.h>
#include <pybind11/stl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "answer/output.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "python/docstrings.h"
#include "python/interrupt.h"

namespace ldesolve::python {
namespace {

namespace py = pybind11;

// Input gathered from the lines before it is handed to the engine, and
// answers read at once: enough to keep the engine busy, small enough that
// a batch's memory does not grow with its length.
constexpr std::size_t kChunk = std::size_t{1} << 16;
// How long a wait lasts before Python's signal handlers run (Ctrl-C).
constexpr int kWaitMilliseconds = 100;

void close_fd(int* fd) {
  if (*fd >= 0) ::close(*fd);
  *fd = -1;
}

void set_nonblocking(int fd) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The options of `ldesolve --batch [--json] [--threads=N] OPTIONS...`,
// read by the command line's own parser; its usage errors are ValueError.
std::vector<std::string> batch_arguments(bool json, const py::object& threads,
                                         const std::vector<std::string>& options) {
  std::vector<std::string> args = {"ldesolve", "--batch"};
  if (json) args.emplace_back("--json");
  if (!threads.is_none()) args.push_back("--threads=" + py::str(threads).cast<std::string>());
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

class BatchAnswers {
 public:
  BatchAnswers(const py::iterable& lines, bool json, std::vector<std::string> args)
      : lines_(py::iter(lines)), json_(json), args_(std::move(args)) {
    std::vector<char*> argv;
    for (std::string& a : args_)
      argv.push_back(a.data());
    const std::string error =
        cli::parse_arguments(static_cast<int>(argv.size()), argv.data(), &options_);
    if (!error.empty()) throw py::value_error("solve_batch: " + error);
    if (!options_.operands.empty())
      throw py::value_error("solve_batch: the lines come from its first argument, not from files");
    if (json_) loads_ = py::module_::import("json").attr("loads");
    start_engine();
  }
  BatchAnswers(const BatchAnswers&) = delete;
  BatchAnswers& operator=(const BatchAnswers&) = delete;
  ~BatchAnswers() { stop(); }

  py::object next() {
    for (;;) {
      const std::size_t newline = pending_out_.find('\n', scanned_);
      if (newline != std::string::npos) return take_line(newline);
      scanned_ = pending_out_.size();
      if (from_engine_ < 0) {
        if (taken_ == pending_out_.size()) {
          stop();
          throw py::stop_iteration();
        }
        return take_line(pending_out_.size());
      }
      if (to_engine_ >= 0 && written_ == pending_in_.size()) gather_input();
      without_gil([this] { exchange(); });
      if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
  }

  // The engine's exit status once the answers are all read: 0, 1 or 2 as
  // the command line's.
  int status() const { return status_; }

 private:
  void start_engine() {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
    if (::pipe2(out, O_CLOEXEC) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      throw std::system_error(errno, std::generic_category());
    }
    engine_in_ = in[0];
    to_engine_ = in[1];
    from_engine_ = out[0];
    engine_out_ = out[1];
    set_nonblocking(to_engine_);
    set_nonblocking(from_engine_);
    engine_ = std::thread([this] {
      // A write to answers no longer read fails with EPIPE here instead of
      // ending the process, whatever the program's SIGPIPE.
      sigset_t pipe_signal;
      sigemptyset(&pipe_signal);
      sigaddset(&pipe_signal, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
      {
        answer::Output out(engine_out_);
        status_ = cli::run_batch_stream(options_, engine_in_, "-", out);
        out.flush();
      }
      close_fd(&engine_out_);
      close_fd(&engine_in_);
    });
  }

  // The next lines, up to kChunk bytes of them, each ending in a newline;
  // at their end, the engine's input is closed.
  void gather_input() {
    pending_in_.clear();
    written_ = 0;
    while (pending_in_.size() < kChunk) {
      py::object line;
      {
        const auto item = PyIter_Next(lines_.ptr());
        if (item == nullptr) {
          if (PyErr_Occurred() != nullptr) throw py::error_already_set();
          break;
        }
        line = py::reinterpret_steal<py::object>(item);
      }
      append_line(line);
    }
    if (pending_in_.empty()) close_fd(&to_engine_);
  }

  void append_line(const py::object& line) {
    std::string_view text;
    std::string encoded;
    if (py::isinstance<py::bytes>(line)) {
      encoded = line.cast<std::string>();
    } else if (py::isinstance<py::str>(line)) {
      // A lone surrogate is written as its own bytes, which the engine
      // then refuses as the command line refuses bytes that are not UTF-8.
      encoded = py::reinterpret_steal<py::bytes>(
                    PyUnicode_AsEncodedString(line.ptr(), "utf-8", "surrogateescape"))
                    .cast<std::string>();
    } else {
      throw py::type_error("solve_batch: a line must be str or bytes, not " +
                           py::str(py::type::handle_of(line).attr("__name__")).cast<std::string>());
    }
    text = encoded;
    pending_in_.append(text);
    if (text.empty() || text.back() != '\n') pending_in_.push_back('\n');
  }

  // Without the GIL: waits until the engine has answers or room for input,
  // then moves what it can either way.
  void exchange() {
    pollfd fds[2] = {{from_engine_, POLLIN, 0}, {-1, POLLOUT, 0}};
    const bool has_input = to_engine_ >= 0 && written_ < pending_in_.size();
    if (has_input) fds[1].fd = to_engine_;
    if (::poll(fds, 2, kWaitMilliseconds) <= 0) return;
    if (has_input && (fds[1].revents & (POLLOUT | POLLERR)) != 0) {
      const ssize_t n =
          ::write(to_engine_, pending_in_.data() + written_, pending_in_.size() - written_);
      if (n > 0) written_ += static_cast<std::size_t>(n);
      if (n < 0 && errno == EPIPE) close_fd(&to_engine_);  // the engine stopped reading
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      // The answers taken are dropped only now, in one move, not one
      // move of the rest per line.
      pending_out_.erase(0, taken_);
      scanned_ -= taken_;
      taken_ = 0;
      char buffer[kChunk];
      const ssize_t n = ::read(from_engine_, buffer, sizeof buffer);
      if (n > 0) pending_out_.append(buffer, static_cast<std::size_t>(n));
      if (n == 0) {
        close_fd(&from_engine_);
        close_fd(&to_engine_);
        engine_.join();
      }
    }
  }

  // The answer from taken_ to end, the newline after it passed over.
  py::object take_line(std::size_t end) {
    const std::string_view line(pending_out_.data() + taken_, end - taken_);
    PyObject* const text =
        PyUnicode_DecodeUTF8(line.data(), static_cast<Py_ssize_t>(line.size()), "surrogateescape");
    if (text == nullptr) throw py::error_already_set();
    py::object answer = py::reinterpret_steal<py::object>(text);
    taken_ = std::min(end + 1, pending_out_.size());
    scanned_ = taken_;
    return json_ ? loads_(answer) : answer;
  }

  // Ends the engine: its input closed and its answers no longer read, it
  // stops at its next write; it is waited for without the GIL.
  void stop() noexcept {
    close_fd(&to_engine_);
    close_fd(&from_engine_);
    if (!engine_.joinable()) return;
    PyThreadState* const state = PyEval_SaveThread();
    try {
      engine_.join();
    } catch (const std::system_error&) {
      // Not possible for a joinable thread that is not this one.
    }
    PyEval_RestoreThread(state);
  }

  py::iterator lines_;
  bool json_;
  py::object loads_;
  std::vector<std::string> args_;  // the options' texts, which options_ views
  cli::Options options_;
  std::thread engine_;
  int engine_in_ = -1;
  int engine_out_ = -1;
  int to_engine_ = -1;
  int from_engine_ = -1;
  int status_ = 0;
  std::string pending_in_;
  std::size_t written_ = 0;
  std::string pending_out_;
  std::size_t taken_ = 0;    // the answers before it are handed out
  std::size_t scanned_ = 0;  // no newline from taken_ up to it
};

}  // namespace

void define_batch(py::module_& module) {
  py::class_<BatchAnswers>(module, "BatchAnswers", py::is_final(), doc::kBatchAnswers)
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &BatchAnswers::next)
      .def_property_readonly("status", &BatchAnswers::status, doc::kBatchStatus);
  module.def(
      "solve_batch",
      [](const py::iterable& lines, bool json, const py::object& threads,
         const std::vector<std::string>& options) {
        return std::make_unique<BatchAnswers>(lines, json, batch_arguments(json, threads, options));
      },
      py::arg("lines"), py::kw_only(), py::arg("json") = false, py::arg("threads") = py::none(),
      py::arg("options") = std::vector<std::string>{}, doc::kSolveBatch);
}

}  // namespace ldesolve::python
