// JSON string literals of any bytes: quotes, backslashes and control
// characters escaped, every well-formed UTF-8 sequence kept and every byte
// of an ill-formed one replaced by U+FFFD, held against a decoder of the
// bit patterns written here and over every code point; and integers of
// every width, digit for digit as GMP writes them.
#include "answer/json.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "answer/output.h"

namespace {

using std::string_literals::operator""s;

const std::string kReplacement = "\xEF\xBF\xBD";

std::string json(const std::string& text) {
  const int fd = memfd_create("cli_json_test", 0);
  {
    auto out = std::make_unique<ldesolve::answer::Output>(fd);
    ldesolve::answer::json_string(*out, text);
    out->flush();
  }
  std::string written;
  lseek(fd, 0, SEEK_SET);
  std::array<char, 1 << 16> buffer{};
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;)
    written.append(buffer.data(), static_cast<std::size_t>(n));
  close(fd);
  return written;
}

std::string utf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The length of the well-formed sequence at text[i], or 0: the length its
// first byte announces, continuation bytes after it, and a code point that
// needs that length and is a scalar value.
std::size_t well_formed(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) length = 2;
  if ((lead >> 4) == 0xE) length = 3;
  if ((lead >> 3) == 0x1E) length = 4;
  if (length == 0 || text.size() - i < length) return 0;
  char32_t code = lead & (0x7Fu >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(k) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

// Where two long texts first differ, for a failure's message.
std::string first_difference(const std::string& got, const std::string& expected) {
  std::size_t i = 0;
  while (i < got.size() && i < expected.size() && got[i] == expected[i])
    ++i;
  return "first difference at byte " + std::to_string(i);
}

// The literal that the rules above give for `text`.
std::string expected_json(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = well_formed(text, i);
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", c);
      out += escape.data();
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  return out + "\"";
}

TEST(CliJson, EscapesQuotesBackslashesAndControlCharacters) {
  const struct {
    int line;
    std::string text;
    std::string literal;
  } cases[] = {
      {__LINE__, "", "\"\""},
      {__LINE__, "plain text / 1 2", "\"plain text / 1 2\""},
      {__LINE__, "\"x\\y\"", "\"\\\"x\\\\y\\\"\""},
      {__LINE__, "\0"s, "\"\\u0000\""},
      {__LINE__, "a\tb\nc\rd", "\"a\\u0009b\\u000ac\\u000dd\""},
      {__LINE__, "\x1f\x20\x7f", "\"\\u001f \x7f\""},
      {__LINE__, "\x1b[2J", "\"\\u001b[2J\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(json(c.text), c.literal) << "line " << c.line;
  for (int c = 0; c < 0x20; ++c) {
    const std::string text(1, static_cast<char>(c));
    EXPECT_EQ(json(text), expected_json(text)) << c;
  }
}

TEST(CliJson, KeepsUtf8AndReplacesEachByteOfWhatIsNot) {
  const std::string r = kReplacement;
  const struct {
    int line;
    std::string text;
    std::string inside;  // the literal without its quotes
  } cases[] = {
      // The first and last code point of each length.
      {__LINE__, "\x7f", "\x7f"},
      {__LINE__, "\xc2\x80", "\xc2\x80"},
      {__LINE__, "\xdf\xbf", "\xdf\xbf"},
      {__LINE__, "\xe0\xa0\x80", "\xe0\xa0\x80"},
      {__LINE__, "\xef\xbf\xbf", "\xef\xbf\xbf"},
      {__LINE__, "\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
      {__LINE__, "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      // Around the surrogates, which are not scalar values.
      {__LINE__, "\xed\x9f\xbf", "\xed\x9f\xbf"},
      {__LINE__, "\xed\xa0\x80", r + r + r},
      {__LINE__, "\xed\xbf\xbf", r + r + r},
      {__LINE__, "\xee\x80\x80", "\xee\x80\x80"},
      // Beyond U+10FFFF, and bytes that never start a sequence.
      {__LINE__, "\xf4\x90\x80\x80", r + r + r + r},
      {__LINE__, "\xf5\x80\x80\x80", r + r + r + r},
      {__LINE__, "\xfe\xff", r + r},
      // Overlong forms.
      {__LINE__, "\xc0\x80", r + r},
      {__LINE__, "\xc1\xbf", r + r},
      {__LINE__, "\xe0\x9f\xbf", r + r + r},
      {__LINE__, "\xf0\x8f\xbf\xbf", r + r + r + r},
      // Truncated sequences, at the end and before other characters.
      {__LINE__, "a\xc3", "a" + r},
      {__LINE__, "\xe2\x82", r + r},
      {__LINE__, "\xf0\x9f\x98", r + r + r},
      {__LINE__, "\xe2\x82x", r + r + "x"},
      {__LINE__, "\xe2\x82\xe2\x82\xac", r + r + "\xe2\x82\xac"},
      {__LINE__, "\xf0\x9f\x98\"", r + r + r + "\\\""},
      {__LINE__, "\xc3\n", r + "\\u000a"},
      // Lone continuation bytes.
      {__LINE__, "\x80", r},
      {__LINE__, "\xbf\xbf", r + r},
      {__LINE__, "\xc3\xa9\xa9", "\xc3\xa9" + r},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json(c.text), "\"" + c.inside + "\"") << "line " << c.line;
    EXPECT_EQ(json(c.text), expected_json(c.text)) << "line " << c.line;
  }
}

TEST(CliJson, KeepsEveryCodePoint) {
  std::string text;
  for (char32_t code = 0x20; code <= 0x10FFFF; ++code)
    if (code != '"' && code != '\\' && (code < 0xD800 || code > 0xDFFF)) text += utf8(code);
  const std::string literal = json(text);
  EXPECT_TRUE(literal == "\"" + text + "\"") << first_difference(literal, "\"" + text + "\"");
}

TEST(CliJson, AgreesWithTheDecoderOnEveryTwoBytesAndEveryBoundary) {
  // Each case ends with a newline, which no sequence can take in.
  std::string text;
  for (unsigned first = 0; first < 256; ++first) {
    for (unsigned second = 0; second < 256; ++second) {
      text += static_cast<char>(first);
      text += static_cast<char>(second);
      text += '\n';
    }
  }
  const unsigned edges[] = {0x00, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xff};
  for (unsigned first = 0xc0; first < 256; ++first) {
    for (const unsigned second : edges) {
      for (const unsigned third : edges) {
        for (const unsigned fourth : {0x41u, 0x80u, 0xbfu, 0xc0u}) {
          text += static_cast<char>(first);
          text += static_cast<char>(second);
          text += static_cast<char>(third);
          text += static_cast<char>(fourth);
          text += '\n';
        }
      }
    }
  }
  const std::string literal = json(text);
  EXPECT_TRUE(literal == expected_json(text)) << first_difference(literal, expected_json(text));
}

// Integers through the writer of machine integers and through GMP's, on
// either side of 32 and 64 bits and of one and two limbs; line numbers
// beyond 32 bits.
TEST(CliJson, WritesIntegersOfEveryWidthAsGmpDoes) {
  std::vector<mpz_class> values;
  for (const int bits : {0, 1, 31, 32, 33, 62, 63, 64, 65, 96, 127, 128, 129, 200}) {
    const mpz_class power = mpz_class(1) << bits;
    for (const mpz_class& v : {mpz_class(power - 1), power, mpz_class(power + 1)}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  std::string written;
  {
    ldesolve::answer::Output out(&written);
    ldesolve::answer::json_integers(out, values);
    out.flush();
  }
  std::string expected = "[";
  for (std::size_t i = 0; i < values.size(); ++i)
    expected += (i == 0 ? "\"" : ",\"") + values[i].get_str() + "\"";
  EXPECT_EQ(written, expected + "]");

  for (const std::uint64_t line : {std::uint64_t{1}, std::uint64_t{4294967295U},
                                   std::uint64_t{4294967296U}, std::uint64_t{UINT64_MAX}}) {
    std::string error;
    {
      ldesolve::answer::Output out(&error);
      ldesolve::answer::json_line_error(out, "-", line, "x");
      out.flush();
    }
    EXPECT_EQ(error, "{\"file\":\"-\",\"line\":" + std::to_string(line) + ",\"error\":\"x\"}\n");
  }
}

}  // namespace
