// SPDX-License-Identifier: MIT
// What the browser tests share: the site served on 127.0.0.1 by the test itself, Debian's
// chromium driven by puppeteer-core with a phone's touch viewport, touches sent as real touch
// events at the canvas's pixels, and the native headless driver playing the same steps.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve } from '../../../host/web/tools/serve.mjs';

export const kPhone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kUserAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile';

// Chromium from $CHROMIUM, else the one on PATH: users' browsers are not always Debian's.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* not this one */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM to its path)');
}

// `webgl`: 'swiftshader' gives the page WebGL2 on SwiftShader (the CPU plays the GPU), 'refused'
// starts the browser with WebGL disabled; otherwise the browser runs with its GPU disabled.
export async function startBrowser(siteDir, { webgl } = {}) {
  const server = await serve(siteDir, 0);
  const gpu = { swiftshader: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist'],
                refused: ['--disable-gpu', '--disable-webgl', '--disable-webgl2'] }[webgl] ?? ['--disable-gpu'];
  const args = [...gpu, '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--mute-audio', '--disable-dev-shm-usage'];
  // Chromium refuses to start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                                           userDataDir: mkdtempSync(join(tmpdir(), 'wardrova-chromium-')) });
  return { server, browser, url: `http://127.0.0.1:${server.address().port}/` };
}

// A test file's browser: the site served and chromium started before the file's first test, both
// closed after its last; every test starts with the site served as it is (no fault, the site's own
// folder). Returns the object startBrowser gives ({ server, browser, url }), filled in before the
// first test runs. `webgl` as startBrowser's; `setUp(env)` runs once the browser is up (node runs a
// file's own `before` hooks side by side, so one that needs the browser goes here).
export function useBrowser(siteDir, { webgl, setUp } = {}) {
  const env = {};
  test.before(async () => {
    Object.assign(env, await startBrowser(siteDir, { webgl }));
    await setUp?.(env);
  });
  test.beforeEach(() => {
    env.server.fault = null;
    env.server.root = siteDir;
  });
  test.after(async () => {
    await env.browser?.close();
    env.server?.close();
  });
  return env;
}

// A phone-sized page on the site, its console collected; resolves once the game has started.
export async function openGame(browser, url, { downloads, viewport } = {}) {
  const page = await browser.newPage();
  const consoleLines = [];
  const errors = [];
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => errors.push(e.message));
  await page.emulate({ viewport: viewport ?? kPhone, userAgent: kUserAgent });
  const cdp = await page.createCDPSession();
  if (downloads) await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.goto(url);
  await waitStarted(page);
  return { page, cdp, consoleLines, errors };
}

// Resolves once the game runs; a page that could not load says why.
export async function waitStarted(page, timeout = 60000) {
  await page.waitForFunction(() => (typeof window.wardrova === 'object' && window.wardrova.started)
    || !document.querySelector('#loading .retry').hidden, { timeout });
  const failure = await page.evaluate(() => (window.wardrova?.started ? null
    : document.querySelector('#loading .detail').textContent));
  if (failure) throw new Error(`the page did not start: ${failure}`);
}

// The steps a test plays, kept so that the native driver can play them too.
export class Steps {
  constructor(game) {
    this.game = game;
    this.script = [];
  }

  // A real tap (touchStart, touchEnd) at a design point (768 x 1024, origin bottom left). A tap
  // the page holds until the pictures it needs are in (the ring) is waited for until it reaches
  // the game, so the next step plays after it as the native driver's does.
  async tap(x, y) {
    await tapDesign(this.game, x, y);
    await this.game.page.waitForFunction(() => {
      const held = window.wardrova.host().roomWait;
      return held.pack === null || held.failure !== null;
    }, { timeout: 60000 });
    const failure = (await hostState(this.game.page)).roomWait.failure;
    if (failure !== null) throw new Error(`tap ${x} ${y}: ${failure}`);
    this.script.push(`tap ${x} ${y}`);
  }

  // Game time passes at once (the driver's own wait), so the steps do not hang on the clock.
  async wait(seconds) {
    await this.game.page.evaluate((s) => window.wardrova.run(`wait ${s}`), seconds);
    this.script.push(`wait ${seconds}`);
  }
}

// A real touch at a viewport point (CSS pixels), held `ms` before it lifts (a tap: at once).
export async function touchAt(cdp, at, ms = 0) {
  const point = { x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  if (ms > 0) await sleep(ms);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The centre of a page element, in CSS pixels of the viewport.
function centreOf(game, selector) {
  return game.page.$eval(selector, (el) => {
    const box = el.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  });
}

// A press held on a page element for `ms` with a real touch (the corner's badge wants a second).
export async function holdElement(game, selector, ms) {
  await touchAt(game.cdp, await centreOf(game, selector), ms);
}

// Touches the centre of a page element (the host's own buttons).
export async function touchElement(game, selector) {
  await touchAt(game.cdp, await centreOf(game, selector));
}

// The native driver's screenshot after `script` at the canvas's size.
export function nativeScreenshot(nativeDriver, resources, script, width, height) {
  const dir = mkdtempSync(join(tmpdir(), 'wardrova-native-'));
  writeFileSync(join(dir, 'script.txt'), `${script.join('\n')}\nscreenshot native.png\n`);
  execFileSync(nativeDriver, ['--frame', `${width}x${height}`, '--resources', resources, '--script', 'script.txt'],
               { cwd: dir, stdio: ['ignore', 'ignore', 'pipe'] });
  return readFileSync(join(dir, 'native.png'));
}

// The native driver's dump after `script` at a frame size.
export function nativeDump(nativeDriver, resources, script, width, height) {
  const out = execFileSync(nativeDriver, ['--frame', `${width}x${height}`, '--resources', resources, '--script', '-'],
                           { input: `${script}dump -\n`, stdio: ['pipe', 'pipe', 'ignore'] });
  return JSON.parse(out.toString());
}

// How many pixels of the game's canvas differ from a PNG (decoded by the browser; from a Blob, not
// a data: URL, which the page's Content-Security-Policy refuses). `region` [x, y, width, height] in
// canvas pixels limits the comparison (default: all of it).
export async function canvasDiffersFrom(page, png, region = null) {
  return page.evaluate(async (base64, region) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const game = document.getElementById('game');
    if (image.width !== game.width || image.height !== game.height) {
      return { size: [image.width, image.height], canvas: [game.width, game.height], pixels: -1 };
    }
    const other = document.createElement('canvas');
    other.width = image.width;
    other.height = image.height;
    const context = other.getContext('2d');
    context.drawImage(image, 0, 0);
    const a = context.getImageData(0, 0, other.width, other.height).data;
    const b = game.getContext('2d').getImageData(0, 0, game.width, game.height).data;
    const [x0, y0, w, h] = region ?? [0, 0, other.width, other.height];
    let pixels = 0;
    for (let y = y0; y < y0 + h; y += 1) {
      for (let x = x0; x < x0 + w; x += 1) {
        const i = (y * other.width + x) * 4;
        if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] || a[i + 3] !== b[i + 3]) pixels += 1;
      }
    }
    return { pixels };
  }, png.toString('base64'), region);
}

// Plays `script` through the page's window.wardrova.run; resolves to its answer.
export function run(page, script) {
  return page.evaluate((s) => window.wardrova.run(s), script);
}

// A promise and the function that resolves it: a test holds a server's answer until it says so.
export function deferred() {
  let resolve;
  const promise = new Promise((r) => { resolve = r; });
  return { promise, resolve };
}

export function dump(page) {
  return page.evaluate(() => window.wardrova.dump());
}

export function hostState(page) {
  return page.evaluate(() => window.wardrova.host());
}

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The images the running scene shows (sprites' textures and items' images).
export function imagesShown(d) {
  return new Set(d.nodes.map((n) => n.image).filter(Boolean));
}

// A page in a fresh profile (no cache, no service worker, no storage), phone-sized; `setUp` runs
// in the page before its own scripts (to take a browser feature away, say).
export async function freshPage(browser, setUp) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: kPhone, userAgent: kUserAgent });
  if (setUp) await page.evaluateOnNewDocument(setUp);
  const cdp = await page.createCDPSession();
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(m.text()));
  return { context, page, cdp, consoleLines };
}

// Resolves once the page holds the packs `names`: wardrova.run plays with the pictures the page
// holds, and the main menu's come behind the splash.
export async function packsIn(page, names = ['front'], timeout = 30000) {
  await page.waitForFunction((n) => n.every((p) => window.wardrova.packs().installed.includes(p)),
                             { timeout }, names);
}

// A real tap at a design point (768 x 1024, origin bottom left) of the canvas.
export async function tapDesign(game, x, y) {
  const at = await game.page.evaluate((dx, dy) => {
    const box = document.getElementById('game').getBoundingClientRect();
    return { x: box.left + (dx / 768) * box.width, y: box.top + ((1024 - dy) / 1024) * box.height };
  }, x, y);
  await touchAt(game.cdp, at);
}

// The number a gate's words spell ("seven hundred and twenty-four" is 724), read independently of
// the page's own speller.
export function wordsToNumber(words) {
  const units = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
                 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen',
                 'eighteen', 'nineteen'];
  const tens = { twenty: 20, thirty: 30, forty: 40, fifty: 50, sixty: 60, seventy: 70, eighty: 80, ninety: 90 };
  let total = 0;
  for (const word of words.replace(/-/g, ' ').split(/\s+/)) {
    if (word === 'and' || word === '') continue;
    if (word === 'hundred') total *= 100;
    else if (word in tens) total += tens[word];
    else if (units.includes(word)) total += units.indexOf(word);
    else throw new Error(`not a number word: "${word}" in "${words}"`);
  }
  return total;
}

// Answers the grown-ups' gate on screen with real touches: `answer` is 'right', 'wrong' or 'cancel'.
export async function answerGate(game, answer = 'right') {
  await game.page.waitForFunction(() => window.wardrova.host().ui.gate.question !== null, { timeout: 5000 });
  const { question } = (await game.page.evaluate(() => window.wardrova.host())).ui.gate;
  const number = wordsToNumber(question);
  if (answer === 'cancel') {
    await touchElement(game, '#gate [data-key="cancel"]');
  } else {
    const typed = answer === 'right' ? number : (number === 999 ? 998 : number + 1);
    for (const digit of String(typed)) await touchElement(game, `#gate [data-key="${digit}"]`);
    await touchElement(game, '#gate [data-key="ok"]');
  }
  await game.page.waitForFunction(() => window.wardrova.host().ui.gate.question === null, { timeout: 5000 });
  return number;
}

// The page's visibility is what a phone's lifecycle is: hidden, the game is in the background.
// With `script`, the script runs first in the same task of the page (no frame of the page's own
// can come between its end and the change) and the game's dump right after the change is returned.
export async function setHidden(page, hidden, script = null) {
  return page.evaluate((h, s) => {
    if (s !== null) window.wardrova.run(s);
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return s !== null ? window.wardrova.dump() : null;
  }, hidden, script);
}
