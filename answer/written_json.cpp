// JSON of written relations.
#include "answer/written_json.h"

#include "answer/json.h"
#include "linear/written_answer.h"

namespace ldesolve::answer {
namespace {

void json_integer(Output& out, const mpz_class& value) {
  out.put('"');
  out.append_integer(value);
  out.put('"');
}

}  // namespace

void json_written_open(Output& out, const solver::WrittenSystem& system) {
  out.append("{\"variables\":[");
  for (std::size_t i = 0; i < system.variables.size(); ++i) {
    if (i > 0) out.put(',');
    json_string(out, system.variables[i]);
  }
  out.append("],\"equations\":[");
  for (std::size_t k = 0; k < system.relations.size(); ++k) {
    const solver::WrittenRelation& r = system.relations[k];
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
  if (system.relations.size() == 1 && system.relations[0].modulus == 0) {
    out.append(",\"coefficients\":");
    json_integers(out, system.relations[0].coefficients);
    out.append(",\"c\":");
    json_integer(out, system.relations[0].c);
  }
}

void json_written_verdict(Output& out, bool solvable, const mpz_class* gcd, std::size_t rank) {
  out.append(solvable ? ",\"solvable\":true" : ",\"solvable\":false");
  if (gcd != nullptr) {
    out.append(",\"gcd\":");
    json_integer(out, *gcd);
  }
  out.append(",\"rank\":");
  out.append_integer(rank);
}

void json_written_pair(Output& out, const solver::WrittenSystem& system,
                       const solver::TwoUnknowns& s) {
  json_written_open(out, system);
  const mpz_class gcd = abs(s.g);
  json_written_verdict(out, s.solvable, &gcd, s.a != 0 || s.b != 0 ? 1 : 0);
  json_lattice(out, answer_of(s));
  if (!s.solvable) json_certificate(out, {solver::equation_certificate(gcd, s.c)});
}

void json_certificate(Output& out, const std::vector<mpq_class>& certificate) {
  out.append(",\"certificate\":[");
  for (std::size_t k = 0; k < certificate.size(); ++k) {
    out.append(k == 0 ? "\"" : ",\"");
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

}  // namespace ldesolve::answer
