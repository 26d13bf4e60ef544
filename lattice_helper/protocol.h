// The wire format between ldesolve-cli and its lattice helper process
// ldesolve-lattice: fixed-width little-endian integers, doubles as their
// IEEE 754 bits, and GMP integers as a signed byte count followed by the
// magnitude in GMP's export format (most significant byte first).
#ifndef LDESOLVE_LATTICE_HELPER_PROTOCOL_H
#define LDESOLVE_LATTICE_HELPER_PROTOCOL_H

#include <gmp.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ldesolve::lattice_helper {

// The helper's first message: these two words. Raised whenever a message
// below changes its layout or meaning, so that a helper of another build
// is refused rather than misread.
inline constexpr std::uint32_t kHelloMagic = 0x4853444c;  // the bytes "LDSH"
inline constexpr std::uint32_t kProtocolVersion = 1;

// The helper's executable, beside ldesolve-cli.
inline constexpr const char* kHelperName = "ldesolve-lattice";

// The helper's exit statuses besides 0 (its standard input closed between
// two requests): memory ran out (or FLINT aborted), or a request was not
// of this format.
inline constexpr int kExitOutOfMemory = 3;
inline constexpr int kExitMalformed = 4;

// A request: the call (a std::uint32_t), the rows and the columns (each a
// std::uint64_t); for kLll also delta and eta (doubles) and the flags (a
// std::int32_t); then the rows * columns entries of the matrix, row by
// row. The reply: a status (std::int32_t, lattice/lattice.h's), and only
// after kDone the results: for kHermite H (rows * columns) and then U
// (rows * rows), for kLll the reduced basis (rows * columns).
enum Call : std::uint32_t { kHermite = 1, kLll = 2 };

struct Request {
  Call call = kHermite;
  std::uint64_t rows = 0;
  std::uint64_t columns = 0;
  double delta = 0;
  double eta = 0;
  std::int32_t flags = 0;
};

// The most entries that one matrix of a request or reply may have, and
// the most bytes of one integer's magnitude: what this machine's size_t
// could index (and GMP's sizes hold) with room to spare.
inline constexpr std::uint64_t kMaxEntries =
    sizeof(std::size_t) >= 8 ? std::uint64_t{1} << 40 : std::uint64_t{1} << 26;
inline constexpr std::uint64_t kMaxIntegerBytes =
    sizeof(std::size_t) >= 8 ? std::uint64_t{1} << 36 : std::uint64_t{1} << 28;

// The entries of a request's matrix and of its reply's results, which the
// reader checks against kMaxEntries before anything is allocated for them.
std::uint64_t request_entries(const Request& request);
std::uint64_t reply_entries(const Request& request);

// Reads from a file descriptor, or from bytes in memory (the fuzz target),
// through a bounded buffer. Any failure (the end, a read error, a value
// out of range) is sticky: every later read fails too.
class Reader {
 public:
  explicit Reader(int fd) : fd_(fd) {}
  Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  bool u32(std::uint32_t* value);
  bool i32(std::int32_t* value);
  bool u64(std::uint64_t* value);
  bool real(double* value);
  // One integer, into z; refuses a magnitude with a leading zero byte or
  // longer than kMaxIntegerBytes. Memory grows with the bytes that arrive,
  // not with the length that a message claims.
  bool integer(mpz_ptr z);
  bool failed() const { return failed_; }
  // True after a read that failed because the input ended (or could not be
  // read), rather than on a value out of range.
  bool ended() const { return ended_; }
  // True when the input has ended here, between two messages: the writer
  // closed its end. Waits for the next byte when none is buffered.
  bool at_end();

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  bool bytes(unsigned char* to, std::size_t count);
  bool refill();

  int fd_ = -1;
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::array<unsigned char, kBufferSize> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool failed_ = false;
  bool ended_ = false;
  std::vector<unsigned char> magnitude_;
};

// Writes to a file descriptor through a bounded buffer, without raising
// SIGPIPE when it is a socket whose peer has gone; or gathers into memory
// (fd < 0). A failure is sticky, and flush() returns false after one.
class Writer {
 public:
  explicit Writer(int fd) : fd_(fd) {}

  void u32(std::uint32_t value);
  void i32(std::int32_t value);
  void u64(std::uint64_t value);
  void real(double value);
  void integer(mpz_srcptr z);
  bool flush();
  bool failed() const { return failed_; }
  // With fd < 0, everything written so far.
  const std::vector<unsigned char>& gathered() const { return gathered_; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  void bytes(const unsigned char* from, std::size_t count);

  int fd_;
  std::array<unsigned char, kBufferSize> buffer_{};
  std::size_t used_ = 0;
  bool failed_ = false;
  std::vector<unsigned char> gathered_;
  std::vector<unsigned char> magnitude_;
};

void write_hello(Writer* out);
// True when the hello is this build's.
bool read_hello(Reader* in);

// The request's header, then its entries follow. read_request() refuses an
// unknown call, sizes whose matrices would pass kMaxEntries, delta and eta
// outside LLL's range, and unknown flags.
void write_request(Writer* out, const Request& request);
bool read_request(Reader* in, Request* request);

}  // namespace ldesolve::lattice_helper

#endif  // LDESOLVE_LATTICE_HELPER_PROTOCOL_H
