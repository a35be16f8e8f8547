// SPDX-License-Identifier: MIT
// The site's index (site.json) and its resource packs: each fetched and checked by site_files.js,
// kept for offline play, and written into the module's file system, in the order the game needs
// them (packOrder). One fetch per pack at a time; a failed fetch rejects with a message a parent
// can act on, and trying again fetches again.
import { cacheNames, fetchListed } from './site_files.js';
import { Turns } from './turns.js';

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
    this.FS = FS; // null until attach()
    this.dir = dir;
    this.waiting = []; // [pack, bytes] fetched before the file system was there
    this.installed = new Set();
    this.inFlight = new Map(); // name -> promise
    this.progress = new Map(); // name -> 0..1
    this.listeners = new Set();
    this.bytesFetched = 0;
    this.onGone = () => {};
    this.behind = null; // the walk of fetchBehind under way
    this.onInstall = () => {}; // (name) after a pack's files are written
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
    if (this.installed.has(name) || this.waiting.some(([p]) => p.name === name)) return Promise.resolve();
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
      }).then(async (bytes) => {
        await this.installInTurns(pack, bytes);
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

  // Packs that came before the module's file system was there (while the module compiles) wait
  // in memory and are written as it attaches; `has` is true only once a pack is written.
  attach(FS) {
    this.FS = FS;
    for (const [pack, bytes] of this.waiting.splice(0)) this.install(pack, bytes);
  }

  install(pack, bytes) {
    if (!this.FS) {
      this.waiting.push([pack, bytes]);
      return;
    }
    this.FS.mkdirTree(this.dir);
    for (const [file, offset, size] of pack.files) {
      this.FS.writeFile(`${this.dir}/${file}`, bytes.subarray(offset, offset + size));
    }
    this.installed.add(pack.name);
    this.onInstall(pack.name);
  }

  // As install(), for a pack that comes behind the game: its files are written in turns, and it
  // counts as installed only once the last is in.
  async installInTurns(pack, bytes) {
    if (!this.FS) {
      this.install(pack, bytes);
      return;
    }
    this.FS.mkdirTree(this.dir);
    const turns = new Turns();
    for (const [file, offset, size] of pack.files) {
      this.FS.writeFile(`${this.dir}/${file}`, bytes.subarray(offset, offset + size));
      await turns.take();
    }
    this.installed.add(pack.name);
    this.onInstall(pack.name);
  }

  // Every pack not yet in, one after another behind the game, in the order `order()` gives at the
  // moment each fetch starts (it follows the player: the room on show, the carousel's princess).
  // A failure is left for the wait that wants the pack (its Retry).
  // One such walk at a time: a second call while one runs shares it.
  fetchBehind(order, log) {
    if (!this.behind) {
      this.behind = this.walk(order, log).finally(() => { this.behind = null; });
    }
    return this.behind;
  }

  async walk(order, log) {
    for (;;) {
      const name = order().find((n) => !this.has(n) && !this.waiting.some(([p]) => p.name === n) && this.pack(n));
      if (name === undefined) return;
      try {
        await this.load(name);
      } catch (error) {
        log(`packs: ${name} could not be loaded (${error.message}); it is tried again when it is wanted`);
        return;
      }
    }
  }
}

// The packs in the order the game needs them: the front (main menu, carousel, sounds); the room on
// show with its panels; the carousel's princess's room, its opening pack then its panels; then
// the other princesses in the carousel's order from there. `room` is the room on show (0 when
// none), `princess` the carousel's princess (1 until it shows). The princesses are as many as the
// rooms' opening packs the site lists ("room1", "room2" ...).
export function packOrder(index, room, princess) {
  const names = index.packs.map((p) => p.name);
  const roomPacks = (n) => names.filter((name) => name === `room${n}` || name.startsWith(`room${n}-`));
  const princesses = names.filter((name) => /^room[1-9][0-9]*$/.test(name)).length;
  const rooms = [];
  if (room) rooms.push(room);
  for (let k = 0; k < princesses; k += 1) rooms.push(((princess - 1 + k) % princesses) + 1);
  const order = ['splash', 'front', ...new Set(rooms.flatMap(roomPacks))];
  return order.concat(names.filter((name) => !order.includes(name)));
}

// The pack a room's panel shows its thumbnails from: its own pack when it has one
// ("room1-eye-colour" for the "eye colour" button), else the room's rest.
export function panelPack(index, room, category) {
  const own = `room${room}-${category.replace(/ /g, '-')}`;
  return index.packs.some((p) => p.name === own) ? own : `room${room}-rest`;
}
