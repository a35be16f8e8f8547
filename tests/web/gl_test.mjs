// SPDX-License-Identifier: MIT
// The GPU path in Debian's chromium (WebGL2 on SwiftShader): every screenshot script played on the
// page at 768 x 1024 and 1170 x 1560, and at each screenshot and through every transition the
// canvas's frame (read back with glReadPixels) held to the software frame of the same step; a
// lost context (WEBGL_lose_context) in a room and in a transition, and the next frame agrees;
// WebGL2 refused and ?renderer=cpu play on the software path, the first with one log line. Ends
// with figures (not checks): main-thread time per frame, the idle page's busy share and frames a
// second of both backends side by side, and the GPU's own time on SwiftShader.
// usage: node gl_test.mjs SITE_DIR SCRIPTS_DIR [REPORT_FILE]
// WARDROVA_IDLE_SECONDS sets the idle windows (3 s in `make test`; 30 s for docs/performance.md);
// `node --test-name-pattern=figures gl_test.mjs ...` runs the figures alone.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { openGame, startBrowser, useBrowser } from './support/browser.mjs';
import { roomsOf, siteIndex } from './support/rooms.mjs';

const [siteDir, scriptsDir, reportFile] = process.argv.slice(2);
// The main menu's and carousel's script, then each room's (named after her opening pack).
const kScripts = ['front', ...roomsOf(siteIndex(siteDir)).map((room) => room.pack)];
// Viewports whose canvas is 768 x 1024 and 1170 x 1560 device pixels.
const kSizes = [
  { name: '768x1024', viewport: { width: 256, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: '1170x1560', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
];
// Transition frames compared: one in this many (SwiftShader draws every frame on this machine's
// CPU, so the waits are stepped coarsely).
const kStride = 15;
const kNoWebGl = /^renderer: the browser gives no WebGL2 context/;

const gpuBrowser = useBrowser(siteDir, { webgl: 'swiftshader' });

async function open(env, viewport, query = '') {
  const game = await openGame(env.browser, env.url + query, { viewport });
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  return game;
}

function renderer(game) {
  return game.page.evaluate(() => window.wardrova.host().renderer);
}

function agreement(game) {
  return game.page.evaluate(() => JSON.parse(window.wardrova.module.ccall('wardrova_gl_agreement', 'string', [], [])));
}

function run(game, text) {
  return game.page.evaluate((t) => window.wardrova.run(t), text);
}

function inTransition(game) {
  return game.page.evaluate(() => window.wardrova.module._wardrova_in_transition() === 1);
}

// The worst of the frames compared, and every frame that was out of bounds.
class Tally {
  constructor() {
    this.frames = 0;
    this.mean = 0;
    this.p999 = 0;
    this.max = 0;
    this.failures = [];
  }

  add(where, a) {
    assert.equal(a.renderer, 'gl', `${where}: drawn by the GPU`);
    this.frames += 1;
    this.mean = Math.max(this.mean, ...a.mean);
    this.p999 = Math.max(this.p999, a.p999);
    this.max = Math.max(this.max, a.max);
    if (!a.within) this.failures.push(`${where}: mean ${a.mean.map((m) => m.toFixed(3)).join(' ')}, p99.9 ${a.p999}, max ${a.max}`);
  }

  line(label) {
    return `GL agreement ${label}: ${this.frames} frames, worst mean ${this.mean.toFixed(4)}/255, `
      + `worst p99.9 ${this.p999}/255, max ${this.max}/255`;
  }
}

// Plays a script's lines, its waits frame by frame in steps of kStride, checking at each screenshot
// and at each step that ends inside a transition.
async function play(game, lines, tally, label) {
  let pending = [];
  const flush = async () => {
    if (pending.length) await run(game, pending.join('\n'));
    pending = [];
  };
  for (const [n, raw] of lines.entries()) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [command, arg] = line.split(/\s+/);
    if (command === 'screenshot') {
      await flush();
      tally.add(`${label} line ${n + 1}`, await agreement(game));
    } else if (command === 'wait') {
      await flush();
      let frames = Math.round(Number(arg) * 60);
      while (frames > 0) {
        const step = Math.min(kStride, frames);
        await run(game, `frames ${step}`);
        frames -= step;
        if (await inTransition(game)) tally.add(`${label} line ${n + 1} in a transition`, await agreement(game));
      }
    } else if (command !== 'dump') {
      pending.push(line);
    }
  }
  await flush();
}

function scriptLines(name) {
  return readFileSync(join(scriptsDir, `${name}.txt`), 'utf8').split('\n');
}

for (const size of kSizes) {
  test(`every script agrees with the software frames at ${size.name}`, async () => {
    const tally = new Tally();
    for (const script of kScripts) {
      const game = await open(gpuBrowser, size.viewport);
      assert.equal(await renderer(game), 'gl');
      assert.deepEqual(game.errors, []);
      await play(game, scriptLines(script), tally, `${script} ${size.name}`);
      await game.page.close();
    }
    console.log(tally.line(size.name));
    assert.deepEqual(tally.failures, []);
  });
}

// Loses the canvas's context and lets it come back; resolves once the page rebuilt the game's.
async function loseContext(game) {
  await game.page.evaluate(async () => {
    const canvas = document.getElementById('game');
    const ext = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    const lost = new Promise((r) => canvas.addEventListener('webglcontextlost', r, { once: true }));
    const back = new Promise((r) => canvas.addEventListener('webglcontextrestored', r, { once: true }));
    ext.loseContext();
    await lost;
    // Restored from a later task, as a browser gives a context back.
    await new Promise((r) => setTimeout(r, 50));
    ext.restoreContext();
    await back;
  });
}

test('a lost context in a room and in a transition: the next frame agrees', async () => {
  for (const size of kSizes) {
    const game = await open(gpuBrowser, size.viewport);
    const tally = new Tally();
    // The page's own loop stops after its last animation frame, so that game time moves only with
    // the script's frames and the transition is still on after the context comes back.
    await game.page.evaluate(async () => {
      window.requestAnimationFrame = () => 0;
      await new Promise((r) => setTimeout(r, 100));
    });
    const lines = scriptLines('room1');
    const firstShot = lines.findIndex((l) => l.startsWith('screenshot'));
    await play(game, lines.slice(0, firstShot), tally, 'to the room');
    await loseContext(game);
    await run(game, 'frames 1');
    tally.add(`room after a lost context ${size.name}`, await agreement(game));
    await run(game, 'back');
    for (let f = 0; f < 120 && !(await inTransition(game)); f += 1) await run(game, 'frames 1');
    assert.ok(await inTransition(game), 'the back key starts a transition');
    await run(game, 'frames 10');
    await loseContext(game);
    await run(game, 'frames 1');
    assert.ok(await inTransition(game));
    tally.add(`transition after a lost context ${size.name}`, await agreement(game));
    assert.ok(game.consoleLines.some((l) => l.startsWith('renderer: the WebGL2 context was lost')));
    assert.deepEqual(game.errors, []);
    console.log(tally.line(`lost context ${size.name}`));
    assert.deepEqual(tally.failures, []);
    await game.page.close();
  }
});

test('with WebGL2 refused, the page plays on the software path with one log line', async () => {
  const env = await startBrowser(siteDir, { webgl: 'refused' });
  try {
    const game = await open(env, kSizes[0].viewport);
    assert.equal(await renderer(game), 'cpu');
    assert.equal(game.consoleLines.filter((l) => kNoWebGl.test(l)).length, 1, game.consoleLines.join('\n'));
    await run(game, scriptLines('front').filter((l) => !/^\s*(screenshot|dump)/.test(l)).join('\n'));
    const d = await game.page.evaluate(() => window.wardrova.dump());
    assert.equal(d.screen, 'levelselection');
    assert.deepEqual((await agreement(game)).renderer, 'cpu');
    assert.deepEqual(game.errors, []);
  } finally {
    await env.browser.close();
    env.server.close();
  }
});

test('?renderer=cpu draws in software without a word', async () => {
  const game = await open(gpuBrowser, kSizes[0].viewport, '?renderer=cpu');
  assert.equal(await renderer(game), 'cpu');
  assert.equal(game.consoleLines.filter((l) => kNoWebGl.test(l)).length, 0);
  await game.page.close();
});

// [figures] ----------------------------------------------------------------------------------------
// Main-thread milliseconds per game frame (JS, wasm and GL calls together; on SwiftShader the GPU's
// own work is in another process and not counted), the page's own loop stopped so that every frame
// is one measured step: the menu (its rings turn), the fade into the carousel, the carousel, the
// move-in of princess 1's room, her room with a panel open (drawn whole each frame), the flip back.
const kFigureSizes = [
  { name: '1170 × 1560', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: '1536 × 2048', viewport: { width: 512, height: 900, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
];
const kScenes = [['menu', 'main menu'], ['fade', 'fade'], ['carousel', 'carousel'], ['moveIn', 'move-in'],
  ['roomPanel', 'room, panel open'], ['flip', 'flip']];

// With `gpu`, the GPU's own time of each frame instead: a TIME_ELAPSED query around the frame's GL
// calls where the context has EXT_disjoint_timer_query_webgl2, else how long gl.finish() waits after
// the frame (SwiftShader drawing what it issued). Measured here only; the game never asks.
function measureScenes(page, { gpu = false } = {}) {
  return page.evaluate(async (gpuTime) => {
    window.requestAnimationFrame = () => 0;
    const m = window.wardrova.module;
    const run = (t) => window.wardrova.run(t);
    const gl = gpuTime ? document.getElementById('game').getContext('webgl2') : null;
    const ext = gl?.getExtension('EXT_disjoint_timer_query_webgl2');
    // One frame; with `gpu`, adds its query or its finish time to `gpuFrames`.
    const step = (full, gpuFrames) => {
      if (!gl) return m._wardrova_step(full, 0);
      if (ext) {
        const q = gl.createQuery();
        gl.beginQuery(ext.TIME_ELAPSED_EXT, q);
        m._wardrova_step(full, 0);
        gl.endQuery(ext.TIME_ELAPSED_EXT);
        return gpuFrames.push(q);
      }
      m._wardrova_step(full, 0);
      const t0 = performance.now();
      gl.finish();
      return gpuFrames.push(performance.now() - t0);
    };
    gl?.finish();
    const timed = (count, full) => {
      const gpuFrames = [];
      const t0 = performance.now();
      for (let i = 0; i < count; i += 1) step(full, gpuFrames);
      return gl ? gpuFrames : (performance.now() - t0) / count;
    };
    const transition = () => {
      let n = 0;
      const gpuFrames = [];
      const t0 = performance.now();
      for (; m._wardrova_in_transition() && n < 120; n += 1) step(0, gpuFrames);
      if (gl) return gpuFrames;
      return n ? (performance.now() - t0) / n : null;
    };
    const out = {};
    run('wait 1\ntap 398 236\nwait 1.5');
    out.menu = timed(30, 0);
    run('tap 110 195');
    out.fade = transition();
    run('wait 1.5');
    out.carousel = timed(30, 0);
    run('tap 384 512');
    out.moveIn = transition();
    run('wait 1\ntap 688 800\nwait 1');
    out.roomPanel = timed(10, 1);
    run('tap 640 985');
    out.flip = transition();
    if (!gl) return out;
    // Query results come from a later task; a disjoint period (the GPU interrupted) voids them.
    const ms = async (frames) => {
      if (!frames.length) return null;
      if (!ext) return frames.reduce((a, b) => a + b, 0) / frames.length;
      const last = frames[frames.length - 1];
      for (let i = 0; i < 500 && !gl.getQueryParameter(last, gl.QUERY_RESULT_AVAILABLE); i += 1) {
        await new Promise((r) => setTimeout(r, 10));
      }
      if (!gl.getQueryParameter(last, gl.QUERY_RESULT_AVAILABLE) || gl.getParameter(ext.GPU_DISJOINT_EXT)) return null;
      const ns = frames.reduce((a, q) => a + gl.getQueryParameter(q, gl.QUERY_RESULT), 0);
      frames.forEach((q) => gl.deleteQuery(q));
      return ns / frames.length / 1e6;
    };
    for (const key of Object.keys(out)) out[key] = await ms(out[key]);
    out.method = ext ? 'timer queries' : 'gl.finish()';
    return out;
  }, gpu);
}

// The page left alone with its own loop running, as a player leaves it: the main thread's busy share
// (Chromium's task time over the wall clock, `Performance.getMetrics`) and the game frames the page
// ran a second, for each backend at 1170 x 1560, at full speed and with the CPU throttled 4x.
const kIdleSeconds = Number(process.env.WARDROVA_IDLE_SECONDS) || 3;
const kIdleScreens = [
  ['main menu (rings turning)', 'wait 1\ntap 398 236\nwait 1.5\n'],
  ['carousel', 'tap 110 195\nwait 2\n'],
  ['still room (princess 2)', 'tap 650 150\nwait 1\ntap 384 512\nwait 2\n'],
];

async function measureIdle(game) {
  const taskSeconds = async () => (await game.cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const frames = () => game.page.evaluate(() => window.wardrova.host().frames.frames);
  await game.cdp.send('Performance.enable');
  const out = {};
  for (const [screen, script] of kIdleScreens) {
    await run(game, script);
    await new Promise((resolve) => setTimeout(resolve, 1000)); // the screen settles
    out[screen] = { dumpScreen: (await game.page.evaluate(() => window.wardrova.dump())).screen };
    for (const rate of [1, 4]) {
      await game.cdp.send('Emulation.setCPUThrottlingRate', { rate });
      const before = { task: await taskSeconds(), wall: Date.now(), frames: await frames() };
      await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
      const task = await taskSeconds();
      const after = await frames();
      const wall = (Date.now() - before.wall) / 1000;
      out[screen][rate] = { busy: (task - before.task) / wall, fps: (after - before.frames) / wall };
    }
    await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  }
  return out;
}

test('figures: main-thread time per frame, idle busy share, GPU and software side by side', async () => {
  const rows = [];
  for (const size of kFigureSizes) {
    for (const rate of [1, 4]) {
      const cells = {};
      for (const [backend, query] of [['gl', ''], ['cpu', '?renderer=cpu']]) {
        const game = await open(gpuBrowser, size.viewport, query);
        assert.equal(await renderer(game), backend);
        await game.cdp.send('Emulation.setCPUThrottlingRate', { rate });
        cells[backend] = await measureScenes(game.page);
        await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        await game.page.close();
      }
      rows.push({ size: size.name, rate, cells });
    }
  }
  // The GPU's own time: the CPU throttle slows the page's main thread only, so once per canvas.
  const gpuRows = [];
  for (const size of kFigureSizes) {
    const game = await open(gpuBrowser, size.viewport);
    assert.equal(await renderer(game), 'gl');
    gpuRows.push({ size: size.name, cells: await measureScenes(game.page, { gpu: true }) });
    await game.page.close();
  }
  const idle = {};
  for (const [backend, query] of [['gl', ''], ['cpu', '?renderer=cpu']]) {
    const game = await open(gpuBrowser, kFigureSizes[0].viewport, query);
    assert.equal(await renderer(game), backend);
    idle[backend] = await measureIdle(game);
    await game.page.close();
  }
  const ms = (v) => (v === null || v === undefined ? '–' : v.toFixed(2));
  const lines = [
    '## The GPU path (the GL test\'s report)',
    '',
    'Main-thread ms per game frame in Debian\'s chromium, WebGL2 on SwiftShader (`gl`) against the',
    'software path (`cpu`, `?renderer=cpu`), one run; CPU throttled ×4 with `Emulation.setCPUThrottlingRate`.',
    'The room with a panel open is drawn whole each frame; transitions are the mean of their frames.',
    '',
    `| canvas | CPU | ${kScenes.map(([, label]) => `${label} gl / cpu`).join(' | ')} |`,
    `|---|---|${kScenes.map(() => '---:').join('|')}|`,
    ...rows.map((r) => `| ${r.size} | ×${r.rate} | ${kScenes.map(([key]) => `${ms(r.cells.gl[key])} / ${ms(r.cells.cpu[key])}`).join(' | ')} |`),
    '',
    `The GPU's own time, not a target (software here): ms per frame of SwiftShader drawing the frame's GL`,
    `calls in the GPU process, measured with ${gpuRows[0]?.cells.method === 'timer queries'
      ? '`EXT_disjoint_timer_query_webgl2` (TIME_ELAPSED around each frame)' : 'the wait of `gl.finish()` after each frame'}; CPU not throttled.`,
    '',
    `| canvas | ${kScenes.map(([, label]) => label).join(' | ')} |`,
    `|---|${kScenes.map(() => '---:').join('|')}|`,
    ...gpuRows.map((r) => `| ${r.size} | ${kScenes.map(([key]) => ms(r.cells[key])).join(' | ')} |`),
    '',
    `Left alone for ${kIdleSeconds} s each with the page's own loop running (${kFigureSizes[0].name}): the main`,
    'thread\'s busy share (task time over the wall clock) and the game frames run a second, gl / cpu.',
    '',
    '| left alone | busy gl / cpu | frames a second gl / cpu | busy, CPU ×4, gl / cpu | frames a second, ×4, gl / cpu |',
    '|---|---:|---:|---:|---:|',
    ...kIdleScreens.map(([screen]) => {
      const [gl, cpu] = [idle.gl[screen], idle.cpu[screen]];
      const pc = (v) => `${(v * 100).toFixed(1)} %`;
      return `| ${screen} (${gl.dumpScreen}) | ${pc(gl[1].busy)} / ${pc(cpu[1].busy)} | ${gl[1].fps.toFixed(1)} / ${cpu[1].fps.toFixed(1)} `
        + `| ${pc(gl[4].busy)} / ${pc(cpu[4].busy)} | ${gl[4].fps.toFixed(1)} / ${cpu[4].fps.toFixed(1)} |`;
    }),
    '',
  ];
  console.log(lines.join('\n'));
  if (reportFile) writeFileSync(reportFile, `${lines.join('\n')}\n`);
});
