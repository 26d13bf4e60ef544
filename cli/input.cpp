// Block reading and line splitting for the batch mode, long lines
// gathered apart, and the output flushed before a read that would wait.
#include "cli/input.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "answer/output.h"
#include "cli/operand.h"

namespace ldesolve::cli {

using ldesolve::answer::Output;

namespace {

// A CR ends a line only together with the newline after it.
std::string_view without_cr(const char* first, std::size_t length) {
  if (length > 0 && first[length - 1] == '\r') --length;
  return {first, length};
}

// Whether a read of `fd` would return at once.
bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  int n = 0;
  do {
    n = ::poll(&p, 1, 0);
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

}  // namespace

LineReader::~LineReader() {
  release_long();
}

void LineReader::reset(int fd, Output* before_wait) {
  struct stat info {};
  fd_ = fd;
  error_ = 0;
  at_end_ = false;
  may_wait_ = ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode);
  before_wait_ = before_wait;
  waiting_ = nullptr;
  start_ = 0;
  end_ = 0;
  consumed_ = 0;
  release_long();
}

void LineReader::reset(int fd, Waiting* waiting) {
  reset(fd);
  waiting_ = waiting;
}

bool LineReader::refill() {
  if (at_end_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  // A pipe or a terminal may hold nothing yet: the answers so far go out
  // before the wait, not after it. A regular file never waits, and its
  // batch keeps its large writes.
  if (may_wait_ && (before_wait_ != nullptr || waiting_ != nullptr) && !readable(fd_)) {
    if (before_wait_ != nullptr) before_wait_->flush();
    if (waiting_ != nullptr) waiting_->before_wait();
  }
  for (;;) {
    const std::size_t room = std::min(buffer_.size() - end_, kReadBlock);
    const ssize_t n = ::read(fd_, buffer_.data() + end_, room);
    if (n > 0) {
      end_ += static_cast<std::size_t>(n);
      consumed_ += static_cast<std::uint64_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    at_end_ = true;
    return false;
  }
}

bool LineReader::next(Line* line) {
  release_long();
  std::size_t searched = start_;  // bytes before this hold no newline
  for (;;) {
    const char* const first = buffer_.data() + start_;
    const void* const newline = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
      start_ += length + 1;
      *line = {without_cr(first, length), false};
      return true;
    }
    if (start_ == 0 && end_ == buffer_.size()) return next_long(line);
    searched = end_ - start_;
    if (!refill()) {
      if (error_ != 0 || start_ == end_) return false;
      // The last line, without a newline.
      *line = {std::string_view(buffer_.data() + start_, end_ - start_), false};
      start_ = end_;
      return true;
    }
  }
}

bool LineReader::next_long(Line* line) {
  long_size_ = 0;
  in_comment_ = false;
  lost_ = false;
  keep(buffer_.data(), end_);
  start_ = end_ = 0;
  bool ended = false;  // by a newline
  while (!ended && refill()) {
    const void* const newline = std::memchr(buffer_.data(), '\n', end_);
    std::size_t length = end_;
    if (newline != nullptr) {
      length = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data());
      ended = true;
    }
    keep(buffer_.data(), length);
    start_ = ended ? length + 1 : 0;
    if (!ended) end_ = 0;
  }
  if (!ended && error_ != 0) return false;
  if (lost_) {
    *line = {std::string_view(), true};
    return true;
  }
  // A CR kept last stood right before the newline, unless a comment came
  // between them.
  std::string_view text(long_, long_size_);
  if (ended && !in_comment_) text = without_cr(text.data(), text.size());
  *line = {text, false};
  return true;
}

void LineReader::keep(const char* first, std::size_t length) {
  if (in_comment_ || lost_) return;
  if (const void* const hash = std::memchr(first, '#', length)) {
    length = static_cast<std::size_t>(static_cast<const char*>(hash) - first);
    in_comment_ = true;
  }
  if (!reserve_long(long_size_ + length)) {
    lost_ = true;
    release_long();
    return;
  }
  char* out = long_ + long_size_;
  bool after_blank = long_size_ > 0 && long_[long_size_ - 1] == ' ';
  for (const char* p = first; p != first + length; ++p) {
    const bool blank = is_blank(*p);
    if (!blank) {
      *out++ = *p;
    } else if (!after_blank) {
      *out++ = ' ';
    }
    after_blank = blank;
  }
  long_size_ = static_cast<std::size_t>(out - long_);
}

bool LineReader::reserve_long(std::size_t size) {
  if (size <= long_capacity_) return true;
  const std::size_t doubled = long_capacity_ > SIZE_MAX / 2 ? SIZE_MAX : 2 * long_capacity_;
  const std::size_t capacity = std::max({size, doubled, kInputCapacity});
  void* const grown = std::realloc(long_, capacity);
  if (grown == nullptr) return false;
  long_ = static_cast<char*>(grown);
  long_capacity_ = capacity;
  return true;
}

void LineReader::release_long() {
  std::free(long_);
  long_ = nullptr;
  long_size_ = 0;
  long_capacity_ = 0;
}

}  // namespace ldesolve::cli
