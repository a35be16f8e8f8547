// SPDX-License-Identifier: MIT
// Packs the resources into the files the page fetches, in the order the game needs them: the
// splash's pictures (before the first frame), the front (main menu, carousel, sounds), then per
// princess her room's opening pack, one pack per panel (its thumbnails and the outfits they put
// on) and its rest (what several of its panels share). Each pack is one file of the resources after
// another, listed in packs.json with offsets and sizes; names stay as the game asks for them.
// Every picture travels in its smallest lossless form: lossless WebP (cwebp) under the original
// name when that is smaller, else the original bytes. The engine picks the codec by content, and
// the web build's pack pixel test decodes every packed picture against its original.
// Pack file names carry a hash of their contents, so a cache never mixes two builds.
// usage: node make_pack.mjs RESOURCE_DIR PACK_LIST OUT_DIR [WEBP_CACHE_DIR]
//   PACK_LIST: the generator's "name<TAB>pack" lines (splash, front, roomN, roomN-<panel>,
//   roomN-rest)
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

// The generator's overview of its own pictures is for developers, not for the game.
const kNotShipped = new Set(['contact-sheet.png']);
// A room's packs: her opening pack ("room1"), a panel's ("room1-eye-colour") or her rest. The
// rooms are the numbers the list names, which the generator takes from the registry of princesses.
const kRoomPack = /^room([1-9][0-9]*)(?:-([a-z]+(?:-[a-z]+)*))?$/;

// The packs in the order the page fetches them: splash, front, then per room, by number, its
// opening pack, its panels' packs in the order the list first names them, and its rest.
function packNames(listed) {
  const names = ['splash', 'front'];
  const rooms = new Set(listed.map((p) => kRoomPack.exec(p)?.[1]).filter(Boolean).map(Number));
  for (const n of [...rooms].sort((a, b) => a - b)) {
    const panels = [...new Set(listed)].filter((p) => p.startsWith(`room${n}-`) && p !== `room${n}-rest`);
    names.push(`room${n}`, ...panels, `room${n}-rest`);
  }
  return names;
}
// -z 9 finds a few percent more than -z 6 at many times the time; the cache keeps it to one run.
const kCwebp = ['-quiet', '-lossless', '-z', '6', '-metadata', 'none'];

function fail(message) {
  console.error(`make_pack: ${message}`);
  process.exit(1);
}

const [resourceDir, packList, outDir, webpCache = join(outDir, '..', 'webp-cache')] = process.argv.slice(2);
if (!resourceDir || !packList || !outDir) {
  console.error('usage: node make_pack.mjs RESOURCE_DIR PACK_LIST OUT_DIR [WEBP_CACHE_DIR]');
  process.exit(2);
}

const packOf = new Map();
const listText = existsSync(packList) ? readFileSync(packList, 'utf8') : '';
if (!listText) console.warn(`make_pack: no pack list at ${packList}; everything goes in the front pack`);
for (const line of listText.split('\n')) {
  if (!line.trim()) continue;
  const [name, pack] = line.split('\t');
  if (pack !== 'splash' && pack !== 'front' && !kRoomPack.test(pack ?? '')) {
    fail(`"${name}" is listed in an unknown pack "${pack}"`);
  }
  packOf.set(name, pack);
}
const kPackNames = packNames([...packOf.values()]);
const names = readdirSync(resourceDir)
  .filter((name) => statSync(join(resourceDir, name)).isFile() && !kNotShipped.has(name))
  .sort();
if (!listText) for (const name of names) packOf.set(name, 'front');
const unlisted = names.filter((name) => !packOf.has(name));
if (unlisted.length > 0) fail(`not in the pack list: ${unlisted.slice(0, 5).join(', ')}`);

// The WebP form of a picture, from the cache (by the original's hash and the encoder's flags) or
// made now; null when cwebp cannot read it.
const run = promisify(execFile);
let parts = 0;
async function webpOf(name, bytes) {
  const key = createHash('sha256').update(kCwebp.join(' ')).update('\0').update(bytes).digest('hex');
  const cached = join(webpCache, `${key}.webp`);
  if (existsSync(cached)) return readFileSync(cached);
  const part = `${cached}.${process.pid}-${parts++}.part`; // two files may share their bytes
  try {
    await run('cwebp', [...kCwebp, join(resourceDir, name), '-o', part]);
  } catch (error) {
    rmSync(part, { force: true });
    if (error.code === 'ENOENT') fail('cwebp is missing (Debian package "webp"; run scripts/install-deps)');
    console.warn(`make_pack: "${name}" kept as it is (cwebp: ${String(error.stderr || error.message).trim()})`);
    return null;
  }
  renameSync(part, cached);
  return readFileSync(cached);
}

// Each file's bytes as they travel, cwebp running on every core but a few.
async function packedBytes() {
  mkdirSync(webpCache, { recursive: true });
  const out = new Map();
  const queue = [...names];
  let webpCount = 0;
  const worker = async () => {
    for (let name = queue.shift(); name !== undefined; name = queue.shift()) {
      const bytes = readFileSync(join(resourceDir, name));
      const picture = /\.(png|jpg)$/.test(name);
      const webp = picture ? await webpOf(name, bytes) : null;
      const smaller = webp !== null && webp.length < bytes.length;
      if (smaller) webpCount += 1;
      out.set(name, { bytes: smaller ? webp : bytes, original: bytes.length });
    }
  };
  const workers = Math.max(1, Math.min(6, availableParallelism() - 2));
  await Promise.all(Array.from({ length: workers }, worker));
  console.log(`make_pack: ${webpCount} of ${names.length} files as lossless WebP`);
  return out;
}

const packed = await packedBytes();
rmSync(join(outDir, 'packs'), { recursive: true, force: true });
mkdirSync(join(outDir, 'packs'), { recursive: true });
const packs = [];
let before = 0;
let after = 0;
for (const pack of kPackNames) {
  const hash = createHash('sha256');
  const files = [];
  const blobs = [];
  let offset = 0;
  let original = 0;
  for (const name of names.filter((n) => packOf.get(n) === pack)) {
    const { bytes, original: size } = packed.get(name);
    hash.update(name).update('\0').update(bytes);
    files.push([name, offset, bytes.length]);
    blobs.push(bytes);
    offset += bytes.length;
    original += size;
  }
  if (files.length === 0) continue;
  const file = `packs/${pack}-${hash.digest('hex').slice(0, 12)}.bin`;
  writeFileSync(join(outDir, file), Buffer.concat(blobs));
  packs.push({ name: pack, file, size: offset, originalSize: original, files });
  before += original;
  after += offset;
  const saved = Math.round((1 - offset / original) * 100);
  console.log(`make_pack: ${pack}: ${files.length} files, ${(offset / 1048576).toFixed(2)} MB (${saved} % below the originals)`);
}
console.log(`make_pack: ${(after / 1048576).toFixed(2)} MB in all, ${(before / 1048576).toFixed(2)} MB as generated`);
writeFileSync(join(outDir, 'packs.json'), JSON.stringify({ packs }));
