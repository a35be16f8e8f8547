// SPDX-License-Identifier: MIT
// The same commit gives the same site wherever it is built: no folder of the build machine is
// named inside the module or the page's script, and the packs come out byte for byte the same
// from the same pictures in two folders, so their content-hashed names stay cached across
// versions.
// usage: node reproducible_test.mjs SITE_DIR RESOURCE_DIR PACK_LIST FOLDER...  (FOLDER: the
//        source and build folders, none of which may appear in the site's code)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const [siteDir, resources, packList, ...folders] = process.argv.slice(2);
const makePack = fileURLToPath(new URL('../../host/web/tools/make_pack.mjs', import.meta.url));
const index = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));

test('no folder of the build machine inside the module or the page\'s script', () => {
  for (const file of [index.wasm, index.page]) {
    const bytes = readFileSync(join(siteDir, file));
    for (const folder of folders) {
      assert.equal(bytes.indexOf(Buffer.from(folder)), -1, `${file} names ${folder}`);
    }
  }
});

test('the packs made in two folders are the same bytes under the same names', () => {
  const work = mkdtempSync(join(tmpdir(), 'wardrova-packs-'));
  try {
    const made = ['a', 'somewhere/much/deeper/b'].map((sub) => {
      const out = join(work, sub);
      mkdirSync(out, { recursive: true });
      execFileSync('node', [makePack, resources, packList, out], { stdio: 'ignore' });
      const hashes = readdirSync(join(out, 'packs')).sort().map((name) => {
        const digest = createHash('sha256').update(readFileSync(join(out, 'packs', name))).digest('hex');
        return `${name} ${digest}`;
      });
      return { list: readFileSync(join(out, 'packs.json'), 'utf8'), hashes };
    });
    assert.deepEqual(made[1], made[0]);
    assert.ok(made[0].hashes.length >= 2);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
