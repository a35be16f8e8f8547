// SPDX-License-Identifier: MIT
// The web host when the browser lets it down: no storage (private mode) or a full one, the splash
// pack cut off midway and then coming, the main menu's pack cut off behind the splash, sound
// blocked until a touch or no sound device at all, and the page hidden in the middle of a
// transition. Each time the game goes on, with one clear line
// or message, and nothing is lost. Each case starts in a fresh browser profile.
// usage: node web_faults_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import test from 'node:test';
import {
  dump, freshPage as freshPageOf, hostState, packsIn, run, setHidden, sleep, tapDesign, touchElement,
  useBrowser, waitStarted,
} from './support/browser.mjs';

const [siteDir] = process.argv.slice(2);
const env = useBrowser(siteDir);

const freshPage = (setUp) => freshPageOf(env.browser, setUp);
const linesLike = (game, pattern) => game.consoleLines.filter((l) => pattern.test(l));

// The settings the host's callback stores stay in memory without storage; one line says so.
const storageCases = [
  ['no storage at all (private mode)', () => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('not in private mode', 'SecurityError'); } });
  }],
  ['storage over its quota', () => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function quota() {
      throw new DOMException('the quota is used up', 'QuotaExceededError');
    };
    void put;
  }],
];
for (const [label, setUp] of storageCases) {
  test(`${label}: one line, the values stay in memory, the game goes on`, async () => {
    const game = await freshPage(setUp);
    await game.page.goto(env.url);
    await waitStarted(game.page);
    await run(game.page, 'wait 1\ntap 398 236\nwait 1.5\nhost ScaleMyView 80\nwait 0.2\nhost ScaleMyView 90\nwait 0.2\n');
    await sleep(300);
    const d = await dump(game.page);
    assert.ok(Math.abs(d.settings.Scale_Ratio - 0.9) < 0.02, `in memory: ${d.settings.Scale_Ratio}`);
    assert.equal(linesLike(game, /^storage: /).length, 1, game.consoleLines.join('\n'));
    assert.equal((await dump(game.page)).screen, 'HelloWorld');
    await game.context.close();
  });
}

test('the splash pack cut off midway: the loading view says so with Retry, and Retry starts the game', async () => {
  let cuts = 1;
  env.server.fault = (path) => (path.includes('/packs/splash.') && cuts-- > 0 ? 'cut' : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await game.page.waitForFunction(() => !document.querySelector('#loading .retry').hidden, { timeout: 20000 });
  const message = await game.page.$eval('#loading .detail', (el) => el.textContent);
  assert.match(message, /could not be loaded.*check the connection/);
  await touchElement(game, '#loading .retry');
  await waitStarted(game.page);
  assert.equal((await dump(game.page)).screen, 'SplashActivity');
  await game.context.close();
});

test('the main menu\'s pack cut off behind the splash: the play button says so with Retry, and Retry opens the main menu', async () => {
  let failing = true;
  env.server.fault = (path) => (path.includes('/packs/front.') && failing ? 'cut' : null);
  const game = await freshPage();
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await tapDesign(game, 398, 236);
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.failure !== null, { timeout: 20000 });
  assert.equal((await hostState(game.page)).roomWait.failure, 'The main menu could not be loaded — check the connection');
  assert.equal((await dump(game.page)).screen, 'SplashActivity');
  failing = false;
  await touchElement(game, '#room-failure .retry');
  await game.page.waitForFunction(() => window.wardrova.host().roomWait.pack === null
    && window.wardrova.host().roomWait.failure === null, { timeout: 20000 });
  await run(game.page, 'wait 1\n');
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  env.server.fault = null;
  await game.context.close();
});

test('sound the browser holds back at the first touch starts at the next one', async () => {
  const game = await freshPage(() => {
    // The browser's policy, played by the test: the context stays suspended until it allows sound.
    const Native = window.AudioContext;
    window.AudioContext = class HeldBack extends Native {
      get state() { return window.soundAllowed ? super.state : 'suspended'; }
      resume() {
        if (!window.soundAllowed) return Promise.reject(new DOMException('not allowed to start', 'NotAllowedError'));
        return super.resume();
      }
    };
  });
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await packsIn(game.page);
  await run(game.page, 'wait 1\n');
  assert.equal((await hostState(game.page)).audio.context, 'waiting for a touch');
  await tapDesign(game, 398, 236);
  await run(game.page, 'wait 1.5\n');
  const held = (await hostState(game.page)).audio;
  assert.deepEqual([held.music, held.playing], ['MAIN1.mp3', false]);
  assert.equal(linesLike(game, /^audio: /).length, 1, game.consoleLines.join('\n'));
  await game.page.evaluate(() => { window.soundAllowed = true; });
  await tapDesign(game, 600, 600); // the menu's background: nothing of the game's there
  await game.page.waitForFunction(() => window.wardrova.host().audio.playing, { timeout: 10000 });
  assert.equal((await hostState(game.page)).audio.context, 'running');
  assert.equal((await dump(game.page)).screen, 'HelloWorld');
  await game.context.close();
});

test('no sound device: one line, and the game plays silently', async () => {
  const game = await freshPage(() => {
    window.AudioContext = function NoDevice() { throw new DOMException('no audio output device', 'NotSupportedError'); };
    window.webkitAudioContext = window.AudioContext;
  });
  await game.page.goto(env.url);
  await waitStarted(game.page);
  await packsIn(game.page);
  await run(game.page, 'wait 1\n');
  await tapDesign(game, 398, 236);
  await run(game.page, 'wait 1.5\ntap 110 195\nwait 2\n');
  assert.equal((await dump(game.page)).screen, 'levelselection');
  assert.equal(linesLike(game, /^audio: /).length, 1, game.consoleLines.join('\n'));
  assert.equal((await hostState(game.page)).audio.context, 'none');
  await game.context.close();
});

test('hidden in the middle of a transition: it waits, and ends once the page is shown again', async () => {
  const game = await freshPage();
  // The fade runs on the page's clock: on the software path, since SwiftShader playing the GPU
  // competes for this machine's cores and the fade's last 0.3 s can pass before the page is hidden.
  await game.page.goto(`${env.url}?renderer=cpu`);
  await waitStarted(game.page);
  await packsIn(game.page);
  // The script and the hiding share one task of the page: between two puppeteer calls the page's
  // frames play the fade on in real time, and on a loaded machine it ended before the page hid.
  const hidden = await setHidden(game.page, true, 'wait 1\ntap 398 236\nwait 1.5\ntap 110 195\nwait 0.2\n');
  assert.notEqual(hidden.transition, null, 'the fade is under way');
  await sleep(500);
  const later = await dump(game.page);
  assert.equal(later.time, hidden.time, 'no game time passes while hidden');
  assert.notEqual(later.transition, null, 'the fade has not jumped to its end');
  await setHidden(game.page, false);
  await game.page.waitForFunction(() => window.wardrova.dump().screen === 'levelselection', { timeout: 10000 });
  assert.equal((await dump(game.page)).audio.music_volume, 10);
  await game.context.close();
});
