// The characters of written relations as every reader of them classes
// them: blanks, digits, and the characters of names (not installed).
#ifndef LDESOLVE_LINEAR_WRITTEN_CHARS_H
#define LDESOLVE_LINEAR_WRITTEN_CHARS_H

namespace ldesolve::linear::written_chars {

// A carriage return is none: as in a line of numbers, one inside a
// relation makes it invalid (a batch line's CR LF ending is cut before).
constexpr bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f';
}
constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
// A name is a letter or '_', then letters, digits or '_'.
constexpr bool is_name_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
constexpr bool is_name_part(char c) {
  return is_name_start(c) || is_digit(c);
}

}  // namespace ldesolve::linear::written_chars

#endif  // LDESOLVE_LINEAR_WRITTEN_CHARS_H
