// SPDX-License-Identifier: MIT
// Gives an assembled site its version: a hash of every file in it. The wasm module is renamed
// after its own hash, site.json tells the page the version, the module's file and the packs, and
// the service worker is written with the version in its cache name and the list of the app's own
// files, so a new build's worker replaces the old files and nothing stale stays.
// usage: node stamp_site.mjs SITE_DIR SERVICE_WORKER_TEMPLATE
import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node stamp_site.mjs SITE_DIR SERVICE_WORKER_TEMPLATE');
  process.exit(2);
}

function filesBelow(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? filesBelow(path) : [relative(site, path)];
  }).sort();
}

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// A site stamped before (a copy changed by hand, say) is stamped again from what it holds: its
// module and its list of packs.
const earlier = readdirSync(site).find((name) => /^wardrova-[0-9a-f]{12}\.wasm$/.test(name));
if (!existsSync(join(site, 'wardrova.wasm')) && earlier) renameSync(join(site, earlier), join(site, 'wardrova.wasm'));
if (earlier && existsSync(join(site, earlier))) rmSync(join(site, earlier));
const wasm = `wardrova-${hashOf(readFileSync(join(site, 'wardrova.wasm')))}.wasm`;
renameSync(join(site, 'wardrova.wasm'), join(site, wasm));

const listFile = existsSync(join(site, 'packs.json')) ? 'packs.json' : 'site.json';
const { packs } = JSON.parse(readFileSync(join(site, listFile), 'utf8'));
rmSync(join(site, listFile));
const stamped = new Set(['site.json', 'sw.js']);
const all = createHash('sha256');
for (const file of filesBelow(site).filter((f) => !stamped.has(f))) {
  all.update(file).update('\0').update(readFileSync(join(site, file)));
}
const version = all.digest('hex').slice(0, 16);
const wasmSize = statSync(join(site, wasm)).size;
writeFileSync(join(site, 'site.json'), JSON.stringify({ version, wasm, wasmSize, packs }));

// The app's own files, fetched again on every visit while online; packs and the module carry
// their hash in their names and are kept as they are.
const shell = ['./', 'site.json', ...filesBelow(site).filter((f) => !f.startsWith('packs/')
                                                    && !f.endsWith('.wasm') && !stamped.has(f))];
writeFileSync(join(site, 'sw.js'), readFileSync(template, 'utf8')
  .replace('__VERSION__', version)
  .replace('[/* __SHELL__ */]', JSON.stringify(shell)));
console.log(`stamp_site: version ${version}, module ${wasm}, ${shell.length} app files`);
