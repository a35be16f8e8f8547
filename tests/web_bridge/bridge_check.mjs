// SPDX-License-Identifier: MIT
// The page and the wasm module agree on every call between them, read from the sources (no build,
// no browser): the module's exports (web_main.cpp) and the page's table of them (module_calls.js),
// the module's calls out (js_bridge.h) and their JavaScript side (library_wardrova.js) and the
// page's host object, the touch phases of both sides, and the browser tests' own raw calls.
// usage: node bridge_check.mjs SOURCE_DIR
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';

import { runChecks } from './checks.mjs';

const root = process.argv[2];
if (!root) {
  console.error('usage: node bridge_check.mjs SOURCE_DIR');
  process.exit(2);
}
const read = (path) => readFileSync(join(root, path), 'utf8');
const load = (path) => import(pathToFileURL(join(root, path)).href);
const site = 'host/web/site';
const checks = [];
const check = (name, body) => checks.push([name, body]);

// C parameter lists as written ("int width, const char* text"; "" or "void" for none).
function cParams(list) {
  const text = list.replace(/\s+/g, ' ').trim();
  if (text === '' || text === 'void') return [];
  return text.split(',').map((p) => p.trim().replace(/\s*\b\w+$/, '').replace(/\s+\*/g, '*'));
}

// What cwrap may be told for a C type: a text is a 'string', or a 'number' when the page hands a
// pointer it allocated itself; everything else is a number.
function cwrapTypes(cType, asResult) {
  if (cType === 'void') return asResult ? [null] : [];
  if (cType === 'const char*') return asResult ? ['string'] : ['string', 'number'];
  assert.match(cType, /^(int|float|double|unsigned|std::u?int\d+_t|std::size_t)$/, `a C type the check knows: ${cType}`);
  return ['number'];
}

// How many arguments a call passes: its text from `open` (just after the opening parenthesis).
function argumentCount(text, open) {
  let depth = 0;
  let count = 0;
  let any = false;
  for (let i = open; i < text.length; i += 1) {
    const c = text[i];
    if ('([{'.includes(c)) depth += 1;
    else if (')]}'.includes(c)) {
      if (depth === 0) return any ? count + 1 : 0;
      depth -= 1;
    } else if (c === ',' && depth === 0) count += 1;
    else if (!/\s/.test(c)) any = true;
  }
  throw new Error('a call without its closing parenthesis');
}

const kExportDefinition = /EMSCRIPTEN_KEEPALIVE\s+([\w:\s*]+?)\s*\b(wardrova_\w+)\s*\(([^)]*)\)/g;

function moduleExports() {
  const exports = new Map();
  for (const [, result, name, params] of read('host/web/web_main.cpp').matchAll(kExportDefinition)) {
    exports.set(name, { result: result.replace(/\s+\*/g, '*').trim(), params: cParams(params) });
  }
  return exports;
}

check('every export of the module is one row of the page\'s table, type for type', async () => {
  const { kModuleExports } = await load(`${site}/module_calls.js`);
  const exports = moduleExports();
  assert.ok(exports.size > 0, 'web_main.cpp defines exports');
  assert.deepEqual([...exports.keys()].sort(), Object.keys(kModuleExports).sort(), 'the same names');
  for (const [name, { result, params }] of exports) {
    const [jsResult, jsArgs] = kModuleExports[name];
    assert.ok(cwrapTypes(result, true).includes(jsResult), `${name}: result ${result} as ${jsResult}`);
    assert.equal(jsArgs.length, params.length, `${name}: ${params.length} arguments`);
    params.forEach((p, i) => assert.ok(cwrapTypes(p, false).includes(jsArgs[i]), `${name}: argument ${i + 1} ${p} as ${jsArgs[i]}`));
  }
});

check('the page calls the module only through module_calls.js, and that only through its table', async () => {
  const { kModuleExports } = await load(`${site}/module_calls.js`);
  for (const file of readdirSync(join(root, site)).filter((f) => f.endsWith('.js') && f !== 'module_calls.js')) {
    const text = read(`${site}/${file}`);
    assert.doesNotMatch(text, /_wardrova_|\bccall\b|\bcwrap\b/, `${file} calls the module itself`);
  }
  const text = read(`${site}/module_calls.js`);
  const calls = [...text.matchAll(/this\.c\.(\w+)\(/g)];
  assert.ok(calls.length > 0, 'module_calls.js calls through its table');
  for (const call of calls) {
    const row = kModuleExports[`wardrova_${call[1]}`];
    assert.ok(row, `wardrova_${call[1]} is in the table`);
    assert.equal(argumentCount(text, call.index + call[0].length), row[1].length, `wardrova_${call[1]}: its arguments`);
  }
  // Every runtime method the page uses is one the link options export.
  const link = read('host/web/CMakeLists.txt');
  const exported = [...link.matchAll(/-sEXPORTED_(?:RUNTIME_METHODS|FUNCTIONS)=\[([^\]]*)\]/g)]
    .flatMap((m) => m[1].split(',').map((s) => s.trim().replace(/'/g, '')));
  const used = new Set([...text.matchAll(/\b(?:m|module|this\.module)\.(\w+)/g)].map((m) => m[1]));
  for (const name of used) assert.ok(exported.includes(name), `the link options export ${name}`);
});

check('the browser tests\' raw calls name real exports with their arguments', async () => {
  const { kModuleExports } = await load(`${site}/module_calls.js`);
  const dirs = ['tests/web', 'tests/web/support'];
  let seen = 0;
  for (const dir of dirs) {
    for (const file of readdirSync(join(root, dir)).filter((f) => f.endsWith('.mjs'))) {
      const text = read(`${dir}/${file}`);
      for (const call of text.matchAll(/\._(wardrova_\w+)\(/g)) {
        const row = kModuleExports[call[1]];
        assert.ok(row, `${file}: ${call[1]} is an export`);
        assert.equal(argumentCount(text, call.index + call[0].length), row[1].length, `${file}: ${call[1]}'s arguments`);
        seen += 1;
      }
      for (const call of text.matchAll(/ccall\('(wardrova_\w+)',\s*('\w+'|null),\s*\[([^\]]*)\]/g)) {
        const row = kModuleExports[call[1]];
        assert.ok(row, `${file}: ${call[1]} is an export`);
        assert.equal(call[2] === 'null' ? null : call[2].slice(1, -1), row[0], `${file}: ${call[1]}'s result`);
        assert.deepEqual(call[3].split(',').map((s) => s.trim().replace(/'/g, '')).filter(Boolean), row[1],
          `${file}: ${call[1]}'s argument types`);
        seen += 1;
      }
    }
  }
  assert.ok(seen > 0, 'the browser tests call the module');
});

check('every call out of the module has its JavaScript side with as many arguments', () => {
  const header = read('host/web/js_bridge.h').replace(/\/\/.*$/gm, '');
  const declared = new Map([...header.matchAll(/[\w:*\s]+?\b(wardrova_js_\w+)\s*\(([^)]*)\)\s*;/g)]
    .map(([, name, params]) => [name, cParams(params).length]));
  const library = {};
  vm.runInNewContext(read('host/web/library_wardrova.js'), {
    LibraryManager: { library },
    mergeInto: (target, functions) => Object.assign(target, functions),
  });
  const implemented = Object.entries(library).filter(([name]) => !name.includes('__'));
  assert.ok(declared.size > 0, 'js_bridge.h declares calls');
  assert.deepEqual([...declared.keys()].sort(), implemented.map(([name]) => name).sort(), 'the same names');
  for (const [name, fn] of implemented) assert.equal(fn.length, declared.get(name), `${name}'s arguments`);
});

check('every host call of the library reaches a handler of the page\'s host object', () => {
  const library = read('host/web/library_wardrova.js');
  const main = read(`${site}/main.js`);
  const body = main.slice(main.indexOf('function hostObject()'));
  const object = body.slice(0, body.indexOf('\n}\n'));
  const audio = object.slice(object.indexOf('audio: {'));
  const wanted = [...library.matchAll(/Module\.host\.((?:audio\.)?\w+)\(/g)].map((m) => m[1]);
  assert.ok(wanted.length > 0, 'the library calls the host object');
  for (const name of wanted) {
    const [where, key] = name.startsWith('audio.') ? [audio, name.slice(6)] : [object, name];
    assert.match(where, new RegExp(`\\n\\s+${key}: `), `main.js's host object handles ${name}`);
  }
});

check('the touch phases are numbered alike on both sides', async () => {
  const { kTouchPhase } = await load(`${site}/touch_phases.js`);
  const rows = [...read('host/web/page_touch.h').matchAll(/\{(\d+), "(\w+)", tarnix::TouchPhase::(\w+)\}/g)];
  const engine = read('engine/include/tarnix/touch.h').match(/enum class TouchPhase \{([^}]*)\}/)[1]
    .split(',').map((s) => s.trim());
  assert.deepEqual(rows.map(([, , name]) => name).sort(), Object.keys(kTouchPhase).sort(), 'the same phases');
  assert.deepEqual(rows.map(([, , , phase]) => phase).sort(), [...engine].sort(), 'every phase of the engine');
  for (const [, code, name, phase] of rows) {
    assert.equal(kTouchPhase[name], Number(code), `${name} is ${code} on the page`);
    assert.equal(phase.toLowerCase(), name, `${name} is the engine's ${phase}`);
  }
});

await runChecks(checks);
