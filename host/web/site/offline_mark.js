// SPDX-License-Identifier: MIT
// The quiet "ready to play offline" mark on the main menu: shown once the service worker serves
// this version and every pack is in its cache, so a parent knows the game works without a network.
// It takes no touches (the game's own buttons stay where they are).
export class OfflineMark {
  constructor(root, index, cacheName) {
    this.mark = root.querySelector('#offline-ready');
    this.index = index;
    this.cacheName = cacheName;
    this.ready = false;
    this.checking = false;
  }

  // Every pack cached, and a worker to serve the page without a network.
  async check() {
    if (this.ready || this.checking || typeof caches === 'undefined' || !navigator.serviceWorker?.controller) return;
    this.checking = true;
    try {
      const cache = await caches.open(this.cacheName);
      const hits = await Promise.all(this.index.packs.map((p) => cache.match(p.file)));
      this.ready = hits.every(Boolean);
    } catch {
      this.ready = false;
    } finally {
      this.checking = false;
    }
  }

  show(onMenu) {
    this.mark.hidden = !(this.ready && onMenu);
  }
}
