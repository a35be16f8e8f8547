// SPDX-License-Identifier: MIT
// The bars beside the game on screens that are not 3 : 4, a tall phone (390 x 844) and a wide
// tablet or landscape phone (1024 x 600), on every screen: screenshots of the page show no bar
// pixel pure black and every bar pixel within 16/255 of the frame's edge next to it (the mean of
// its outer rows or columns), and the host's badges sit in a bar large enough to hold them.
// usage: node bars_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import test from 'node:test';
import { decodePng } from './support/png.mjs';
import { sleep, startBrowser, waitStarted } from './support/browser.mjs';

const [siteDir] = process.argv.slice(2);
const kTolerance = 16;
const kEdgeDepth = 4; // the rows (columns) whose mean a bar takes: host/driver/edge_colours.h
const kScreens = [
  ['splash', ''],
  ['main menu', 'wait 1\ntap 398 236\nwait 1.5\n'],
  ['carousel', 'tap 110 195\nwait 2\n'],
  ['room', 'tap 384 512\nwait 2\n'],
];
const kViewports = [
  { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  { width: 1024, height: 600, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
];

let env;
test.before(async () => {
  env = await startBrowser(siteDir);
});
test.after(async () => {
  await env?.browser.close();
  env?.server.close();
});

// The mean colour of the canvas's outer rows and columns, as the module reads them.
function edgeMeans(page) {
  return page.evaluate((depth) => {
    const canvas = document.getElementById('game');
    const context = canvas.getContext('2d');
    const mean = (x, y, w, h) => {
      const d = context.getImageData(x, y, w, h).data;
      const sum = [0, 0, 0];
      for (let i = 0; i < d.length; i += 4) for (let k = 0; k < 3; k += 1) sum[k] += d[i + k];
      return sum.map((s) => s / (d.length / 4));
    };
    const { width: w, height: h } = canvas;
    return { top: mean(0, 0, w, depth), bottom: mean(0, h - depth, w, depth),
             left: mean(0, 0, depth, h), right: mean(w - depth, 0, depth, h) };
  }, kEdgeDepth);
}

function boxesOf(page, selectors) {
  return page.evaluate((list) => list.map((s) => document.querySelector(s)).filter((e) => e && !e.hidden)
    .map((e) => { const b = e.getBoundingClientRect(); return { x: b.left, y: b.top, width: b.width, height: b.height }; }),
  selectors);
}

const grown = (b, by) => ({ x: b.x - by, y: b.y - by, width: b.width + 2 * by, height: b.height + 2 * by });
const inside = (p, b) => p.x >= b.x && p.x < b.x + b.width && p.y >= b.y && p.y < b.y + b.height;
const within = (inner, outer) => inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5 &&
  inner.x + inner.width <= outer.x + outer.width + 0.5 && inner.y + inner.height <= outer.y + outer.height + 0.5;

for (const viewport of kViewports) {
  test(`bars at ${viewport.width} x ${viewport.height} continue the frame's edges on every screen`, async () => {
    const page = await env.browser.newPage();
    await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(env.url);
    await waitStarted(page);
    await page.evaluate(() => window.wardrova.loadAllPacks());
    let worst = 0;
    for (const [screen, script] of kScreens) {
      if (script) await page.evaluate((s) => window.wardrova.run(s), script);
      await page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
      await sleep(300); // a frame or two: the canvas and the bars take the new screen
      const { bars } = await page.evaluate(() => window.wardrova.host());
      const means = await edgeMeans(page);
      const covered = await boxesOf(page, ['#more-games', '#camera', '#toast']);
      const shot = decodePng(await page.screenshot({ type: 'png' }));
      let sampled = 0;
      for (const side of ['top', 'bottom', 'left', 'right']) {
        const bar = bars[side];
        if (bar.width < 6 || bar.height < 6) continue;
        for (let y = Math.ceil(bar.y) + 2; y < bar.y + bar.height - 2; y += 7) {
          for (let x = Math.ceil(bar.x) + 2; x < bar.x + bar.width - 2; x += 7) {
            // An overlay and its shadow are not the bar.
            if (covered.some((b) => inside({ x, y }, grown(b, 16)))) continue;
            const i = (y * shot.width + x) * 4;
            const pixel = [shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]];
            assert.ok(pixel.some((c) => c > 0), `${screen}: a pure black ${side} bar pixel at ${x}, ${y}`);
            const off = Math.max(...pixel.map((c, k) => Math.abs(c - means[side][k])));
            worst = Math.max(worst, off);
            assert.ok(off <= kTolerance, `${screen}: ${side} bar pixel ${pixel} at ${x}, ${y} is ${off.toFixed(1)} from the edge's ${means[side].map(Math.round)}`);
            sampled += 1;
          }
        }
      }
      assert.ok(sampled > 100, `${screen}: the bars were looked at (${sampled} pixels)`);
      // Bars of at least 12 % of the screen hold the host's badges, off the game.
      const large = bars.tall ? [bars.top, bars.bottom] : bars.wide ? [bars.left, bars.right] : [];
      assert.ok(large.length > 0, 'both shapes have bars large enough for the overlays');
      for (const box of covered) {
        assert.ok(large.some((bar) => within(box, bar)), `${screen}: an overlay at ${JSON.stringify(box)} is not in a bar`);
      }
    }
    console.log(`bars at ${viewport.width} x ${viewport.height}: largest difference from the edge ${worst.toFixed(1)}/255`);
    await page.close();
  });
}
