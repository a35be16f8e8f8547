// Boots the page: the loading view while the module and the resource pack arrive, then the game
// on its canvas, driven once per animation frame. Sections: [boot] [host] [game loop] [scripting].
import createWardrova from './wardrova.js';
import { AudioPlayer } from './audio.js';
import { HostUi } from './host_ui.js';
import { Input } from './input.js';
import { fetchPack, installPack } from './pack_loader.js';
import { PictureSender, stampedName } from './share.js';
import { SettingsStorage } from './storage.js';
import { GameView } from './view.js';

const kResourceDir = '/resources';
const kSettingsPath = '/data/settings.json';

const stage = document.getElementById('stage');
const canvas = document.getElementById('game');
const loading = document.getElementById('loading');
const view = new GameView(stage, canvas);
const ui = new HostUi(stage);

let module = null;
let firstFrameMs = null; // since navigation began
const early = []; // log lines written before the module exists
function log(line) {
  if (module) module.ccall('wardrova_log', null, ['string'], [line]);
  else early.push(line);
  console.warn(line);
}

// [boot] -------------------------------------------------------------------------------------------

function showProgress(fraction, detail) {
  loading.querySelector('.fill').style.width = `${Math.round(fraction * 100)}%`;
  loading.querySelector('.detail').textContent = detail;
}

function showLoadFailure(message, retry) {
  showProgress(0, `Wardrova could not be loaded: ${message}`);
  const button = loading.querySelector('.retry');
  button.hidden = false;
  button.onclick = () => {
    button.hidden = true;
    retry();
  };
}

const storage = new SettingsStorage(log);
const sender = new PictureSender(log);
let audio = null;
let input = null;

async function boot() {
  showProgress(0, 'Loading…');
  const stored = storage.load();
  const modulePromise = createWardrova({ host: hostObject(), print: console.log, printErr: console.warn });
  let pack;
  try {
    pack = await fetchPack((f) => showProgress(f, `Loading the princesses… ${Math.round(f * 100)} %`));
  } catch (error) {
    showLoadFailure(error.message, boot);
    return;
  }
  module = await modulePromise;
  for (const line of early.splice(0)) module.ccall('wardrova_log', null, ['string'], [line]);
  installPack(module.FS, kResourceDir, pack);
  module.FS.mkdirTree('/data');
  const settings = await stored;
  if (settings !== null) module.FS.writeFile(kSettingsPath, settings);
  audio = new AudioPlayer((path) => module.FS.readFile(path), log);
  audio.onMusicEnded = () => module._wardrova_music_ended();
  input = new Input(canvas, view, gameInput());
  const size = view.layout();
  module._wardrova_start(size.width, size.height);
  loading.hidden = true;
  window.addEventListener('resize', resized);
  screen.orientation?.addEventListener?.('change', resized);
  document.addEventListener('visibilitychange', lifecycle);
  window.addEventListener('pagehide', () => setBackground(true));
  window.addEventListener('pageshow', () => setBackground(document.hidden));
  requestAnimationFrame(loop);
  started.resolve();
}

// [host] -------------------------------------------------------------------------------------------

// What the module's host calls reach (library_wardrova.js).
function hostObject() {
  return {
    present: (rgba, width, height) => {
      view.present(rgba, width, height);
      if (firstFrameMs === null) firstFrameMs = performance.now();
    },
    askLeave: () => ui.askLeave(),
    moreGames: (shown) => ui.setMoreGames(shown),
    homePopup: (on) => { ui.homePopup = on; },
    houseAd: () => ui.houseAd(),
    message: (title, text) => ui.message(title, text),
    share: (png) => {
      sender.send(png, stampedName('Wardrova')).then((ok) => module._wardrova_share_done(ok ? 1 : 0));
    },
    storeSettings: (text) => storage.save(text),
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

function gameInput() {
  return {
    touch: (phase, id, x, y) => {
      if (ui.modal() && phase === 0) return;
      module._wardrova_touch(phase, id, x, y);
    },
    back: () => {
      if (!ui.backKey()) module._wardrova_back();
    },
    confirm: () => ui.confirmKey(),
    firstGesture: () => audio?.unlock(),
  };
}

ui.onLeave = () => {
  input.leave();
  setTimeout(() => ui.toast('You can close this page now.'), 500);
};

document.getElementById('camera').addEventListener('click', () => takePhoto());

// The current frame, without anything of the page's, saved or shared as the princess's photo.
async function takePhoto() {
  const path = '/tmp/photo.png';
  const name = module.ccall('wardrova_take_photo', 'string', ['string'], [path]);
  if (!name) {
    ui.toast('The photo could not be taken.');
    return false;
  }
  const png = module.FS.readFile(path);
  module.FS.unlink(path);
  const ok = await sender.send(png, name);
  ui.toast(ok ? `Photo saved as\n${name}` : 'The photo could not be saved.');
  return ok;
}

// The camera badge shows in dressing rooms only, where the game keeps a corner clear of buttons.
function placeCamera() {
  const badge = JSON.parse(module.ccall('wardrova_photo_badge', 'string', [], []));
  ui.setCamera(badge, canvas.width, canvas.height);
}

// [game loop] --------------------------------------------------------------------------------------

let last = null;
let background = false;

function loop(now) {
  if (!background) {
    const seconds = last === null ? 1 / 60 : (now - last) / 1000;
    last = now;
    module._wardrova_frame(seconds);
    placeCamera();
  }
  requestAnimationFrame(loop);
}

function resized() {
  const size = view.layout();
  module._wardrova_resize(size.width, size.height);
}

function setBackground(hidden) {
  if (hidden === background) return;
  background = hidden;
  if (hidden) {
    input.cancelAll();
    module._wardrova_background();
  } else {
    last = null; // the time away is not game time
    module._wardrova_foreground();
  }
}

function lifecycle() {
  setBackground(document.hidden);
}

// [scripting] --------------------------------------------------------------------------------------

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
  run(text) {
    const result = JSON.parse(module.ccall('wardrova_run', 'string', ['string'], [String(text)]));
    if (result.error !== undefined) {
      const error = new Error(result.error);
      error.line = result.line;
      throw error;
    }
    return result;
  },
  dump() {
    return JSON.parse(module.ccall('wardrova_dump', 'string', [], []));
  },
  takePhoto,
  host() {
    return { ui: ui.state(), audio: audio ? audio.state() : null, sent: [...sender.sent],
             canvas: { width: canvas.width, height: canvas.height }, firstFrameMs };
  },
  // The module itself, for the browser test's figures.
  get module() {
    return module;
  },
};

boot();
