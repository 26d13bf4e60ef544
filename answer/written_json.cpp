// JSON of written relations.
#include "answer/written_json.h"

#include "answer/json.h"
#include "linear/equation.h"
#include "linear/written_answer.h"

namespace ldesolve::answer {
namespace {

using linear::WrittenSystem;

// Written as a JSON string: a reader that holds numbers as doubles would lose digits above 2^53,
// for example in 9007199254740993.
void json_integer(Output& out, const mpz_class& value) {
  out.put('"');
  out.append_integer(value);
  out.put('"');
}

// The answer seen as PairAnswer and ReducedAnswer are, for the JSON
// object.
class WrittenView {
 public:
  // Holds references only, so the system, answer and solver must outlive the view; it is made for
  // a single json_lattice() call.
  WrittenView(const WrittenSystem& system, const linear::WrittenAnswer& answer,
              linear::LinearSolver& solver)
      : system_(system), answer_(answer), solver_(solver) {}

  std::size_t unknowns() const { return system_.variables.size(); }
  bool solvable() const { return answer_.solvable; }
  std::size_t vectors() const {
    // Reports no vectors for an unsolvable system, whatever the solver or answer_.basis still
    // holds.
    if (!answer_.solvable) return 0;
    return answer_.streamed ? solver_.basis_size() : answer_.basis.size();
  }
  void write_particular(Output& out, std::size_t i) const {
    out.append_integer(answer_.particular[i]);
  }
  void write_basis_entry(Output& out, std::size_t j, std::size_t i) const {
    // Must make the same choice as vectors(), or j could run past the end of answer_.basis.
    if (answer_.streamed) {
      out.append_integer(solver_.basis_entry(j, i));
    } else {
      out.append_integer(answer_.basis[j][i]);
    }
  }

 private:
  const WrittenSystem& system_;
  const linear::WrittenAnswer& answer_;
  linear::LinearSolver& solver_;
};

}  // namespace

// Opens the object and does not close it. The functions that add to it start their text with a
// comma, so they can only follow this one.
void json_written_open(Output& out, const linear::WrittenSystem& system) {
  out.append("{\"variables\":[");
  for (std::size_t i = 0; i < system.variables.size(); ++i) {
    if (i > 0) out.put(',');
    json_string(out, system.variables[i]);
  }
  out.append("],\"equations\":[");
  for (std::size_t k = 0; k < system.relations.size(); ++k) {
    const linear::WrittenRelation& r = system.relations[k];
    out.append(k == 0 ? "{\"coefficients\":" : ",{\"coefficients\":");
    json_integers(out, r.coefficients);
    out.append(",\"c\":");
    json_integer(out, r.c);
    if (r.modulus != 0) {
      out.append(",\"modulus\":");
      json_integer(out, r.modulus);
    }
    out.put('}');
  }
  out.put(']');
  // A single equation has its coefficients and c at the top level too, besides its entry in
  // "equations"; a congruence or a larger system has only the entries.
  if (system.relations.size() == 1 && system.relations[0].modulus == 0) {
    out.append(",\"coefficients\":");
    json_integers(out, system.relations[0].coefficients);
    out.append(",\"c\":");
    json_integer(out, system.relations[0].c);
  }
}

void json_written_verdict(Output& out, bool solvable, const mpz_class* gcd, std::size_t rank) {
  out.append(solvable ? ",\"solvable\":true" : ",\"solvable\":false");
  // A null gcd leaves the key out.
  if (gcd != nullptr) {
    out.append(",\"gcd\":");
    json_integer(out, *gcd);
  }
  out.append(",\"rank\":");
  // A bare JSON number, unlike the quoted big integers.
  out.append_integer(rank);
}

void json_written_pair(Output& out, const linear::WrittenSystem& system,
                       const linear::TwoUnknowns& s) {
  json_written_open(out, system);
  const mpz_class gcd = abs(s.g);
  // The rank of one equation is 1 unless both coefficients are 0, as in 0x + 0y = 5, where it is
  // 0.
  json_written_verdict(out, s.solvable, &gcd, s.a != 0 || s.b != 0 ? 1 : 0);
  json_lattice(out, answer_of(s));
  // A list of one, as there is one relation to give a multiplier for.
  if (!s.solvable) json_certificate(out, {linear::equation_certificate(gcd, s.c)});
}

void json_certificate(Output& out, const std::vector<mpq_class>& certificate) {
  out.append(",\"certificate\":[");
  for (std::size_t k = 0; k < certificate.size(); ++k) {
    out.append(k == 0 ? "\"" : ",\"");
    // A fraction is written as "1/2", a whole value as "3" with no denominator.
    out.append(certificate[k].get_str());
    out.put('"');
  }
  out.put(']');
}

void json_residue(Output& out, const mpz_class& residue, const mpz_class& modulus) {
  out.append(",\"residue\":");
  json_integer(out, residue);
  out.append(",\"modulus\":");
  json_integer(out, modulus);
}

void json_written_answer(Output& out, const WrittenSystem& system,
                         const linear::WrittenAnswer& answer, linear::LinearSolver& solver) {
  json_written_open(out, system);
  const bool one_equation = system.relations.size() == 1 && system.relations[0].modulus == 0;
  // Only a lone equation passes its gcd; for other systems the null pointer drops the key.
  json_written_verdict(out, answer.solvable, one_equation ? &answer.gcd : nullptr, answer.rank);
  json_lattice(out, WrittenView(system, answer, solver));
  if (!answer.solvable) json_certificate(out, answer.certificate);
  // Only for one unknown, whose class is entry 0 of both vectors: x = 2 taken mod 3 gives residue
  // "2" and modulus "3".
  if (answer.solvable && answer.residues && system.variables.size() == 1)
    json_residue(out, answer.particular[0], answer.moduli[0]);
}

}  // namespace ldesolve::answer
