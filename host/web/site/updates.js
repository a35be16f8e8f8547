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
    this.ready = null; // 'worker' (installed, waiting) or 'reload'
    this.switching = false;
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
