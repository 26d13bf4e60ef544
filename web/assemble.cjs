// Writes ldesolve.js (the compiled module and its interface) and
// ldesolve.html (the page, with ldesolve.js, its style and its script
// inside, so that it is one file that works opened from disk).
//   node assemble.cjs CORE_JS CORE_WASM WEB_SOURCE_DIR OUTPUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [core, wasm, source, output] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(source, name), 'utf8');

// The wasm, gzipped and in base64: a third of its size, where base64 alone
// would add a third. api.js unpacks it.
const packed = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 }).toString('base64');
const moduleText = fs.readFileSync(core, 'utf8') + '\n' +
  read('api.js').replace('/*@wasm@*/', () => packed);
fs.writeFileSync(path.join(output, "ldesolve.js"), moduleText);

// Inside <script> only "</script" would end the text early.
function inlineScript(text, name) {
  if (/<\/script/i.test(text)) throw new Error(`${name} holds "</script", which would end the page's script`);
  return text;
}

const page = read('page.html')
  .replace('/*@page.css@*/', () => read('page.css'))
  .replace('/*@ldesolve.js@*/', () => inlineScript(moduleText, 'ldesolve.js'))
  .replace('/*@page.js@*/', () => inlineScript(read('page.js'), 'page.js'));
fs.writeFileSync(path.join(output, 'ldesolve.html'), page);
