// The module's interface, for node (require) and the page (window.ldesolve):
// ldesolve.ready and ldesolve.run(args, stdin), which runs the program
// compiled to wasm as the native `ldesolve` runs for the same arguments and
// standard input.
/* global createLdesolveCore */
(function (scope) {
  'use strict';

  // The files through which one call's arguments and streams pass; the
  // module's entry (web/entry.cpp) reads and writes the same.
  const kArguments = '/run/arguments';
  const kInput = '/run/stdin';
  const kOutput = '/run/stdout';
  const kError = '/run/stderr';

  // The module's wasm, gzipped, in base64 (put here by web/assemble.cjs).
  const kPackedWasm = '/*@wasm@*/';

  async function wasmBytes() {
    const packed = Uint8Array.from(atob(kPackedWasm), (c) => c.charCodeAt(0));
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function makeLdesolve(createCore) {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    let core = null;
    const api = {};

    function argumentBytes(args) {
      if (!Array.isArray(args)) throw new TypeError('ldesolve.run: args must be an array of strings');
      const parts = ['ldesolve'];
      for (const arg of args) {
        const text = String(arg);
        if (text.includes('\0')) throw new TypeError('ldesolve.run: an argument cannot hold a NUL');
        parts.push(text);
      }
      return encoder.encode(parts.join('\0') + '\0');
    }

    // Tells `onRead(consumed, total)` as the program reads its standard
    // input, for a progress bar.
    function watchingInput(onRead, total, body) {
      if (typeof onRead !== 'function') return body();
      const FS = core.FS;
      const plainRead = FS.read;
      FS.read = function (stream) {
        const n = plainRead.apply(this, arguments);
        if (stream.path === kInput) onRead(stream.position, total);
        return n;
      };
      try {
        return body();
      } finally {
        FS.read = plainRead;
      }
    }

    // Runs the program: no arguments give the dialogue, which reads its
    // answers from `stdin`. Returns {stdout, stderr, status}.
    api.run = function (args, stdin, options) {
      if (core === null) throw new Error('ldesolve.run: the module is not loaded yet (await ldesolve.ready)');
      const FS = core.FS;
      const input = stdin === undefined || stdin === null ? new Uint8Array(0)
        : typeof stdin === 'string' ? encoder.encode(stdin) : new Uint8Array(stdin);
      FS.writeFile(kArguments, argumentBytes(args || []));
      FS.writeFile(kInput, input);
      const onRead = options && options.onRead;
      const status = watchingInput(onRead, input.length, () => core._ldesolve_web_run());
      const result = {
        stdout: decoder.decode(FS.readFile(kOutput)),
        stderr: decoder.decode(FS.readFile(kError)),
        status: status,
      };
      for (const name of [kArguments, kInput, kOutput, kError]) FS.unlink(name);
      return result;
    };

    // Output goes to files; anything the runtime itself prints is kept
    // off the console.
    api.ready = wasmBytes().then((wasmBinary) =>
      createCore({ wasmBinary, print() {}, printErr() {} })).then((loaded) => {
      core = loaded;
      core.FS.mkdir('/run');
      return api;
    });
    return api;
  }

  const ldesolve = makeLdesolve(createLdesolveCore);
  if (typeof module === 'object' && module.exports) module.exports = ldesolve;
  else scope.ldesolve = ldesolve;
})(typeof self !== 'undefined' ? self : this);
