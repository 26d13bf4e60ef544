// write_bounded(): the text and the JSON of each question about a bounded
// problem, and why one has no solution.
#include "answer/bounded_text.h"

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

#include "answer/counting_text.h"
#include "answer/json.h"
#include "linear/bounded.h"
#include "linear/bounded_written.h"
#include "linear/written.h"

namespace ldesolve::answer {
namespace {

using linear::BoundedCount;
using linear::Emptiness;
using linear::FirstSolution;
using linear::Optimum;
using linear::WrittenBounded;
using Values = std::vector<mpz_class>;

// "x, y, z".
std::string names(const WrittenBounded& p) {
  std::string out;
  for (const std::string& name : p.written.variables)
    out += (out.empty() ? "" : ", ") + name;
  return out;
}

// An empty vector gives "()", and the values 3 and -1 give "(3, -1)".
std::string tuple(const Values& v) {
  std::string out = "(";
  for (std::size_t i = 0; i < v.size(); ++i)
    out += (i > 0 ? ", " : "") + v[i].get_str();
  return out + ")";
}

// One term of a combination of numbered lines: "(2)", " - 3*(1)",
// " + (1/2)*(4)".
std::string term(const mpq_class& multiplier, std::size_t line, bool first) {
  // The sign is written apart from the number, as "-" before a first term and " - " between terms,
  // so the rest of the term is built from the absolute value.
  const mpq_class magnitude = abs(multiplier);
  std::string out =
      first ? (sgn(multiplier) < 0 ? "-" : "") : (sgn(multiplier) < 0 ? " - " : " + ");
  // A multiplier of 1 or -1 leaves just the sign and the line number. A fraction gets parentheses
  // of its own, since GMP writes it with a slash: 1/2 on the line with index 3 becomes
  // "(1/2)*(4)".
  if (magnitude != 1)
    out += magnitude.get_den() == 1 ? magnitude.get_str() + "*" : "(" + magnitude.get_str() + ")*";
  // Lines are indexed from 0 but numbered from 1, as write_none() numbers them in its listing.
  return out + "(" + std::to_string(line + 1) + ")";
}

// Adds up the equations, each times its multiplier in y, and shows the sum as the proof. For the
// single equation 2x + 4y = 3 and the multiplier 1/2, the left side becomes 1 and 2 and the right
// side 3/2: integers on the left cannot give a fraction on the right. When there are congruences
// the reason is a plain statement without line numbers, and names_lines() has to make the same
// distinction.
std::string system_reason(const WrittenBounded& p, const std::vector<mpq_class>& y) {
  if (!p.system.congruences.empty())
    return "the equations and congruences have no common integer solution";
  const std::size_t n = p.system.unknowns;
  std::vector<mpq_class> left(n, mpq_class(0));
  mpq_class right = 0;
  std::string terms;
  // The shorter of the two lengths ends the loop, so a certificate with fewer entries than there
  // are equations is read as having zeros at its end.
  for (std::size_t k = 0; k < p.system.equations.size() && k < y.size(); ++k) {
    // An equation with multiplier 0 adds nothing to the sum and is not named in the text.
    if (sgn(y[k]) == 0) continue;
    // The equation's index in the system is not its line number, as other relations may stand
    // between the equations, so equation_lines translates it. An empty `terms` marks the first
    // term, which takes no " + ".
    terms += term(y[k], p.equation_lines[k], terms.empty());
    for (std::size_t j = 0; j < n; ++j)
      left[j] += y[k] * mpq_class(p.system.equations[k][j]);
    right += y[k] * mpq_class(p.system.rhs[k]);
  }
  return "the equations have no common integer solution: " + terms + " gives " +
         linear::render_combination(left, right, p.written.variables);
}

std::string farkas_reason(const WrittenBounded& p, const linear::FarkasCertificate& f) {
  std::string terms;
  // Lines with multiplier 0 take no part in the contradiction and are passed over, so the first
  // term written may belong to a later line than the first.
  const auto add = [&](const mpz_class& m, std::size_t line) {
    if (sgn(m) != 0) terms += term(mpq_class(m), line, terms.empty());
  };
  // In the order of the lines.
  std::vector<mpz_class> by_line(p.lines.size(), mpz_class(0));
  for (std::size_t k = 0; k < f.equations.size(); ++k)
    by_line[p.equation_lines[k]] = f.equations[k];
  for (std::size_t k = 0; k < f.inequalities.size(); ++k)
    by_line[p.inequality_lines[k]] = f.inequalities[k];
  // kNoLine marks a bound without a line to name. The test keeps that marker from being used as an
  // index into by_line.
  for (std::size_t j = 0; j < f.lower.size(); ++j)
    if (p.lower_lines[j] != linear::kNoLine) by_line[p.lower_lines[j]] = f.lower[j];
  for (std::size_t j = 0; j < f.upper.size(); ++j)
    if (p.upper_lines[j] != linear::kNoLine) by_line[p.upper_lines[j]] = f.upper[j];
  for (std::size_t line = 0; line < by_line.size(); ++line)
    add(by_line[line], line);
  return "the relations contradict each other over the rationals: " + terms +
         " gives 0 <= " + f.total.get_str();
}

// Whether the reason names the relations by their numbers.
bool names_lines(const WrittenBounded& p, const Emptiness& why) {
  // This has to agree with the texts of bounded_emptiness_reason(): the rational proof and the
  // combination of equations cite numbers, while the texts for congruences and for missing integer
  // solutions cite none and need no listing.
  return why.kind == Emptiness::kRationals ||
         (why.kind == Emptiness::kEquations && p.system.congruences.empty());
}

// Describes a ray of solutions by its start and its step. The point (1, 0) with the direction (2,
// 3) reads "(x, y) = (1, 0) + t*(2, 3)", so t = 2 stands for the solution (5, 6).
std::string infinite_reason(const WrittenBounded& p, const BoundedCount& count) {
  return "infinitely many solutions: (" + names(p) + ") = " + tuple(count.point) + " + t*" +
         tuple(count.direction) + " is one for every integer t >= 0";
}

// `unknown` is an index into the written variables, as the solver reports it with kNoLeast.
std::string no_least(const WrittenBounded& p, std::size_t unknown) {
  return "no least solution in lexicographic order: " + p.written.variables[unknown] +
         " decreases without bound";
}

// The numbered lines come before the reason because its terms refer to them by number.
void write_none(Output& out, const WrittenBounded& p, const Emptiness& why) {
  if (names_lines(p, why))
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
      out.append("(" + std::to_string(i + 1) + ") ");
      out.append(p.lines[i]);
      out.put('\n');
    }
  out.append("no solution: ");
  out.append(bounded_emptiness_reason(p, why));
  out.put('\n');
}

// The first few solutions, as the summary shows them; true if there was one.
FirstSolution write_first_few(Output& out, linear::BoundedProblem& solver, bool json) {
  // The callback counts what it has written and ends the listing by returning false. What list()
  // returns is passed on, but both callers drop it.
  std::size_t shown = 0;
  return solver.list([&](const Values& x) {
    if (json) {
      out.append(shown == 0 ? "[" : ",[");
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (i > 0) out.put(',');
        // The integers are written as JSON strings, so a reader that keeps numbers as doubles does
        // not round long ones.
        out.put('"');
        out.append_integer(x[i]);
        out.put('"');
      }
      out.put(']');
    } else {
      write_values(out, x);
    }
    // The count is raised before it is compared, so the ninth solution is still written and then 9
    // < 9 ends the listing. A failed write ends it as well.
    return ++shown < kBoundedShown && out.error() == 0;
  });
}

// The count comes first, since it decides the heading and whether a closing line tells how many
// solutions were left out.
void text_summary(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                  const BoundedQuestion& q) {
  const BoundedCount count = solver.count(q.progress);
  if (count.infinite) {
    out.append(infinite_reason(p, count));
    out.put('\n');
    // An infinite set may have no lexicographically least member, and then there is no first
    // solution to start a listing from. A finite set that is not empty always has one, so the
    // question is asked in this branch alone.
    const FirstSolution least = solver.first();
    if (least.kind == FirstSolution::kNoLeast) {
      out.append(no_least(p, least.unknown));
      out.put('\n');
      return;
    }
    out.append("the first of " + names(p) + " in lexicographic order:\n");
  } else {
    out.append_integer(count.count);
    out.append(count.count == 1 ? " solution of " : " solutions of ");
    out.append(names(p) + " in lexicographic order:\n");
  }
  write_first_few(out, solver, false);
  // With 12 solutions, 9 are shown and the line reads "... and 3 more"; with exactly 9 there is no
  // such line. The test for infinity comes first because the number has no meaning then.
  if (!count.infinite && count.count > kBoundedShown) {
    out.append("... and ");
    out.append_integer(count.count - kBoundedShown);
    out.append(" more\n");
  }
}

// The output stays a single word or number. The reason for an infinite count goes into the
// outcome's note, and the outcome still says that there are solutions.
void text_count(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                const BoundedQuestion& q, BoundedOutcome* outcome) {
  const BoundedCount count = solver.count(q.progress);
  if (count.infinite) {
    out.append("infinite\n");
    outcome->note = infinite_reason(p, count);
    return;
  }
  out.append_integer(count.count);
  out.put('\n');
}

void text_list(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
               std::size_t limit, BoundedOutcome* outcome) {
  std::size_t listed = 0;
  const FirstSolution first = solver.list([&](const Values& x) {
    write_values(out, x);
    // The solution is written before it is counted, so a limit of 3 stops after the third. A limit
    // of 0 is never reached, because the count is already 1 at the first comparison, and so it
    // lists all.
    return out.error() == 0 && ++listed != limit;
  });
  // Solutions exist here, but no order to list them in has a beginning. The flag that
  // text_answer() had set to true is taken back, and the explanation goes to the note rather than
  // among the listed values.
  if (first.kind == FirstSolution::kNoLeast) {
    outcome->note = no_least(p, first.unknown);
    outcome->solutions = false;
  }
}

// Unlike text_list(), this writes the explanation of a missing least solution to the output
// itself, in the place of the solution, and leaves the note empty.
void text_first(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                BoundedOutcome* outcome) {
  const FirstSolution first = solver.first();
  if (first.kind == FirstSolution::kNoLeast) {
    out.append(no_least(p, first.unknown));
    out.put('\n');
    outcome->solutions = false;
    return;
  }
  write_values(out, first.solution);
}

// Shared by the text and the JSON. Any kind other than kMaximum would be minimized, so callers
// must come here with kMinimum or kMaximum.
Optimum optimum_of(linear::BoundedProblem& solver, const BoundedQuestion& q) {
  return solver.optimize(q.objective.coefficients, q.objective.constant,
                         q.kind == BoundedQuestion::kMaximum);
}

// The value and the solution are separate findings: the objective may have a best value while the
// solutions that reach it have no least one. The value is then still written, followed by the
// explanation.
void text_optimum(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                  const BoundedQuestion& q) {
  const Optimum best = optimum_of(solver, q);
  if (best.kind == Optimum::kUnbounded) {
    out.append("unbounded\n");
    return;
  }
  out.append_integer(best.value);
  // For a batch line the value and what follows share one line, as in "7 | 1 2"; otherwise the
  // solution stands on the next line.
  out.append(q.batch_line ? " | " : "\n");
  if (best.kind == Optimum::kNoLeast) {
    out.append(no_least(p, best.unknown));
    out.put('\n');
    return;
  }
  write_values(out, best.solution);
}

// The question is taken by value, so that its kind can be changed here without touching the
// caller's copy.
BoundedOutcome text_answer(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                           BoundedQuestion q) {
  // This has to come before the test for emptiness, so that a batch summary of a problem without
  // solutions is answered with "0", like a count.
  if (q.batch_line && q.kind == BoundedQuestion::kSummary) q.kind = BoundedQuestion::kCount;
  BoundedOutcome outcome;
  outcome.solutions = solver.emptiness().kind == Emptiness::kNotEmpty;
  if (!outcome.solutions) {
    // A count has a proper answer for an empty set, namely 0, and a listing of nothing is no lines
    // at all, so kList writes nothing here. The other kinds say that there is no solution, with
    // the proof unless it is a batch line.
    if (q.kind == BoundedQuestion::kCount) {
      out.append("0\n");
    } else if (q.kind != BoundedQuestion::kList) {
      if (q.batch_line) {
        out.append("no solution\n");
      } else {
        write_none(out, p, solver.emptiness());
      }
    }
    return outcome;
  }
  switch (q.kind) {
    case BoundedQuestion::kSummary: text_summary(out, p, solver, q); break;
    case BoundedQuestion::kCount: text_count(out, p, solver, q, &outcome); break;
    case BoundedQuestion::kList: text_list(out, p, solver, q.limit, &outcome); break;
    case BoundedQuestion::kFirst: text_first(out, p, solver, &outcome); break;
    case BoundedQuestion::kMinimum:
    case BoundedQuestion::kMaximum: text_optimum(out, p, solver, q); break;
  }
  return outcome;
}

// The value is read only when the bound is finite; a missing bound is null, which a reader can
// tell from the string "0".
void json_string_or_null(Output& out, const linear::UnknownBound& b) {
  if (!b.finite) {
    out.append("null");
    return;
  }
  out.put('"');
  out.append_integer(b.value);
  out.put('"');
}

// An empty vector stands for no bounds on this side, and is written as n nulls. The array thus has
// one entry for each unknown in either case: [null,null,null] for three.
void json_bounds(Output& out, const char* key, const std::vector<linear::UnknownBound>& bounds,
                 std::size_t n) {
  out.append(key);
  out.put('[');
  for (std::size_t j = 0; j < n; ++j) {
    if (j > 0) out.put(',');
    if (bounds.empty())
      out.append("null");
    else
      json_string_or_null(out, bounds[j]);
  }
  out.put(']');
}

void json_values(Output& out, const Values& x) {
  json_integers(out, x);
}

// Opens the JSON object and leaves it open. The end is written by json_none() or at the end of
// json_answer(), so the keys added in between start with a comma.
void json_problem(Output& out, const WrittenBounded& p) {
  const linear::BoundedSystem& s = p.system;
  out.append("{\"variables\":[");
  for (std::size_t i = 0; i < p.written.variables.size(); ++i) {
    if (i > 0) out.put(',');
    json_string(out, p.written.variables[i]);
  }
  out.append("],\"equations\":[");
  // Inequalities are skipped in this loop, so the position in the list cannot tell which equation
  // is the first one written; the flag does.
  bool first = true;
  for (const linear::WrittenRelation& r : p.written.relations) {
    if (r.inequality) continue;
    out.append(first ? "{\"coefficients\":" : ",{\"coefficients\":");
    first = false;
    json_integers(out, r.coefficients);
    out.append(",\"c\":\"");
    out.append_integer(r.c);
    out.put('"');
    // A modulus of 0 marks a plain equation, which has no "modulus" key.
    if (sgn(r.modulus) != 0) {
      out.append(",\"modulus\":\"");
      out.append_integer(r.modulus);
      out.put('"');
    }
    out.put('}');
  }
  out.append("],\"inequalities\":[");
  // These come from the system and not from the written relations, so they pair with `limits` by
  // index.
  for (std::size_t k = 0; k < s.inequalities.size(); ++k) {
    out.append(k == 0 ? "{\"coefficients\":" : ",{\"coefficients\":");
    json_integers(out, s.inequalities[k]);
    out.append(",\"limit\":\"");
    out.append_integer(s.limits[k]);
    out.append("\"}");
  }
  out.put(']');
  json_bounds(out, ",\"lower\":", s.lower, s.unknowns);
  json_bounds(out, ",\"upper\":", s.upper, s.unknowns);
}

// The certificate has two shapes: an array of multipliers for the equations, or an object with one
// array for each kind of relation and their total. When only integer solutions are missing there
// is no such key.
void json_certificate_of(Output& out, const Emptiness& why) {
  if (why.kind == Emptiness::kEquations) {
    out.append(",\"certificate\":[");
    for (std::size_t k = 0; k < why.system_certificate.size(); ++k) {
      out.append(k == 0 ? "\"" : ",\"");
      // These multipliers are rationals and may read "1/2", so they are written through GMP's own
      // text and not with append_integer().
      out.append(why.system_certificate[k].get_str());
      out.put('"');
    }
    out.put(']');
  } else if (why.kind == Emptiness::kRationals) {
    const linear::FarkasCertificate& f = why.farkas;
    out.append(",\"certificate\":{\"equations\":");
    json_integers(out, f.equations);
    out.append(",\"inequalities\":");
    json_integers(out, f.inequalities);
    out.append(",\"lower\":");
    json_integers(out, f.lower);
    out.append(",\"upper\":");
    json_integers(out, f.upper);
    out.append(",\"total\":\"");
    out.append_integer(f.total);
    out.append("\"}");
  }
}

void json_count_keys(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                     const BoundedQuestion& q) {
  const BoundedCount count = solver.count(q.progress);
  // The opening quote is written here for both cases; each branch below supplies the closing one,
  // after the number or after the word infinite.
  out.append(",\"count\":\"");
  if (!count.infinite) {
    out.append_integer(count.count);
    out.put('"');
    return;
  }
  out.append("infinite\",\"reason\":");
  json_string(out, infinite_reason(p, count));
  out.append(",\"point\":");
  json_values(out, count.point);
  out.append(",\"direction\":");
  json_values(out, count.direction);
}

void json_no_least(Output& out, const WrittenBounded& p, std::size_t unknown) {
  out.append(",\"first\":null,\"reason\":");
  json_string(out, no_least(p, unknown));
}

void json_summary(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                  const BoundedQuestion& q) {
  json_count_keys(out, p, solver, q);
  // The least solution has a key of its own in the JSON, so it is asked for after a finite count
  // too, which text_summary() does not do.
  const FirstSolution least = solver.first();
  if (least.kind == FirstSolution::kNoLeast) {
    json_no_least(out, p, least.unknown);
    return;
  }
  out.append(",\"first\":");
  json_values(out, least.solution);
  out.append(",\"solutions\":[");
  write_first_few(out, solver, true);
  out.put(']');
}

void json_list(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
               std::size_t limit, BoundedOutcome* outcome) {
  out.append(",\"solutions\":[");
  std::size_t listed = 0;
  const FirstSolution least = solver.list([&](const Values& x) {
    // `listed` is raised at the end of the callback, so it is still 0 at the first solution, and
    // the comma goes before each later one.
    if (listed > 0) out.put(',');
    json_values(out, x);
    return out.error() == 0 && ++listed != limit;
  });
  // The array is closed whether or not anything was listed, so the object stays well formed when a
  // reason follows.
  out.put(']');
  if (least.kind == FirstSolution::kNoLeast) {
    outcome->solutions = false;
    out.append(",\"reason\":");
    json_string(out, no_least(p, least.unknown));
  }
}

void json_first(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                BoundedOutcome* outcome) {
  const FirstSolution least = solver.first();
  if (least.kind == FirstSolution::kNoLeast) {
    outcome->solutions = false;
    json_no_least(out, p, least.unknown);
    return;
  }
  out.append(",\"first\":");
  json_values(out, least.solution);
}

// Repeats the objective and its constant before the result. An unbounded optimum has no "solution"
// key, while an optimum whose solutions have no least one has the value, a null solution and the
// reason.
void json_optimum(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                  const BoundedQuestion& q) {
  const Optimum best = optimum_of(solver, q);
  out.append(",\"objective\":");
  json_integers(out, q.objective.coefficients);
  out.append(",\"constant\":\"");
  out.append_integer(q.objective.constant);
  out.put('"');
  if (best.kind == Optimum::kUnbounded) {
    out.append(",\"optimum\":\"unbounded\"");
    return;
  }
  out.append(",\"optimum\":\"");
  out.append_integer(best.value);
  out.put('"');
  if (best.kind == Optimum::kNoLeast) {
    out.append(",\"solution\":null,\"reason\":");
    json_string(out, no_least(p, best.unknown));
    return;
  }
  out.append(",\"solution\":");
  json_values(out, best.solution);
}

// The keys of a problem without a solution, and the object's end.
void json_none(Output& out, const WrittenBounded& p, const Emptiness& why,
               const BoundedQuestion& q) {
  // The key that the question would have filled is still present where an empty answer exists: "0"
  // for a count or a summary, [] for a listing. The other kinds get the reason and the certificate
  // alone.
  if (q.kind == BoundedQuestion::kCount || q.kind == BoundedQuestion::kSummary)
    out.append(",\"count\":\"0\"");
  if (q.kind == BoundedQuestion::kList) out.append(",\"solutions\":[]");
  out.append(",\"reason\":");
  json_string(out, bounded_emptiness_reason(p, why));
  json_certificate_of(out, why);
  out.append("}\n");
}

// These keys describe the equations and congruences without the bounds. They can be solvable while
// the whole problem is not, so a particular solution and a basis may stand beside
// "solvable":false.
void json_parameters(Output& out, const linear::BoundedProblem& solver) {
  out.append(",\"rank\":");
  out.append_integer(solver.rank());
  out.append(",\"parameters\":");
  out.append_integer(solver.parameters());
  out.append(",\"particular\":");
  // Without a solution of the equations the particular solution is written as [], and the loop
  // below leaves the basis empty in the same way.
  json_values(out, solver.equations_solvable() ? solver.particular() : Values());
  out.append(",\"basis\":[");
  for (std::size_t j = 0; j < solver.basis().size() && solver.equations_solvable(); ++j) {
    if (j > 0) out.put(',');
    json_values(out, solver.basis()[j]);
  }
  out.put(']');
}

// Writes the keys in a fixed order: the problem, whether it is solvable, the parameters, then what
// the question asks. The batch_line flag is not looked at, so a summary stays a summary here.
BoundedOutcome json_answer(Output& out, const WrittenBounded& p, linear::BoundedProblem& solver,
                           const BoundedQuestion& q) {
  BoundedOutcome outcome;
  json_problem(out, p);
  const Emptiness& why = solver.emptiness();
  outcome.solutions = why.kind == Emptiness::kNotEmpty;
  out.append(outcome.solutions ? ",\"solvable\":true" : ",\"solvable\":false");
  json_parameters(out, solver);
  if (!outcome.solutions) {
    // json_none() also ends the object, so this path must return before the closing brace below.
    json_none(out, p, why, q);
    return outcome;
  }
  switch (q.kind) {
    case BoundedQuestion::kSummary: json_summary(out, p, solver, q); break;
    case BoundedQuestion::kCount: json_count_keys(out, p, solver, q); break;
    case BoundedQuestion::kList: json_list(out, p, solver, q.limit, &outcome); break;
    case BoundedQuestion::kFirst: json_first(out, p, solver, &outcome); break;
    case BoundedQuestion::kMinimum:
    case BoundedQuestion::kMaximum: json_optimum(out, p, solver, q); break;
  }
  out.append("}\n");
  return outcome;
}

}  // namespace

// Chooses the proof by the kind of emptiness, for the text and the JSON alike. A problem that does
// have solutions gives an empty string.
std::string bounded_emptiness_reason(const WrittenBounded& p, const Emptiness& why) {
  switch (why.kind) {
    case Emptiness::kEquations: return system_reason(p, why.system_certificate);
    case Emptiness::kRationals: return farkas_reason(p, why.farkas);
    case Emptiness::kIntegers:
      return "the relations have rational solutions but no integer one: every integer value "
             "within the exact bounds of the equations' free parameters was tried";
    case Emptiness::kNotEmpty: break;
  }
  return {};
}

BoundedOutcome write_bounded(Output& out, bool json, const WrittenBounded& problem,
                             linear::BoundedProblem& solver, const BoundedQuestion& question) {
  return json ? json_answer(out, problem, solver, question)
              : text_answer(out, problem, solver, question);
}

}  // namespace ldesolve::answer
