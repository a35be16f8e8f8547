// SPDX-License-Identifier: MIT
// The stored settings file, and the other files of the data directory (the saved looks), in the
// browser's persistent storage (IndexedDB): one record each, replaced whole in one transaction, so
// a page closed mid-write keeps the old file or the new one. Without storage (private mode, over
// quota, or an open that has not answered within 3 s) the game goes on with its values in memory:
// one log line.
const kDatabase = 'wardrova';
const kStore = 'files';
const kKey = 'settings.json';
const kOpenTimeoutMs = 3000;

function byteSize(value) {
  if (typeof value === 'string') return new TextEncoder().encode(value).length;
  if (value instanceof Blob) return value.size;
  if (value && value.byteLength !== undefined) return value.byteLength;
  return new TextEncoder().encode(JSON.stringify(value ?? null)).length;
}

export class SettingsStorage {
  constructor(log) {
    this.log = log;
    this.db = null;
    this.failed = false;
  }

  // The stored text, or null when there is none or no storage.
  async load() {
    try {
      this.db = await new Promise((resolve, reject) => {
        let late = false;
        const timer = setTimeout(() => {
          late = true;
          reject(new Error(`it did not answer within ${kOpenTimeoutMs / 1000} s`));
        }, kOpenTimeoutMs);
        const request = indexedDB.open(kDatabase, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(kStore);
        request.onsuccess = () => {
          clearTimeout(timer);
          if (late) request.result.close(); // the game went on with its settings in memory
          else resolve(request.result);
        };
        request.onerror = () => { clearTimeout(timer); reject(request.error); };
        request.onblocked = () => { clearTimeout(timer); reject(new Error('the storage is in use by another page')); };
      });
      const text = await this.withTimeout(this.request((store) => store.get(kKey), 'readonly'));
      return typeof text === 'string' ? text : null;
    } catch (error) {
      this.db = null;
      this.fail(error);
      return null;
    }
  }

  async save(text) {
    await this.saveFile(kKey, text);
  }

  // Another file of the data directory (the saved looks), replaced whole in one transaction.
  async saveFile(name, text) {
    if (this.shut) return; // everything was deleted: nothing is written back before the restart
    if (!this.db) {
      this.fail(new Error('it could not be opened'));
      return;
    }
    try {
      await this.request((store) => store.put(text, name), 'readwrite');
    } catch (error) {
      this.fail(error);
    }
  }

  // Every record the game keeps in the browser's storage, with its size in bytes (settings, saved
  // looks, ...); [] without storage.
  async entries() {
    if (!this.db) return [];
    try {
      const keys = await this.request((store) => store.getAllKeys(), 'readonly');
      const values = await this.request((store) => store.getAll(), 'readonly');
      return keys.map((key, i) => ({ key: String(key), bytes: byteSize(values[i]) }));
    } catch (error) {
      this.fail(error);
      return [];
    }
  }

  // Every stored file whose name starts with `prefix`, as [name, text] pairs (after load()).
  async loadFiles(prefix) {
    if (!this.db) return [];
    try {
      const keys = await this.request((store) => store.getAllKeys(), 'readonly');
      const out = [];
      for (const key of keys) {
        if (typeof key !== 'string' || !key.startsWith(prefix)) continue;
        const text = await this.request((store) => store.get(key), 'readonly');
        if (typeof text === 'string') out.push([key, text]);
      }
      return out;
    } catch (error) {
      this.fail(error);
      return [];
    }
  }

  // Removes every record and writes nothing more: the next start finds the storage of a new device.
  async clear() {
    this.shut = true;
    if (!this.db) return;
    await this.request((store) => store.clear(), 'readwrite');
  }

  withTimeout(promise) {
    let timer;
    const late = new Promise((resolve, reject) => {
      timer = setTimeout(() => reject(new Error(`it did not answer within ${kOpenTimeoutMs / 1000} s`)), kOpenTimeoutMs);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
  }

  request(operation, mode) {
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction(kStore, mode);
      const request = operation(transaction.objectStore(kStore));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(transaction.error || request.error);
      transaction.onabort = () => reject(transaction.error || new Error('the write was aborted'));
    });
  }

  fail(error) {
    if (this.failed) return;
    this.failed = true;
    this.log(`storage: the browser's storage is unavailable (${error && error.message ? error.message : error}); settings stay in memory`);
  }
}
