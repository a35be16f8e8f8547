// SPDX-License-Identifier: MIT
// The grown-ups' corner: a small badge on the main menu, held for one second (a ring fills), asks
// the gate and then shows what Wardrova keeps in this browser with sizes, the gate's switch (the
// choice is stored) and "delete everything" after a question (the page starts again as on a new
// device).
import { kTexts, kTimingsMs } from './texts.js';

const kHoldMs = kTimingsMs.cornerHoldMs;
const kGateChoiceKey = 'wardrova-gate'; // 'off' while a grown-up switched the question off

function sizeText(bytes) {
  if (bytes < 1024) return `${bytes} bytes`;
  const units = ['KB', 'MB', 'GB'];
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit + 1 < units.length) {
    value /= 1024;
    unit += 1;
  }
  return `${value.toFixed(1)} ${units[unit]}`;
}

export function storedGateChoice() {
  try {
    return localStorage.getItem(kGateChoiceKey) !== 'off';
  } catch {
    return true; // no storage: the question stays on
  }
}

export class GrownUpsCorner {
  constructor(root, ui, storage, log) {
    this.ui = ui;
    this.storage = storage;
    this.log = log;
    this.badge = root.querySelector('#corner-badge');
    this.box = root.querySelector('#corner');
    this.timer = null;
    this.onDeleted = () => location.reload();
    const start = (event) => {
      event.preventDefault();
      this.badge.classList.add('holding');
      clearTimeout(this.timer);
      this.timer = setTimeout(() => this.held(), kHoldMs);
    };
    const stop = () => {
      this.badge.classList.remove('holding');
      clearTimeout(this.timer);
      this.timer = null;
    };
    this.badge.addEventListener('pointerdown', start);
    for (const type of ['pointerup', 'pointerleave', 'pointercancel']) this.badge.addEventListener(type, stop);
    this.badge.addEventListener('keydown', (event) => { if (event.key === ' ') start(event); });
    this.badge.addEventListener('keyup', stop);
    this.box.querySelector('.gate-switch').addEventListener('click', () => this.switchGate());
    this.box.querySelector('.delete').addEventListener('click', () => this.askDelete());
    this.box.querySelector('.close').addEventListener('click', () => this.close());
  }

  setBadge(shown) {
    if (this.badge.hidden === !shown) return;
    this.badge.hidden = !shown;
    if (!shown) this.badge.classList.remove('holding');
  }

  shown() {
    return !this.box.hidden;
  }

  async held() {
    this.timer = null;
    this.badge.classList.remove('holding');
    if (await this.ui.gate.ask()) await this.open();
  }

  async open() {
    const list = this.box.querySelector('.kept');
    list.replaceChildren();
    const entries = await this.storage.entries();
    for (const { key, bytes } of entries) {
      const item = document.createElement('li');
      item.textContent = `${kTexts.storedNames[key] || kTexts.storedOther(key)}: ${sizeText(bytes)}`;
      list.append(item);
    }
    if (entries.length === 0) {
      const item = document.createElement('li');
      item.textContent = kTexts.cornerNothing;
      list.append(item);
    }
    this.showSwitch();
    this.box.hidden = false;
    this.box.querySelector('.close').focus();
  }

  showSwitch() {
    const button = this.box.querySelector('.gate-switch');
    button.textContent = this.ui.gate.on ? kTexts.cornerGateOn : kTexts.cornerGateOff;
    button.setAttribute('aria-pressed', String(this.ui.gate.on));
  }

  switchGate() {
    this.ui.gate.on = !this.ui.gate.on;
    try {
      localStorage.setItem(kGateChoiceKey, this.ui.gate.on ? 'on' : 'off');
    } catch (error) {
      this.log(`corner: the gate's choice could not be stored (${error.message})`);
    }
    this.showSwitch();
  }

  askDelete() {
    this.ui.question(kTexts.deleteTitle, kTexts.deleteText, () => this.deleteEverything());
  }

  async deleteEverything() {
    try {
      await this.storage.clear();
      localStorage.removeItem(kGateChoiceKey);
      this.log('corner: everything deleted; the game starts again');
    } catch (error) {
      this.log(`corner: not everything could be deleted (${error.message})`);
    }
    this.onDeleted();
  }

  close() {
    this.box.hidden = true;
  }

  // The back key closes the corner. True when it was up.
  backKey() {
    if (!this.shown()) return false;
    this.close();
    return true;
  }

  state() {
    return { badge: !this.badge.hidden, shown: this.shown(),
             kept: [...this.box.querySelectorAll('.kept li')].map((li) => li.textContent) };
  }
}
