#include "valueio/valueio.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace valueio {
namespace {

// Input line, counting the terminating zero: a typed line keeps this many
// characters less one.
constexpr std::size_t kLineSize = kStringSize;
// The longest text one conversion can produce: a double in fixed notation
// has up to 309 integer digits, a sign, a point and kMaxField decimals, and
// a field width can ask for kMaxField characters.
constexpr std::size_t kNumberSize = 1 + 309 + 1 + kMaxField + 16;
// Grouping adds at most one separator per three characters.
constexpr std::size_t kDisplaySize = kNumberSize + kNumberSize / 3 + 1;
// A printf format built here: "%", five flags, "*.*", "ll" and a letter.
constexpr std::size_t kFormatSize = 16;
// " E" and a 16-bit exponent.
constexpr std::size_t kExponentSize = 16;

constexpr std::string_view kFloatLetters = "eEfFgG";
constexpr std::string_view kIntegerLetters = "diuxXoc";
constexpr std::string_view kBlanks = " \t\n\v\f\r";

// A character buffer of fixed capacity holding a NUL-terminated text; every
// write is bounded, and what does not fit is dropped.
template <std::size_t N>
class FixedText {
 public:
  FixedText() { buf_[0] = '\0'; }

  void push(char c) {
    if (len_ + 1 >= N) return;
    buf_[len_++] = c;
    buf_[len_] = '\0';
  }
  void append(std::string_view s) {
    for (const char c : s)
      push(c);
  }
  // Appends snprintf's output for a format built in this file from checked
  // parts. The text ends at its first NUL, as a "%c" of zero shows nothing.
  template <typename... Args>
  void append_formatted(const char* format, Args... args) {
    char* end = buf_.data() + len_;
    const int n = std::snprintf(end, N - len_, format, args...);
    if (n > 0) len_ += std::strlen(end);
  }
  // Inserts `c` before position `pos`.
  void insert(std::size_t pos, char c) {
    if (len_ + 1 >= N || pos > len_) return;
    std::memmove(buf_.data() + pos + 1, buf_.data() + pos, len_ - pos + 1);
    buf_[pos] = c;
    ++len_;
  }
  char operator[](std::size_t i) const { return buf_[i]; }
  std::size_t size() const { return len_; }
  bool empty() const { return len_ == 0; }
  const char* c_str() const { return buf_.data(); }
  std::string_view view() const { return {buf_.data(), len_}; }

 private:
  std::array<char, N> buf_;
  std::size_t len_ = 0;
};

using NumberText = FixedText<kDisplaySize>;
using ExponentText = FixedText<kExponentSize>;

// One conversion of a type specification, parsed once: the text before the
// "%", the flags, width and precision, the conversion letter and the text
// after it. Length letters (h, l, L) are read past: the value's width comes
// from its type code, never from the specification.
struct ConversionSpec {
  std::string_view prefix;
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
  char letter = '\0';  // '\0': the text ended before a letter
  std::string_view rest;
};

std::string_view text_or_empty(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

// string_view::substr checks its position by throwing; these callers
// always pass one inside the text, and the clamping keeps it that way.
std::string_view head(std::string_view text, std::size_t count) {
  return {text.data(), count < text.size() ? count : text.size()};
}

std::string_view tail(std::string_view text, std::size_t from) {
  const std::size_t start = from < text.size() ? from : text.size();
  return {text.data() + start, text.size() - start};
}

bool contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

bool contains_any(std::string_view text, std::string_view set) {
  return text.find_first_of(set) != std::string_view::npos;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

void emit(std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

int parse_field(std::string_view text, std::size_t* i) {
  int value = 0;
  for (; *i < text.size() && is_digit(text[*i]); ++*i) {
    if (value <= kMaxField) value = value * 10 + (text[*i] - '0');
  }
  return std::min(value, kMaxField);
}

bool set_flag(char c, ConversionSpec* spec) {
  switch (c) {
    case '-': spec->left = true; return true;
    case '+': spec->plus = true; return true;
    case ' ': spec->space = true; return true;
    case '#': spec->alternate = true; return true;
    case '0': spec->zero = true; return true;
    default: return false;
  }
}

// A specification with its own "%" is split there; one without is read as
// if "%" stood before it.
ConversionSpec parse_spec(std::string_view type) {
  ConversionSpec spec;
  std::size_t i = 0;
  const std::size_t percent = type.find('%');
  if (percent != std::string_view::npos) {
    spec.prefix = head(type, percent);
    i = percent + 1;
  }
  while (i < type.size() && set_flag(type[i], &spec))
    ++i;
  spec.width = parse_field(type, &i);
  if (i < type.size() && type[i] == '.') {
    ++i;
    spec.precision = parse_field(type, &i);
  }
  while (i < type.size() && (type[i] == 'h' || type[i] == 'l' || type[i] == 'L'))
    ++i;
  if (i < type.size()) spec.letter = type[i++];
  spec.rest = tail(type, i);
  return spec;
}

// Builds a printf format from the parsed flags, keeping only those in
// `allowed` (so that no combination with undefined meaning is produced); the
// width and the precision are passed as arguments.
FixedText<kFormatSize> printf_format(const ConversionSpec& spec, std::string_view allowed,
                                     bool with_precision, const char* length, char letter) {
  FixedText<kFormatSize> format;
  format.push('%');
  const auto flag = [&](bool set, char c) {
    if (set && contains(allowed, c)) format.push(c);
  };
  flag(spec.left, '-');
  flag(spec.plus, '+');
  flag(spec.space, ' ');
  flag(spec.alternate, '#');
  flag(spec.zero, '0');
  format.push('*');
  if (with_precision) format.append(".*");
  format.append(length);
  format.push(letter);
  return format;
}

template <typename T>
void append_conversion(NumberText* out, const ConversionSpec& spec, std::string_view allowed,
                       const char* length, char letter, T value) {
  const bool with_precision = spec.precision >= 0 && letter != 'c';
  const auto format = printf_format(spec, allowed, with_precision, length, letter);
  if (with_precision) {
    out->append_formatted(format.c_str(), spec.width, spec.precision, value);
  } else {
    out->append_formatted(format.c_str(), spec.width, value);
  }
}

// ---------------------------------------------------------------------------
// Integer values

bool is_signed_code(int code) {
  return code == kChar || code == kShort || code == kInt || code == kLong;
}

int bits_of_code(int code) {
  switch (code) {
    case kChar: return 8;
    case kLong:
    case kULong: return 32;
    default: return 16;
  }
}

template <typename T>
T load(const void* address) {
  T value;
  std::memcpy(&value, address, sizeof value);
  return value;
}

template <typename T>
void store(void* address, T value) {
  std::memcpy(address, &value, sizeof value);
}

// The value as its type holds it.
std::int64_t load_integer(const void* address, int code) {
  switch (code) {
    case kChar: return load<std::int8_t>(address);
    case kShort:
    case kInt: return load<std::int16_t>(address);
    case kUShort:
    case kUInt: return load<std::uint16_t>(address);
    case kLong: return load<std::int32_t>(address);
    default: return load<std::uint32_t>(address);
  }
}

// Stores the low bits of `bits` into a variable of the code's type.
void store_integer(void* address, int code, std::uint64_t bits) {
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

// The value's bits as an unsigned number of its type's width.
std::uint64_t unsigned_bits(std::int64_t value, int code) {
  const std::uint64_t mask = (std::uint64_t{1} << bits_of_code(code)) - 1;
  return static_cast<std::uint64_t>(value) & mask;
}

// d and i show the value as its type holds it; u, x, X and o show its bits
// as an unsigned number of the type's width; c shows its low byte. Any other
// letter gives way to the type's own conversion.
void format_integer(NumberText* out, const ConversionSpec& spec, int code, std::int64_t value) {
  char letter = spec.letter;
  if (letter == '\0' || !contains(kIntegerLetters, letter)) {
    letter = code == kChar ? 'c' : (is_signed_code(code) ? 'd' : 'u');
  }
  switch (letter) {
    case 'd':
    case 'i':
      append_conversion(out, spec, "-+ 0", "ll", letter, static_cast<long long>(value));
      break;
    case 'c':
      append_conversion(
          out, spec, "-", "", 'c',
          static_cast<int>(static_cast<unsigned char>(unsigned_bits(value, code) & 0xFF)));
      break;
    case 'u':
      append_conversion(out, spec, "-0", "ll", 'u',
                        static_cast<unsigned long long>(unsigned_bits(value, code)));
      break;
    default:  // x, X, o
      append_conversion(out, spec, "-#0", "ll", letter,
                        static_cast<unsigned long long>(unsigned_bits(value, code)));
      break;
  }
}

// Truncates a default toward zero. Values that no 64-bit integer holds
// (NaN, infinities, magnitudes from 2^64 up, negatives below -2^63) give 0.
// The conversions to integer truncate; the ranges are checked first, as the
// language leaves a conversion outside them undefined.
std::uint64_t truncated_default(double deflt) {
  if (deflt > -0x1p63 - 1 && deflt < 0x1p63) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(deflt));
  }
  if (deflt >= 0x1p63 && deflt < 0x1p64) return static_cast<std::uint64_t>(deflt);
  return 0;
}

bool is_blank(char c) {
  return contains(kBlanks, c);
}

// Reads a decimal integer the way scanf's integer conversions do (blanks,
// one optional sign, digits, anything after ignored), except that the digits
// accumulate modulo 2^32 instead of saturating.
bool scan_integer(const char* text, std::uint32_t* result) {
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

// ---------------------------------------------------------------------------
// Input lines

using Line = FixedText<kLineSize>;

// Reads one line from standard input. The whole line is consumed, however
// long, but only its first kLineSize - 1 characters are kept; its LF and a
// CR right before the LF are dropped. At end of input the line is empty.
Line read_line() {
  Line line;
  int ch = std::getchar();
  while (ch != EOF && ch != '\n') {
    if (ch == '\r') {
      const int next = std::getchar();
      if (next == '\n') break;
      line.push('\r');
      ch = next;
      continue;
    }
    line.push(static_cast<char>(ch));
    ch = std::getchar();
  }
  return line;
}

void print_tail(std::string_view units) {
  if (!units.empty()) {
    emit(" ");
    emit(units);
  }
  emit("] ? ");
  std::fflush(stdout);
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
void read_integer(void* dest, int code, const char* type, double deflt, std::string_view units) {
  const std::uint64_t fallback = truncated_default(deflt);
  std::array<unsigned char, sizeof(std::uint32_t)> shown{};
  store_integer(shown.data(), code, fallback);
  vpr("", shown.data(), type);
  print_tail(units);
  const Line line = read_line();
  std::uint32_t value = 0;
  if (code == kChar && !line.empty()) {
    store_integer(dest, code, static_cast<unsigned char>(line[0]));
  } else if (code != kChar && scan_integer(line.c_str(), &value)) {
    store_integer(dest, code, value);
  } else {
    store_integer(dest, code, fallback);
  }
}

// ---------------------------------------------------------------------------
// Floating-point values

// Narrows as IEEE rounding does, without a conversion whose result the
// language leaves undefined: beyond FLT_MAX plus half an ulp is infinity.
float narrow_to_float(double d) {
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  if (std::isnan(d)) return static_cast<float>(d);
  if (std::fabs(d) >= kRoundsToInfinity) return d > 0 ? HUGE_VALF : -HUGE_VALF;
  if (std::fabs(d) > FLT_MAX) return d > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(d);
}

// The letter handed to the floating conversions: F is f, and anything that
// is not a floating letter is the general g.
char floating_conversion(char letter) {
  if (letter == 'F') return 'f';
  return letter != '\0' && contains(kFloatLetters, letter) ? letter : 'g';
}

// The conversion named by a specification without a "%" of its own: its
// first floating letter.
char float_letter(std::string_view type) {
  const std::size_t at = type.find_first_of(kFloatLetters);
  return floating_conversion(at == std::string_view::npos ? '\0' : type[at]);
}

const char* trial_format(char letter) {
  switch (letter) {
    case 'e': return "%.*e";
    case 'E': return "%.*E";
    case 'g': return "%.*g";
    case 'G': return "%.*G";
    default: return "%.*f";
  }
}

double read_back(const char* text, double) {
  return std::strtod(text, nullptr);
}
float read_back(const char* text, float) {
  return narrow_to_float(std::strtod(text, nullptr));
}

// The difference is taken in the value's own precision, as for the float
// the test is whether the text converts back to the same float.
template <typename T>
int shortest_precision(T value, char letter) {
  constexpr int kMaxTried = 9;
  for (int n = 0; n <= kMaxTried; ++n) {
    FixedText<kNumberSize> trial;
    trial.append_formatted(trial_format(letter), n, static_cast<double>(value));
    const T back = read_back(trial.c_str(), T{});
    if (std::fabs(value - back) < 1e-9) return n;
  }
  return kMaxTried + 1;
}

// The two numeric routines the engineering form needs, exact and built on
// the C library's exact decimal conversions alone, so that the program
// never has to load the maths library (a third of its memory).

// 10^n correctly rounded: the text "1e<n>" read by strtod. 0 below the
// denormals and infinity above DBL_MAX, like pow(10, n).
double power_of_ten(int n) {
  FixedText<kExponentSize> text;
  text.append_formatted("1e%d", n);
  return std::strtod(text.c_str(), nullptr);
}

// floor(log10(x)) for a finite x > 0: the exponent of x written in exact
// decimal scientific notation.
int decimal_exponent(double x) {
  constexpr int kDigits = 17;  // enough to tell any two doubles apart
  FixedText<kExponentSize + kDigits + 8> text;
  text.append_formatted("%.*e", kDigits, x);
  const std::size_t e = text.view().find('e');
  if (e == std::string_view::npos) return 0;
  constexpr int kBase = 10;
  return static_cast<int>(std::strtol(text.c_str() + e + 1, nullptr, kBase));
}

// |v| * 10^power; for the denormals the power of ten alone overflows, so it
// is applied in two steps.
double scale_by_power_of_ten(double magnitude, int power) {
  constexpr int kSafePower = 300;
  if (power > kSafePower) {
    return magnitude * power_of_ten(kSafePower) * power_of_ten(power - kSafePower);
  }
  return magnitude * power_of_ten(power);
}

template <typename T>
struct Engineering {
  T mantissa;
  std::int16_t exponent;
};

// Mantissa from 1 up to 1000 and an exponent that is a multiple of 3, for a
// finite non-zero value. The mantissa is kept in the value's own precision
// at every step.
template <typename T>
Engineering<T> engineering_form(T value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  auto e = static_cast<std::int16_t>(decimal_exponent(magnitude));
  auto m = static_cast<T>(scale_by_power_of_ten(magnitude, -e));
  while (e % 3 != 0 || m < 1) {
    m = m * 10;
    e = static_cast<std::int16_t>(e - 1);
  }
  if (value < 0) m = -m;
  return {m, e};
}

template <typename T>
void rewrite_in_engineering_form(T value, NumberText* number, ExponentText* exponent) {
  if (!std::isfinite(value)) return;  // inf and nan keep their first text
  *number = NumberText();
  if (value == 0) {
    number->append(std::signbit(value) ? "-0" : "0");
    exponent->append(" E0");
    return;
  }
  const Engineering<T> eng = engineering_form(value);
  number->append_formatted("%.*f", shortest_precision(eng.mantissa, 'f'),
                           static_cast<double>(eng.mantissa));
  exponent->append_formatted(" E%d", static_cast<int>(eng.exponent));
}

// Without a "%" of its own the specification gives only the conversion
// letter and the rest; the precision is the shortest that reproduces the
// value.
template <typename T>
ConversionSpec floating_spec(std::string_view type, T value) {
  ConversionSpec spec;
  if (contains(type, '%')) {
    spec = parse_spec(type);
    spec.letter = floating_conversion(spec.letter);
    return spec;
  }
  const std::size_t at = type.find_first_of(kFloatLetters);
  spec.letter = floating_conversion(at == std::string_view::npos ? '\0' : type[at]);
  spec.precision = shortest_precision(value, spec.letter);
  if (at != std::string_view::npos) spec.rest = tail(type, at + 1);
  return spec;
}

template <typename T>
ConversionSpec format_floating(std::string_view type, T value, NumberText* number,
                               ExponentText* exponent) {
  const ConversionSpec spec = floating_spec(type, value);
  append_conversion(number, spec, "-+ #0", "", spec.letter, static_cast<double>(value));
  if (contains_any(number->view(), "eE") || contains_any(spec.rest, "eE")) {
    rewrite_in_engineering_form(value, number, exponent);
  }
  return spec;
}

float scan_floating(const char* text, bool* ok, float) {
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(text, &end);
  // A number beyond the float range is as unreadable as no number at all.
  *ok = end != text && !(errno == ERANGE && std::isinf(value));
  return value;
}

double scan_floating(const char* text, bool* ok, double) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  *ok = end != text;
  return value;
}

float default_as(double deflt, float) {
  return narrow_to_float(deflt);
}
double default_as(double deflt, double) {
  return deflt;
}

template <typename T>
void read_floating(void* dest, const char* type, double deflt, std::string_view units) {
  const T fallback = default_as(deflt, T{});
  vpr("", &fallback, type);
  print_tail(units);
  const Line line = read_line();
  bool ok = false;
  const T value = scan_floating(line.c_str(), &ok, T{});
  store(dest, ok ? value : fallback);
}

// ---------------------------------------------------------------------------
// Display

// Inserts thousands separators into the number: from three characters
// before its point (or two before its last digit), every third position
// that follows a digit.
void group_digits(NumberText* number) {
  const std::string_view text = number->view();
  std::ptrdiff_t pos = 0;
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    pos = static_cast<std::ptrdiff_t>(point) - 3;
  } else {
    const std::size_t last = text.find_last_of("0123456789");
    if (last == std::string_view::npos) return;
    pos = static_cast<std::ptrdiff_t>(last) - 2;
  }
  for (; pos > 0; pos -= 3) {
    const auto at = static_cast<std::size_t>(pos);
    if (is_digit((*number)[at - 1])) number->insert(at, ',');
  }
}

// What vpr prints between the specification's own texts: the value's text
// with the blanks of a field width that the conversion did not write itself,
// and the exponent of the engineering form.
struct Shown {
  std::string_view leading_blanks;
  std::string_view text;
  std::string_view trailing_blanks;
  std::string_view exponent;
};

void print_display(std::string_view name, std::string_view type, const ConversionSpec& spec,
                   const Shown& shown) {
  if (!name.empty()) {
    emit(name);
    emit(" = ");
  }
  emit(spec.prefix);
  emit(shown.leading_blanks);
  emit(shown.text);
  emit(shown.trailing_blanks);
  emit(shown.exponent);
  emit(spec.rest);
  const bool shows_newline =
      contains(spec.prefix, '\n') || contains(shown.text, '\n') || contains(spec.rest, '\n');
  if (contains(type, '\n') && !shows_newline) emit("\n");
}

// A string is padded here rather than by printf, so that no string is ever
// cut by a buffer.
void print_string(std::string_view name, std::string_view type, const char* text) {
  const ConversionSpec spec = parse_spec(type);
  std::string_view value = text_or_empty(text);
  if (spec.precision >= 0) value = head(value, static_cast<std::size_t>(spec.precision));
  const auto width = static_cast<std::size_t>(spec.width);
  FixedText<kMaxField + 1> blanks;
  for (std::size_t i = value.size(); i < width; ++i)
    blanks.push(' ');
  Shown shown;
  shown.text = value;
  (spec.left ? shown.trailing_blanks : shown.leading_blanks) = blanks.view();
  print_display(name, type, spec, shown);
}

}  // namespace

int cf(const char* type) {
  const std::string_view spec = text_or_empty(type);
  if (contains(spec, 'c')) return kChar;
  if (contains(spec, 's')) return kString;
  int code = -1;
  if (contains(spec, 'd') || contains(spec, 'i')) code = kInt;
  if (contains(spec, 'u')) code = kUInt;
  if (contains_any(spec, kFloatLetters)) code = kFloat;
  if (contains(spec, 'h')) code -= 2;
  if (contains(spec, 'l') || contains(spec, 'L')) code += code == kFloat ? 1 : 2;
  if (code < 0) std::puts("cf ERROR");
  return code;
}

void vin(const char* prompt, void* dest, const char* type, double deflt, const char* units) {
  emit(text_or_empty(prompt));
  emit(" [");
  const int code = cf(type);
  const std::string_view unit_text = text_or_empty(units);
  switch (code) {
    case kString: read_string(dest); return;
    case kFloat: read_floating<float>(dest, type, deflt, unit_text); return;
    case kDouble: read_floating<double>(dest, type, deflt, unit_text); return;
    case kChar:
    case kShort:
    case kUShort:
    case kInt:
    case kUInt:
    case kLong:
    case kULong: read_integer(dest, code, type, deflt, unit_text); return;
    default: std::puts("VIN ERROR"); return;
  }
}

void vpr(const char* name, const void* value, const char* type) {
  const std::string_view spec_text = text_or_empty(type);
  const std::string_view name_text = text_or_empty(name);
  const int code = cf(type);
  if (code < kChar || code > kDouble) {
    std::puts("vpr ERROR");
    return;
  }
  if (code == kString) {
    print_string(name_text, spec_text, static_cast<const char*>(value));
    return;
  }
  NumberText number;
  ExponentText exponent;
  ConversionSpec spec;
  if (code == kFloat) {
    spec = format_floating(spec_text, load<float>(value), &number, &exponent);
  } else if (code == kDouble) {
    spec = format_floating(spec_text, load<double>(value), &number, &exponent);
  } else {
    spec = parse_spec(spec_text);
    format_integer(&number, spec, code, load_integer(value, code));
  }
  if (code >= kInt) group_digits(&number);
  Shown shown;
  shown.text = number.view();
  shown.exponent = exponent.view();
  print_display(name_text, spec_text, spec, shown);
}

int vprec(const void* value, const char* type) {
  const std::string_view spec = text_or_empty(type);
  const int code = cf(type);
  const char letter = float_letter(spec);
  if (code == kFloat) return shortest_precision(load<float>(value), letter);
  return shortest_precision(load<double>(value), letter);
}

}  // namespace valueio
