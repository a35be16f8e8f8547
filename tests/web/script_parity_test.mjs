// SPDX-License-Identifier: MIT
// The page answers scripts as the native headless driver does: every gallery script and the
// scripts of the native acceptance tests, each in a fresh browser profile through
// window.wardrova.run and natively at the canvas's frame size, give the same dump key by key (time
// and the music's position, which the page's own frames move on, aside). Also: scripts of any
// length up to 64 MB, a longer one refused, the module working after every error; calls before
// the game has started; ?missing-host-method= as the native flag.
// usage: node script_parity_test.mjs SITE_DIR NATIVE_DRIVER RESOURCES_DIR SCRIPTS_DIR CMAKE ACCEPTANCE_TEST...
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import test from 'node:test';
import { freshPage, packsIn, useBrowser, waitStarted } from './support/browser.mjs';

const [siteDir, nativeDriver, resources, scriptsDir, cmake, ...acceptanceTests] = process.argv.slice(2);

// The native acceptance tests' scripts, as those tests write them: each test's CMake script runs
// here as ctest runs it, in a folder of its own, and every script it wrote is played again. The
// lines that write files are left out (the page has none of those folders); a dump ends each.
function acceptanceScripts() {
  const rows = [];
  for (const file of acceptanceTests) {
    const work = mkdtempSync(join(tmpdir(), 'wardrova-acceptance-'));
    try {
      execFileSync(cmake, [`-DHEADLESS=${nativeDriver}`, `-DRESOURCES=${resources}`, `-DWORK=${work}`, '-P', file],
                   { cwd: work, stdio: ['ignore', 'ignore', 'inherit'] });
      const written = readdirSync(work, { recursive: true }).filter((f) => f.endsWith('.txt')).sort();
      assert.ok(written.length > 0, `${file} wrote no script`);
      for (const name of written) {
        const lines = readFileSync(join(work, name), 'utf8').split('\n');
        const playable = lines.filter((l) => !/^\s*(screenshot|dump)\s/.test(l)).join('\n');
        rows.push([`${basename(file, '.cmake')} ${basename(name, '.txt')}`, playable]);
      }
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  }
  return rows;
}

// The advertisement callbacks, whose message boxes the log keeps, beside the acceptance scripts.
const kAcceptance = [
  ...acceptanceScripts(),
  ['message boxes', 'tap 398 236\nwait 1\nhost isAdColonyAdAvailable\nwait 0.5\nhost AdColonyVideoShown\nwait 0.5\n'],
];
const kGallery = readdirSync(scriptsDir).filter((f) => f.endsWith('.txt')).sort()
  .map((f) => [`gallery ${basename(f, '.txt')}`, readFileSync(join(scriptsDir, f), 'utf8')]);
// The host methods a phone may lack, as the native flag and as the page's query.
const kMissing = ['showMore', 'sendScreen'];

const env = useBrowser(siteDir);

// The gallery's screenshots go to a folder of their own, as the page's go to its file system. A
// refused script gives its error (the driver's message without its name) instead of a dump.
function nativeDump(script, width, height, missing = []) {
  const flags = missing.flatMap((m) => ['--missing-host-method', m]);
  const cwd = mkdtempSync(join(tmpdir(), 'wardrova-parity-'));
  try {
    const run = spawnSync(nativeDriver, ['--frame', `${width}x${height}`, '--resources', resources, ...flags,
                                         '--script', '-'],
                          { cwd, input: `${script}\ndump -\n`, maxBuffer: 1 << 28 });
    if (run.status === 2) return { error: run.stderr.toString().trim().replace(/^wardrova-headless: /, '') };
    assert.equal(run.status, 0, run.stderr.toString());
    return JSON.parse(run.stdout.toString());
  } finally {
    rmSync(cwd, { recursive: true, force: true });
  }
}

// The page's dump after the script, in a fresh profile with every pack in; the log from the
// game's launch on (the page's own lines, written before the game started, come first there).
async function pageDump(script, query = '') {
  const game = await freshPage(env.browser);
  try {
    await game.page.goto(`${env.url}${query}`);
    await waitStarted(game.page);
    await game.page.evaluate(() => window.wardrova.loadAllPacks());
    return await game.page.evaluate((s) => {
      const { canvas } = window.wardrova.host();
      try {
        return { dump: JSON.parse(window.wardrova.run(`${s}\ndump -\n`).output), canvas };
      } catch (e) {
        return { dump: { error: e.message }, canvas };
      }
    }, script);
  } finally {
    await game.context.close();
  }
}

// The keys a run may differ in: the clock, and what the page's frames before the script moved on.
function comparable(dump) {
  const copy = structuredClone(dump);
  delete copy.time;
  if (copy.audio) delete copy.audio.position;
  return copy;
}

// The page's log is the native log after the lines only the page writes (storage, packs, sound).
const kPageOnly = /^(storage|packs|offline|audio: (the browser|no sound)|page|web):/;

function assertSameDump(name, web, native) {
  if (web.error !== undefined || native.error !== undefined) {
    assert.equal(web.error, native.error, `${name}: refused differently`);
    return;
  }
  const a = comparable(web);
  const b = comparable(native);
  a.log = a.log.filter((line) => !kPageOnly.test(line));
  for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
    assert.deepEqual(a[key], b[key], `${name}: the dump's "${key}" differs from the native driver's`);
  }
}

for (const [name, script] of [...kGallery, ...kAcceptance]) {
  test(`${name}: the page's dump is the native driver's`, async () => {
    const { dump, canvas } = await pageDump(script);
    assertSameDump(name, dump, nativeDump(script, canvas.width, canvas.height));
  });
}

// Real touches wait for the pictures they need; a script does not. A screen a script opens before
// its packs are in (their pictures and music come behind the game) takes them as they come: then
// it is the screen the native driver builds, and plays on as there. Each row: the packs held back,
// those the script waits for, the script that opens the screen without the held ones, the one
// played once they are in.
const kBeforeTheirPacks = [
  ['the main menu', /^front$/, [], 'wait 1\ntap 398 236\nwait 1.5\n', 'tap 110 195\nwait 2\n'],
  ['room 1', /^room1(-|$)/, ['front'],
   'wait 1\ntap 398 236\nwait 1.5\ntap 110 195\nwait 2\ntap 384 512\nwait 2\n', 'wait 1\n'],
];
for (const [name, held, first, before, after] of kBeforeTheirPacks) {
  test(`a script opens ${name} before its packs: once they are in, it and what follows are native`, async () => {
    let release;
    const holding = new Promise((r) => { release = r; });
    const packs = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8')).packs.filter((p) => held.test(p.name));
    env.server.fault = (path) => (packs.some((p) => path === `/${p.file}`) ? holding : null);
    const game = await freshPage(env.browser);
    try {
      await game.page.goto(env.url);
      await waitStarted(game.page);
      await packsIn(game.page, first);
      const early = await game.page.evaluate((s) => {
        window.wardrova.run(s);
        return { screen: window.wardrova.dump().screen, packs: window.wardrova.packs().installed,
                 canvas: window.wardrova.host().canvas };
      }, before);
      const { width, height } = early.canvas;
      assert.equal(early.screen, nativeDump(before, width, height).screen);
      assert.ok(packs.every((p) => !early.packs.includes(p.name)));
      release();
      await packsIn(game.page, packs.map((p) => p.name));
      // The page's clock moves it on meanwhile (the rings turn); what every node shows, and
      // where, is the native screen's.
      const shown = (d) => d.nodes.map((n) => [n.kind, n.image, n.visible, n.x, n.y,
                                               n.kind === 'item' ? n.box : null]);
      assert.deepEqual(shown(await game.page.evaluate(() => window.wardrova.dump())),
                       shown(nativeDump(before, width, height)));
      const dump = await game.page.evaluate((s) => JSON.parse(window.wardrova.run(`${s}dump -\n`).output), after);
      // The log keeps what the screen was built without.
      const missing = /^(texture: cannot read|audio: cannot play) "[^"]+": no/i;
      assert.ok(dump.log.some((line) => missing.test(line)), `${name} was built without its packs`);
      dump.log = dump.log.filter((line) => !missing.test(line));
      assertSameDump(name, dump, nativeDump(`${before}${after}`, width, height));
    } finally {
      release();
      env.server.fault = null;
      await game.context.close();
    }
  });
}

test('?missing-host-method= (repeated) means what --missing-host-method means', async () => {
  const script = kAcceptance.find(([name]) => name === 'headless_menu menu')[1];
  const query = `?${kMissing.map((m) => `missing-host-method=${m}`).join('&')}&missing-host-method=<b>nope</b>`;
  const { dump, canvas } = await pageDump(script, query);
  const native = nativeDump(script, canvas.width, canvas.height, kMissing);
  const notFound = (d) => [...new Set(d.host_calls.filter((c) => !c.found).map((c) => c.method))].sort();
  assert.deepEqual(notFound(native), [...kMissing].sort());
  assert.ok(dump.log.includes('web: ignoring ?missing-host-method=<b>nope</b>: the game has no host method of that name'));
  dump.log = dump.log.filter((l) => !l.startsWith('web: ignoring'));
  assertSameDump('missing host methods', dump, native);
});

// One page for the long scripts: after every refusal and every long run the module still works.
test('wardrova.run takes scripts of any length up to 64 MB, refuses longer ones, and works on after every error', async () => {
  const game = await freshPage(env.browser);
  try {
    await game.page.goto(env.url);
    await waitStarted(game.page);
    const rows = [
      ['1.2 M characters', 1_200_000, null],
      ['1.25 M characters', 1_250_000, null],
      ['16 M characters', 16_000_000, null],
      ['16 M characters of é (32 MB of UTF-8)', -16_000_000, 'line 1: unknown command'],
      ['64 MB and one byte', 64 * 1024 * 1024 + 1, 'wardrova: the script is too long'],
      ['a NUL inside', 0, 'line 2: unknown command "?jump"'],
    ];
    for (const [label, size, refused] of rows) {
      const outcome = await game.page.evaluate((n) => {
        // `wait 0` lines (7 characters each) to the length; a negative length is é's on one line.
        let text;
        if (n === 0) text = 'wait 0\n\u0000jump\n';
        else if (n < 0) text = 'é'.repeat(-n);
        else text = 'wait 0\n'.repeat(Math.floor(n / 7)) + ' '.repeat(n % 7);
        const length = text.length;
        let error = null;
        try {
          window.wardrova.run(text);
        } catch (e) {
          error = e.message;
        }
        text = null;
        const after = window.wardrova.run('wait 0.1\ndump -\n');
        return { length, error, screen: JSON.parse(after.output).screen };
      }, size);
      if (size > 0) assert.equal(outcome.length, size, label);
      if (refused) assert.ok(outcome.error?.startsWith(refused), `${label}: ${outcome.error}`);
      else assert.equal(outcome.error, null, `${label}: ${outcome.error}`);
      assert.equal(outcome.screen, 'SplashActivity', `${label}: the module works on`);
    }
  } finally {
    await game.context.close();
  }
});

test('before the game has started, run and dump say so', async () => {
  let release;
  const held = new Promise((r) => { release = r; });
  env.server.fault = (path) => (path.endsWith('.wasm') ? held : null);
  const game = await freshPage(env.browser);
  try {
    await game.page.goto(env.url, { waitUntil: 'domcontentloaded' });
    const errors = await game.page.evaluate(() => ['dump', 'run'].map((f) => {
      try {
        if (f === 'dump') window.wardrova.dump();
        else window.wardrova.run('wait 1\n');
        return null;
      } catch (e) {
        return e.message;
      }
    }));
    assert.deepEqual(errors, ['wardrova: the game has not started yet', 'wardrova: the game has not started yet']);
    release();
    env.server.fault = null;
    await waitStarted(game.page);
    assert.equal((await game.page.evaluate(() => window.wardrova.dump())).screen, 'SplashActivity');
  } finally {
    release();
    env.server.fault = null;
    await game.context.close();
  }
});
