// Block reading and line splitting for the batch mode.
#include "cli/input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cli {
namespace {

std::string_view without_cr(const char* first, std::size_t length) {
  if (length > 0 && first[length - 1] == '\r') --length;
  return {first, length};
}

}  // namespace

void LineReader::reset(int fd) {
  fd_ = fd;
  error_ = 0;
  at_end_ = false;
  start_ = 0;
  end_ = 0;
  consumed_ = 0;
}

bool LineReader::refill() {
  if (at_end_) return false;
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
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
  bool too_long = false;
  std::size_t searched = start_;  // bytes before this hold no newline
  for (;;) {
    const char* const first = buffer_.data() + start_;
    const void* const newline = std::memchr(buffer_.data() + searched, '\n', end_ - searched);
    if (newline != nullptr) {
      const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
      start_ += length + 1;
      *line = {too_long ? std::string_view() : without_cr(first, length), too_long};
      return true;
    }
    if (start_ == 0 && end_ == buffer_.size()) {
      // A line longer than the buffer: drop what is held and look for its end.
      too_long = true;
      end_ = 0;
    }
    searched = end_ - start_;
    if (!refill()) {
      if (error_ != 0) return false;
      if (start_ == end_ && !too_long) return false;
      const std::size_t length = end_ - start_;
      const char* const rest = buffer_.data() + start_;
      start_ = end_;
      *line = {too_long ? std::string_view() : without_cr(rest, length), too_long};
      return true;
    }
  }
}

}  // namespace cli
