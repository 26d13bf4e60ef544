// Reading a value: the line, the scanners and vin.
#include "valueio/read.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "valueio/display.h"
#include "valueio/float_format.h"

namespace ldesolve::valueio::internal {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

bool is_blank(char c) {
  return contains(kBlanks, c);
}

// A comma and exactly three digits at `at`.
bool is_group(std::string_view text, std::size_t at) {
  constexpr std::size_t kGroup = 4;  // the comma and three digits
  if (at + kGroup > text.size() || text[at] != ',') return false;
  for (std::size_t i = at + 1; i < at + kGroup; ++i) {
    if (!is_digit(text[i])) return false;
  }
  return at + kGroup == text.size() || !is_digit(text[at + kGroup]);
}

// The length of the separated digits that start the text, 0 when the text
// does not start with a first group of 1 to 3 digits and one more group.
std::size_t separated_length(std::string_view text) {
  constexpr std::size_t kLongestFirstGroup = 3;
  std::size_t end = 0;
  while (end < text.size() && is_digit(text[end]))
    ++end;
  if (end == 0 || end > kLongestFirstGroup || !is_group(text, end)) return 0;
  while (is_group(text, end))
    end += 4;
  return end;
}

void print_tail(std::string_view units) {
  if (!units.empty()) {
    emit(" ");
    emit(units);
  }
  emit("] ? ");
  std::fflush(stdout);
}

// The default, shown as vpr shows a value.
void show_default(const TypeSpec& spec, const void* value) {
  Display display;
  render(spec, value, &display);
  emit_display(display);
}

// The string's default is its current text; an empty line keeps it.
void read_string(void* dest) {
  emit(text_or_empty(static_cast<const char*>(dest)));
  print_tail({});
  const Line line = read_line();
  if (!line.empty()) std::memcpy(dest, line.c_str(), line.size() + 1);
}

// Reads the first character (code 0) or a decimal integer, or stores the
// default converted to the code's type, which is also what the prompt shows.
void read_integer(void* dest, const TypeSpec& spec, double deflt, std::string_view units) {
  const std::uint64_t fallback = truncated_default(deflt);
  std::array<unsigned char, sizeof(std::uint32_t)> shown{};
  store_integer(shown.data(), spec.code, fallback);
  show_default(spec, shown.data());
  print_tail(units);
  const Line line = read_line();
  std::uint32_t value = 0;
  if (spec.code == kChar && !line.empty()) {
    store_integer(dest, spec.code, static_cast<unsigned char>(line[0]));
  } else if (spec.code != kChar && scan_integer(line, &value)) {
    store_integer(dest, spec.code, value);
  } else {
    store_integer(dest, spec.code, fallback);
  }
}

float default_as(double deflt, float) {
  return narrow_to_float(deflt);
}
double default_as(double deflt, double) {
  return deflt;
}

template <typename T>
void read_floating(void* dest, const TypeSpec& spec, double deflt, std::string_view units) {
  const T fallback = default_as(deflt, T{});
  show_default(spec, &fallback);
  print_tail(units);
  const Line line = read_line();
  T value{};
  store(dest, scan_floating(line, &value) ? value : fallback);
}

}  // namespace

Line read_line() {
  Line line;
  int ch = std::getchar();
  while (ch != EOF && ch != '\n') {
    if (ch == '\r') {
      const int next = std::getchar();
      if (next == '\n') break;
      line.put('\r');
      ch = next;
      continue;
    }
    line.put(static_cast<char>(ch));
    ch = std::getchar();
  }
  return line;
}

Line without_separators(const Line& line) {
  const std::string_view text = line.view();
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start]))
    ++start;
  if (start < text.size() && (text[start] == '-' || text[start] == '+')) ++start;
  const std::size_t length = separated_length(tail(text, start));
  if (length == 0) return line;
  Line joined;
  joined.append(head(text, start));
  for (const char c : head(tail(text, start), length)) {
    if (c != ',') joined.put(c);
  }
  joined.append(tail(text, start + length));
  return joined;
}

bool scan_integer(const Line& line, std::uint32_t* result) {
  const Line joined = without_separators(line);
  const char* text = joined.c_str();
  while (is_blank(*text))
    ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (!is_digit(*text)) return false;
  std::uint32_t value = 0;
  for (; is_digit(*text); ++text)
    value = value * 10U + static_cast<std::uint32_t>(*text - '0');
  *result = negative ? 0U - value : value;
  return true;
}

bool scan_floating(const Line& line, float* result) {
  const Line joined = without_separators(line);
  const char* text = joined.c_str();
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text, &end);
  // A number beyond the float range is as unreadable as no number at all.
  if (end == text || (errno == ERANGE && std::isinf(value))) return false;
  *result = value;
  return true;
}

bool scan_floating(const Line& line, double* result) {
  const Line joined = without_separators(line);
  const char* text = joined.c_str();
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text) return false;
  *result = value;
  return true;
}

// The conversions to integer truncate; the ranges are checked first, as the
// language leaves a conversion outside them undefined.
std::uint64_t truncated_default(double deflt) {
  if (deflt > -0x1p63 - 1 && deflt < 0x1p63) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(deflt));
  }
  if (deflt >= 0x1p63 && deflt < 0x1p64) return static_cast<std::uint64_t>(deflt);
  return 0;
}

void store_integer(void* address, TypeCode code, std::uint64_t bits) {
  switch (code) {
    case kChar: store(address, static_cast<std::int8_t>(static_cast<std::uint8_t>(bits))); break;
    case kShort:
    case kInt: store(address, static_cast<std::int16_t>(static_cast<std::uint16_t>(bits))); break;
    case kUShort:
    case kUInt: store(address, static_cast<std::uint16_t>(bits)); break;
    case kLong: store(address, static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))); break;
    default: store(address, static_cast<std::uint32_t>(bits)); break;
  }
}

}  // namespace ldesolve::valueio::internal

namespace ldesolve::valueio {

void vin(const char* prompt, void* dest, const char* type, double deflt, const char* units) {
  using namespace internal;
  emit(text_or_empty(prompt));
  emit(" [");
  const TypeSpec spec = classify(type);
  const std::string_view unit_text = text_or_empty(units);
  if (spec.code == kString) {
    read_string(dest);
  } else if (spec.code == kFloat) {
    read_floating<float>(dest, spec, deflt, unit_text);
  } else if (spec.code == kDouble) {
    read_floating<double>(dest, spec, deflt, unit_text);
  } else if (is_integer(spec.code)) {
    read_integer(dest, spec, deflt, unit_text);
  } else {
    std::fputs("VIN ERROR\n", stdout);
  }
}

}  // namespace ldesolve::valueio
