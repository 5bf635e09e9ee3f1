// Keeps the game for offline play and a quick start. The game's files carry their content's
// hash in their names, so a kept copy is never stale: they come from the cache. The page
// itself is asked of the network first, so a new build reaches the player on the next visit,
// and comes from the cache when there is no network. tools/web/publish.mjs writes in the
// version and the files of this build.
const version = 'trestle-/*VERSION*/';
const files = /*FILES*/[];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== version).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() => caches.match('./', { cacheName: version })));
    return;
  }
  event.respondWith(caches.match(request, { cacheName: version }).then((kept) => kept || fetch(request)));
});
