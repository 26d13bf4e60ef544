// The table of inputs on which the module's run() must give the native
// program's standard output, standard error and status byte for byte:
// every kind of input the command line and the dialogue take, with the
// options, the batch, and the errors.
'use strict';

const batchLines = [
  '172 20 1000', '2 4 5', '6 10 15 7', '0 0 0', '-2147483648 -1 1', '2147483647 2147483646 -1',
  '# a comment line', '', '3 5', 'x', '12345678901234567890 98765432109876543210 10',
  '2x + 3y = 40', '6x ≡ 4 (mod 10)', 'x + y = 2; x - y = 0', '1 2 3 4 5 6 7 8 9 10 11',
].join('\n') + '\n';

module.exports = [
  // Coefficients, of every size.
  { args: ['172', '20', '1000'] },
  { args: ['6', '10', '15', '7'] },
  { args: ['2', '4', '5'] },
  { args: ['0', '0', '0'] },
  { args: ['0', '0', '5'] },
  { args: ['-2147483648', '-1', '1'] },
  { args: ['-2147483648', '-2147483648', '-2147483648'] },
  { args: ['9223372036854775807', '-9223372036854775808', '1'] },
  { args: ['123456789012345678901234567890', '987654321098765432109876543210', '30'] },
  { args: ['1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '100'] },
  // Written equations, systems and congruences.
  { args: ['2x + 3y = 40'] },
  { args: ['3p - 5q = 1'] },
  { args: ['2x + 4y = 5'] },
  { args: ['6x + 9y + 20z = 100'] },
  { args: ['x + y + z = 6', 'x - y + 2z = 5'] },
  { args: ['-x + 2y = 3', 'x - y = 1'] },
  { args: ['x + 3y = 2', 'x + y = 3'] },
  { args: ['x + y = 2; x - y = 0'] },
  { args: ['2a + 3b - 5c + 7d = 11', 'a - b + c - d = 1', '3a + b = 4'] },
  { args: ['6x ≡ 4 (mod 10)'] },
  { args: ['3x = 1 mod 7'] },
  { args: ['4x ≡ 3 (mod 6)'] },
  { args: ['x ≡ 2 (mod 3)', 'x ≡ 3 (mod 5)', 'x ≡ 2 (mod 7)'] },
  { args: ['x ≡ 1 (mod 4)', 'x ≡ 2 (mod 6)'] },
  { args: ['2x + 3y = 40', '0 <= x <= 10'] },
  { args: ['--count', 'x + y + z = 10', 'x >= 0', 'y >= 0', 'z >= 0'] },
  // The options.
  { args: ['--explain', '172', '20', '1000'] },
  { args: ['--explain', '2x + 3y = 40'] },
  { args: ['--explain', '3x ≡ 1 (mod 7)'] },
  { args: ['--json', '172', '20', '1000'] },
  { args: ['--json', '--explain', '172', '20', '1000'] },
  { args: ['--json', 'x + y + z = 6', 'x - y + 2z = 5'] },
  { args: ['--nonnegative', '172', '20', '1000'] },
  { args: ['--positive', '2x + 3y = 40'] },
  { args: ['--count', '--nonnegative', '6', '9', '20', '100'] },
  { args: ['--list', '--nonnegative', '2x + 3y = 40'] },
  { args: ['--x=0:10', '--y=0:', '3', '5', '60'] },
  { args: ['-x', '-5:5', '-c', '2', '3', '1'] },
  { args: ['--frobenius', '6', '9', '20'] },
  { args: ['--frobenius', '4', '6'] },
  { args: ['--nonneg', '--count', '1', '1', '1', '1', '1000000'] },
  // The batch.
  { args: ['--batch'], stdin: batchLines },
  { args: ['--batch', '--json'], stdin: batchLines },
  { args: ['--batch', '--json', '--explain'], stdin: '172 20 1000\n3x ≡ 1 (mod 7)\n' },
  { args: ['--batch', '--count', '--nonnegative'], stdin: '6 9 20 100\n2 3 7\n1 1 0\n' },
  { args: ['--batch', '--frobenius'], stdin: '6 9 20\n3 5\n4 6\n' },
  { args: ['--batch', '-'], stdin: '3 5 7\r\n2 4 6' },
  { args: ['--batch', '--threads=4'], stdin: '3 5 7\n'.repeat(2000) },
  { args: ['--batch', '/no/such/file'] },
  // Usage errors, help and version.
  { args: ['--bogus'] },
  { args: ['abc'] },
  { args: ['1'] },
  { args: ['--x=5:1', '1', '2', '3'] },
  { args: ['--explain', '1', '2', '3', '4'] },
  { args: ['--help'] },
  { args: ['--version'] },
  // The dialogue: defaults, answers, an unsolvable equation, bad input.
  { args: [], stdin: '' },
  { args: [], stdin: '5\n7\n\n' },
  { args: [], stdin: '4\n6\n9\n' },
  { args: [], stdin: 'abc\n-2147483648\n99999999999\n' },
  { args: [], stdin: '0\n0\n0\n' },
];
