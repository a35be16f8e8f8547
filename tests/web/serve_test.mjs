// SPDX-License-Identifier: MIT
// The site's server as a browser and a hostile client see it: statuses for bad methods, escapes
// and paths, the cache lifetime of each kind of file, gzip for text and wasm, the page's own
// policy as a header, and memory that stays flat however many requests come.
// usage: node --expose-gc serve_test.mjs SITE_DIR
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { Agent, request as httpRequest } from 'node:http';
import { tmpdir } from 'node:os';
import { join, relative, sep } from 'node:path';
import test from 'node:test';
import { gunzipSync } from 'node:zlib';
import { kImmutable, policyOf, serve } from '../../host/web/tools/serve.mjs';

const [siteDir] = process.argv.slice(2);
const index = JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));
const agent = new Agent({ keepAlive: true, maxSockets: 16 });

// One raw request (no client-side decoding or path cleaning): { status, headers, body }.
function get(server, path, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = httpRequest({ host: '127.0.0.1', port: server.address().port, path, method, headers, agent },
                            (res) => {
                              const chunks = [];
                              res.on('data', (c) => chunks.push(c));
                              res.on('end', () => resolve({ status: res.statusCode, headers: res.headers,
                                                            body: Buffer.concat(chunks) }));
                            });
    req.on('error', reject);
    req.end();
  });
}

async function withServer(root, body) {
  const server = await serve(root, 0);
  try {
    await body(server);
  } finally {
    server.close();
  }
}

test('statuses: methods, escapes and paths outside the site', () => withServer(siteDir, async (server) => {
  const cases = [
    ['GET', '/', 200], ['HEAD', '/', 200], ['GET', '/index.html', 200], ['GET', '/site.json?v=3', 200],
    ['POST', '/', 405], ['DELETE', '/index.html', 405], ['PUT', '/x', 405], ['OPTIONS', '/', 405],
    ['GET', '/%zz', 400], ['GET', '/%E0%A4%A', 400], ['GET', '/a%', 400], ['GET', '/index.html%00.png', 400],
    ['GET', '/../../etc/passwd', 404], ['GET', '/%2e%2e/%2e%2e/etc/passwd', 404], ['GET', '/..%2f..%2fetc%2fpasswd', 404],
    ['GET', '/packs', 404], ['GET', '/no-such-file.js', 404],
  ];
  for (const [method, path, status] of cases) {
    const r = await get(server, path, { method });
    assert.equal(r.status, status, `${method} ${path}`);
    assert.equal(r.headers['x-content-type-options'], 'nosniff', `${method} ${path}`);
    if (status === 405) assert.equal(r.headers.allow, 'GET, HEAD');
    if (method === 'HEAD') assert.equal(r.body.length, 0);
  }
}));

test('a site folder given with a trailing slash serves the same files', async () => {
  for (const root of [siteDir, `${siteDir}/`, `${siteDir}//`]) {
    await withServer(root, async (server) => {
      const r = await get(server, '/');
      assert.equal(r.status, 200, root);
      assert.deepEqual(r.body, readFileSync(join(siteDir, 'index.html')), root);
    });
  }
});

test('cache lifetimes: hashed names for a year, the page, worker and site list checked each time', () =>
  withServer(siteDir, async (server) => {
    const cases = [
      ['/', 'no-cache'], ['/index.html', 'no-cache'], ['/sw.js', 'no-cache'], ['/site.json', 'no-cache'],
      ['/manifest.webmanifest', 'no-cache'], ['/style.css', 'no-cache'],
      [`/${index.page}`, kImmutable], [`/${index.wasm}`, kImmutable], ...index.packs.map((p) => [`/${p.file}`, kImmutable]),
    ];
    for (const [path, expected] of cases) {
      const r = await get(server, path, { method: 'HEAD' });
      assert.equal(r.status, 200, path);
      assert.equal(r.headers['cache-control'], expected, path);
    }
  }));

test('text, wasm and packs gzipped when asked for, the same bytes once unzipped; pictures as they are', () =>
  withServer(siteDir, async (server) => {
    const cases = [['index.html', true], ['site.json', true], ['sw.js', true], [index.wasm, true],
                   ['style.css', true], ['manifest.webmanifest', true], ['icons/icon-192.png', false],
                   ['loading.jpg', false], [index.packs.find((p) => p.name === 'front').file, true]];
    for (const [file, zipped] of cases) {
      const raw = readFileSync(join(siteDir, file));
      for (let round = 0; round < 2; round += 1) { // the second answer comes from the gzip cache
        const r = await get(server, `/${file}`, { headers: { 'accept-encoding': 'gzip, deflate, br' } });
        assert.equal(r.headers['content-encoding'], zipped ? 'gzip' : undefined, file);
        assert.equal(Number(r.headers['content-length']), r.body.length, file);
        assert.deepEqual(zipped ? gunzipSync(r.body) : r.body, raw, file);
        if (zipped) assert.ok(r.body.length < raw.length, `${file} is smaller gzipped`);
      }
      const plain = await get(server, `/${file}`);
      assert.equal(plain.headers['content-encoding'], undefined, file);
      assert.deepEqual(plain.body, raw, file);
    }
  }));

test('a file changed under the server is served new, zipped or not; an unchanged one answers 304', async () => {
  const work = mkdtempSync(join(tmpdir(), 'wardrova-serve-'));
  try {
    // The site's own packs folder stays behind, whatever the folders above the site are called.
    const isPacks = (src) => relative(siteDir, src).split(sep)[0] === 'packs';
    cpSync(siteDir, work, { recursive: true, filter: (src) => !isPacks(src) });
    const css = join(work, 'style.css');
    await withServer(work, async (server) => {
      const zipped = { 'accept-encoding': 'gzip' };
      const before = await get(server, '/style.css', { headers: zipped });
      assert.equal(before.status, 200, 'the copy holds the page\'s style sheet');
      assert.equal((await get(server, '/style.css', { headers: { 'if-none-match': before.headers.etag } })).status, 304);
      writeFileSync(css, `${readFileSync(css, 'utf8')}\n/* next */\n`);
      utimesSync(css, new Date(), new Date(Date.now() + 5000));
      const after = await get(server, '/style.css', { headers: { ...zipped, 'if-none-match': before.headers.etag } });
      assert.equal(after.status, 200);
      assert.match(gunzipSync(after.body).toString(), /next/);
      // A new build's copy put in its place, of the same size and time: another file, so another
      // ETag and its own bytes, zipped or not.
      const old = statSync(css);
      const text = readFileSync(css, 'utf8').replace('next', 'last');
      writeFileSync(`${css}.new`, text);
      utimesSync(`${css}.new`, old.atime, old.mtime);
      renameSync(`${css}.new`, css);
      const swapped = await get(server, '/style.css', { headers: { ...zipped, 'if-none-match': after.headers.etag } });
      assert.equal(swapped.status, 200);
      assert.notEqual(swapped.headers.etag, after.headers.etag);
      assert.equal(gunzipSync(swapped.body).toString(), text);
      assert.equal((await get(server, '/style.css')).body.toString(), text);
    });
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

test('the page\'s Content-Security-Policy meta tag is sent as a header on every answer', async () => {
  const html = readFileSync(join(siteDir, 'index.html'), 'utf8');
  await withServer(siteDir, async (server) => {
    for (const path of ['/', `/${index.wasm}`, '/sw.js', '/missing']) {
      assert.equal((await get(server, path)).headers['content-security-policy'], policyOf(html), path);
    }
  });
  // A site whose page declares another policy gets that one.
  const work = mkdtempSync(join(tmpdir(), 'wardrova-serve-'));
  try {
    writeFileSync(join(work, 'index.html'), '<!doctype html><meta http-equiv="Content-Security-Policy" '
      + 'content="default-src \'none\'; img-src \'self\'"><title>x</title>');
    await withServer(work, async (server) => {
      assert.equal((await get(server, '/')).headers['content-security-policy'], "default-src 'none'; img-src 'self'");
    });
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});

const heapAfterGc = () => {
  global.gc();
  return process.memoryUsage().heapUsed;
};

test('memory stays flat over 45,000 requests (figures in the log)', { skip: !global.gc && 'run with --expose-gc' },
  () => withServer(siteDir, async (server) => {
    assert.equal(server.requests, null, 'nothing is recorded unless a test asks');
    const paths = ['/', `/${index.page}`, '/site.json', `/${index.wasm}`, '/icons/icon-192.png', '/missing', '/%zz'];
    const zipped = { 'accept-encoding': 'gzip' };
    let sent = 0;
    const burst = async (count) => {
      const workers = Array.from({ length: 16 }, async () => {
        while (count > 0) {
          count -= 1;
          const method = sent % 11 === 0 ? 'POST' : sent % 5 === 0 ? 'HEAD' : 'GET';
          await get(server, paths[sent++ % paths.length], { method, headers: zipped });
        }
      });
      await Promise.all(workers);
    };
    // Warmed: every file zipped once, the sockets open, and node's own caches filled. They
    // grow the heap by about 0.7 MB over the first 30,000 requests of a process and then stop, so
    // a shorter warm-up leaves a slope of 15 to 28 bytes per request with nothing kept at all.
    await burst(15000);
    // The heap after a collection, every 3,000 requests; the line through these points shows a
    // steady growth where any single sample is noise. The smallest thing a request could keep (one
    // { path, bytes } entry) grows it by 78 to 100 bytes per request; nothing kept, by under 15.
    const samples = [[sent, heapAfterGc()]];
    const rss = process.memoryUsage().rss;
    while (sent < 45000) {
      await burst(3000);
      samples.push([sent, heapAfterGc()]);
    }
    const mean = (f) => samples.reduce((sum, s) => sum + f(s), 0) / samples.length;
    const [mx, my] = [mean((s) => s[0]), mean((s) => s[1])];
    const slope = mean((s) => (s[0] - mx) * (s[1] - my)) / mean((s) => (s[0] - mx) ** 2);
    const span = samples.map((s) => s[1]);
    console.log(`serve: ${sent} requests; heap after request 15,000 to ${sent}: ${slope.toFixed(1)} bytes per request, `
                + `${((Math.max(...span) - Math.min(...span)) / 1048576).toFixed(2)} MB between lowest and highest; `
                + `resident ${((process.memoryUsage().rss - rss) / 1048576).toFixed(1)} MB more (server and client in one process)`);
    assert.equal(sent, 45000);
    assert.ok(slope < 40, `the heap grows by ${slope.toFixed(1)} bytes per request`);
  }));

test.after(() => agent.destroy());
