// Keeps the page working with no network: every file of the site is kept in the browser's cache
// when the worker is installed, and each request goes to the network first (so that a new build
// is taken as soon as it is served; the server answers an unchanged file with a short "not
// modified"), falling back to the kept copy when the network is down. A home-screen game then
// starts and plays on a train.
const CACHE = 'tilerunner';
const FILES = ['./', 'index.html', 'tilerunner.js', 'tilerunner.wasm', 'tilerunner.data',
  'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/apple-touch-icon.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The network's answer, kept for the next time the network is down; the kept copy when there is
// no answer. A page address matches its copy whatever its query (?seed=, ?trace).
async function answer(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    throw error;
  }
}

// The board's answers (/api/, served at the same origin) are never kept: a kept board or rank
// would be shown as if it were today's, and a request the board cannot answer must fail as such.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.pathname === '/api' || url.pathname.startsWith('/api/')) return;
  event.respondWith(answer(event.request));
});
