// Text of the lattices held whole: the coefficient form's n-unknown layout
// and the written form's, with their sample rows.
#include "answer/lattice_text.h"

#include <string_view>

#include "text/result_text.h"

namespace ldesolve::answer {
namespace {

// Turns a solution lattice, one particular vector plus a basis, into value lines for the unknowns
// and then sample rows that check each solution shown. The coefficient form and the written form
// have their own value lines but share the sample loop, which calls back into the form to write
// the checks of a row. Both kinds of basis are read through size() and entry(j, i), so one held in
// vectors and one asked of the solver pass through the same templates. In the written form the
// parameter's name is chosen first, since value lines and sample labels must agree on it.
constexpr std::string_view kCongruent = "\xE2\x89\xA1";

// "k=(+0,-1,+0): ": the step taken along each basis vector.
void write_steps_label(Output& out, std::string_view parameter, std::size_t vectors,
                       std::size_t along, int step) {
  // A unique solution has no steps to name, so its row starts directly with the check.
  if (vectors == 0) return;
  out.append(parameter);
  out.append("=(");
  for (std::size_t j = 0; j < vectors; ++j) {
    if (j > 0) out.put(',');
    // With 3 vectors, along = 1 and step = -1 the entries are +0,-1,+0. The particular solution
    // passes along = vectors, which no j equals, so each entry is +0.
    out.append(j != along || step == 0 ? "+0" : step < 0 ? "-1" : "+1");
  }
  out.append("): ");
}

// " + k1*(4)": the coefficient form's term of basis vector j.
void write_coefficient_term(Output& out, std::size_t j, const mpz_class& entry) {
  out.append(" + k");
  out.append_integer(j + 1);
  out.append("*(");
  out.append_integer(entry);
  out.put(')');
}

// "  (k1, k2 integer)" after the last line of m > 0 parameters.
void write_parameters(Output& out, std::string_view parameter, std::size_t m) {
  out.append("  (");
  for (std::size_t j = 0; j < m; ++j) {
    if (j > 0) out.append(", ");
    out.append(parameter);
    out.append_integer(j + 1);
  }
  out.append(" integer)");
}

// The sample rows: the particular solution, then one step of -1 and +1
// along each basis vector; `row` writes the checks of one solution.
template <typename Basis, typename Row>
void write_samples(Output& out, std::string_view parameter, const std::vector<mpz_class>& p,
                   const Basis& basis, Row row) {
  text::sample_heading(out);
  const std::size_t m = basis.size();
  // Working copy that is overwritten for each row. Each step starts again from p, so the step of
  // -1 need not be undone before that of +1.
  std::vector<mpz_class> x = p;
  write_steps_label(out, parameter, m, m, 0);
  row(x);
  // Both steps along one vector come before the next vector, so a basis worked out as it is read
  // is not sent back to an earlier one. A failed write ends the loop at the next vector.
  for (std::size_t j = 0; j < m && out.error() == 0; ++j) {
    for (const int step : {-1, 1}) {
      for (std::size_t i = 0; i < x.size(); ++i) {
        const mpz_class& entry = basis.entry(j, i);
        if (step < 0) {
          mpz_sub(x[i].get_mpz_t(), p[i].get_mpz_t(), entry.get_mpz_t());
        } else {
          mpz_add(x[i].get_mpz_t(), p[i].get_mpz_t(), entry.get_mpz_t());
        }
      }
      write_steps_label(out, parameter, m, j, step);
      row(x);
    }
  }
}

// "3 + 4*k1 - k2": the value of one unknown, as it is written.
template <typename Basis>
void write_written_value(Output& out, std::string_view parameter, const mpz_class& constant,
                         const Basis& basis, std::size_t i) {
  // True until something is written. Constant 0 with entries 0, -1, 3 and parameter k gives "-k2 +
  // 3*k3": the zero constant and the zero entry leave no trace.
  bool first = true;
  if (constant != 0) {
    out.append_integer(constant);
    first = false;
  }
  for (std::size_t j = 0; j < basis.size(); ++j) {
    const mpz_class& entry = basis.entry(j, i);
    const int sign = sgn(entry);
    if (sign == 0) continue;
    if (first) {
      if (sign < 0) out.put('-');
    } else {
      // The sign is written here as the operator, so the entry itself follows by magnitude only; 3
      // and then -4 gives "3 - 4*k1".
      out.append(sign < 0 ? " - " : " + ");
    }
    first = false;
    if (entry != 1 && entry != -1) {
      out.append_magnitude(entry);
      out.put('*');
    }
    out.append(parameter);
    out.append_integer(j + 1);
  }
  // The constant and all entries were 0, so the unknown is 0 in every solution; without this the
  // line would end after "= ".
  if (first) out.put('0');
}

// "(3)*(5) + (-2)*(1) = 13" and, for a congruence, " ≡ 6 (mod 7)": the
// check of one relation, its unknowns with a coefficient of 0 left out
// ("0 = 0" when none is left).
void write_relation_check(Output& out, const linear::WrittenRelation& r,
                          const std::vector<mpz_class>& x, mpz_class* sum) {
  *sum = 0;
  bool any = false;
  for (std::size_t i = 0; i < r.coefficients.size(); ++i) {
    if (r.coefficients[i] == 0) continue;
    // The separator depends on what was written, not on i: coefficients 0 and 2 must give one
    // product with no " + " before it.
    if (any) out.append(" + ");
    any = true;
    out.put('(');
    out.append_integer(r.coefficients[i]);
    out.append(")*(");
    out.append_integer(x[i]);
    out.put(')');
    mpz_addmul(sum->get_mpz_t(), r.coefficients[i].get_mpz_t(), x[i].get_mpz_t());
  }
  if (!any) out.put('0');
  out.append(" = ");
  // The sum worked out from x, not r.c: coefficients 3, -2 at x = 5, 1 give 15 - 2 = 13. A
  // congruence then sets r.c beside it.
  out.append_integer(*sum);
  // A modulus of 0 marks an equation, whose check ends at the sum.
  if (r.modulus == 0) return;
  out.put(' ');
  out.append(kCongruent);
  out.put(' ');
  out.append_integer(r.c);
  out.append(" (mod ");
  out.append_integer(r.modulus);
  out.put(')');
}

// With no basis vectors the unknowns share one line, joined by commas; otherwise each has its own
// line and the last also names the parameters. `particular` and each basis vector need an entry
// for every name in system.variables.
template <typename Basis>
void write_any_lattice(Output& out, const linear::WrittenSystem& system,
                       const std::vector<mpz_class>& particular, const Basis& basis,
                       Samples samples) {
  const std::vector<std::string>& names = system.variables;
  const std::string parameter = parameter_name(names);
  const std::size_t n = names.size();
  const std::size_t m = basis.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (m == 0 && i > 0) out.append(", ");
    out.append(names[i]);
    out.append(" = ");
    write_written_value(out, parameter, particular[i], basis, i);
    if (m == 0) continue;
    if (i + 1 == n) write_parameters(out, parameter, m);
    out.put('\n');
  }
  if (m == 0) out.put('\n');
  if (samples == Samples::kLeftOut) return;
  // Kept outside the callback so that its storage serves every row; write_relation_check() sets it
  // to 0 first.
  mpz_class sum;
  write_samples(out, parameter, particular, basis, [&](const std::vector<mpz_class>& x) {
    bool first = true;
    for (const linear::WrittenRelation& r : system.relations) {
      if (!first) out.append("; ");
      first = false;
      write_relation_check(out, r, x, &sum);
    }
    out.put('\n');
  });
}

}  // namespace

void write_reduced_result(Output& out, const std::vector<mpz_class>& coefficients,
                          const mpz_class& c, const linear::ReducedEquation& e, Samples samples) {
  // Leaves before e.particular and e.basis are read.
  if (!e.solvable) {
    text::unsolvable_report(out, coefficients, e.gcd, c);
    out.append(text::kNoSolution);
    return;
  }
  const std::size_t n = coefficients.size();
  const std::size_t m = e.basis.size();
  for (std::size_t i = 0; i < n; ++i) {
    out.put('x');
    out.append_integer(i + 1);
    out.append(" = ");
    out.append_integer(e.particular[i]);
    for (std::size_t j = 0; j < m; ++j)
      if (e.basis[j][i] != 0) write_coefficient_term(out, j, e.basis[j][i]);
    if (i + 1 == n && m > 0) write_parameters(out, "k", m);
    out.put('\n');
  }
  if (samples == Samples::kLeftOut) return;
  mpz_class sum;
  write_samples(out, "k", e.particular, HeldBasis{e.basis}, [&](const std::vector<mpz_class>& x) {
    sum = 0;
    for (std::size_t i = 0; i < n; ++i)
      mpz_addmul(sum.get_mpz_t(), coefficients[i].get_mpz_t(), x[i].get_mpz_t());
    text::check_row(out, coefficients, x, sum);
  });
}

void write_lattice(Output& out, const linear::WrittenSystem& system,
                   const std::vector<mpz_class>& particular, const HeldBasis& basis,
                   Samples samples) {
  write_any_lattice(out, system, particular, basis, samples);
}

// The basis is read from the live solver, which must still hold the solve that `particular` came
// from.
void write_lattice(Output& out, const linear::WrittenSystem& system,
                   const std::vector<mpz_class>& particular, const SolverBasis& basis,
                   Samples samples) {
  write_any_lattice(out, system, particular, basis, samples);
}

void write_residues(Output& out, const linear::WrittenSystem& system,
                    const std::vector<mpz_class>& residues, const std::vector<mpz_class>& moduli) {
  for (std::size_t i = 0; i < system.variables.size(); ++i) {
    out.append(system.variables[i]);
    // A modulus of 0 means the unknown has a single value, not a residue class.
    if (moduli[i] == 0) {
      out.append(" = ");
      out.append_integer(residues[i]);
    } else {
      out.put(' ');
      out.append(kCongruent);
      out.put(' ');
      out.append_integer(residues[i]);
      out.append(" (mod ");
      out.append_integer(moduli[i]);
      out.put(')');
    }
    out.put('\n');
  }
}

std::string parameter_name(const std::vector<std::string>& variables) {
  // A name that the parameters' names k1, k2, ... would take.
  const auto taken = [&](std::string_view prefix) {
    for (const std::string& v : variables) {
      // A clash needs at least one character after the prefix, all of them digits: "k1" takes k,
      // while "k" and "k1x" do not.
      if (v.size() <= prefix.size() || v.compare(0, prefix.size(), prefix) != 0) continue;
      bool digits = true;
      for (std::size_t i = prefix.size(); i < v.size(); ++i)
        digits = digits && v[i] >= '0' && v[i] <= '9';
      if (digits) return true;
    }
    return false;
  };
  for (const std::string_view candidate : {"k", "t", "s", "r", "q"})
    if (!taken(candidate)) return std::string(candidate);
  std::string prefix = "k_";
  // Ends because each round lengthens the prefix, and a name no longer than the prefix cannot take
  // it. With k1, t1, s1, r1, q1 and k_1 all in use the result is "k__".
  while (taken(prefix))
    prefix += '_';
  return prefix;
}

}  // namespace ldesolve::answer
