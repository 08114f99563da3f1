// The welcome that the build writes into the page (tools/first_paint.mjs),
// which a visitor reads from the first paint while the core loads. The
// page is built over it once the core is ready and the welcome has
// reached the screen: the heavy work of building then never holds back
// the first paint, nor takes its place in the browser's record of it.

/**
 * Resolves once the welcome written into the page has been painted, or at
 * once where it will not be (a hidden tab) or the browser does not tell.
 */
export function welcomeOnScreen() {
  return new Promise((resolve) => {
    const written = document.querySelector('.first-paint');
    const told = globalThis.PerformanceObserver?.supportedEntryTypes?.includes('paint');
    if (!written || !told || document.visibilityState !== 'visible') return resolve(undefined);
    new PerformanceObserver((entries, observer) => {
      if (entries.getEntriesByName('first-contentful-paint').length === 0) return;
      observer.disconnect();
      resolve(undefined);
    }).observe({ type: 'paint', buffered: true });
    // A tab put in the background before it painted paints nothing.
    document.addEventListener('visibilitychange', () => resolve(undefined), { once: true });
  });
}

/** @param {HTMLElement} stage */
export function removeWrittenWelcome(stage) {
  for (const written of stage.querySelectorAll('.first-paint')) written.remove();
}
