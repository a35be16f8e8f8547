// Packs a folder of resources into one file the page fetches with progress: pack.bin holds the
// files one after another, pack.json names each with its offset and size, and a version that
// changes whenever any byte does.
// usage: node make_pack.mjs RESOURCE_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync, mkdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

// The generator's overview of its own pictures is for developers, not for the game.
const kNotShipped = new Set(['contact-sheet.png']);

const [resourceDir, outDir] = process.argv.slice(2);
if (!resourceDir || !outDir) {
  console.error('usage: node make_pack.mjs RESOURCE_DIR OUT_DIR');
  process.exit(2);
}
const names = readdirSync(resourceDir)
  .filter((name) => statSync(join(resourceDir, name)).isFile() && !kNotShipped.has(name))
  .sort();
if (names.length === 0) {
  console.error(`make_pack: no files in ${resourceDir}`);
  process.exit(1);
}
const hash = createHash('sha256');
const files = [];
const blobs = [];
let offset = 0;
for (const name of names) {
  const bytes = readFileSync(join(resourceDir, name));
  hash.update(name).update('\0').update(bytes);
  files.push({ name, offset, size: bytes.length });
  blobs.push(bytes);
  offset += bytes.length;
}
mkdirSync(outDir, { recursive: true });
writeFileSync(join(outDir, 'pack.bin'), Buffer.concat(blobs));
const index = { version: hash.digest('hex').slice(0, 16), size: offset, files };
writeFileSync(join(outDir, 'pack.json'), JSON.stringify(index));
console.log(`make_pack: ${files.length} files, ${(offset / 1048576).toFixed(1)} MB`);
