// Text of the written relations' answers and of their failures.
#include "answer/written_text.h"

#include <string>
#include <string_view>
#include <vector>

#include "answer/lattice_text.h"
#include "text/result_text.h"

namespace ldesolve::answer {
namespace {

using linear::WrittenRelation;
using linear::WrittenSystem;

// The UTF-8 bytes of ≡ are spelled as escapes, so the output does not depend on the encoding in
// which the compiler reads the source.
constexpr std::string_view kCongruent = "\xE2\x89\xA1";

// "(2)": the number of relation k, as the failures name them.
void write_number(Output& out, std::size_t k) {
  out.put('(');
  // k counts from 0 and the text from 1, so relation 0 appears as "(1)" wherever a failure refers
  // to it.
  out.append_integer(k + 1);
  out.put(')');
}

// "(1) x + 3*y = 2" and its newline.
void write_numbered(Output& out, const WrittenSystem& system, std::size_t k) {
  write_number(out, k);
  out.put(' ');
  out.append(linear::render_relation(system.relations[k], system.variables));
  out.put('\n');
}

// "gcd(6, 10) = 2 does not divide 5": the coefficients other than 0 (or a
// single 0), then the modulus of a congruence.
void write_gcd_verdict(Output& out, const WrittenRelation& r, const mpz_class& gcd) {
  out.append("gcd(");
  bool first = true;
  for (const mpz_class& a : r.coefficients) {
    // Zeros leave a gcd unchanged, so they are dropped from the list: 6*x + 0*y + 10*z = 5 reads
    // "gcd(6, 10)". The gcd itself is printed as passed in, not worked out here.
    if (a == 0) continue;
    if (!first) out.append(", ");
    first = false;
    out.append_integer(a);
  }
  // With every coefficient 0 the list would be empty; the single 0 keeps it readable, as in
  // "gcd(0, 4)" for 0*x ≡ 5 (mod 4).
  if (first) out.put('0');
  // Modulus 0 marks an equation. A congruence's modulus belongs in the gcd because a*x ≡ c (mod m)
  // asks for a*x + m*y = c in integers.
  if (r.modulus != 0) {
    out.append(", ");
    out.append_integer(r.modulus);
  }
  out.append(") = ");
  out.append_integer(gcd);
  out.append(" does not divide ");
  out.append_integer(r.c);
}

// "x ≡ 1 (mod 4)"
void write_class(Output& out, std::string_view name, const mpz_class& residue,
                 const mpz_class& modulus) {
  out.append(name);
  out.put(' ');
  out.append(kCongruent);
  out.put(' ');
  out.append_integer(residue);
  out.append(" (mod ");
  out.append_integer(modulus);
  out.put(')');
}

// "(1) x ≡ 1 (mod 4)", or "(1) 3*x ≡ 3 (mod 12), that is x ≡ 1 (mod 4),"
// when the congruence reduces to another class.
void write_reduced_congruence(Output& out, const WrittenSystem& system, std::size_t k,
                              std::size_t unknown, const mpz_class& residue,
                              const mpz_class& modulus, bool comma) {
  const WrittenRelation& r = system.relations[k];
  write_number(out, k);
  out.put(' ');
  const std::string written = linear::render_relation(r, system.variables);
  out.append(written);
  WrittenRelation reduced;
  // As many coefficients as in r, so that the reduced relation renders with the same variables and
  // its text can be compared with the written one.
  reduced.coefficients.assign(r.coefficients.size(), 0);
  reduced.coefficients[unknown] = 1;
  reduced.c = residue;
  reduced.modulus = modulus;
  // The rendered texts are compared, not the numbers, so the class is left out exactly when it
  // would repeat what was just printed. The comma closes the "that is" clause and therefore goes
  // with it.
  if (linear::render_relation(reduced, system.variables) == written) return;
  out.append(", that is ");
  write_class(out, system.variables[unknown], residue, modulus);
  if (comma) out.put(',');
}

// "(1/2)*(1) - (1/2)*(2)": the certificate's combination of the relations.
void write_multipliers(Output& out, const std::vector<mpq_class>& certificate) {
  bool first = true;
  for (std::size_t k = 0; k < certificate.size(); ++k) {
    const mpq_class& y = certificate[k];
    // Skipped relations still count in k, so the numbers stay those of the system: multipliers 1,
    // 0, -2 give "(1) - 2*(3)".
    if (y == 0) continue;
    if (first) {
      if (y < 0) out.put('-');
    } else {
      out.append(y < 0 ? " - " : " + ");
    }
    first = false;
    // The sign is already written, as a leading minus or as the joining operator. What remains is
    // a fraction in parentheses, an integer factor, or nothing for 1.
    const mpq_class magnitude = abs(y);
    if (magnitude.get_den() != 1) {
      out.put('(');
      out.append(magnitude.get_str());
      out.append(")*");
    } else if (magnitude != 1) {
      out.append_integer(magnitude.get_num());
      out.put('*');
    }
    write_number(out, k);
  }
}

// Each kind of failure reads its own fields of answer.failure; the last two also need
// answer.certificate, with one multiplier per relation. kNone writes nothing, not even a newline.
void write_failure(Output& out, const WrittenSystem& system, const linear::WrittenAnswer& answer) {
  const linear::WrittenFailure& f = answer.failure;
  const bool alone = system.relations.size() == 1;
  switch (f.kind) {
    case linear::WrittenFailure::Kind::kNone: return;
    case linear::WrittenFailure::Kind::kNotDivisible: {
      const WrittenRelation& r = system.relations[f.index];
      if (alone && r.modulus == 0) {
        // One equation: the coefficient form's report.
        text::unsolvable_report(out, r.coefficients, f.gcd, r.c);
        out.append(text::kNoSolution);
        return;
      }
      out.append("no solution: ");
      // Among several relations the one at fault is named first: "no solution: (2) 6*x + 10*y = 5
      // has none: gcd(6, 10) = 2 does not divide 5". A lone congruence goes straight to the gcd.
      if (!alone) {
        write_number(out, f.index);
        out.put(' ');
        out.append(linear::render_relation(r, system.variables));
        out.append(" has none: ");
      }
      write_gcd_verdict(out, r, f.gcd);
      out.put('\n');
      return;
    }
    // Two congruences in one unknown agree exactly when their residues are equal modulo the gcd of
    // their moduli. For x ≡ 1 (mod 4) and x ≡ 2 (mod 6) the text ends "4 and 6 share 2 while 1 and
    // 2 differ mod 2".
    case linear::WrittenFailure::Kind::kResiduesDiffer:
      out.append("no solution: ");
      write_reduced_congruence(out, system, f.index, f.unknown, f.residue, f.modulus, true);
      out.append(" and ");
      write_reduced_congruence(out, system, f.other, f.unknown, f.other_residue, f.other_modulus,
                               false);
      out.append(" contradict each other: ");
      out.append_integer(f.modulus);
      out.append(" and ");
      out.append_integer(f.other_modulus);
      out.append(" share ");
      out.append_integer(f.gcd);
      out.append(" while ");
      out.append_integer(f.residue);
      out.append(" and ");
      out.append_integer(f.other_residue);
      out.append(" differ mod ");
      out.append_integer(f.gcd);
      out.put('\n');
      return;
    case linear::WrittenFailure::Kind::kCombination:
    case linear::WrittenFailure::Kind::kContradiction:
      // The relations that take part are listed first, one per line, so that the numbers in the
      // combination below can be looked up.
      for (std::size_t k = 0; k < answer.certificate.size(); ++k)
        if (answer.certificate[k] != 0) write_numbered(out, system, k);
      out.append(f.kind == linear::WrittenFailure::Kind::kCombination
                     ? "no integer solution: "
                     : "no solution: the equations contradict each other: ");
      write_multipliers(out, answer.certificate);
      out.append(" gives ");
      out.append(
          linear::render_combination(f.coefficients, f.c, system.variables, f.combined_modulus));
      out.put('\n');
      return;
  }
}

// A template, so that one loop serves both a basis read from the solver and one held in the
// answer. For x + 3*y = 2, particular (2, 0) and basis vector (-3, 1) give "2 0 | -3 1"; an empty
// basis leaves the particular solution alone.
template <typename Basis>
void write_batch_vectors(Output& out, const linear::WrittenAnswer& answer, const Basis& basis) {
  const std::size_t n = answer.particular.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) out.put(' ');
    out.append_integer(answer.particular[i]);
  }
  for (std::size_t j = 0; j < basis.size(); ++j) {
    out.append(" |");
    for (std::size_t i = 0; i < n; ++i) {
      out.put(' ');
      out.append_integer(basis.entry(j, i));
    }
  }
  out.put('\n');
}

}  // namespace

void write_written_answer(Output& out, const WrittenSystem& system,
                          const linear::WrittenAnswer& answer, linear::LinearSolver& solver,
                          Samples samples) {
  if (!answer.solvable) {
    write_failure(out, system, answer);
    return;
  }
  // Residues are tested first: that form is written from the particular solution and the moduli,
  // without any basis.
  if (answer.residues) {
    write_residues(out, system, answer.particular, answer.moduli);
  } else if (answer.streamed) {
    // The basis is not in the answer here, so the solver must still hold the one belonging to this
    // answer.
    write_lattice(out, system, answer.particular, SolverBasis{solver}, samples);
  } else {
    write_lattice(out, system, answer.particular, HeldBasis{answer.basis}, samples);
  }
}

// The residues flag is not consulted: even an answer that write_written_answer() gives as residues
// is written here as a particular solution and basis.
void write_written_batch_line(Output& out, const linear::WrittenAnswer& answer,
                              linear::LinearSolver& solver) {
  if (!answer.solvable) {
    out.append("no solution\n");
  } else if (answer.streamed) {
    write_batch_vectors(out, answer, SolverBasis{solver});
  } else {
    write_batch_vectors(out, answer, HeldBasis{answer.basis});
  }
}

// Its format has to match write_batch_vectors(), since either may produce a batch line. The bounds
// come from `unknowns` and basis_size, not from the sizes of the arrays in s.
void write_small_batch_line(Output& out, const linear::SmallSolution& s, std::size_t unknowns) {
  for (std::size_t i = 0; i < unknowns; ++i) {
    if (i > 0) out.put(' ');
    out.append_integer(s.particular[i]);
  }
  for (std::size_t j = 0; j < s.basis_size; ++j) {
    out.append(" |");
    for (std::size_t i = 0; i < unknowns; ++i) {
      out.put(' ');
      out.append_integer(s.basis[j][i]);
    }
  }
  out.put('\n');
}

void write_congruence_batch_line(Output& out, const linear::DigitsClass& x, std::string_view m) {
  if (!x.solvable) {
    out.append("no solution\n");
    return;
  }
  // The word fields are read only under in_words; otherwise x.residue must point to a number,
  // while a null x.modulus means that the modulus is m itself.
  if (x.in_words) {
    out.append_integer(x.word_residue);
    out.append(" | ");
    out.append_integer(x.word_modulus);
  } else {
    out.append_integer(*x.residue);
    out.append(" | ");
    if (x.modulus != nullptr) {
      out.append_integer(*x.modulus);
    } else {
      // m is not 0: its digits without their leading zeros.
      out.append(m.substr(m.find_first_not_of('0')));
    }
  }
  out.put('\n');
}

// Reads the first two variables, so the system must have at least two. Unknowns x and y give k,
// while k and t give s. The view returned refers to a string literal and outlives the system.
std::string_view pair_parameter(const linear::WrittenSystem& system) {
  for (const std::string_view name : {"k", "t", "s", "r"})
    if (system.variables[0] != name && system.variables[1] != name) return name;
  return "q";
}

}  // namespace ldesolve::answer
