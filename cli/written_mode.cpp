// Written operands and batch lines: reading them, the messages of their
// faults, and the answer each form gets in each mode.
#include "cli/written_mode.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "answer/equation_text.h"
#include "answer/explain.h"
#include "answer/json.h"
#include "answer/solved.h"
#include "answer/written_json.h"
#include "answer/written_text.h"
#include "cli/bounded_mode.h"
#include "cli/counting_mode.h"
#include "cli/operand.h"
#include "cli/solve.h"
#include "cli/status.h"
#include "linear/congruence.h"
#include "linear/written.h"

namespace ldesolve::cli {

using ldesolve::answer::explain_congruence;
using ldesolve::answer::json_close;
using ldesolve::answer::json_steps_begin;
using ldesolve::answer::json_steps_end;
using ldesolve::answer::json_written_answer;
using ldesolve::answer::JsonSteps;
using ldesolve::answer::Output;
using ldesolve::answer::pair_parameter;
using ldesolve::answer::PairNames;
using ldesolve::answer::TextSteps;
using ldesolve::answer::write_written_answer;
using ldesolve::answer::write_written_batch_line;

namespace {

using linear::WrittenRelation;
using linear::WrittenSystem;

Message no_unknown(std::string_view text) {
  return Message("no unknown to solve for in ", text, "");
}

Message mixed(std::string_view operand) {
  return Message("operand ", operand,
                 " is a number: written equations and plain numbers cannot be mixed");
}

WrittenForm form_of(const WrittenSystem& system) {
  if (system.relations.size() != 1) return WrittenForm::kOther;
  if (answer::is_written_pair(system)) return WrittenForm::kPair;
  if (system.relations[0].modulus != 0 && system.variables.size() == 1)
    return WrittenForm::kCongruence;
  return WrittenForm::kOther;
}

std::size_t index_of(const WrittenSystem& system, std::string_view name) {
  for (std::size_t i = 0; i < system.variables.size(); ++i)
    if (system.variables[i] == name) return i;
  return system.variables.size();
}

// What the options need of the form beyond the mode: --x and --y bound
// the unknowns named x and y. Empty when nothing is missing.
std::string needs_names(const Options& o, const WrittenSystem& system) {
  if (!o.mode.boxed || form_of(system) != WrittenForm::kPair) return {};
  if (index_of(system, "x") < 2 && index_of(system, "y") < 2) return {};
  return "--x and --y bound the unknowns named x and y, which the equation does not have";
}

// With --x and --y, the unknown named x first.
WrittenSystem in_x_y_order(const WrittenSystem& system) {
  WrittenSystem ordered = system;
  if (ordered.variables[0] == "y") {
    std::swap(ordered.variables[0], ordered.variables[1]);
    std::swap(ordered.relations[0].coefficients[0], ordered.relations[0].coefficients[1]);
  }
  return ordered;
}

int answer_pair(const Options& o, bool batch, const WrittenSystem& system, Output& out,
                std::string* error, linear::WrittenWork& work) {
  const WrittenSystem ordered = o.mode.boxed ? in_x_y_order(system) : system;
  const WrittenRelation& r = ordered.relations[0];
  linear::solve_two(r.coefficients[0], r.coefficients[1], r.c, &work.two);
  const WrittenPair written{
      ordered, PairNames{ordered.variables[0], ordered.variables[1], pair_parameter(ordered)}};
  return write_two(o, batch, work.two, out, error, &written);
}

// --count and --list with --nonnegative or --positive of one equation in
// another number of unknowns than two: the count or listing of its
// coefficient form, the values in the order of the unknowns as written.
bool counts_as_coefficients(const Options& o, const WrittenSystem& system) {
  const bool counted = o.mode.answer == Answer::kCount || o.mode.answer == Answer::kList;
  return counted && o.mode.domain != Domain::kIntegers && !o.mode.boxed && !o.mode.json &&
         !o.mode.explain && system.relations.size() == 1 && system.relations[0].modulus == 0 &&
         system.variables.size() != 2;
}

int answer_system(const Options& o, bool batch, const WrittenSystem& system, Output& out,
                  std::string* error, WrittenLines& lines) {
  const WrittenForm form = form_of(system);
  if (form == WrittenForm::kPair) return answer_pair(o, batch, system, out, error, lines.work);
  if (counts_as_coefficients(o, system)) {
    const WrittenRelation& r = system.relations[0];
    return write_in_domain(o, batch, r.coefficients, r.c, out, error, &lines.work.general);
  }
  linear::WrittenAnswer& answer = lines.answer;
  linear::solve_written(system, lines.work, &answer);
  linear::LinearSolver& solver = lines.work.general;
  const int status = answer.solvable ? kSolved : kUnsolved;
  if (o.mode.json) {
    json_written_answer(out, system, answer, solver);
    if (o.mode.explain) {
      json_steps_begin(out);
      JsonSteps steps(out);
      explain_congruence(system, answer, &lines.work.two, steps);
      json_steps_end(out);
    }
    json_close(out);
  } else if (o.mode.explain) {
    TextSteps steps(out);
    explain_congruence(system, answer, &lines.work.two, steps);
  } else if (batch) {
    write_written_batch_line(out, answer, solver);
  } else {
    write_written_answer(out, system, answer, solver);
  }
  return status;
}

// Why the options cannot answer the system; empty when they can.
std::string refusal(const Options& o, const WrittenSystem& system) {
  if (counts_as_coefficients(o, system)) return {};
  const std::string_view refused = o.mode.refuses_written(form_of(system));
  if (!refused.empty()) return std::string(refused);
  return needs_names(o, system);
}

// Batches in text of single congruences and of small systems are the
// common cases worth routes of their own; JSON and the steps keep the
// general one.
bool takes_quick_route(const Options& o, WrittenForm form) {
  return !o.mode.json && !o.mode.explain && o.mode.refuses_written(form).empty();
}

}  // namespace

int run_written(const Options& o, Output& out) {
  std::vector<std::string> texts;
  for (const std::string_view operand : o.operands) {
    // A number among written relations is refused; anything else is read
    // as one, so that the reader says what it lacks ("missing '='").
    Number number{};
    if (!linear::is_written(operand) && parse_number(operand, &number))
      return usage_error(mixed(operand).escaped());
    texts.emplace_back(operand);
  }
  const linear::WrittenParse parse = linear::parse_written_texts(texts);
  if (!parse.ok) return usage_error(written_fault(texts[parse.error.index], parse.error).escaped());
  const WrittenSystem& system = parse.system;
  if (system.variables.empty()) return usage_error(no_unknown(texts[0]).escaped());
  const std::string refused = refusal(o, system);
  if (!refused.empty()) return usage_error(refused);
  out.begin_line();
  try {
    WrittenLines lines;
    std::string error;
    const int status = answer_system(o, false, system, out, &error, lines);
    if (status == kTrouble) report(error);
    return status;
  } catch (const std::bad_alloc&) {
    out.drop_line();
    report("out of memory");
    return kTrouble;
  }
}

bool is_written_line(std::string_view line) {
  const std::string_view content = line.substr(0, line.find('#'));
  return linear::is_written(content) || linear::has_inequality(content);
}

int solve_written_line(const Options& o, std::string_view line, Output& out, Message* error,
                       WrittenLines* lines) {
  if (takes_bounded_line(o, line)) return solve_bounded_line(o, line, out, error);
  bool solvable = false;
  if (takes_quick_route(o, WrittenForm::kCongruence) &&
      answer_quick_congruence(line, out, &lines->quick, &solvable))
    return solvable ? kSolved : kUnsolved;
  if (takes_quick_route(o, WrittenForm::kOther) &&
      answer_quick_system(line, out, &lines->system, &solvable))
    return solvable ? kSolved : kUnsolved;
  const linear::WrittenParse parse = linear::parse_written(line);
  if (!parse.ok) {
    *error = written_fault(line, parse.error);
    return kTrouble;
  }
  const WrittenSystem& system = parse.system;
  if (system.variables.empty()) {
    std::string_view content = line.substr(0, line.find('#'));
    while (!content.empty() && is_blank(content.back()))
      content.remove_suffix(1);
    *error = no_unknown(content);
    return kTrouble;
  }
  std::string problem = refusal(o, system);
  if (!problem.empty()) {
    *error = Message(problem);
    return kTrouble;
  }
  const int status = answer_system(o, true, system, out, &problem, *lines);
  if (status == kTrouble) *error = Message(problem);
  return status;
}

}  // namespace ldesolve::cli
