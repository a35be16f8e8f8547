// SPDX-License-Identifier: MIT
// A static file server for the site: `make serve` and the browser tests use it. It answers with
// the headers a good static host sends (long-lived cache for hashed names, gzip for text and wasm,
// the page's own Content-Security-Policy) and keeps nothing per request: its memory is the gzip
// cache, one entry per file, bounded.
// usage: node serve.mjs SITE_DIR [PORT [HOST]]   (PORT 0 picks a free one; the address is printed)
import { createReadStream, existsSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import { basename, extname, join, resolve, sep } from 'node:path';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';

const gzipped = promisify(gzip);

// Compressed as every common static host does. The packs (`.bin`) too: their pictures and sounds
// are compressed already, but their tables and headers still save some 5 %, which Lighthouse
// counts; a picture or a sound on its own is sent as it is.
const kCompressed = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.bin']);

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.webp': 'image/webp', '.bin': 'application/octet-stream', '.mp3': 'audio/mpeg',
};

// A file named after its own content (`wardrova-2abb1ed9d2ec.wasm`, `front.0ee46c5e0897a1b2.bin`)
// never changes under its name, so browsers may keep it for a year without asking again; every
// other file (the page, the worker, site.json) is checked on each use.
const kHashedName = /[.-][0-9a-f]{12,64}\.[a-z0-9]+$/;
export const kImmutable = 'public, max-age=31536000, immutable';
export const kRevalidate = 'no-cache';
export function cacheControlFor(path) {
  return kHashedName.test(basename(path)) ? kImmutable : kRevalidate;
}

// The policy the page declares in its meta tag, sent as a header too; the page under it has run
// with no violation. Used as it is when a site's index.html carries no meta tag.
export const kDefaultPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
export function policyOf(html) {
  const tag = /<meta\s[^>]*http-equiv=["']Content-Security-Policy["'][^>]*>/i.exec(html);
  const content = tag && /\scontent=(?:"([^"]*)"|'([^']*)')/i.exec(tag[0]);
  return content ? (content[1] ?? content[2]).replace(/&#39;|&apos;/g, "'").replace(/&quot;/g, '"') : kDefaultPolicy;
}

// A file's version: its size, time and inode. Another file put in its place (a new build's copy)
// has another inode even at the same size and time. The ETag and the gzip cache both key on it,
// so a zipped body is never older than the ETag it is sent with.
const versionOf = (info) => [info.size, Math.floor(info.mtimeMs), info.ino].map((n) => n.toString(16)).join('-');

// Gzipped bodies, once per file version; the oldest go first past the budget.
const kGzipBudget = 64 << 20;
class GzipCache {
  constructor() {
    this.entries = new Map(); // path -> { key, body: Promise<Buffer>, bytes }
    this.bytes = 0;
  }

  get(file, info) {
    const key = versionOf(info);
    const hit = this.entries.get(file);
    if (hit && hit.key === key) return hit.body;
    if (hit) this.drop(file);
    const entry = { key, bytes: 0, body: null };
    entry.body = readFile(file).then((raw) => gzipped(raw, { level: 9 })).then((body) => {
      if (this.entries.get(file) !== entry) return body;
      entry.bytes = body.length;
      this.bytes += body.length;
      for (const [path] of this.entries) {
        if (this.bytes <= kGzipBudget || path === file) break;
        this.drop(path);
      }
      return body;
    }, (error) => {
      if (this.entries.get(file) === entry) this.drop(file);
      throw error;
    });
    this.entries.set(file, entry);
    return entry.body;
  }

  drop(file) {
    this.bytes -= this.entries.get(file).bytes;
    this.entries.delete(file);
  }
}

class HttpError extends Error {
  constructor(status, text) {
    super(text);
    this.status = status;
  }
}
const kStatusText = { 400: 'bad request\n', 404: 'not found\n', 405: 'method not allowed\n', 500: 'server error\n' };

// The path asked for, decoded, as a file below the site's folder (else 404); a bad escape is 400.
function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    throw new HttpError(400);
  }
  if (path.includes('\0')) throw new HttpError(400);
  if (path.endsWith('/')) path += 'index.html';
  const base = resolve(root);
  const file = resolve(join(base, path));
  if (!file.startsWith(base + sep)) throw new HttpError(404);
  return { path, file };
}

// The returned server can be steered by tests: `server.root` may be changed to serve another
// build; `server.requests`, once a test sets it to an array, lists every request from then on
// ({ path, bytes }; null by default, so a long-running server keeps nothing per request); and
// `server.fault` may be set to (path) => null | 'fail' (HTTP 503) | 'drop' (the connection drops,
// as with no network) | 'cut' (half the body, then the connection drops) | a promise (the answer
// waits for it).
export function serve(root, port = 0, host = '127.0.0.1') {
  const gzipCache = new GzipCache();
  const policy = { key: null, value: kDefaultPolicy };
  const record = (entry) => {
    if (Array.isArray(server.requests)) server.requests.push(entry);
  };

  async function policyFor(base) {
    const index = join(resolve(base), 'index.html');
    const info = await stat(index).catch(() => null);
    const key = info ? `${index}:${info.size}:${info.mtimeMs}` : index;
    if (key !== policy.key) {
      policy.value = info ? policyOf(await readFile(index, 'utf8').catch(() => '')) : kDefaultPolicy;
      policy.key = key;
    }
    return policy.value;
  }

  async function answer(request, response) {
    const security = { 'Content-Security-Policy': await policyFor(server.root),
                       'X-Content-Type-Options': 'nosniff' };
    try {
      if (request.method !== 'GET' && request.method !== 'HEAD') {
        throw Object.assign(new HttpError(405), { headers: { Allow: 'GET, HEAD' } });
      }
      const { path, file } = fileFor(server.root, request.url);
      const fault = server.fault ? server.fault(path) : null;
      if (fault && typeof fault.then === 'function') await fault;
      if (fault === 'drop') {
        record({ path, bytes: 0, fault });
        request.socket.destroy();
        return;
      }
      if (fault === 'fail') {
        record({ path, bytes: 0, fault });
        response.writeHead(503, { ...security, 'Content-Type': 'text/plain' });
        response.end('unavailable\n');
        return;
      }
      const info = await stat(file).catch(() => null);
      if (!info || !info.isFile()) throw new HttpError(404);
      const etag = `"${versionOf(info)}"`;
      const headers = { ...security, 'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
                        'Cache-Control': cacheControlFor(file), ETag: etag };
      const compressible = kCompressed.has(extname(file));
      if (compressible) headers.Vary = 'Accept-Encoding';
      if (request.headers['if-none-match'] === etag && !fault) {
        record({ path, bytes: 0, status: 304 });
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let body = null; // a Buffer when gzipped, else the file is streamed
      let length = info.size;
      if (compressible && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = await gzipCache.get(file, info);
        length = body.length;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = length;
      const sent = fault === 'cut' ? length >> 1 : length;
      record({ path, bytes: request.method === 'HEAD' ? 0 : sent, ...(fault ? { fault } : {}) });
      response.writeHead(200, headers);
      if (request.method === 'HEAD' || sent === 0) {
        if (fault === 'cut') response.destroy();
        else response.end();
        return;
      }
      const done = fault === 'cut' ? () => response.destroy() : () => response.end();
      if (body) {
        response.write(body.subarray(0, sent), done);
        return;
      }
      const stream = createReadStream(file, { start: 0, end: sent - 1 });
      stream.on('error', () => response.destroy());
      response.on('close', () => stream.destroy());
      stream.on('end', done);
      stream.pipe(response, { end: false });
    } catch (error) {
      const status = error instanceof HttpError ? error.status : 500;
      if (response.headersSent) {
        response.destroy();
        return;
      }
      response.writeHead(status, { ...security, ...(error.headers || {}), 'Content-Type': 'text/plain' });
      response.end(request.method === 'HEAD' ? undefined : kStatusText[status]);
    }
  }

  const server = createServer((request, response) => {
    answer(request, response).catch(() => response.destroy());
  });
  server.root = root;
  server.requests = null;
  server.fault = null;
  return new Promise((done, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => done(server));
  });
}

// The addresses a phone on the same network can reach when the server listens on all of them.
function lanAddresses() {
  return Object.values(networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port = '8000', host = '127.0.0.1'] = process.argv.slice(2);
  if (!root || !/^\d+$/.test(port)) {
    console.error('usage: node serve.mjs SITE_DIR [PORT [HOST]]');
    process.exit(2);
  }
  if (!existsSync(join(root, 'index.html'))) {
    console.error(`serve: ${root} holds no site (no index.html); \`make web\` builds it into build/web/site`);
    process.exit(1);
  }
  serve(root, Number(port), host).then((server) => {
    const { port: bound } = server.address();
    const shown = host.includes(':') ? `[${host}]` : host;
    console.log(`Wardrova is served at http://${shown}:${bound}/ (Ctrl+C stops it; ` +
                '`make serve HOST=0.0.0.0 PORT=8080` picks another address and port)');
    if (host === '0.0.0.0' || host === '::') {
      for (const address of lanAddresses()) console.log(`  on this network: http://${address}:${bound}/`);
      console.log('  a LAN address plays the game, but installing and offline play need https or localhost');
    }
  }, (error) => {
    const hint = error.code === 'EADDRINUSE' ? ` (something else listens there: \`make serve PORT=${Number(port) + 1}\`)` : '';
    console.error(`serve: ${error.message}${hint}`);
    process.exit(1);
  });
}
