// SPDX-License-Identifier: MIT
// The page's download check in both of its forms (the browser's digest on secure origins, the
// page's own SHA-256 in slices elsewhere): a right file passes whatever its chunks, a wrong one is
// refused as damaged, and no read keeps the thread past its turn.
// usage: node site_files_test.mjs
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import test from 'node:test';
import { fetchListed, FileError } from '../../host/web/site/site_files.js';

// A file of `size` bytes served in chunks of `chunk` bytes, and its listing.
function served(size, chunk) {
  const bytes = Uint8Array.from({ length: size }, (_, i) => (i * 7 + (i >> 9)) & 0xff);
  const entry = { file: 'f.bin', size, sha256: createHash('sha256').update(bytes).digest('hex') };
  const body = () => new ReadableStream({
    start(controller) {
      for (let at = 0; at < size; at += chunk) controller.enqueue(bytes.slice(at, at + chunk));
      controller.close();
    },
  });
  return { bytes, entry, body };
}

const kFiles = [['empty', 0, 1], ['one byte', 1, 1], ['55 bytes (one block of padding)', 55, 7],
                ['64 bytes in odd chunks', 64, 13], ['3 slices in one chunk', 200000, 200000],
                ['many small chunks', 70000, 1000]];
const kDigests = [['the browser\'s digest', true], ['the page\'s own SHA-256', false]];

for (const [digest, secure] of kDigests) {
  for (const [label, size, chunk] of kFiles) {
    test(`${digest}: ${label} passes, one changed byte is refused`, async (t) => {
      t.after(() => { delete globalThis.isSecureContext; });
      globalThis.isSecureContext = secure;
      const { bytes, entry, body } = served(size, chunk);
      globalThis.fetch = async () => new Response(body());
      assert.deepEqual(await fetchListed(entry), bytes);
      if (size === 0) return;
      const wrong = { ...entry, sha256: createHash('sha256').update(Buffer.from(bytes).fill(1, 0, 1)).digest('hex') };
      await assert.rejects(fetchListed(wrong), (e) => e instanceof FileError && e.damaged);
    });
  }
}

test('a read of 8 MB already buffered gives timers their turn', async (t) => {
  t.after(() => { delete globalThis.isSecureContext; });
  globalThis.isSecureContext = false;
  const { bytes, entry, body } = served(8 << 20, 64 << 10);
  globalThis.fetch = async () => new Response(body());
  let ticks = 0;
  const timer = setInterval(() => { ticks += 1; }, 0);
  const got = await fetchListed(entry);
  clearInterval(timer);
  assert.deepEqual(got, bytes);
  assert.ok(ticks > 0, 'the read never yielded');
});
