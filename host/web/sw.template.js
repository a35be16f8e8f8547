// SPDX-License-Identifier: MIT
// Wardrova's service worker: the game plays offline after one visit. Everything lives in one
// cache named after the build's version; a new build's worker fills its own cache and deletes
// every older one. The app's own small files come from the network while it answers (so a new
// build is seen at once) and from the cache offline; the module and the packs carry their hash in
// their names and come from the cache whenever it has them.
const VERSION = '__VERSION__';
const CACHE = `wardrova-${VERSION}`;
const SHELL = [/* __SHELL__ */];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('wardrova-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

function hashed(url) {
  return url.pathname.includes('/packs/') || /\/wardrova-[0-9a-f]{12}\.wasm$/.test(url.pathname);
}

async function fromCacheFirst(request) {
  const cache = await caches.open(CACHE);
  const hit = await cache.match(request);
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok) await cache.put(request, response.clone());
  return response;
}

async function fromNetworkFirst(request) {
  const cache = await caches.open(CACHE);
  // No network, or a network that answers with an error page: what the cache has is better.
  let response;
  try {
    response = await fetch(request);
  } catch (error) {
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    throw error;
  }
  if (response.ok) {
    await cache.put(request, response.clone());
    return response;
  }
  return (await cache.match(request, { ignoreSearch: true })) || response;
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(hashed(url) ? fromCacheFirst(event.request) : fromNetworkFirst(event.request));
});
