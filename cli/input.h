// The batch reader: input read in large blocks with read(2) and cut into
// lines in place; a line longer than the block buffer is gathered apart,
// as long as memory allows.
#ifndef LDESOLVE_CLI_INPUT_H
#define LDESOLVE_CLI_INPUT_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ldesolve::answer {
class Output;
}  // namespace ldesolve::answer

namespace ldesolve::cli {

using ldesolve::answer::Output;

// Told by a reader before a read that would wait: a pipe or a terminal
// that holds no more input for now.
class Waiting {
 public:
  virtual void before_wait() = 0;

 protected:
  ~Waiting() = default;
};

// The longest line that is cut out of the block buffer in place.
inline constexpr std::size_t kInputCapacity = std::size_t{1} << 20;

// Bytes asked of one read(2). Far below the capacity, so that only the
// buffer's first pages are ever touched unless a line needs more: memory
// stays the same for a thousand lines as for ten million.
inline constexpr std::size_t kReadBlock = std::size_t{1} << 14;

struct Line {
  // Without the line end, a newline or a CR LF. A line longer than the
  // buffer comes without what a batch line ignores: its comment, and all
  // but one blank of each run of them.
  std::string_view text;
  bool too_long;  // the line did not fit in memory; text is empty
};

class LineReader {
 public:
  LineReader() = default;
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Starts reading a new file descriptor from its beginning. When it is not
  // a regular file, `before_wait` (if any) is flushed before every read
  // that would wait, so that what is solved so far is seen at once.
  void reset(int fd, Output* before_wait = nullptr);
  // The same, with `waiting` told instead of an output flushed.
  void reset(int fd, Waiting* waiting);
  // The next line (a last line without a newline included), valid until
  // the next call; false at the end of the input or after a read error.
  bool next(Line* line);
  // 0, or the errno of the failed read.
  int error() const { return error_; }
  // Bytes read so far from the current descriptor.
  std::uint64_t consumed() const { return consumed_; }

 private:
  // Reads more bytes behind those not yet taken; false at the end or on error.
  bool refill();
  // The rest of a line that has filled the buffer.
  bool next_long(Line* line);
  // Appends bytes of a long line, without its comment and with its blanks
  // run together.
  void keep(const char* first, std::size_t length);
  bool reserve_long(std::size_t size);
  void release_long();

  int fd_ = -1;
  int error_ = 0;
  bool at_end_ = true;
  bool may_wait_ = false;
  Output* before_wait_ = nullptr;
  Waiting* waiting_ = nullptr;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::uint64_t consumed_ = 0;
  // The long line being gathered.
  char* long_ = nullptr;
  std::size_t long_size_ = 0;
  std::size_t long_capacity_ = 0;
  bool in_comment_ = false;
  bool lost_ = false;  // it did not fit
  std::array<char, kInputCapacity> buffer_;
};

}  // namespace ldesolve::cli

#endif  // LDESOLVE_CLI_INPUT_H
