// SPDX-License-Identifier: MIT
// The site's index (site.json) and its resource packs: each fetched and checked by site_files.js,
// kept for offline play, and written into the module's file system. One fetch per pack at a time;
// a failed fetch rejects with a message a parent can act on, and trying again fetches again.
import { cacheNames, fetchListed } from './site_files.js';

export async function fetchSiteIndex() {
  const response = await fetch('site.json', { cache: 'no-cache' });
  if (!response.ok) throw new Error(`the game's file list could not be loaded (HTTP ${response.status})`);
  return response.json();
}

export class PackLoader {
  constructor(index, FS, dir, log = () => {}) {
    this.index = index;
    this.log = log;
    this.cacheName = cacheNames(index.version).files;
    this.FS = FS;
    this.dir = dir;
    this.installed = new Set();
    this.inFlight = new Map(); // name -> promise
    this.progress = new Map(); // name -> 0..1
    this.listeners = new Set();
    this.bytesFetched = 0;
    this.onGone = () => {};
  }

  pack(name) {
    return this.index.packs.find((p) => p.name === name);
  }

  has(name) {
    return this.installed.has(name);
  }

  onChange(listener) {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  changed(name) {
    for (const listener of this.listeners) listener(name);
  }

  // Fetches and installs `name` once; a second call while it is on its way shares the fetch.
  load(name) {
    if (this.installed.has(name)) return Promise.resolve();
    if (!this.inFlight.has(name)) {
      const pack = this.pack(name);
      this.progress.set(name, 0);
      const promise = fetchListed(pack, {
        cacheName: this.cacheName,
        log: this.log,
        onProgress: (f) => {
          this.progress.set(name, f);
          this.changed(name);
        },
      }).then((bytes) => {
        this.install(pack, bytes);
        this.bytesFetched += pack.size;
      }, (error) => {
        if (error.status === 404) this.onGone(); // a newer version took this one's place
        throw error;
      }).finally(() => {
        this.inFlight.delete(name);
        this.changed(name);
      });
      this.inFlight.set(name, promise);
    }
    return this.inFlight.get(name);
  }

  install(pack, bytes) {
    this.FS.mkdirTree(this.dir);
    for (const [file, offset, size] of pack.files) {
      this.FS.writeFile(`${this.dir}/${file}`, bytes.subarray(offset, offset + size));
    }
    this.installed.add(pack.name);
  }

  // The room packs one after another behind the game, the one `next()` names first each time
  // (the carousel's princess). A failure is left for the carousel's Retry.
  async fetchRooms(next, log) {
    for (;;) {
      const missing = this.index.packs.map((p) => p.name).filter((n) => n !== 'front' && !this.has(n));
      if (missing.length === 0) return;
      const wanted = next();
      const name = missing.includes(wanted) ? wanted : missing[0];
      try {
        await this.load(name);
      } catch (error) {
        log(`packs: ${name} could not be loaded (${error.message}); it is tried again when it is wanted`);
        return;
      }
    }
  }
}
