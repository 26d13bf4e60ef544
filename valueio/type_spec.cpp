// Reading a type specification: cf's classification and the parsed
// conversion, from one pass over the text.
#include "valueio/type_spec.h"

#include <algorithm>
#include <cstdio>

namespace ldesolve::valueio::internal {
namespace {

constexpr std::string_view kFloatLetters = "eEfFgG";
constexpr std::size_t kNone = std::string_view::npos;

// What classification looks for: which letters the text holds anywhere,
// and where its "%" and its first floating letter stand.
struct Letters {
  bool c = false;
  bool s = false;
  bool d_or_i = false;
  bool u = false;
  bool floating = false;
  bool h = false;
  bool l = false;
  bool newline = false;
  std::size_t percent = kNone;
  std::size_t first_floating = kNone;
};

Letters scan_letters(std::string_view text) {
  Letters found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (contains(kFloatLetters, ch)) {
      found.floating = true;
      if (found.first_floating == kNone) found.first_floating = i;
    }
    switch (ch) {
      case 'c': found.c = true; break;
      case 's': found.s = true; break;
      case 'd':
      case 'i': found.d_or_i = true; break;
      case 'u': found.u = true; break;
      case 'h': found.h = true; break;
      case 'l':
      case 'L': found.l = true; break;
      case '\n': found.newline = true; break;
      case '%':
        if (found.percent == kNone) found.percent = i;
        break;
      default: break;
    }
  }
  return found;
}

// Because the whole text is searched, extra text takes part: a c or an s
// anywhere makes a char or a string, and "l" alone is a string (-1 + 2).
int classify_letters(const Letters& found) {
  if (found.c) return kChar;
  if (found.s) return kString;
  int code = -1;
  if (found.d_or_i) code = kInt;
  if (found.u) code = kUInt;
  if (found.floating) code = kFloat;
  if (found.h) code -= 2;
  if (found.l) code += code == kFloat ? 1 : 2;
  return code;
}

// The letter handed to the floating conversions: F is f, and anything that
// is not a floating letter is the general g.
char floating_conversion(char letter) {
  if (letter == 'F') return 'f';
  return letter != '\0' && contains(kFloatLetters, letter) ? letter : 'g';
}

int parse_field(std::string_view text, std::size_t* i) {
  int value = 0;
  for (; *i < text.size() && is_digit(text[*i]); ++*i) {
    if (value <= kMaxField) value = value * 10 + (text[*i] - '0');
  }
  return std::min(value, kMaxField);
}

bool set_flag(char c, Conversion* conversion) {
  switch (c) {
    case '-': conversion->left = true; return true;
    case '+': conversion->plus = true; return true;
    case ' ': conversion->space = true; return true;
    case '#': conversion->alternate = true; return true;
    case '0': conversion->zero = true; return true;
    default: return false;
  }
}

Conversion parse_conversion(std::string_view text, std::size_t percent) {
  Conversion conversion;
  std::size_t i = 0;
  if (percent != kNone) {
    conversion.prefix = head(text, percent);
    i = percent + 1;
  }
  while (i < text.size() && set_flag(text[i], &conversion))
    ++i;
  conversion.width = parse_field(text, &i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    conversion.precision = parse_field(text, &i);
  }
  while (i < text.size() && (text[i] == 'h' || text[i] == 'l' || text[i] == 'L'))
    ++i;
  if (i < text.size()) conversion.letter = text[i++];
  conversion.rest = tail(text, i);
  return conversion;
}

// A floating specification without a "%" of its own gives only the
// conversion letter and the rest; the precision is found from the value.
Conversion shortest_conversion(std::string_view text, std::size_t letter_at, char letter) {
  Conversion conversion;
  conversion.letter = letter;
  conversion.shortest = true;
  if (letter_at != kNone) conversion.rest = tail(text, letter_at + 1);
  return conversion;
}

}  // namespace

TypeSpec read_type_spec(std::string_view text) {
  const Letters found = scan_letters(text);
  TypeSpec spec;
  spec.code = static_cast<TypeCode>(classify_letters(found));
  spec.floating_letter =
      floating_conversion(found.first_floating == kNone ? '\0' : text[found.first_floating]);
  spec.has_newline = found.newline;
  if (is_floating(spec.code) && found.percent == kNone) {
    spec.conversion = shortest_conversion(text, found.first_floating, spec.floating_letter);
  } else {
    spec.conversion = parse_conversion(text, found.percent);
    if (is_floating(spec.code)) {
      spec.conversion.letter = floating_conversion(spec.conversion.letter);
    }
  }
  return spec;
}

TypeSpec classify(const char* type) {
  const TypeSpec spec = read_type_spec(text_or_empty(type));
  if (!names_type(spec.code)) std::fputs("cf ERROR\n", stdout);
  return spec;
}

FormatText printf_format(const Conversion& conversion, std::string_view allowed,
                         bool with_precision, const char* length, char letter) {
  FormatText format;
  format.put('%');
  const auto flag = [&](bool set, char c) {
    if (set && contains(allowed, c)) format.put(c);
  };
  flag(conversion.left, '-');
  flag(conversion.plus, '+');
  flag(conversion.space, ' ');
  flag(conversion.alternate, '#');
  flag(conversion.zero, '0');
  format.put('*');
  if (with_precision) format.append(".*");
  format.append(length);
  format.put(letter);
  return format;
}

}  // namespace ldesolve::valueio::internal

namespace ldesolve::valueio {

int cf(const char* type) {
  return internal::classify(type).code;
}

}  // namespace ldesolve::valueio
