// The service worker: keeps every file of this build of the site in one
// cache named after the build's content hash, so that after one visit the
// page works without a network. The build stamps in the hash and the list
// of files. A new build is a new worker with a new cache; it takes over
// once no page of the old build is open, and then deletes the old cache,
// so that one page never mixes files of two builds.

const cacheName = 'telvora-@TELVORA_BUILD@';
const files = [@TELVORA_FILES@];

/** This worker's global scope: a service worker's, which TypeScript cannot tell. */
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
// The folder's own address stands for its index.html.
const scope = new URL('./', worker.location.href);

/**
 * The install event of a browser that lets a worker route requests to its
 * cache without starting it, which TypeScript's library does not know yet.
 * @typedef {ExtendableEvent & {addRoutes: (rule: RouterRule) => Promise<void>}} RoutingInstallEvent
 */
/**
 * @typedef {object} RouterRule the requests that match `condition`, answered from `source`
 * @property {{urlPattern: Record<string, string>}} condition the parts of the addresses matched
 * @property {{cacheName: string}} source
 */

worker.addEventListener('install', (event) => {
  // Where the browser can, it answers the folder's files from the cache by
  // itself, without starting this worker: a repeat visit starts sooner. An
  // address with a query still comes to the fetch handler below; should a
  // route be refused, the handler answers everything.
  if ('addRoutes' in event) {
    const routing = /** @type {RoutingInstallEvent} */ (event);
    const urlPattern = {
      protocol: scope.protocol.slice(0, -1),
      hostname: scope.hostname,
      port: scope.port,
      pathname: `${scope.pathname.replace(/[\\:*?+(){}]/g, '\\$&')}*`,
      search: '',
    };
    routing.addRoutes({ condition: { urlPattern }, source: { cacheName } }).catch(() => undefined);
  }
  event.waitUntil(fillCache());
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith('telvora-') && name !== cacheName) await caches.delete(name);
      }
      // The page that installed the worker fetches its later files
      // (fonts, the picture) from the cache as well.
      await worker.clients.claim();
    })(),
  );
});

worker.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || !url.href.startsWith(scope.href)) return;
  event.respondWith(fromCache(request, url));
});

// Every file from the server, past the browser's HTTP cache, which may
// still hold files of an earlier build; all of them, or the install fails
// and is tried again at the next visit.
async function fillCache() {
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(
      files.map(async (file) => {
        const response = await fetch(new URL(file, scope), { cache: 'reload' });
        if (!response.ok) throw new Error(`${file}: ${response.status}`);
        // A redirected response cannot answer a page's navigation.
        const kept = response.redirected
          ? new Response(await response.blob(), { status: response.status, headers: response.headers })
          : response;
        await cache.put(new URL(file, scope), kept);
      }),
    );
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
}

/**
 * @param {Request} request
 * @param {URL} url
 */
async function fromCache(request, url) {
  const cache = await caches.open(cacheName);
  // A page of the folder, whatever its query (a club's link may carry one).
  const cached =
    request.mode === 'navigate'
      ? await cache.match(url.pathname.endsWith('/') ? new URL('index.html', url) : url.href.split('?')[0])
      : await cache.match(request);
  return cached ?? fetch(request);
}
