// SPDX-License-Identifier: MIT
// A static file server for the site, on 127.0.0.1 only: `make serve` and the browser tests use it.
// usage: node serve.mjs SITE_DIR [PORT]   (PORT 0 picks a free one; the address is printed)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

// Compressed as every common static host does; pictures and sounds are compressed already.
const kCompressed = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg']);

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.bin': 'application/octet-stream', '.mp3': 'audio/mpeg',
};

// The returned server can be steered by tests: `server.root` may be changed to serve another
// build, `server.requests` lists every request ({ path, bytes }), and `server.fault` may be set
// to (path) => null | 'fail' (HTTP 503) | 'drop' (the connection drops, as with no network) |
// 'cut' (half the body, then the connection drops) | a promise (the answer waits for it).
export function serve(root, port = 0) {
  const server = createServer(async (request, response) => {
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      if (path.endsWith('/')) path += 'index.html';
      // Only files below the site's folder are served.
      const base = normalize(server.root);
      const file = normalize(join(base, path));
      if (!file.startsWith(base + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      const fault = server.fault ? server.fault(path) : null;
      if (fault && typeof fault.then === 'function') await fault;
      if (fault === 'drop') {
        server.requests.push({ path, bytes: 0, fault });
        request.socket.destroy();
        return;
      }
      if (fault === 'fail') {
        server.requests.push({ path, bytes: 0, fault });
        response.writeHead(503, { 'Content-Type': 'text/plain' });
        response.end('unavailable\n');
        return;
      }
      const info = await stat(file);
      if (!info.isFile()) throw Object.assign(new Error('not a file'), { code: 'ENOENT' });
      let body = await readFile(file);
      const headers = { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache' };
      if (kCompressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = gzipSync(body);
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      if (fault === 'cut') {
        server.requests.push({ path, bytes: body.length >> 1, fault });
        response.write(body.subarray(0, body.length >> 1), () => response.destroy());
        return;
      }
      server.requests.push({ path, bytes: request.method === 'HEAD' ? 0 : body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(error.code === 'ENOENT' ? 'not found\n' : 'server error\n');
    }
  });
  server.root = root;
  server.requests = [];
  server.fault = null;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port = '8000'] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  serve(root, Number(port)).then((server) => {
    console.log(`Wardrova is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
  }, (error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
