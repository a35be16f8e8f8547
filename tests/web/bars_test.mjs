// SPDX-License-Identifier: MIT
// The bars beside the game on screens that are not 3 : 4, a tall phone (390 x 844) and a wide
// tablet or landscape phone (1024 x 600), on every screen: screenshots of the page show no bar
// pixel pure black and every bar pixel within 16/255 of the frame's edge next to it (the mean of
// its outer rows or columns), and the host's badges sit in a bar large enough to hold them.
// usage: node bars_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import test from 'node:test';
import { decodePng } from './support/png.mjs';
import { sleep, useBrowser, waitStarted } from './support/browser.mjs';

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

// Both backends: the GPU's frames (WebGL2 on SwiftShader) and the software path's.
const kBackends = [['gl', ''], ['cpu', '?renderer=cpu']];

const env = useBrowser(siteDir, { webgl: 'swiftshader' });

// The mean colour of the game's outer rows and columns in a screenshot of the page, which shows
// what either backend drew (a WebGL canvas has no 2d context to read). The viewports are at device
// pixel ratio 1, where the canvas's pixels are the screenshot's.
function edgeMeans(shot, box, depth) {
  const x0 = Math.round(box.x), y0 = Math.round(box.y);
  const w = Math.round(box.width), h = Math.round(box.height);
  const mean = (x, y, sw, sh) => {
    const sum = [0, 0, 0];
    for (let j = y; j < y + sh; j += 1) {
      for (let i = x; i < x + sw; i += 1) {
        for (let k = 0; k < 3; k += 1) sum[k] += shot.rgba[(j * shot.width + i) * 4 + k];
      }
    }
    return sum.map((v) => v / (sw * sh));
  };
  return { top: mean(x0, y0, w, depth), bottom: mean(x0, y0 + h - depth, w, depth),
           left: mean(x0, y0, depth, h), right: mean(x0 + w - depth, y0, depth, h) };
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

for (const [backend, query] of kBackends) for (const viewport of kViewports) {
  test(`bars at ${viewport.width} x ${viewport.height} (${backend}) continue the frame's edges on every screen`, async () => {
    const page = await env.browser.newPage();
    await page.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(env.url + query);
    await waitStarted(page);
    assert.equal((await page.evaluate(() => window.wardrova.host())).renderer, backend);
    await page.evaluate(() => window.wardrova.loadAllPacks());
    let worst = 0;
    for (const [screen, script] of kScreens) {
      if (script) await page.evaluate((s) => window.wardrova.run(s), script);
      await page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
      await sleep(300); // a frame or two: the canvas and the bars take the new screen
      const { bars } = await page.evaluate(() => window.wardrova.host());
      const covered = await boxesOf(page, ['#more-games', '#camera', '#toast']);
      const [game] = await boxesOf(page, ['#game']);
      const shot = decodePng(await page.screenshot({ type: 'png' }));
      const means = edgeMeans(shot, game, kEdgeDepth);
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
    console.log(`bars at ${viewport.width} x ${viewport.height} (${backend}): largest difference from the edge ${worst.toFixed(1)}/255`);
    await page.close();
  });
}
