// The module's speed against the native program's in one run: 10^5
// equations a*x + b*y = c with random 32-bit a, b, c, through
// run(['--batch'], text) and through the native program in one thread.
// Prints the ratios of the times; asserts only that the answers agree.
//   node speed.cjs LDESOLVE_JS NATIVE_PROGRAM [LINES]
'use strict';
const path = require('path');
const { spawnSync } = require('child_process');

const [moduleFile, native, count] = process.argv.slice(2);
const lines = Number(count || 100000);

// A fixed 32-bit linear congruential sequence, the same input every run.
let state = 12345;
function random32() {
  state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
  return (state | 0).toString();
}
let text = '';
for (let i = 0; i < lines; ++i) text += `${random32()} ${random32()} ${random32()}\n`;

function best(times, body) {
  let fastest = Infinity;
  let result;
  for (let i = 0; i < times; ++i) {
    const start = process.hrtime.bigint();
    result = body();
    fastest = Math.min(fastest, Number(process.hrtime.bigint() - start) / 1e6);
  }
  return { ms: fastest, result };
}

const ldesolve = require(path.resolve(moduleFile));
ldesolve.ready.then(() => {
  const wasm = best(7, () => ldesolve.run(['--batch'], text));
  const nativeRun = best(7, () => spawnSync(native, ['--batch', '--threads=1'],
    { input: text, encoding: 'utf8', maxBuffer: 1 << 30 }));
  if (wasm.result.stdout !== nativeRun.result.stdout || wasm.result.status !== nativeRun.result.status) {
    console.error('speed: the answers differ from the native program\'s');
    process.exit(1);
  }
  // The native time holds the start of two processes (ldesolve runs
  // ldesolve-cli) and the pipes: measured apart on an empty batch, and
  // taken off for the second ratio.
  const start = best(7, () => spawnSync(native, ['--batch', '--threads=1'], { input: '' }));
  const solving = Math.max(nativeRun.ms - start.ms, 1e-3);
  console.log(`speed: ${lines} equations: module ${wasm.ms.toFixed(1)} ms, native (one thread) ` +
    `${nativeRun.ms.toFixed(1)} ms of which ${start.ms.toFixed(1)} ms to start: ` +
    `${(wasm.ms / nativeRun.ms).toFixed(2)}x, ${(wasm.ms / solving).toFixed(2)}x without the start`);
});
