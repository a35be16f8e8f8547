// SPDX-License-Identifier: MIT
// Gives an assembled site its version and its file list. The module and the packs are renamed
// after their content, site.json lists every file with its size and SHA-256, and the service
// worker is written with the version and that list, so a file is only ever used as listed.
//
// Hashed names: `<name>.<16 lowercase hex>.<ext>` (the first 16 hex digits of the file's SHA-256,
// e.g. `wardrova.0123456789abcdef.wasm`, `packs/room1.0123456789abcdef.bin`). Any file name
// matching /\.[0-9a-f]{16}\.[a-z0-9]+$/ never changes its bytes: a server may let browsers keep it
// for good (immutable). A file whose bytes did not change keeps its name from build to build.
// usage: node stamp_site.mjs SITE_DIR SERVICE_WORKER_TEMPLATE
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node stamp_site.mjs SITE_DIR SERVICE_WORKER_TEMPLATE');
  process.exit(2);
}

export const kHashedName = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

function filesBelow(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesBelow(path) : [relative(site, path)];
  }).sort();
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// `dir/name.ext` renamed `dir/name.<hash>.ext` after its bytes; a name hashed before is renamed
// again from its base, so a stamped site can be stamped once more (a copy changed by hand, say).
function renameHashed(file) {
  const bytes = readFileSync(join(site, file));
  const bare = file.replace(kHashedName, (m) => m.slice(17)).replace(/-[0-9a-f]{12}(\.[a-z0-9]+)$/, '$1');
  const dot = bare.lastIndexOf('.');
  const named = `${bare.slice(0, dot)}.${sha256(bytes).slice(0, 16)}${bare.slice(dot)}`;
  if (named !== file) renameSync(join(site, file), join(site, named));
  return named;
}

const earlier = existsSync(join(site, 'site.json')) ? JSON.parse(readFileSync(join(site, 'site.json'), 'utf8')) : null;
const wasm = renameHashed(existsSync(join(site, 'wardrova.wasm')) ? 'wardrova.wasm' : earlier.wasm);

// The page's script in one file (bundle_page.mjs), named after its content like the module; the
// page refers to it by that name.
const pageScript = existsSync(join(site, 'main.js')) ? 'main.js' : earlier?.page;
const page = pageScript ? renameHashed(pageScript) : null;
if (page) {
  const html = readFileSync(join(site, 'index.html'), 'utf8');
  writeFileSync(join(site, 'index.html'), html.replace(/src="main(\.[0-9a-f]{16})?\.js"/, `src="${page}"`));
}

const listFile = existsSync(join(site, 'packs.json')) ? 'packs.json' : 'site.json';
const { packs } = JSON.parse(readFileSync(join(site, listFile), 'utf8'));
rmSync(join(site, listFile));
for (const pack of packs) pack.file = renameHashed(pack.file);

const stamped = new Set(['site.json', 'sw.js']);
const files = {};
const all = createHash('sha256');
for (const file of filesBelow(site).filter((f) => !stamped.has(f))) {
  const bytes = readFileSync(join(site, file));
  files[file] = { size: bytes.length, sha256: sha256(bytes) };
  all.update(file).update('\0').update(bytes);
}
for (const pack of packs) Object.assign(pack, files[pack.file]); // its size and SHA-256 as they are
const version = all.digest('hex').slice(0, 16);
const module = files[wasm];
writeFileSync(join(site, 'site.json'), JSON.stringify({
  version, page, wasm, wasmSize: module.size, wasmSha256: module.sha256, packs, files,
}));

writeFileSync(join(site, 'sw.js'), readFileSync(template, 'utf8')
  .replace('__VERSION__', version)
  .replace('{/* __FILES__ */}', JSON.stringify(files)));
console.log(`stamp_site: version ${version}, module ${wasm}, ${Object.keys(files).length} files`);
