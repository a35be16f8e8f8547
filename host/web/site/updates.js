// SPDX-License-Identifier: MIT
// A new version of the site, noticed while a page plays: the page goes on with what it has and
// switches at the next safe moment (the main menu or the carousel, no transition, no room being
// waited for), with one log line. With a service worker the new version is installed whole first;
// without one, a reload fetches it.
export class Updates {
  constructor(version, log, safeNow) {
    this.version = version;
    this.log = log;
    this.safeNow = safeNow; // () => true when switching loses nothing
    this.registration = null;
    this._ready = null; // 'worker' (installed, waiting) or 'reload'
    this.switching = false;
    this.timer = null;
  }

  get ready() {
    return this._ready;
  }

  // Once a version is ready the moment is looked for every second too: a still page draws no
  // frames to call tick() from.
  set ready(how) {
    this._ready = how;
    if (how && this.timer === null) this.timer = setInterval(() => this.tick(), 1000);
  }

  watch(registration) {
    this.registration = registration;
    const installed = () => {
      if (registration.waiting && navigator.serviceWorker.controller) this.ready = 'worker';
    };
    installed();
    registration.installing?.addEventListener('statechange', installed); // found before we looked
    registration.addEventListener('updatefound', () => {
      registration.installing?.addEventListener('statechange', installed);
    });
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (this.switching) location.reload();
    });
  }

  // One of the page's own files is gone (a 404), or the page came back to the front: is there a
  // newer version?
  async check() {
    try {
      if (this.registration) {
        await this.registration.update();
        return;
      }
      const response = await fetch('site.json', { cache: 'no-cache' });
      const index = response.ok ? await response.json() : null;
      if (index && index.version !== this.version) this.ready = 'reload';
    } catch { /* offline: the next check asks again */ }
  }

  // Called every frame: switches when a new version is ready and the moment is safe.
  tick() {
    if (!this.ready || this.switching || !this.safeNow()) return;
    this.switching = true;
    this.log(`update: a new version of the game is ready; the page switches to it from version ${this.version}`);
    if (this.ready === 'worker' && this.registration.waiting) this.registration.waiting.postMessage('switch');
    else location.reload();
  }
}
