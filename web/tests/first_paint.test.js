// The welcome from the first paint: the build writes it into the page, so
// a visitor reads it while the core is still on its way, and the page
// builds its own over it where it stood, with the same words in the same
// places. Held back here: the core's WebAssembly, until the test lets it
// through.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { holdCore, newContext, startSite, watchConsole } from './support/browser.js';

const site = await startSite();
after(() => site.close());

const screens = [
  { name: 'a desktop', options: { viewport: { width: 1000, height: 700 } }, pointer: 'mouse' },
  {
    name: 'a phone held upright',
    options: { viewport: { width: 390, height: 664 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    pointer: 'finger',
  },
  {
    name: 'a phone on its side',
    options: { viewport: { width: 664, height: 390 }, isMobile: true, hasTouch: true },
    pointer: 'finger',
  },
];

/**
 * The welcome's text and buttons as they stand on the screen: what is
 * read, and where, in CSS px. The page's own widgets by id, the welcome
 * written into it by the widget it shows.
 * @param {import('playwright-core').Page} page
 * @param {boolean} written
 */
function welcomeAsSeen(page, written) {
  return page.evaluate((written) => {
    const find = (name) =>
      /** @type {HTMLElement} */ (
        written ? document.querySelector(`.first-paint[data-widget="${name}"]`) : document.getElementById(name)
      );
    return Object.fromEntries(
      ['InfoBox', 'BoxOKButton', 'PracticeButton'].map((name) => {
        const element = find(name);
        const { x, y, width, height } = element.getBoundingClientRect();
        const text = (element.innerText ?? '').trim();
        return [name, { text, box: [x, y, width, height].map((value) => Math.round(value * 10) / 10) }];
      }),
    );
  }, written);
}

describe('the welcome from the first paint', () => {
  for (const { name, options, pointer } of screens) {
    test(`on ${name}, before the core, as the core then draws it`, async () => {
      const context = await newContext(site.browser, options);
      const page = await context.newPage();
      const problems = watchConsole(page);
      const letThrough = await holdCore(page);
      await page.goto(site.url, { waitUntil: 'domcontentloaded' });
      await page.locator('.first-paint[data-widget="InfoBox"]').waitFor({ state: 'visible' });
      await page.evaluate(() => document.fonts.ready);
      const written = await welcomeAsSeen(page, true);
      assert.match(written.InfoBox.text, /^Welkom bij de virtuele Telvora!/);
      assert.match(written.InfoBox.text, pointer === 'finger' ? /met uw vinger op te tikken/ : /linkermuisknop/);
      await page.locator('#Loading').waitFor({ state: 'hidden' });
      assert.equal(await page.locator('#InfoBox').count(), 0, 'the page is not built yet');
      // Nothing of it can be pressed or reached before the page is built.
      assert.equal(await page.locator('.first-paint').evaluateAll((all) => all.every((element) => element.inert)), true);

      letThrough();
      await page.locator('#InfoBox').waitFor({ state: 'visible' });
      assert.equal(await page.locator('.first-paint').count(), 0, 'the written welcome gives way');
      const built = await welcomeAsSeen(page, false);
      assert.deepEqual(built, written);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('is the page\'s largest paint, which the page built over it does not replace', async () => {
    const context = await newContext(site.browser, screens[0].options);
    const page = await context.newPage();
    await page.goto(site.url);
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    // The written welcome has gone from the page by now: its entry keeps
    // no element.
    const largest = await page.evaluate(
      () =>
        new Promise((resolve) => {
          new PerformanceObserver((list) => {
            resolve(list.getEntries().map((entry) => /** @type {any} */ (entry).element?.id ?? null));
          }).observe({ type: 'largest-contentful-paint', buffered: true });
        }),
    );
    assert.ok(/** @type {unknown[]} */ (largest).length > 0, 'a largest paint');
    assert.ok(!(/** @type {unknown[]} */ (largest).includes('InfoBox')), `largest paints: ${largest}`);
    await context.close();
  });
});
