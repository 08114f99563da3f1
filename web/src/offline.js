// Keeps the site for use without a network: the service worker (sw.js)
// caches every file of this build. Browsers allow it over https and on
// this computer (127.0.0.1, localhost) only.

export function keepForOffline() {
  const register = () => {
    try {
      // Refused where there is no service worker to be had (plain http, a
      // sandboxed frame, storage turned off): the page works as before,
      // only not offline.
      navigator.serviceWorker?.register('sw.js').catch(() => undefined);
    } catch {
      // as above
    }
  };
  // Once the page has loaded, and behind whatever the browser has to do
  // first: on a first visit the worker downloads the whole folder, which
  // must not hold up drawing the welcome.
  const later = () => {
    if ('scheduler' in window) void scheduler.postTask(register, { priority: 'background' });
    else setTimeout(register);
  };
  if (document.readyState === 'complete') later();
  else window.addEventListener('load', later, { once: true });
}
