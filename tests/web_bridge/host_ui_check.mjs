// SPDX-License-Identifier: MIT
// Both hosts read one table of texts and timings (host/host_ui.json): the desktop's generated
// headers carry every value of it exactly, the page's texts.js gives every value of it (its gaps
// filled), and neither host spells one of the table's texts anew.
// usage: node host_ui_check.mjs SOURCE_DIR GENERATED_DIR   (GENERATED_DIR: host_text.h, host_timing.h)
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { runChecks } from './checks.mjs';

const [root, generated] = process.argv.slice(2);
if (!root || !generated) {
  console.error('usage: node host_ui_check.mjs SOURCE_DIR GENERATED_DIR');
  process.exit(2);
}
const table = JSON.parse(readFileSync(join(root, 'host/host_ui.json'), 'utf8'));
const constantName = (key) => `k${key[0].toUpperCase()}${key.slice(1)}`;
const checks = [];
const check = (name, body) => checks.push([name, body]);

// The `inline constexpr` constants of a generated header: name -> value as C++ reads it.
function constants(file) {
  const text = readFileSync(join(generated, file), 'utf8');
  const found = new Map();
  for (const [, name, literal, number] of text.matchAll(/inline constexpr [\w:]+ (k\w+) = (?:"((?:[^"\\]|\\.)*)"|([\d.]+));/g)) {
    found.set(name, literal !== undefined ? literal.replace(/\\(.)/g, (e, c) => (c === 'n' ? '\n' : c)) : Number(number));
  }
  return found;
}

check('no host says again what both say', () => {
  for (const host of ['desktop', 'page']) {
    for (const key of Object.keys(table[host])) assert.ok(!(key in table.texts), `${host}.${key} is a shared text`);
  }
});

check('the desktop\'s headers carry the table exactly', () => {
  const texts = constants('host_text.h');
  const wanted = { ...table.texts, ...table.desktop };
  assert.deepEqual([...texts.keys()].sort(), Object.keys(wanted).map(constantName).sort(), 'every text, no other');
  for (const [key, value] of Object.entries(wanted)) assert.equal(texts.get(constantName(key)), value, key);
  const timings = constants('host_timing.h');
  for (const [key, seconds] of Object.entries(table.timings)) assert.equal(timings.get(constantName(key)), seconds, key);
  assert.equal(timings.get('kMinTargetPoints'), table.minTargetPoints, 'minTargetPoints');
});

check('the page reads the same table', async () => {
  // texts.js beside its table, as the bundler finds them in the site's folder.
  const dir = mkdtempSync(join(tmpdir(), 'host-ui-'));
  try {
    copyFileSync(join(root, 'host/web/site/texts.js'), join(dir, 'texts.js'));
    copyFileSync(join(root, 'host/host_ui.json'), join(dir, 'host_ui.json'));
    const { kTexts, kTimingsMs, kMinTargetPx, kPrincessTitles } = await import(pathToFileURL(join(dir, 'texts.js')).href);
    for (const [key, value] of Object.entries({ ...table.texts, ...table.page })) {
      if (typeof kTexts[key] === 'string') assert.equal(kTexts[key], value, key);
    }
    // Every text with gaps is a function that fills them all.
    const filled = [[kTexts.savedLook(3), 'savedLook'], [kTexts.storedOther('x.json'), 'storedOther'],
                    [kTexts.loadingPrincesses(42), 'loadingPrincesses'], [kTexts.loadFailed('why'), 'loadFailed'],
                    [kTexts.roomFailed(2), 'roomFailed']];
    for (const [text, key] of filled) assert.doesNotMatch(text, /[{}]|undefined/, `${key}: ${text}`);
    assert.equal(kTexts.savedLook(3), table.page.savedLook.replace('{n}', '3'));
    assert.ok(kTexts.roomFailed(2).includes(kPrincessTitles[1]), 'her ribbon\'s name');
    for (const key of Object.keys(table.page)) {
      if (table.page[key].includes('{')) assert.equal(typeof kTexts[key], 'function', `${key} fills its gaps`);
    }
    assert.deepEqual(kTexts.storedNames, { 'settings.json': table.texts.storedSettings, 'looks.json': table.texts.storedLooks });
    for (const [key, seconds] of Object.entries(table.timings)) {
      assert.equal(kTimingsMs[key.replace(/Seconds$/, 'Ms')], seconds * 1000, key);
    }
    assert.equal(kMinTargetPx, table.minTargetPoints);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

check('neither host spells one of the table\'s texts itself', () => {
  const texts = [...new Set(Object.values({ ...table.texts, ...table.desktop, ...table.page }))]
    .map((t) => t.split(/\{\w+\}/).reduce((a, b) => (b.length > a.length ? b : a))).filter((t) => t.length >= 10);
  const sources = [['host/desktop', /\.(cpp|h)$/], ['host/web/site', /\.(js|html)$/]];
  for (const [dir, pattern] of sources) {
    for (const file of readdirSync(join(root, dir)).filter((f) => pattern.test(f))) {
      // Comments may name a button by its text.
      const text = readFileSync(join(root, dir, file), 'utf8').replace(/(^|\s)\/\/.*$/gm, '$1');
      for (const t of texts) {
        // A literal (or an element's text) that starts with it; a quote inside a text is not one.
        const literal = new RegExp(`(?<!\\\\)["'\`>]${t.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`);
        assert.doesNotMatch(text, literal, `${dir}/${file} spells "${t}"`);
      }
    }
  }
});

await runChecks(checks);
