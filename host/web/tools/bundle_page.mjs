// SPDX-License-Identifier: MIT
// Puts the page's script and every module it imports (the game's module loader among them) into
// one file, so the first frame waits for no chain of imports. Each module keeps its own scope (a
// function around it returning its exports), and runs once, after the modules it imports, as the
// browser would run them. Only static `import … from './x.js'`, a JSON table's
// `import X from './x.json' with { type: 'json' }` (put in as its value) and the plain `export`
// forms are understood; anything else stops the build with its file and line.
// usage: node bundle_page.mjs SITE_DIR ENTRY   (ENTRY, e.g. main.js, is rewritten; the modules
//        it took in are removed from SITE_DIR)
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, entry] = process.argv.slice(2);
if (!site || !entry) {
  console.error('usage: node bundle_page.mjs SITE_DIR ENTRY');
  process.exit(2);
}

function fail(file, text, index, message) {
  const line = text.slice(0, index).split('\n').length;
  console.error(`bundle_page: ${file}:${line}: ${message}`);
  process.exit(1);
}

const kImport = /^import\s+([\s\S]*?)\s+from\s+'\.\/([\w./-]+\.js)';?[ \t]*$/gm;
const kJsonImport = /^import\s+([A-Za-z_$][\w$]*)\s+from\s+'\.\/([\w./-]+\.json)'\s+with\s*\{\s*type:\s*'json'\s*\};?[ \t]*$/gm;
const kExport = /^export\s+(default\s+([A-Za-z_$][\w$]*)\s*;|(?:async\s+)?function\s*\*?\s*([A-Za-z_$][\w$]*)|class\s+([A-Za-z_$][\w$]*)|(?:const|let|var)\s+([A-Za-z_$][\w$]*))/gm;

const scopeOf = (file) => `site$${file.replace(/[^\w]/g, '_')}`;

// `{ a, b as c }` -> `{ a, b: c }`; `X` -> default; `X, { a }` -> both.
function bindings(clause, file, text, index) {
  const named = clause.match(/\{([\s\S]*)\}/);
  const def = clause.replace(/\{[\s\S]*\}/, '').replace(/,\s*$/, '').trim();
  if (/\*/.test(clause)) fail(file, text, index, 'namespace imports are not bundled');
  const parts = [];
  if (def) parts.push(['default', def]);
  if (named) {
    for (const item of named[1].split(',').map((s) => s.trim()).filter(Boolean)) {
      const [name, as] = item.split(/\s+as\s+/);
      parts.push([name, as || name]);
    }
  }
  return parts;
}

const order = [];
const seen = new Set();
const sources = new Map();

function visit(file, from) {
  if (seen.has(file)) return;
  seen.add(file);
  let text;
  try {
    text = readFileSync(join(site, file), 'utf8');
  } catch {
    console.error(`bundle_page: ${from}: imports ./${file}, which is not in the site`);
    process.exit(1);
  }
  if (file.endsWith('.json')) {
    try {
      sources.set(file, { json: JSON.stringify(JSON.parse(text)) });
    } catch (error) {
      fail(file, text, 0, `not JSON: ${error.message}`);
    }
    order.push(file);
    return;
  }
  const imports = [];
  text = text.replace(kJsonImport, (whole, name, dep) => {
    imports.push(dep);
    return `const ${name} = ${scopeOf(dep)}.default;`;
  });
  text = text.replace(kImport, (whole, clause, dep, index) => {
    imports.push(dep);
    const parts = bindings(clause, file, text, index);
    return `const { ${parts.map(([n, as]) => (n === as ? n : `${n}: ${as}`)).join(', ')} } = ${scopeOf(dep)};`;
  });
  if (/^\s*import[\s{('"]/m.test(text.replace(/^\s*\/\/.*$/gm, ''))) {
    fail(file, text, text.search(/^\s*import[\s{('"]/m), 'an import form this bundler does not take');
  }
  for (const dep of imports) visit(dep, file);
  const exported = [];
  text = text.replace(kExport, (whole, rest, def, fn, cls, variable) => {
    if (def) {
      exported.push(['default', def]);
      return '';
    }
    exported.push([fn || cls || variable, fn || cls || variable]);
    return rest;
  });
  if (/^export\b/m.test(text)) fail(file, text, text.search(/^export\b/m), 'an export form this bundler does not take');
  sources.set(file, { text, exported });
  order.push(file);
}

visit(entry, entry);
const out = [`// The page's scripts in one file (host/web/tools/bundle_page.mjs): ${order.join(', ')}.`];
for (const file of order) {
  const { text, exported, json } = sources.get(file);
  if (json !== undefined) {
    out.push(`const ${scopeOf(file)} = { default: ${json} };`);
    continue;
  }
  const result = exported.map(([n, local]) => (n === local ? n : `${n}: ${local}`)).join(', ');
  out.push(file === entry ? text
    : `const ${scopeOf(file)} = (() => {\n${text}\nreturn { ${result} };\n})();`);
}
for (const file of order) if (file !== entry) rmSync(join(site, file));
writeFileSync(join(site, entry), `${out.join('\n')}\n`);
console.log(`bundle_page: ${entry}: ${order.length} modules in one file`);
