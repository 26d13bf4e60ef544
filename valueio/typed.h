// Typed front end for the value facility (C++20): the variable's C++ type
// chooses the type specification, and a literal specification that does not
// name that type does not compile.
//
//   std::int32_t c = 0;
//   ldesolve::valueio::ask("Integer value of c", c, 1000.0);   // uses "ld"
//   ldesolve::valueio::show("c", c, "%8ld m2\n");               // checked when compiled
//   ldesolve::valueio::show("c", c, "lf");                      // does not compile
//   ldesolve::valueio::show("c", c, ldesolve::valueio::runtime_spec(text));  // checked when run
//
// Every call ends in vin() or vpr() of valueio.h with the caller's variable
// and a specification whose type code names the variable's type:
//
//   C++ type                               own specification  codes accepted
//   std::int8_t (signed char), char        "c"                0
//   char[N], N >= kStringSize              "s"                1
//   std::int16_t                           "d"                2, 4
//   std::uint16_t                          "u"                3, 5
//   std::int32_t                           "ld"               6
//   std::uint32_t                          "lu"               7
//   float                                  "f"                8
//   double                                 "lf"               9
//
// A plain char is accepted beside std::int8_t because "c" reads and shows a
// character; like std::int8_t it is shown as a signed byte by "%d c". The
// types are matched exactly, so any other type (unsigned char, bool, long
// long, std::string, a pointer, an enumeration, a shorter char array) and a
// const destination of ask() are refused by a static_assert.
#ifndef LDESOLVE_VALUEIO_TYPED_H
#define LDESOLVE_VALUEIO_TYPED_H

#if __cplusplus < 202002L
#error "valueio/typed.h needs C++20; the base routines of valueio/valueio.h need only C++17"
#endif

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "valueio/valueio.h"

namespace ldesolve::valueio {
namespace detail {

constexpr bool has(const char* text, char c) {
  for (; *text != '\0'; ++text) {
    if (*text == c) return true;
  }
  return false;
}

constexpr bool has_any(const char* text, const char* set) {
  for (; *set != '\0'; ++set) {
    if (has(text, *set)) return true;
  }
  return false;
}

// The type code of a specification, as cf() computes it, but silent, so that
// it can run while compiling. A null text is an empty one.
constexpr int classify(const char* text) {
  if (text == nullptr) text = "";
  if (has(text, 'c')) return kChar;
  if (has(text, 's')) return kString;
  int code = -1;
  if (has(text, 'd') || has(text, 'i')) code = kInt;
  if (has(text, 'u')) code = kUInt;
  if (has_any(text, "eEfFgG")) code = kFloat;
  if (has(text, 'h')) code -= 2;
  if (has(text, 'l') || has(text, 'L')) code += code == kFloat ? 1 : 2;
  return code;
}

constexpr unsigned code_bit(int code) {
  return 1U << static_cast<unsigned>(code);
}

// The type codes that name T, one bit per code; 0 for a type outside the
// table.
template <class T>
constexpr unsigned codes_of() {
  if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, char>) {
    return code_bit(kChar);
  } else if constexpr (std::is_array_v<T> && std::rank_v<T> == 1) {
    if constexpr (std::is_same_v<std::remove_extent_t<T>, char> &&
                  std::extent_v<T> >= kStringSize) {
      return code_bit(kString);
    } else {
      return 0;
    }
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    return code_bit(kShort) | code_bit(kInt);
  } else if constexpr (std::is_same_v<T, std::uint16_t>) {
    return code_bit(kUShort) | code_bit(kUInt);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return code_bit(kLong);
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return code_bit(kULong);
  } else if constexpr (std::is_same_v<T, float>) {
    return code_bit(kFloat);
  } else if constexpr (std::is_same_v<T, double>) {
    return code_bit(kDouble);
  } else {
    return 0;
  }
}

template <class T>
inline constexpr bool kSupported = codes_of<T>() != 0;

template <class T>
constexpr bool names(int code) {
  return code >= kChar && code <= kDouble && (codes_of<T>() & code_bit(code)) != 0;
}

// The specification a type uses when the caller gives none.
template <class T>
constexpr const char* own_spec() {
  constexpr unsigned codes = codes_of<T>();
  if constexpr (codes == code_bit(kChar)) {
    return "c";
  } else if constexpr (codes == code_bit(kString)) {
    return "s";
  } else if constexpr (codes == (code_bit(kShort) | code_bit(kInt))) {
    return "d";
  } else if constexpr (codes == (code_bit(kUShort) | code_bit(kUInt))) {
    return "u";
  } else if constexpr (codes == code_bit(kLong)) {
    return "ld";
  } else if constexpr (codes == code_bit(kULong)) {
    return "lu";
  } else if constexpr (codes == code_bit(kFloat)) {
    return "f";
  } else if constexpr (codes == code_bit(kDouble)) {
    return "lf";
  } else {
    return "";
  }
}

template <class T>
constexpr void require_supported() {
  static_assert(kSupported<T>,
                "ldesolve::valueio::ask and ldesolve::valueio::show take a std::int8_t or char, "
                "std::int16_t, "
                "std::uint16_t, std::int32_t, std::uint32_t, float, double, or a char array of "
                "at least ldesolve::valueio::kStringSize characters");
}

template <class T>
constexpr void require_destination() {
  static_assert(!std::is_const_v<T>,
                "ldesolve::valueio::ask stores into its destination: it cannot be const");
  if constexpr (!std::is_const_v<T>) require_supported<T>();
}

// Not constexpr: a call to either of these while a Spec is being built at
// compile time stops the compilation, and the compiler's message names them.
inline void specification_names_no_type() {}
inline void specification_does_not_name_the_value_type() {}

}  // namespace detail

// A type specification known only when the program runs, for the overloads
// that take a Spec: runtime_spec(text).
class RuntimeSpec {
 public:
  constexpr explicit RuntimeSpec(const char* text) : text_(text) {}
  constexpr const char* text() const { return text_; }

 private:
  const char* text_;
};

constexpr RuntimeSpec runtime_spec(const char* text) {
  return RuntimeSpec(text);
}

// A type specification for a value of type T with its type code. Built from
// a literal, it is classified while compiling and refused unless its code
// names T; built from runtime_spec(), it is classified when built and
// checked when used.
template <class T>
class BasicSpec {
 public:
  // Not explicit: a literal at the call site becomes a Spec, as a format
  // string becomes a std::format_string.
  consteval BasicSpec(const char* text) : text_(text), code_(detail::classify(text)) {
    if constexpr (detail::kSupported<T>) {  // otherwise require_supported() says why
      if (code_ < 0) detail::specification_names_no_type();
      if (!detail::names<T>(code_)) detail::specification_does_not_name_the_value_type();
    }
  }
  constexpr BasicSpec(RuntimeSpec spec)
      : text_(spec.text()), code_(detail::classify(spec.text())) {}

  constexpr const char* text() const { return text_; }
  constexpr int code() const { return code_; }
  constexpr bool names_type() const { return detail::names<T>(code_); }

 private:
  const char* text_;
  int code_;
};

// The parameter type of the overloads below: T is deduced from the value
// alone, and the specification is then checked against it.
template <class T>
using Spec = BasicSpec<std::type_identity_t<T>>;

namespace detail {

// What vpr() and vin() print when cf() finds no type in a specification,
// printed as well for one that names another type; nothing is read or
// shown.
inline void refuse_show(const char* type, int code) {
  if (code < 0) cf(type);  // writes "cf ERROR"
  std::puts("vpr ERROR");
}

inline void refuse_ask(const char* prompt, const char* type, int code) {
  std::fputs(prompt == nullptr ? "" : prompt, stdout);
  std::fputs(" [", stdout);
  if (code < 0) cf(type);  // writes "cf ERROR"
  std::puts("VIN ERROR");
}

}  // namespace detail

// Prints `name` and " = " (when `name` is not empty) and `value` as vpr()
// does with the value type's own specification.
template <class T>
void show(const char* name, const T& value) {
  detail::require_supported<T>();
  vpr(name, &value, detail::own_spec<T>());
}

// The same with the caller's specification. A runtime_spec() whose code does
// not name T prints "vpr ERROR" (after "cf ERROR" when it names no type) and
// shows nothing, as vpr() does for a specification of no type.
template <class T>
void show(const char* name, const T& value, Spec<T> spec) {
  detail::require_supported<T>();
  if (!spec.names_type()) {
    detail::refuse_show(spec.text(), spec.code());
    return;
  }
  vpr(name, &value, spec.text());
}

// Prompts for `dest` as vin() does with the value type's own specification:
// `prompt`, the default in brackets (a string shows its current text),
// `units`, "] ? ", then one line is read.
template <class T>
void ask(const char* prompt, T& dest, double deflt, const char* units = "") {
  detail::require_destination<T>();
  if constexpr (!std::is_const_v<T>) vin(prompt, &dest, detail::own_spec<T>(), deflt, units);
}

// The same with the caller's specification. A runtime_spec() whose code does
// not name T prints `prompt`, " [" and "VIN ERROR" (with "cf ERROR" between
// when it names no type, as vin() prints it), reads nothing and leaves
// `dest` as it was.
template <class T>
void ask(const char* prompt, T& dest, Spec<T> spec, double deflt, const char* units = "") {
  detail::require_destination<T>();
  if (!spec.names_type()) {
    detail::refuse_ask(prompt, spec.text(), spec.code());
    return;
  }
  if constexpr (!std::is_const_v<T>) vin(prompt, &dest, spec.text(), deflt, units);
}

}  // namespace ldesolve::valueio

// The former names, for code written against them.
#include "valueio/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_VALUEIO_TYPED_H
