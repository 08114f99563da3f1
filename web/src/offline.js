// Keeps the site for use without a network: the service worker (sw.js)
// caches every file of this build once the page has loaded. Browsers allow
// it over https and on this computer (127.0.0.1, localhost) only.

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
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
