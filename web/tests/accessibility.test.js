// WCAG 2.2 at levels A and AA, as axe-core (web/package-lock.json) checks
// them in the page itself: at a phone's, a tablet's and a desktop's size,
// at the welcome and at a step, the size of the targets included.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { openTutorial, playTo, readTranscript } from './support/tutorial.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const levels = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

const sizes = [
  { name: 'a phone', options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: 'a tablet', options: { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  { name: 'a desktop', options: { viewport: { width: 1280, height: 800 } } },
];
const moments = [
  { name: 'the welcome', step: -1 },
  { name: 'a step with a long red text and a flashing key', step: 38 },
];

/** Runs axe-core in the page: its violations, each with the elements it names. */
async function violations(page) {
  // Evaluated from outside, as the page's own policy lets in no script but its own.
  await page.evaluate(axeSource);
  // axe waits on timers of its own; the page's clock runs on from here.
  await page.clock.resume();
  return page.evaluate(async (tags) => {
    const results = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return results.violations.map(({ id, nodes }) => `${id}: ${nodes.map(({ target }) => target.join(' ')).join(', ')}`);
  }, levels);
}

describe('WCAG 2.2 A and AA', () => {
  for (const { name, options } of sizes) {
    for (const { name: moment, step } of moments) {
      test(`on ${name}, at ${moment}`, async () => {
        const { context, page, problems } = await openTutorial(site.browser, site.url, options);
        if (step >= 0) await playTo(page, steps, step);
        assert.deepEqual(await violations(page), []);
        assert.ok(await page.evaluate(() => window.axe.getRules(['wcag22aa']).some(({ ruleId }) => ruleId === 'target-size')));
        assert.deepEqual(problems, []);
        await context.close();
      });
    }
  }
});
