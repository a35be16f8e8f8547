// SPDX-License-Identifier: MIT
// The pack maker's rooms are the ones its list names: any number of princesses, packed in their
// numbers' order (room 10 after room 2), each room's opening pack, panels and rest together; a
// pack of no known kind stops the build with its name.
// usage: node make_pack_test.mjs
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const makePack = fileURLToPath(new URL('../../host/web/tools/make_pack.mjs', import.meta.url));

// Packs `listed` ([file, pack] rows; the files are small texts, so no picture is converted).
function pack(listed) {
  const work = mkdtempSync(join(tmpdir(), 'wardrova-make-pack-'));
  try {
    const resources = join(work, 'resources');
    mkdirSync(resources);
    for (const [file] of listed) writeFileSync(join(resources, file), `${file}\n`);
    writeFileSync(join(work, 'list.tsv'), listed.map(([file, p]) => `${file}\t${p}\n`).join(''));
    const run = spawnSync('node', [makePack, resources, join(work, 'list.tsv'), join(work, 'out')], { encoding: 'utf8' });
    const packs = run.status === 0 ? JSON.parse(readFileSync(join(work, 'out', 'packs.json'), 'utf8')).packs : null;
    return { status: run.status, stderr: run.stderr, packs };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

test('every room the list names is packed, by number, its opening pack, panels and rest together', () => {
  const { status, stderr, packs } = pack([
    ['a.txt', 'room10-rest'], ['b.txt', 'room2'], ['c.txt', 'room10-hair'], ['d.txt', 'splash'],
    ['e.txt', 'room2-rest'], ['f.txt', 'front'], ['g.txt', 'room10'], ['h.txt', 'room7-eye-colour'],
    ['i.txt', 'room2-top'],
  ]);
  assert.equal(status, 0, stderr);
  assert.deepEqual(packs.map((p) => p.name), ['splash', 'front', 'room2', 'room2-top', 'room2-rest',
                                               'room7-eye-colour', 'room10', 'room10-hair', 'room10-rest']);
  assert.deepEqual(packs.find((p) => p.name === 'room10-hair').files.map(([name]) => name), ['c.txt']);
});

test('a pack of no known kind stops the build with its name', () => {
  for (const wrong of ['room0', 'room', 'room3-', 'attic']) {
    const { status, stderr } = pack([['a.txt', 'front'], ['b.txt', wrong]]);
    assert.equal(status, 1, wrong);
    assert.match(stderr, new RegExp(`"b\\.txt" is listed in an unknown pack "${wrong}"`), wrong);
  }
});
