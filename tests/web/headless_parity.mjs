// SPDX-License-Identifier: MIT
// The wasm build of the headless driver plays every gallery script under node exactly as the
// native driver does: the same screenshots byte for byte and the same dumps (time aside).
// usage: node headless_parity.mjs NATIVE_DRIVER WASM_DRIVER_JS SCRIPTS_DIR RESOURCES_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import test from 'node:test';

const [nativeDriver, wasmDriver, scriptsDir, resources] = process.argv.slice(2);

// The script as given, with a dump beside every screenshot and one at the end.
function withDumps(text) {
  const lines = [];
  for (const line of text.split('\n')) {
    lines.push(line);
    const shot = /^screenshot\s+(\S+)\.png\s*$/.exec(line);
    if (shot) lines.push(`dump ${shot[1]}.json`);
  }
  lines.push('dump final.json');
  return `${lines.join('\n')}\n`;
}

function play(command, args, dir) {
  execFileSync(command, [...args, '--resources', resources, '--script', 'script.txt'],
               { cwd: dir, stdio: ['ignore', 'ignore', 'pipe'], timeout: 120000 });
  return readdirSync(dir).filter((f) => /\.(png|json)$/.test(f)).sort();
}

function withoutTime(text) {
  const dump = JSON.parse(text);
  delete dump.time;
  return dump;
}

const root = mkdtempSync(join(tmpdir(), 'wardrova-parity-'));
test.after(() => rmSync(root, { recursive: true, force: true }));

for (const script of readdirSync(scriptsDir).filter((f) => f.endsWith('.txt')).sort()) {
  test(`${script} plays the same in wasm as natively`, () => {
    const name = basename(script, '.txt');
    const native = join(root, name, 'native');
    const wasm = join(root, name, 'wasm');
    const text = withDumps(readFileSync(join(scriptsDir, script), 'utf8'));
    for (const dir of [native, wasm]) {
      mkdirSync(dir, { recursive: true });
      writeFileSync(join(dir, 'script.txt'), text);
    }
    const nativeFiles = play(nativeDriver, [], native);
    const wasmFiles = play('node', ['--no-experimental-fetch', wasmDriver], wasm);
    assert.deepEqual(wasmFiles, nativeFiles);
    assert.ok(nativeFiles.some((f) => f.endsWith('.png')), 'the script takes screenshots');
    for (const file of nativeFiles) {
      const a = readFileSync(join(native, file));
      const b = readFileSync(join(wasm, file));
      if (file.endsWith('.png')) {
        assert.ok(a.equals(b), `${script}: ${file} differs between wasm and native`);
      } else {
        assert.deepEqual(withoutTime(b.toString()), withoutTime(a.toString()), `${script}: ${file}`);
      }
    }
  });
}
