// The offline copy: this version's files in a cache of their own, filled on install; once this version
// is active the others' caches go. A page is served entirely by one version.
const STAMP = '@STAMP@';
const CACHE = 'onestroke-' + STAMP;
const FILES = @FILES@;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name.startsWith('onestroke-') && name !== CACHE; })
                           .map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

// The page asks a waiting version to take over at its start, before it reads any file.
self.addEventListener('message', function(event) {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('fetch', function(event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const page = request.mode === 'navigate' ? new Request('./') : request;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(page, {ignoreSearch: request.mode === 'navigate'}).then(function(hit) {
      return hit || fetch(request);
    });
  }));
});
