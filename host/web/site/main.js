// SPDX-License-Identifier: MIT
// Boots the page: the loading view while the module and the resource pack arrive, then the game
// on its canvas, driven by animation frames while it moves and by input while it rests. Sections: [boot] [host] [game loop] [scripting].
import createWardrova from './wardrova.js';
import { AudioPlayer } from './audio.js';
import { GrownUpsCorner, storedGateChoice } from './corner.js';
import { HostUi } from './host_ui.js';
import { Input } from './input.js';
import { ModuleCalls } from './module_calls.js';
import { compileListed } from './module_loader.js';
import { fetchSiteIndex, PackLoader, packOrder, panelPack } from './pack_loader.js';
import { RoomWait } from './room_wait.js';
import { RoomExtras } from './room_extras.js';
import { ScreenLabel } from './screen_label.js';
import { PictureSender, stampedName } from './share.js';
import { cacheNames } from './site_files.js';
import { SettingsStorage } from './storage.js';
import { kTexts } from './texts.js';
import { kTouchPhase } from './touch_phases.js';
import { Updates } from './updates.js';
import { OfflineMark } from './offline_mark.js';
import { GameView } from './view.js';

const kResourceDir = '/resources';
const kSettingsPath = '/data/settings.json';
const kLooksFile = 'looks.json';

const stage = document.getElementById('stage');
const canvas = document.getElementById('game');
const loading = document.getElementById('loading');
const view = new GameView(stage, canvas);
const ui = new HostUi(stage, (line) => log(line));
// The grown-ups' gate is on unless the address says `?gate=off` or a grown-up switched it off in
// the corner.
ui.gate.on = new URLSearchParams(location.search).get('gate') !== 'off' && storedGateChoice();
const screenLabel = new ScreenLabel(canvas);
// `?extras=off` in the page's address: no undo, start over, surprise or saved looks.
const extrasOn = new URLSearchParams(location.search).get('extras') !== 'off';
let extras = null;

let calls = null; // the module's exports (module_calls.js), once it is there
let houseCardShown = false;
let firstFrameMs = null; // since navigation began
const early = []; // log lines written before the module exists
// The page's lines go into the game's log (which the console echoes), as the engine's own do.
function log(line) {
  if (calls) calls.log(line);
  else early.push(line);
}

// [boot] -------------------------------------------------------------------------------------------

function showProgress(fraction, detail) {
  loading.querySelector('.fill').style.width = `${Math.round(fraction * 100)}%`;
  loading.querySelector('.detail').textContent = detail;
}

function showLoadFailure(message, retry) {
  for (const line of early) console.warn(line); // no game log to keep them yet
  showProgress(0, kTexts.loadFailed(message));
  loading.classList.add('failed');
  const button = loading.querySelector('.retry');
  button.hidden = false;
  button.focus();
  button.onclick = () => {
    button.hidden = true;
    loading.classList.remove('failed');
    retry();
  };
}

const storage = new SettingsStorage(log);
const corner = new GrownUpsCorner(stage, ui, storage, log);
ui.cornerShown = () => corner.shown();
const sender = new PictureSender(log);
let audio = null;
let input = null;
let loader = null;
let siteIndex = null;

// The module and the splash pack are all the first frame needs; the front (main menu, carousel,
// sounds) and the rooms follow behind the game. Every failure on the way to the first frame ends
// in the failure message, and its Retry starts over.
let bootAttempt = 0;
async function boot() {
  const attempt = ++bootAttempt;
  showProgress(0, kTexts.loading);
  try {
    await startGame(attempt);
  } catch (error) {
    if (attempt !== bootAttempt) return;
    bootAttempt += 1;
    calls = null;
    if (error.reload) showLoadFailure(error.message, () => location.reload());
    else showLoadFailure(`${error.message} — ${kTexts.checkConnection}`, boot);
  }
}

// The module's instance from the compiled module; a failed instantiation rejects `failed`.
function moduleOptions(compiled, failed) {
  return {
    host: hostObject(), print: console.log, printErr: console.warn,
    instantiateWasm: (imports, done) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled), failed);
      return {};
    },
  };
}

async function startGame(attempt) {
  siteIndex = await fetchSiteIndex();
  // This script and the file list must be of one version (a deploy may be under way): Retry then
  // loads the page again, whole.
  const ownName = decodeURIComponent(new URL(import.meta.url).pathname.split('/').pop());
  if (siteIndex.files && !Object.hasOwn(siteIndex.files, ownName)) {
    throw Object.assign(new Error('a new version of the game is arriving; Retry takes it'), { reload: true });
  }
  const pageLoader = new PackLoader(siteIndex, null, kResourceDir, log);
  const splash = pageLoader.pack('splash');
  const total = siteIndex.wasmSize + splash.size;
  const got = { wasm: 0 };
  const progress = () => {
    if (attempt !== bootAttempt) return; // a failed attempt's other download still reporting
    const f = (got.wasm * siteIndex.wasmSize + (pageLoader.progress.get('splash') || 0) * splash.size) / total;
    showProgress(f, kTexts.loadingPrincesses(Math.round(f * 100)));
  };
  const stopProgress = pageLoader.onChange(progress);
  const cacheName = cacheNames(siteIndex.version).files;
  const moduleEntry = { file: siteIndex.wasm, size: siteIndex.wasmSize, sha256: siteIndex.wasmSha256 };
  const [compiled] = await Promise.all([
    compileListed(moduleEntry, { cacheName, log, onProgress: (f) => { got.wasm = f; progress(); } }),
    pageLoader.load('splash'),
  ]);
  stopProgress();
  if (attempt !== bootAttempt) return;
  // The main menu's pack and the rest come while the module starts and the splash shows.
  loader = pageLoader;
  fetchPacksBehind();
  const stored = storage.load();
  let failed;
  const instantiateFailed = new Promise((resolve, reject) => { failed = reject; });
  const created = await Promise.race([createWardrova(moduleOptions(compiled, failed)), instantiateFailed]);
  if (attempt !== bootAttempt) return;
  calls = new ModuleCalls(created);
  for (const line of early.splice(0)) calls.log(line);
  loader.onInstall = () => {
    calls.picturesArrived();
    if (window.wardrova.started) askFrame();
  };
  loader.attach(calls.fs);
  calls.fs.mkdirTree('/data');
  const settings = await stored;
  if (settings !== null) calls.fs.writeFile(kSettingsPath, settings);
  // The saved looks, and any damaged looks file kept aside, beside the settings.
  for (const [name, text] of await storage.loadFiles(kLooksFile)) calls.fs.writeFile(`/data/${name}`, text);
  if (extrasOn) extras = new RoomExtras(stage, ui, runExtra, lookPortraits);
  audio = new AudioPlayer((path) => calls.fs.readFile(path), log);
  audio.onMusicEnded = () => {
    calls.musicEnded();
    askFrame();
  };
  roomWait = new RoomWait(stage, loader, deliverHeld, log);
  updates = new Updates(siteIndex.version, log, safeToSwitch);
  offlineMark = new OfflineMark(stage, siteIndex, cacheName);
  loader.onGone = () => updates.check();
  input = new Input(canvas, view, gameInput());
  const size = view.layout();
  // WebGL2 draws the game unless the address asks for the software path (?renderer=cpu); a browser
  // without it gets the software path and one log line.
  const gpu = new URLSearchParams(location.search).get('renderer') !== 'cpu';
  calls.start(size.width, size.height, gpu);
  watchContext();
  loading.hidden = true;
  window.addEventListener('resize', resized);
  screen.orientation?.addEventListener?.('change', resized);
  document.addEventListener('visibilitychange', lifecycle);
  window.addEventListener('pagehide', () => setBackground(true));
  window.addEventListener('pageshow', () => setBackground(document.hidden));
  askFrame();
  window.wardrova.started = true;
  started.resolve();
  registerServiceWorker();
  keepStorage();
}

// A lost WebGL2 context is let come back (preventDefault); then the game makes every GL object
// again and draws the next frame whole.
function watchContext() {
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();
    log('renderer: the WebGL2 context was lost; waiting for it to come back');
  });
  canvas.addEventListener('webglcontextrestored', () => {
    calls.contextRestored();
    askFrame();
  });
}

// A new version is taken on the main menu or the carousel only, never in a room or a transition.
let updates = null;
function safeToSwitch() {
  const screenName = calls.screen();
  return (screenName === 'HelloWorld' || screenName === 'levelselection') && !calls.inTransition()
    && !roomWait.busy();
}

// The installed app asks the browser to keep its files and settings when space runs low.
function keepStorage() {
  const installed = ['standalone', 'fullscreen'].some((m) => matchMedia(`(display-mode: ${m})`).matches);
  if (!installed || !navigator.storage?.persist) return;
  navigator.storage.persist().then((kept) => {
    if (!kept) log('storage: the browser may clear the game\'s files when its space runs low');
  }, () => {});
}

// The packs not yet in, in the order the game needs them: the front, the room on show, the
// carousel's princess (princess 1 until the carousel shows), then the others. Packs that could
// not come are asked for again whenever the browser is back online, and after a wait that doubles
// from half a minute to ten minutes while the server does not answer.
const kRoomRetryMs = [30000, 600000];
let roomRetry = null;
let roomRetryMs = kRoomRetryMs[0];
let carouselPrincess = 1;
function packsWanted() {
  if (!window.wardrova.started) return packOrder(siteIndex, 0, carouselPrincess);
  carouselPrincess = calls.carouselPrincess() || carouselPrincess;
  const room = /^level([1-9][0-9]*)$/.exec(calls.screen());
  return packOrder(siteIndex, room ? Number(room[1]) : 0, carouselPrincess);
}

async function fetchPacksBehind() {
  await loader.fetchBehind(packsWanted, log);
  const missing = siteIndex.packs.some((p) => !loader.has(p.name));
  if (!missing) return;
  if (roomRetry !== null || !navigator.onLine) return; // offline: the 'online' event asks again
  roomRetry = setTimeout(() => {
    roomRetry = null;
    fetchPacksBehind();
  }, roomRetryMs);
  roomRetryMs = Math.min(roomRetryMs * 2, kRoomRetryMs[1]);
}
window.addEventListener('online', () => {
  if (loader) fetchPacksBehind();
});

// The offline mark on the main menu, after every frame; the caches are looked at every 2 s at most.
let offlineMark = null;
let markCheckedAt = -Infinity;
function placeOfflineMark(screenName) {
  const onMenu = screenName === 'HelloWorld';
  if (onMenu && !offlineMark.ready && performance.now() - markCheckedAt > 2000
      && siteIndex.packs.every((p) => loader.has(p.name))) {
    markCheckedAt = performance.now();
    offlineMark.check().then(() => askFrame());
  }
  offlineMark.show(onMenu);
}

function registerServiceWorker() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').then((registration) => updates.watch(registration), (error) => {
    log(`offline: the service worker could not be registered (${error.message}); the game needs the network`);
  });
}

// [host] -------------------------------------------------------------------------------------------

// What the module's host calls reach (library_wardrova.js).
function hostObject() {
  return {
    present: (rgba, width, height, first, end) => {
      view.present(rgba, width, height, first, end);
      if (firstFrameMs === null) firstFrameMs = performance.now();
    },
    shownOnGpu: () => {
      if (firstFrameMs === null) firstFrameMs = performance.now();
    },
    edges: (top, bottom, left, right) => view.setEdges(top, bottom, left, right),
    askLeave: () => ui.askLeave(),
    moreGames: (shown) => ui.setMoreGames(shown),
    homePopup: (on) => { ui.homePopup = on; },
    // The game asks for its card on every carousel entry; a child sees it once per start.
    houseAd: () => {
      if (houseCardShown) return;
      houseCardShown = true;
      ui.houseAd();
    },
    message: (title, text) => ui.message(title, text),
    // The game's own call is over (and recorded) before the gate asks: a cancelled or wrong
    // answer is a share that did not happen, and the game is told nothing.
    share: (png) => {
      ui.gate.ask().then(async (allowed) => {
        if (!allowed) return false;
        const name = stampedName('Wardrova');
        const way = await sender.send(png, name);
        if (way === 'downloaded') ui.toast(kTexts.pictureDownloaded, name);
        return way !== null;
      }).then((ok) => {
        calls.shareDone(ok);
        askFrame();
      });
    },
    storeSettings: (text) => storage.save(text),
    storeFile: (name, text) => storage.saveFile(name, text),
    audio: {
      playMusic: (path, loop) => audio?.playMusic(path, loop),
      stopMusic: () => audio?.stopMusic(),
      setVolumes: (music, effects) => audio?.setVolumes(music, effects),
      playEffect: (id, path) => audio?.playEffect(id, path),
      stopEffect: (id) => audio?.stopEffect(id),
      stopAllEffects: () => audio?.stopAllEffects(),
    },
  };
}

// A touch that needs pictures not yet in waits for them (a ring shows how far they are), and only
// then reaches the game: the splash's play button waits for the main menu's pack, a princess's
// card for her room's opening pack, a category button for its panel's thumbnails. No screen or
// panel opens with pictures missing. Other touches go on at once.
let roomWait = null;

function deliverHeld(held) {
  calls.touch(kTouchPhase.began, held.id, held.down.x, held.down.y);
  if (held.up) calls.touch(kTouchPhase.ended, held.id, held.up.x, held.up.y);
  askFrame();
  fetchPacksBehind();
}

// The pack touch-down (x, y) needs and is still waiting for, with where to show the ring; null when
// nothing is missing.
function packNeeded(x, y) {
  if (!loader.has('front')) return { pack: 'front', room: 0, box: null };
  const room = calls.roomAt(x, y);
  if (room) return loader.has(`room${room}`) ? null : { pack: `room${room}`, room, box: null };
  const button = calls.categoryAt(x, y);
  if (!button) return null;
  const [level, category, bx, by, bw, bh] = button;
  const pack = panelPack(siteIndex, level, category);
  if (loader.has(pack) || !loader.pack(pack)) return null;
  const box = { x: bx / canvas.width, y: by / canvas.height, width: bw / canvas.width, height: bh / canvas.height };
  return { pack, room: level, box };
}

function gameInput() {
  return {
    touch: (phase, id, x, y) => {
      if (roomWait.holding(phase, id, x, y)) return;
      if (ui.modal() && phase === kTouchPhase.began) return;
      if (phase === kTouchPhase.began) {
        const needed = packNeeded(x, y);
        if (needed) {
          roomWait.hold(needed.pack, needed.room, id, { x, y }, needed.box);
          return;
        }
      }
      calls.touch(phase, id, x, y);
      askFrame();
    },
    back: () => {
      if (roomWait.backKey()) return;
      if (!ui.backKey() && !corner.backKey()) calls.back();
      askFrame();
    },
    confirm: () => ui.confirmKey(),
    firstGesture: () => audio?.unlock(),
  };
}

ui.onLeave = () => {
  input.leave();
  setTimeout(() => ui.toast(kTexts.closePage), 500);
};

document.getElementById('camera').addEventListener('click', async () => {
  if (await ui.gate.ask()) takePhoto();
});

// The current frame, without anything of the page's, saved or shared as the princess's photo.
// The frame is the one on show when a grown-up let the photo go.
async function takePhoto() {
  const path = '/tmp/photo.png';
  const name = calls.takePhoto(path);
  if (!name) {
    ui.toast(kTexts.photoNotTaken);
    return false;
  }
  const png = calls.fs.readFile(path);
  calls.fs.unlink(path);
  const way = await sender.send(png, name);
  if (way === 'shared') ui.toast(kTexts.photoShared);
  else if (way === 'downloaded') ui.toast(kTexts.photoSaved, name);
  else ui.toast(kTexts.photoNotSaved);
  return way !== null;
}

// The camera badge shows in dressing rooms only, where the game keeps a corner clear of buttons.
function placeCamera() {
  ui.setCamera(calls.photoBadge(), canvas.width, canvas.height, view.bars());
  if (extras) extras.update(calls.extras(), canvas.width, canvas.height, view.bars());
}

// [extras] -----------------------------------------------------------------------------------------

function runExtra(name, n) {
  const outcome = calls.extra(name, n);
  askFrame();
  return outcome;
}

// The saved looks' portraits, drawn by the module, as PNG blobs (null for one not drawn).
function lookPortraits() {
  const prefix = '/tmp/look-';
  const count = calls.lookPortraits(prefix);
  const blobs = [];
  for (let i = 0; i < count; i += 1) {
    const path = `${prefix}${i}.png`;
    const png = calls.fs.readFile(path);
    calls.fs.unlink(path);
    blobs.push(png.length > 0 ? new Blob([png], { type: 'image/png' }) : null);
  }
  return blobs;
}

// [game loop] --------------------------------------------------------------------------------------

// A frame is asked for only when the game wants one: every animation frame while something moves,
// at its next timer while only a timer waits, and otherwise not until input or a page event comes
// (every call into the game is followed by askFrame). A still room leaves the page idle.
let background = false;
let frameAsked = false;
let wakeTimer = null;
const idle = { frames: 0, wakeTimers: 0 }; // for the browser test's figures

function loop() {
  frameAsked = false;
  if (background) return;
  idle.frames += 1;
  const wait = calls.frame();
  placeCamera();
  const screenName = calls.screen();
  screenLabel.update(screenName);
  placeOfflineMark(screenName);
  corner.setBadge(screenName === 'HelloWorld');
  updates.tick();
  if (wait <= 0) {
    askFrame();
  } else if (Number.isFinite(wait)) {
    idle.wakeTimers += 1;
    wakeTimer = setTimeout(() => {
      wakeTimer = null;
      askFrame();
    }, wait);
  }
}

function askFrame() {
  if (wakeTimer !== null) {
    clearTimeout(wakeTimer);
    wakeTimer = null;
  }
  if (frameAsked || background || !calls) return;
  frameAsked = true;
  requestAnimationFrame(loop);
}

function resized() {
  const size = view.layout();
  calls.resize(size.width, size.height);
  askFrame();
}

function setBackground(hidden) {
  if (hidden === background) return;
  background = hidden;
  if (hidden) {
    input.cancelAll();
    calls.background();
  } else {
    calls.foreground();
    askFrame();
  }
}

function lifecycle() {
  setBackground(document.hidden);
  if (!document.hidden) updates.check();
}

// [scripting] --------------------------------------------------------------------------------------

// Returns the module's answer; a refused script throws its error with its line.
function runScript(script) {
  const result = calls.run(script);
  askFrame();
  if (result.error !== undefined) {
    const error = new Error(result.error);
    error.line = result.line;
    throw error;
  }
  return result;
}

function deferred() {
  let resolve;
  const promise = new Promise((r) => { resolve = r; });
  promise.resolve = resolve;
  return promise;
}
const started = deferred();

// The headless driver's commands and dump, for tests and anyone automating the page.
window.wardrova = {
  ready: started,
  started: false,
  get version() {
    return siteIndex ? siteIndex.version : null;
  },
  packs() {
    return loader ? { installed: [...loader.installed], bytesFetched: loader.bytesFetched } : null;
  },
  // Every room pack, for a trip without a network (and for scripts that open rooms directly:
  // wardrova.run plays the game as the headless driver does, with the pictures the page holds).
  async loadAllPacks() {
    await started;
    for (const pack of siteIndex.packs) await loader.load(pack.name);
  },
  run(text) {
    return runScript(String(text));
  },
  dump() {
    return calls.dump();
  },
  takePhoto,
  host() {
    return { ui: ui.state(), corner: corner.state(), extras: extras ? extras.state() : null,
             audio: audio ? audio.state() : null, sent: [...sender.sent],
             roomWait: roomWait ? roomWait.state() : null,
             canvas: { width: canvas.width, height: canvas.height }, firstFrameMs,
             renderer: calls ? calls.renderer() : null,
             frames: { ...idle }, bars: view.bars() };
  },
  // The module itself, for the browser test's figures.
  get module() {
    return calls ? calls.module : null;
  },
};

// Every call before the game has started throws one clear error (the module is not there yet);
// `ready` resolves once it has, and `started`, `version` answer at any time.
for (const [name, property] of Object.entries(Object.getOwnPropertyDescriptors(window.wardrova))) {
  if (typeof property.value !== 'function') continue;
  const call = property.value;
  window.wardrova[name] = function guarded(...args) {
    if (!window.wardrova.started) throw new Error('wardrova: the game has not started yet');
    return call.apply(this, args);
  };
}

boot();
