// The game offline: every file of this version of the site in one cache named by the version
// (scripts/web.sh fills in the version, a hash of the files, and their lists). A new version
// installs its own cache beside the old one, takes over and deletes the old one; until then
// the page keeps the files it started with. FILES are kept at the install; LATER (the 3D view's
// models, a script's fonts) when the page first fetches them, or when the page asks to keep one
// it fetched before this worker served it.
const CACHE = 'burgercity-@VERSION@';
const FILES = @FILES@;
const LATER = new Set(@LATER@.map((file) => new URL(file, self.location).href));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((key) => key.startsWith('burgercity-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache (the page's address with or without its parameters),
// anything else from the network; a later file is kept as it comes.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const later = LATER.has(url.origin + url.pathname);
  event.respondWith(caches.open(CACHE).then((cache) => cache
    .match(request, { ignoreSearch: true })
    .then((hit) => hit || fetch(request).then((response) => {
      if (later && response.ok) return cache.put(url.origin + url.pathname, response.clone())
        .then(() => response, () => response);
      return response;
    }))));
});

// The page asks to keep the later files it has (fetched before this worker served the page).
self.addEventListener('message', (event) => {
  const keep = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  const files = keep.map((file) => new URL(file, self.location).href)
    .filter((file) => LATER.has(file));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((hit) => hit || cache.add(file)).catch(() => undefined)))));
});
