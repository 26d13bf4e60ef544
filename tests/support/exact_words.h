// Machine words and GMP integers into each other through 32-bit pieces and
// GMP's own unsigned long calls, which hold 32 bits on every target: the
// tests' independent arithmetic for 64- and 128-bit values, sharing no code
// with the conversions of wide/gmp.h that they check.
#ifndef LDESOLVE_TESTS_EXACT_WORDS_H
#define LDESOLVE_TESTS_EXACT_WORDS_H

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace exact_words {

// Two 64-bit words, most significant first: a 128-bit pattern of bits.
struct Words {
  std::uint64_t high;
  std::uint64_t low;
  friend bool operator==(Words a, Words b) { return a.high == b.high && a.low == b.low; }
  friend bool operator!=(Words a, Words b) { return !(a == b); }
};

inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// 2^bits, exactly.
inline mpz_class power_of_two(unsigned bits) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 2, bits);
  return p;
}

inline mpz_class from_pieces(const std::uint32_t* pieces, int count) {
  mpz_class z = 0;
  for (int i = 0; i < count; ++i) {
    z <<= 32;
    z += static_cast<unsigned long>(pieces[i]);
  }
  return z;
}

// The value of an unsigned 64-bit word.
inline mpz_class unsigned_value(std::uint64_t v) {
  const std::uint32_t pieces[2] = {static_cast<std::uint32_t>(v >> 32),
                                   static_cast<std::uint32_t>(v)};
  return from_pieces(pieces, 2);
}

// The value of a signed 64-bit word, in two's complement.
inline mpz_class signed_value(std::int64_t v) {
  const auto bits = static_cast<std::uint64_t>(v);
  mpz_class z = unsigned_value(bits);
  if ((bits & kTopBit) != 0) z -= power_of_two(64);
  return z;
}

// The value of 128 bits read as unsigned, and as two's complement.
inline mpz_class unsigned_value(Words w) {
  return (unsigned_value(w.high) << 64) + unsigned_value(w.low);
}
inline mpz_class signed_value(Words w) {
  mpz_class z = unsigned_value(w);
  if ((w.high & kTopBit) != 0) z -= power_of_two(128);
  return z;
}

// The low `bits` bits of z in two's complement, as a non-negative value:
// what a cast to an integer of that width keeps.
inline mpz_class low_bits(const mpz_class& z, unsigned bits) {
  mpz_class r;
  mpz_fdiv_r_2exp(r.get_mpz_t(), z.get_mpz_t(), bits);
  return r;
}

// The word of bits [64 * index, 64 * index + 64) of z >= 0.
inline std::uint64_t word_at(const mpz_class& z, unsigned index) {
  mpz_class rest;
  mpz_fdiv_q_2exp(rest.get_mpz_t(), z.get_mpz_t(), 64 * index);
  std::uint64_t word = 0;
  for (int piece = 1; piece >= 0; --piece) {
    mpz_class part;
    mpz_fdiv_q_2exp(part.get_mpz_t(), rest.get_mpz_t(), 32 * static_cast<unsigned>(piece));
    part = low_bits(part, 32);
    word = word << 32 | static_cast<std::uint32_t>(mpz_get_ui(part.get_mpz_t()));
  }
  return word;
}

// z modulo 2^128, as words.
inline Words wrapped(const mpz_class& z) {
  const mpz_class r = low_bits(z, 128);
  return {word_at(r, 1), word_at(r, 0)};
}

inline std::string hex(Words w) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text = "0x";
  const std::uint64_t words[2] = {w.high, w.low};
  for (int i = 0; i < 2; ++i) {
    if (i == 1) text += '_';
    for (int shift = 60; shift >= 0; shift -= 4)
      text += kDigits[(words[i] >> shift) & 0xf];
  }
  return text;
}

}  // namespace exact_words

#endif  // LDESOLVE_TESTS_EXACT_WORDS_H
