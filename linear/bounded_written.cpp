// bounded_from_written() and parse_objective(): written relations and the
// command line's bounds as one bounded problem, and an objective read with
// the written grammar.
#include "linear/bounded_written.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "linear/bounded.h"
#include "linear/written.h"

namespace ldesolve::linear {
namespace {

// `sign` brings its own spaces, so "x", " >= " and -3 give "x >= -3".
std::string bound_line(const std::string& name, const char* sign, const mpz_class& value) {
  return name + sign + value.get_str();
}

}  // namespace

// Sorts the relations into three groups of rows, then adds the bounds. Row k of a group has its
// text at the index held in entry k of that group's line list, so each row and its line number
// must be pushed together.
WrittenBounded bounded_from_written(const WrittenSystem& written,
                                    const std::vector<UnknownBound>& lower,
                                    const std::vector<UnknownBound>& upper) {
  WrittenBounded out;
  out.written = written;
  const std::size_t n = written.variables.size();
  BoundedSystem& s = out.system;
  s.unknowns = n;
  for (const WrittenRelation& r : written.relations) {
    // Taken before the push, so it is the index of the line about to be added.
    const std::size_t line = out.lines.size();
    out.lines.push_back(render_relation(r, written.variables));
    // Tested first, so the modulus of an inequality is never looked at; of the rest, a zero
    // modulus marks an equation.
    if (r.inequality) {
      s.inequalities.push_back(r.coefficients);
      s.limits.push_back(r.c);
      out.inequality_lines.push_back(line);
    } else if (sgn(r.modulus) != 0) {
      s.congruences.push_back(r.coefficients);
      s.residues.push_back(r.c);
      s.moduli.push_back(r.modulus);
      out.congruence_lines.push_back(line);
    } else {
      s.equations.push_back(r.coefficients);
      s.rhs.push_back(r.c);
      out.equation_lines.push_back(line);
    }
  }
  s.lower = lower;
  s.upper = upper;
  // An empty list stays empty, meaning no bounds on that side; any other gets exactly n entries,
  // which keeps the indexing by j below in range.
  s.lower.resize(lower.empty() ? 0 : n);
  s.upper.resize(upper.empty() ? 0 : n);
  out.lower_lines.assign(n, kNoLine);
  out.upper_lines.assign(n, kNoLine);
  for (std::size_t j = 0; j < n; ++j) {
    // A bound that is not finite adds no line and leaves kNoLine in place.
    if (!s.lower.empty() && s.lower[j].finite) {
      out.lower_lines[j] = out.lines.size();
      out.lines.push_back(bound_line(written.variables[j], " >= ", s.lower[j].value));
    }
    if (!s.upper.empty() && s.upper[j].finite) {
      out.upper_lines[j] = out.lines.size();
      out.lines.push_back(bound_line(written.variables[j], " <= ", s.upper[j].value));
    }
  }
  return out;
}

// On false, *objective may already be partly filled, so read it only after true.
bool parse_objective(const std::string& text, const std::vector<std::string>& variables,
                     WrittenObjective* objective, WrittenError* error) {
  const auto refuse = [&](std::size_t offset, const std::string& reason) {
    error->offset = offset;
    error->column = 1;
    // The offset counts bytes and the column counts characters: UTF-8 continuation bytes are
    // skipped. In "é + z" the plus is at offset 3, column 3.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++error->column;
    error->reason = reason;
    error->message = "'" + text + "' at column " + std::to_string(error->column) + ": " + reason;
    return false;
  };
  // Relations are refused before " = 0" is added, since "x = 3" would otherwise be read as "x = 3
  // = 0".
  const std::size_t sign = text.find_first_of("=<>");
  if (sign != std::string::npos || is_written(text) || has_inequality(text))
    return refuse(sign == std::string::npos ? 0 : sign,
                  "an objective is an expression, not a relation");
  // The expression read as the left side of an equation: what the reader
  // says of it points into the text itself, which the added side follows.
  const WrittenParse parse = parse_written(text + " = 0");
  if (!parse.ok) {
    if (text.find_first_not_of(" \t\n\v\f") == std::string::npos)
      return refuse(0, "the expression is empty");
    // An error in the added side is moved back to the end of the text: for "2x +", offset 5
    // becomes 4, column 5.
    return refuse(parse.error.offset < text.size() ? parse.error.offset : text.size(),
                  parse.error.reason);
  }
  const WrittenRelation& r = parse.system.relations[0];
  objective->coefficients.assign(variables.size(), mpz_class(0));
  for (std::size_t i = 0; i < parse.system.variables.size(); ++i) {
    std::size_t j = 0;
    // The parsed text numbers its unknowns separately from the system, so they are matched by
    // name.
    while (j < variables.size() && variables[j] != parse.system.variables[i])
      ++j;
    if (j == variables.size()) {
      // An unknown foreign to the system is harmless with coefficient zero.
      if (sgn(r.coefficients[i]) == 0) continue;
      return refuse(text.find(parse.system.variables[i]),
                    "no relation has the unknown " + parse.system.variables[i]);
    }
    objective->coefficients[j] = r.coefficients[i];
  }
  // The relation keeps its constant on the right: "2x - y + 3 = 0" has c = -3, giving 3.
  objective->constant = -r.c;
  return true;
}

}  // namespace ldesolve::linear
