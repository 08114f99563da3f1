// The page's timers (web/src/timers.js), run alone on the real clock:
// timers started together at one pace tick in one task, so that the
// browser draws what both change in one frame; any other timer keeps an
// interval of its own.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { newContext, startSite } from './support/browser.js';
import { eventually } from './support/waiting.js';

const site = await startSite();
after(() => site.close());

/**
 * Starts timers on a blank page of the site, as `starts` says (each a list
 * of [timer, milliseconds] started in one task), and returns what their
 * ticks recorded: each tick by its timer's number, and "end" where the
 * task of a tick has run its microtasks, which a task runs once its
 * callback is done.
 * @param {[number, number][][]} starts
 */
async function ticksOf(starts) {
  const context = await newContext(site.browser);
  const page = await context.newPage();
  await page.goto(`${site.url}src/timers.js`);
  await page.evaluate(async (starts) => {
    const { Timers } = await import('./timers.js');
    /** @type {string[]} */
    const ticks = [];
    globalThis.ticks = ticks;
    const timers = new Timers(3, (timer) => {
      ticks.push(String(timer));
      queueMicrotask(() => {
        if (ticks.at(-1) !== 'end') ticks.push('end');
      });
    });
    for (const together of starts) {
      for (const [timer, milliseconds] of together) timers.timer(timer).start(milliseconds);
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }, starts);
  const ticks = await eventually(
    () => page.evaluate(() => /** @type {string[]} */ (globalThis.ticks).slice(0, 6)),
    (ticks) => ticks.length >= 6,
    'two ticks of each timer',
  );
  await context.close();
  return ticks;
}

describe('the timers', () => {
  test('started together at one pace, tick in one task', async () => {
    assert.deepEqual(await ticksOf([[[0, 400], [1, 400]]]), ['0', '1', 'end', '0', '1', 'end']);
  });

  test('started apart, or at another pace, tick each in a task of its own', async () => {
    assert.deepEqual(await ticksOf([[[0, 400]], [[1, 400]]]), ['0', 'end', '1', 'end', '0', 'end']);
    const paces = await ticksOf([[[0, 400], [1, 1000]]]);
    assert.deepEqual(paces.slice(0, 4), ['0', 'end', '0', 'end']);
  });
});
