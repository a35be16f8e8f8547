// SPDX-License-Identifier: MIT
// The browser test's report: how long the page takes to its loading view and to the splash's first
// frame, and the median time of a game frame on the main menu, in a room and during each
// transition, measured inside the page (the game stepped as the headless driver steps it).
import { writeFileSync, readdirSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../../host/web/tools/serve.mjs';
import { kPhone, waitStarted } from './browser.mjs';

// The compose benchmark's scene in this browser (bench/compose/compose_page.html of the build).
async function composeFigures(browser, benchDir) {
  const server = await serve(benchDir, 0);
  const page = await browser.newPage();
  const lines = [];
  const done = new Promise((resolve) => page.on('console', (m) => {
    lines.push(m.text());
    if (m.text() === 'compose done') resolve();
  }));
  await page.goto(`http://127.0.0.1:${server.address().port}/compose_page.html`);
  await Promise.race([done, new Promise((resolve) => setTimeout(resolve, 60000))]);
  await page.close();
  server.close();
  const figures = {};
  for (const line of lines) {
    const m = /^compose (\w+) ([\d.]+) ms$/.exec(line);
    if (m) figures[m[1]] = Number(m[2]);
  }
  return figures;
}

// The page left alone on a phone (390 x 844 at device pixel ratio 3: a 1170 x 1560 canvas): the
// main thread's busy share (Chromium's own task time against the wall clock) and the game frames
// run, over a few seconds of each screen with no input, at full speed and with the CPU throttled
// 4x as on a phone's core.
const kIdleSeconds = 5;
const kIdleScreens = [
  ['splash (waiting for a tap)', ''],
  ['main menu (rings turning)', 'wait 1\ntap 398 236\nwait 1.5\n'],
  ['carousel', 'tap 110 195\nwait 2\n'],
  ['still room (princess 2)', 'tap 650 150\nwait 1\ntap 384 512\nwait 2\n'],
  ['room 2, a panel open', 'tap 660 880\nwait 1.2\n'],
];

async function idleFigures(browser, url) {
  const page = await browser.newPage();
  await page.emulate({ viewport: { ...kPhone, deviceScaleFactor: 3 },
                       userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  await page.goto(url);
  await waitStarted(page);
  await page.evaluate(() => window.wardrova.loadAllPacks());
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const rows = [];
  for (const [screen, script] of kIdleScreens) {
    if (script) await page.evaluate((s) => window.wardrova.run(s), script);
    await new Promise((resolve) => setTimeout(resolve, 1000)); // the screen settles
    const row = { screen, canvas: await page.evaluate(() => window.wardrova.host().canvas) };
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      const before = { task: await taskSeconds(), wall: Date.now(),
                       frames: await page.evaluate(() => window.wardrova.host().frames.frames) };
      await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
      const task = await taskSeconds();
      const frames = await page.evaluate(() => window.wardrova.host().frames.frames);
      const wall = (Date.now() - before.wall) / 1000;
      row[rate] = { busy: (task - before.task) / wall, fps: (frames - before.frames) / wall };
    }
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    row.dumpScreen = await page.evaluate(() => window.wardrova.dump().screen);
    rows.push(row);
  }
  await page.close();
  return rows;
}

export async function measureFigures(browser, url, benchDir) {
  const page = await browser.newPage();
  await page.emulate({ viewport: kPhone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  await page.goto(url);
  await waitStarted(page);
  // The steps below open a room by script, so every room's pictures come first.
  await page.evaluate(() => window.wardrova.loadAllPacks());
  const startup = await page.evaluate(() => ({
    loadingView: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null,
    firstFrame: window.wardrova.host().firstFrameMs,
  }));
  const frames = await page.evaluate(() => {
    const m = window.wardrova.module;
    const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
    const time = (full) => {
      const start = performance.now();
      m._wardrova_step(full ? 1 : 0, 0);
      return performance.now() - start;
    };
    // The page's clock ticks in 0.1 ms here (pages without cross-origin isolation), so frames are
    // timed in batches of ten and the median batch is reported per frame.
    const batch = (full, composeOnly) => {
      const start = performance.now();
      for (let i = 0; i < 10; i += 1) m._wardrova_step(full ? 1 : 0, composeOnly ? 1 : 0);
      return (performance.now() - start) / 10;
    };
    // Each figure twice: the frame drawn and put on the canvas, and drawn only (as the native
    // benchmarks draw).
    const steady = (batches, full) => [true, false].map(
      (composeOnly) => median(Array.from({ length: batches }, () => batch(full, composeOnly))));
    // The frames of the transition a tap starts, less the first (it builds the next screen): their
    // mean, as one batch.
    const transition = (script) => {
      window.wardrova.run(script);
      time(false);
      const times = [0, 0];
      const counts = [0, 0];
      for (let k = 0; m._wardrova_in_transition(); k = 1 - k) {
        const start = performance.now();
        m._wardrova_step(0, k === 0 ? 1 : 0);
        times[k] += performance.now() - start;
        counts[k] += 1;
      }
      return times.map((t, k) => t / Math.max(counts[k], 1));
    };
    const out = {};
    window.wardrova.run('wait 1\ntap 398 236\nwait 1.5\n');
    out['main menu (rings turning)'] = steady(15, false);
    out['main menu, every pixel'] = steady(9, true);
    out['fade (main menu to carousel)'] = transition('tap 110 195\n');
    window.wardrova.run('wait 2\ntap 650 150\nwait 1\n');
    out['carousel, every pixel'] = steady(9, true);
    out['move-in (carousel to room 2)'] = transition('tap 384 512\n');
    window.wardrova.run('wait 2\ntap 660 880\nwait 1.2\n');
    out['room 2, panel open, every pixel'] = steady(9, true);
    const menu = window.wardrova.dump().nodes.find((n) => n.image === 'l2_menu.png');
    const [x0, y0, x1, y1] = menu.box;
    window.wardrova.run('tap 568 900\nwait 1.2\n');
    out['angular flip (room 2 to carousel)'] = transition(`tap ${(x0 + x1) / 2} ${(y0 + y1) / 2}\n`);
    return { size: window.wardrova.dump().frame, medians: out };
  });
  await page.close();
  const compose = await composeFigures(browser, benchDir);
  const idle = await idleFigures(browser, url);
  return { startup, frames, compose, idle };
}

function siteSize(dir) {
  let total = 0;
  for (const name of readdirSync(dir)) {
    const info = statSync(join(dir, name));
    total += info.isDirectory() ? siteSize(join(dir, name)) : info.size;
  }
  return total;
}

export function writeReport(figures, reportFile, siteDir) {
  const mb = (bytes) => (bytes / 1048576).toFixed(2);
  const index = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));
  const wasm = readFileSync(join(siteDir, index.wasm));
  const lines = [
    '## Web build in headless Chromium (the browser test\'s report)',
    '',
    `- wasm: ${mb(wasm.length)} MB, ${mb(gzipSync(wasm, { level: 9 }).length)} MB gzipped; whole site ${mb(siteSize(siteDir))} MB`,
    ...index.packs.map((p) => `- pack ${p.name}: ${p.files.length} files, ${mb(p.size)} MB`),
    `- navigation to the loading view (first paint): ${figures.startup.loadingView?.toFixed(0) ?? '–'} ms`,
    `- navigation to the splash's first frame: ${figures.startup.firstFrame?.toFixed(0) ?? '–'} ms`,
    '',
    `| frame (${figures.frames.size.join(' × ')}) | drawn | drawn and put on the canvas |`,
    '|---|---:|---:|',
    ...Object.entries(figures.frames.medians).map(
      ([k, [drawn, shown]]) => `| ${k} | ${drawn.toFixed(3)} ms | ${shown.toFixed(3)} ms |`),
    '',
    '| compose benchmark\'s scene (768 × 1024), one thread | median |',
    '|---|---:|',
    `| still | ${figures.compose.still?.toFixed(3) ?? '–'} ms |`,
    `| moving (every sprite resampled) | ${figures.compose.moving?.toFixed(3) ?? '–'} ms |`,
    `| moving, damage only | ${figures.compose.damaged?.toFixed(3) ?? '–'} ms |`,
    '',
    '| compose benchmark\'s scene at 1170 × 1560, one thread | drawn | drawn and put on the canvas | ratio |',
    '|---|---:|---:|---:|',
    ...[['moving (every sprite resampled)', 'phone_moving'], ['moving, damage only', 'phone_damaged']].map(
      ([name, key]) => {
        const drawn = figures.compose[key], put = figures.compose[`${key}_put`];
        const ratio = drawn && put ? (put / drawn).toFixed(2) : '–';
        return `| ${name} | ${drawn?.toFixed(3) ?? '–'} ms | ${put?.toFixed(3) ?? '–'} ms | ${ratio} |`;
      }),
    '',
    `| left alone for ${kIdleSeconds} s (canvas ${figures.idle[0]?.canvas.width ?? '–'} × ${figures.idle[0]?.canvas.height ?? '–'}) | main thread busy | game frames a second | busy, CPU throttled 4× | frames a second, 4× |`,
    '|---|---:|---:|---:|---:|',
    ...figures.idle.map((r) => `| ${r.screen} (${r.dumpScreen}) | ${(r[1].busy * 100).toFixed(1)} % | ${r[1].fps.toFixed(1)} | ${(r[4].busy * 100).toFixed(1)} % | ${r[4].fps.toFixed(1)} |`),
    '',
    'Steady frames: the median of batches of ten; transitions: the mean of their frames (every other',
    'frame drawn only, the others put on the canvas). The page\'s clock ticks in 0.1 ms.',
    '',
  ];
  const text = lines.join('\n');
  console.log(text);
  if (reportFile) writeFileSync(reportFile, text);
}
