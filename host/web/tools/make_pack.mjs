// SPDX-License-Identifier: MIT
// Packs the resources into the files the page fetches: a front pack (the splash, main menu and
// carousel with the sounds: all the game needs before a room) and one pack per princess's room,
// each one file of the resources one after another, listed in packs.json with offsets and sizes.
// Pack file names carry a hash of their contents, so a cache never mixes two builds.
// usage: node make_pack.mjs RESOURCE_DIR PACK_LIST OUT_DIR
//   PACK_LIST: the generator's "name<TAB>pack" lines (front, room1 .. room6)
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

// The generator's overview of its own pictures is for developers, not for the game.
const kNotShipped = new Set(['contact-sheet.png']);
const kPackNames = ['front', 'room1', 'room2', 'room3', 'room4', 'room5', 'room6'];

function fail(message) {
  console.error(`make_pack: ${message}`);
  process.exit(1);
}

const [resourceDir, packList, outDir] = process.argv.slice(2);
if (!resourceDir || !packList || !outDir) {
  console.error('usage: node make_pack.mjs RESOURCE_DIR PACK_LIST OUT_DIR');
  process.exit(2);
}

const packOf = new Map();
const listText = existsSync(packList) ? readFileSync(packList, 'utf8') : '';
if (!listText) console.warn(`make_pack: no pack list at ${packList}; everything goes in the front pack`);
for (const line of listText.split('\n')) {
  if (!line.trim()) continue;
  const [name, pack] = line.split('\t');
  if (!kPackNames.includes(pack)) fail(`"${name}" is listed in an unknown pack "${pack}"`);
  packOf.set(name, pack);
}
const names = readdirSync(resourceDir)
  .filter((name) => statSync(join(resourceDir, name)).isFile() && !kNotShipped.has(name))
  .sort();
if (!listText) for (const name of names) packOf.set(name, 'front');
const unlisted = names.filter((name) => !packOf.has(name));
if (unlisted.length > 0) fail(`not in the pack list: ${unlisted.slice(0, 5).join(', ')}`);

rmSync(join(outDir, 'packs'), { recursive: true, force: true });
mkdirSync(join(outDir, 'packs'), { recursive: true });
const packs = [];
for (const pack of kPackNames) {
  const hash = createHash('sha256');
  const files = [];
  const blobs = [];
  let offset = 0;
  for (const name of names.filter((n) => packOf.get(n) === pack)) {
    const bytes = readFileSync(join(resourceDir, name));
    hash.update(name).update('\0').update(bytes);
    files.push([name, offset, bytes.length]);
    blobs.push(bytes);
    offset += bytes.length;
  }
  const file = `packs/${pack}-${hash.digest('hex').slice(0, 12)}.bin`;
  writeFileSync(join(outDir, file), Buffer.concat(blobs));
  packs.push({ name: pack, file, size: offset, files });
  console.log(`make_pack: ${pack}: ${files.length} files, ${(offset / 1048576).toFixed(2)} MB`);
}
writeFileSync(join(outDir, 'packs.json'), JSON.stringify({ packs }));
