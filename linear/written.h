// Equations and congruences in written form, such as "-x + 2y = 3" or
// "3x ≡ 4 (mod 7)": read into coefficients over named unknowns, and written
// back.
#ifndef LDESOLVE_LINEAR_WRITTEN_H
#define LDESOLVE_LINEAR_WRITTEN_H

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ldesolve::linear {

// One relation over the unknowns of its system, every term brought to the
// left and every constant to the right:
//   coefficients[0]*x0 + coefficients[1]*x1 + ... = c          (modulus 0)
//   coefficients[0]*x0 + coefficients[1]*x1 + ... ≡ c (mod modulus)
//   coefficients[0]*x0 + coefficients[1]*x1 + ... <= c          (inequality)
struct WrittenRelation {
  std::vector<mpz_class> coefficients;  // one per unknown of the system, 0 where absent
  mpz_class c;
  mpz_class modulus;  // 0 for an equation; positive for a congruence
  // An inequality, read only by parse_written_inequalities(): every one
  // is brought to this form over the integers (x > 0 as -x <= -1).
  bool inequality = false;
};

// Relations sharing their unknowns, named in order of first appearance.
struct WrittenSystem {
  std::vector<std::string> variables;
  std::vector<WrittenRelation> relations;
};

// Why a text is not a written relation, and where.
struct WrittenError {
  // The whole message, quoting the text: "'x*y = 1', column 3: a product of
  // unknowns is not linear".
  std::string message;
  std::string reason;      // the message's last part: "a product of unknowns is not linear"
  std::size_t index = 0;   // which text of the list, from 0
  std::size_t offset = 0;  // where in that text, in bytes from 0
  std::size_t column = 1;  // the same place in characters (UTF-8 code points), from 1
};

// The result of reading: a system, or the first error.
struct WrittenParse {
  bool ok = false;
  WrittenSystem system;  // when ok
  WrittenError error;    // when not ok
};

// The most coefficients a system may have (relations times unknowns), so
// that its dense form stays a few tens of megabytes whatever the input.
inline constexpr std::size_t kMaxWrittenCoefficients = std::size_t{1} << 22;

// Reads one text (UTF-8): relations separated by ';' (blank parts are
// skipped), a '#' starting a comment to the end. A relation is
//   side = side                      an equation
//   side ≡ side (mod m)              a congruence; also "side = side (mod m)",
//   side = side mod m                "side ≡ side mod m"
// with ≡ U+2261 and m a non-zero integer of any size, whose sign does not
// matter. A side is a sum of terms, each an optional sign, an optional
// integer of any size, an optional '*' and an optional unknown (a letter or
// '_', then letters, digits or '_'; "mod" is reserved), at least one of the
// integer and the unknown: "2x", "2*x", "2 x", "-x", "x1", "7". Terms are
// joined by '+' or '-' (also U+2212), each of which may be followed by
// signs of the term's own ("x - -y"); blanks (space, tab, newline, vertical
// tab, form feed; not a carriage return) are free between tokens. An
// unknown that appears twice adds up.
//
// Errors: anything non-linear (x*y, x^2, 2(x + y)), an empty side, a
// missing '=' or two of them, a modulus that is 0, missing, not an integer
// or holds an unknown, any other character. Linear in the length of the
// text, for any number of terms and integers of any size.
WrittenParse parse_written(std::string_view text);

// Reads every text as above into one system whose unknowns are shared, in
// order of first appearance over the texts; an error names its text by
// `index`.
WrittenParse parse_written_texts(const std::vector<std::string>& texts);

// Whether a text is to be read as a written relation rather than as
// numbers: whether it holds '=' or '≡'.
bool is_written(std::string_view text);

// Reads as parse_written_texts() does, and inequalities too: a relation
// may compare its sides with '<=', '>=', '<', '>', U+2264 or U+2265, and
// chain them one way ("0 <= x <= 10" is two relations, "0 <= x >= 1" a
// fault), each read as coefficients . x <= c (WrittenRelation). An
// inequality takes no modulus.
WrittenParse parse_written_inequalities(const std::vector<std::string>& texts);

// Whether a text holds a comparison of parse_written_inequalities(): '<',
// '>', U+2264 or U+2265.
bool has_inequality(std::string_view text);

// The canonical text of a relation over `variables`: the unknowns with a
// non-zero coefficient in order, "x + 2*y - z = 5", "3*x ≡ 4 (mod 7)", "0 = 1"
// when there are none. parse_written() reads it back to the same relation.
// More coefficients than variables throw std::invalid_argument; fewer are
// taken as 0.
std::string render_relation(const WrittenRelation& relation,
                            const std::vector<std::string>& variables);

// The relations of a system, each rendered as above, joined by "; ".
std::string render_system(const WrittenSystem& system);

// A relation with rational coefficients and right side, such as a
// combination of equations: "x + 2*y = 5/2", "(1/2)*x - y = 3". modulus 0
// makes an equation, any other a congruence modulo its magnitude.
std::string render_combination(const std::vector<mpq_class>& coefficients, const mpq_class& c,
                               const std::vector<std::string>& variables,
                               const mpz_class& modulus = 0);

}  // namespace ldesolve::linear

// The former names, for code written against them.
#include "linear/compat.h"  // IWYU pragma: export

#endif  // LDESOLVE_LINEAR_WRITTEN_H
