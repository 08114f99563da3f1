// Screenshots of the page halfway through the round, at a phone's and a
// desktop's size: for the eye, and for the README.

import { openTutorial, playTo, readTranscript } from './tutorial.js';

export const sizes = {
  // A phone's browser with its bars shown.
  phone: { viewport: { width: 390, height: 664 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 },
};

/**
 * Writes a screenshot at step 10 (4 hearts entered, + flashing) and returns
 * the page's problems on the console.
 * @param {import('playwright-core').Browser} browser
 * @param {string} url
 * @param {keyof typeof sizes} size
 * @param {string} path
 * @param {import('playwright-core').BrowserContextOptions} [overrides] of the size's options
 */
export async function screenshotHalfway(browser, url, size, path, overrides = {}) {
  const { steps } = await readTranscript();
  const { context, page, problems } = await openTutorial(browser, url, { ...sizes[size], ...overrides });
  await playTo(page, steps, 10);
  // A second on, the + key is lit.
  await page.clock.runFor(1000);
  await page.screenshot({ path });
  const stage = await page.locator('#TelvoraDemoForm').boundingBox();
  const area = await page.locator('#StageArea').boundingBox();
  await context.close();
  return { problems, stage, area };
}
