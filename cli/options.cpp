// The text of --help, from the option table.
#include "cli/options.h"

namespace ldesolve::cli {
namespace {

// The literals join into one string. The escapes are the UTF-8 bytes of the relation signs: E2 89
// A1 is '≡', E2 89 A4 is '≤' and E2 89 A5 is '≥'. A hex escape takes in all the hex digits that
// follow it, so text starting with a digit or a to f right after one must go in a new literal.
constexpr std::string_view kUsage =
    "Usage: ldesolve [OPTION]... A1 [A2 ...] C\n"
    "  or:  ldesolve [OPTION]... RELATION...\n"
    "  or:  ldesolve --batch [OPTION]... [FILE]...\n"
    "  or:  ldesolve --frobenius [OPTION]... A1 [A2 ...]\n"
    "Solve the linear Diophantine equation A1*x1 + ... + An*xn = C in integers,\n"
    "or a system of written equations and congruences.\n"
    "Without arguments, ask for a, b and c of a*x + b*y = c interactively.\n"
    "\n"
    "Operands are integers of any size: an optional sign, then decimal digits.\n"
    "A negative number is an operand, not an option; '--' ends the options.\n"
    "An operand that holds '=' or '\xE2\x89\xA1' is a written RELATION, never an option:\n"
    "an equation such as '-x + 2y = 3' or a congruence such as '3x \xE2\x89\xA1 4 (mod 7)'\n"
    "(also '3x = 4 mod 7'); several, or one holding relations separated by ';',\n"
    "form a system. In a batch, so does a line that holds '=' or '\xE2\x89\xA1'.\n"
    "A RELATION may also be an inequality (<=, >=, <, >, \xE2\x89\xA4, \xE2\x89\xA5), chained as "
    "in\n"
    "'0 <= x <= 10': the integer solutions of all the relations together are\n"
    "then counted, listed or optimised, in lexicographic order of the unknowns.\n";

// It opens with an empty line because append_option ends the last option with a single newline.
constexpr std::string_view kAfterOptions =
    "\n"
    "Long options may be abbreviated to any unique prefix, as --nonneg.\n"
    "\n"
    "Exit status: 0 if every equation is solvable (in the range, if one is\n"
    "given), 1 if one is not, 2 for a usage error, an invalid operand or batch\n"
    "line, or an I/O error.\n"
    "\n"
    "Examples:\n"
    "  ldesolve 172 20 1000            general solution and nine samples\n"
    "  ldesolve --nonnegative 172 20 1000   the solutions with x, y >= 0\n"
    "  ldesolve --explain 172 20 1000  the Euclidean algorithm, step by step\n"
    "  ldesolve 6 10 15 7              three unknowns\n"
    "  ldesolve --count --nonnegative 6 9 20 100\n"
    "                                  the ways to pay 100 in 6s, 9s and 20s\n"
    "  ldesolve --frobenius 6 9 20     the largest amount they cannot pay\n"
    "  ldesolve 'x + y + z = 6' 'x - y + 2z = 5'\n"
    "                                  a system: x = 1 + 3*k1, y = 2 - k1, ...\n"
    "  ldesolve '-x + 2y = 3' 'x - y = 1'   one solution: x = 5, y = 4\n"
    "  ldesolve 'x + 3y = 2' 'x + y = 3'    no integer solution, and the proof\n"
    "  ldesolve '6x \xE2\x89\xA1 4 (mod 10)'      x \xE2\x89\xA1 4 (mod 5)\n"
    "  ldesolve '3x \xE2\x89\xA1 1 (mod 7)'       the inverse of 3 modulo 7: x \xE2\x89\xA1 5 (mod "
    "7)\n"
    "  ldesolve 'x \xE2\x89\xA1 2 (mod 3)' 'x \xE2\x89\xA1 3 (mod 5)' 'x \xE2\x89\xA1 2 (mod 7)'\n"
    "                                  Chinese remainders: x \xE2\x89\xA1 23 (mod 105)\n"
    "  ldesolve --positive 'x + y + z = 100' '20x + 5y + z = 200'\n"
    "                                  whether, how many, and the first few\n"
    "  ldesolve --count '3x + 5y - 7z = 1' '0 <= x <= 9' '0 <= y <= 9' 'z >= 0'\n"
    "                                  how many, under bounds and inequalities\n"
    "  ldesolve --nonnegative --list '215a + 275b + 335c + 355d + 420e + 580f = 1505'\n"
    "                                  every solution, one per line\n"
    "  ldesolve --nonnegative --max 'x + y' '2x + 3y <= 12' 'x - y <= 2'\n"
    "                                  the best value, then a solution with it\n"
    "  ldesolve --batch --json < equations.txt\n";

// The text carries its own newline, so a section without a heading adds nothing and is set off by
// the blank line alone.
std::string_view heading(Section section) {
  return section == Section::kRanges ? "Ranges (--x and --y for two unknowns x and y):\n" : "";
}

// The column where the descriptions start, and the indent of their later
// lines beyond it.
constexpr std::size_t kDescriptionColumn = 21;
// Later lines of a description therefore start after 21 + 2 = 23 blanks.
constexpr std::size_t kContinuationIndent = 2;

// Widths are measured from start, since out already holds the text before this option, and they
// count bytes, so the names must stay ASCII to line up. "  -b, --batch" takes 13 bytes and gets 8
// blanks. "      --nonnegative" takes 19, and 19 + 2 is not above 21, so it still shares its line,
// with the least gap of two.
void append_option(std::string& out, const OptionSpec& option) {
  const std::size_t start = out.size();
  out += "  ";
  out += option_synopsis(option);
  // Two blanks at least between the names and the description, or a line
  // of its own for names too long.
  if (out.size() - start + 2 > kDescriptionColumn) {
    // Here the description starts at the same column, one line below the names.
    out += '\n';
    out.append(kDescriptionColumn, ' ');
  } else {
    out.append(kDescriptionColumn - (out.size() - start), ' ');
  }
  std::string_view help = option.help;
  for (;;) {
    const std::size_t end = help.find('\n');
    // On the last line end is npos and substr takes all that is left, so a help text without a
    // newline, or an empty one, still gets one line.
    out.append(help.substr(0, end));
    out += '\n';
    if (end == std::string_view::npos) break;
    // The newline goes too; left in front, it would be found at position 0 again and the loop
    // would not end.
    help.remove_prefix(end + 1);
    out.append(kDescriptionColumn + kContinuationIndent, ' ');
  }
}

}  // namespace

// The option without a short name gets four blanks, the width of "-b, ", so the long names line up
// in both cases. append_option adds the outer indent of two.
std::string option_synopsis(const OptionSpec& option) {
  std::string text;
  if (option.short_name != 0) {
    text += '-';
    text += option.short_name;
    text += ", --";
  } else {
    text += "    --";
  }
  text.append(option.name);
  if (!option.argument.empty()) {
    text += '=';
    text.append(option.argument);
  }
  return text;
}

// The usage text, the options in table order and the closing text are joined. A section starts
// where an entry's section differs from the one before, so the entries of a section must be
// neighbours in kOptionTable; a stray one would repeat the heading.
std::string help_text() {
  std::string out(kUsage);
  for (std::size_t i = 0; i < kOptionTable.size(); ++i) {
    const OptionSpec& option = kOptionTable[i];
    // The test for i == 0 comes first, which keeps i - 1 from wrapping below the table.
    if (i == 0 || option.section != kOptionTable[i - 1].section) {
      out += '\n';
      out.append(heading(option.section));
    }
    append_option(out, option);
  }
  out.append(kAfterOptions);
  return out;
}

}  // namespace ldesolve::cli
