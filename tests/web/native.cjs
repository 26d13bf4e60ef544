// Runs the native program on one case of the table, for the comparisons.
'use strict';
const { spawnSync } = require('child_process');

module.exports = function runNative(program, { args, stdin }) {
  const r = spawnSync(program, args, { input: stdin || '', encoding: 'utf8', maxBuffer: 1 << 28 });
  if (r.error) throw r.error;
  return { stdout: r.stdout, stderr: r.stderr, status: r.status };
};
