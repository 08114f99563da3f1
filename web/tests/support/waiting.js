// Waiting for what the page does after an action, not with it: an
// observer's report, the stage fitting itself after a resize, a font that
// arrives. The browser does those later, once it lays out the page, and on
// a busy machine later still: a test reads again until it sees what it
// awaits, within the tests' patience, and fails with what it last saw.

import assert from 'node:assert/strict';
import { setTimeout as pause } from 'node:timers/promises';
import { inspect, isDeepStrictEqual } from 'node:util';
import { patience } from './browser.js';

/**
 * Reads until the value is the one awaited, and returns it; past the
 * patience, calls `late` with the value last read.
 * @template T
 * @param {() => Promise<T>} read
 * @param {(value: T) => boolean} holds
 * @param {(last: T) => never} late
 * @returns {Promise<T>}
 */
async function poll(read, holds, late) {
  const deadline = Date.now() + patience;
  // Soon at first, for a page that is merely a frame behind; then gently.
  for (let interval = 10; ; interval = Math.min(2 * interval, 250)) {
    const value = await read();
    if (holds(value)) return value;
    if (Date.now() > deadline) late(value);
    await pause(interval);
  }
}

const within = `not within ${patience / 1000} s`;

/**
 * Reads until the value is the one awaited, and returns it.
 * @template T
 * @param {() => Promise<T>} read
 * @param {(value: T) => boolean} holds whether the value is the one awaited
 * @param {string} what what is awaited, for the failure
 * @returns {Promise<T>}
 */
export function eventually(read, holds, what) {
  return poll(read, holds, (last) => assert.fail(`${what}: ${within}; last seen ${inspect(last, { depth: 8 })}`));
}

/**
 * Reads until the value deep-equals `expected`; failing, it reports the
 * difference as assert.deepEqual does.
 * @param {() => Promise<unknown>} read
 * @param {unknown} expected
 * @param {string} what
 */
export async function eventuallyEqual(read, expected, what) {
  await poll(read, (value) => isDeepStrictEqual(value, expected), (last) => {
    assert.deepEqual(last, expected, `${what}, ${within}`);
    assert.fail(`${what}: ${within}`);
  });
}

/**
 * Waits until the page's layout is at rest: its fonts loaded, and the stage
 * fitted to the layout and the sizes its place has now. The stage fits
 * itself when the browser reports a new size (web/src/stage.js), after a
 * resize, a turn of the screen, or the round's controls coming or going,
 * and notes what it fitted to.
 * @param {import('playwright-core').Page | import('playwright-core').Frame} page
 */
export function settled(page) {
  return eventually(
    () =>
      page.evaluate(() => {
        const stage = /** @type {HTMLElement} */ (document.getElementById('TelvoraDemoForm'));
        const area = /** @type {HTMLElement} */ (stage.parentElement);
        const viewport = /** @type {HTMLElement} */ (area.parentElement);
        const layout = getComputedStyle(document.documentElement).getPropertyValue('--layout').trim();
        const controls = /** @type {HTMLElement} */ (document.getElementById('RoundControls')).offsetHeight;
        return {
          fonts: document.fonts.status,
          fittedTo: stage.dataset.fittedTo,
          sizes: `${layout} ${viewport.clientWidth}x${viewport.clientHeight} ${area.clientWidth}x${area.clientHeight} ${controls}`,
        };
      }),
    ({ fonts, fittedTo, sizes }) => fonts === 'loaded' && fittedTo === sizes,
    'the page at rest: its fonts loaded, the stage fitted to its place',
  );
}

/**
 * Waits until the browser has told the page's observers of the layout as
 * it is now. A new IntersectionObserver hears first of the layout in the
 * same delivery as the page's own observers, or in a later one: once it
 * has, theirs have too. For a test that must begin from a page with
 * nothing left to report (a sign of more text toggled late would count as
 * a change).
 * @param {import('playwright-core').Page} page
 */
export async function observersReported(page) {
  const reported = page.evaluate(
    () =>
      new Promise((resolve) => {
        const observer = new IntersectionObserver(() => {
          observer.disconnect();
          resolve(undefined);
        });
        observer.observe(document.documentElement);
      }),
  );
  const late = pause(patience, 'late', { ref: false });
  if ((await Promise.race([reported, late])) === 'late') assert.fail(`the page's observers told of the layout: ${within}`);
}
