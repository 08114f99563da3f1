// The welcome that the build writes into the page (tools/first_paint.mjs),
// which a visitor reads from the first paint while the core loads. The
// page is built over it once the core is ready and the frame that draws
// the welcome has been handed on to be shown; the written welcome gives way
// once the browser has told of its paint, so that the page built over it
// never takes its place in the browser's record of it.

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

/**
 * Resolves once the frame that lays out the welcome written into the page
 * has been handed on to be shown, or at once where none will be (a hidden
 * tab): an observer's first report comes in a task after that frame. The
 * browser tells of the paint itself a frame or more later.
 */
export function welcomeLaidOut() {
  return new Promise((resolve) => {
    const written = document.querySelector('.first-paint');
    if (!written || document.visibilityState !== 'visible') return resolve(undefined);
    const observer = new IntersectionObserver(() => {
      observer.disconnect();
      resolve(undefined);
    });
    observer.observe(written);
    document.addEventListener('visibilitychange', () => resolve(undefined), { once: true });
  });
}

/** @param {HTMLElement} stage */
export function removeWrittenWelcome(stage) {
  for (const written of stage.querySelectorAll('.first-paint')) written.remove();
}
