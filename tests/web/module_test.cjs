// The node module against the native program: for every case of the table
// run() must give the same standard output, standard error and status, and
// the same again when it runs a second time in the same module (no state
// left behind by a run).
//   node module_test.cjs LDESOLVE_JS NATIVE_PROGRAM
'use strict';
const path = require('path');
const assert = require('assert');
const cases = require('./cases.cjs');
const runNative = require('./native.cjs');

const [moduleFile, native] = process.argv.slice(2);
const ldesolve = require(path.resolve(moduleFile));

function show(c) {
  return JSON.stringify(c.args) + (c.stdin !== undefined ? ' < ' + JSON.stringify(c.stdin.slice(0, 60)) : '');
}

ldesolve.ready.then(() => {
  let failed = 0;
  for (const round of [1, 2]) {
    for (const c of cases) {
      const expected = runNative(native, c);
      const got = ldesolve.run(c.args, c.stdin);
      try {
        assert.deepStrictEqual(got, expected);
      } catch (e) {
        ++failed;
        console.error(`round ${round}: ${show(c)} differs:\n${e.message.slice(0, 1500)}`);
      }
    }
  }
  // Bytes in, as well as text.
  const bytes = ldesolve.run(['--batch'], new TextEncoder().encode('3 5 7\n'));
  assert.deepStrictEqual(bytes, runNative(native, { args: ['--batch'], stdin: '3 5 7\n' }));
  assert.throws(() => ldesolve.run(['a\0b']), TypeError);
  if (failed) {
    console.error(`module_test: ${failed} of ${2 * cases.length} runs differ from the native program`);
    process.exit(1);
  }
  console.log(`module_test: ${2 * cases.length} runs as the native program's`);
}).catch((e) => {
  console.error(e);
  process.exit(1);
});
