// The whole round in a real browser, played as the desktop's transcript
// records it, with each way of pressing: every step's screen, the screen as
// a listener hears it, and the prompt must be the ones in
// tests/round_transcript.txt.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { openTutorial, perform, promptAsSeen, readTranscript, screenAsSeen } from './support/tutorial.js';

const site = await startSite();
const { steps, end } = await readTranscript();
after(() => site.close());

const ways = [
  { way: 'mouse', options: {} },
  { way: 'touch', options: { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 } },
  { way: 'keyboard', options: {} },
];

for (const { way, options } of ways) {
  describe(`the whole round by ${way}`, () => {
    /** @type {Awaited<ReturnType<typeof openTutorial>>} */
    let tutorial;
    before(async () => {
      tutorial = await openTutorial(site.browser, site.url, options);
    });
    after(() => tutorial.context.close());

    test('every step shows the transcript\'s screen and prompt', async () => {
      const { page } = tutorial;
      assert.equal(steps[0].action, 'start');
      for (const { action, step, screen, heard, prompt } of steps) {
        if (action !== 'start') await perform(page, action, way);
        const where = `after "${action}" (step ${step})`;
        assert.deepEqual(await screenAsSeen(page), screen, `screen ${where}`);
        assert.equal(await promptAsSeen(page), prompt, `prompt ${where}`);
        // A screen reader hears the screen as the transcript has it in words.
        assert.equal(await page.locator('#ScreenReading').textContent(), heard, `reading ${where}`);
        if (prompt === '  [Afsluiten]') {
          // The contact screen is centred.
          assert.equal(await page.locator('#InfoBox').evaluate((box) => getComputedStyle(box).textAlign), 'center');
        }
      }
    });

    test('where the window closes, a closing screen offers to start again', async () => {
      const { page } = tutorial;
      assert.equal(end, 'window closed');
      await page.locator('#ClosingScreen').waitFor({ state: 'visible' });
      assert.equal(await page.locator('#TelvoraDemoForm').isHidden(), true);
      // Its words and buttons read without effort.
      const sizes = await page.locator('#ClosingScreen :is(p, button)').evaluateAll((parts) =>
        parts.map((part) => parseFloat(getComputedStyle(part).fontSize)),
      );
      assert.ok(sizes.length > 0 && sizes.every((size) => size >= 16), `the closing screen's texts at ${sizes.join(', ')} px`);
      const restart = page.getByRole('button', { name: 'Opnieuw beginnen' });
      if (way === 'keyboard') await page.keyboard.press('Enter');
      else if (way === 'touch') await restart.tap();
      else await restart.click();
      await page.locator('#InfoBox').waitFor({ state: 'visible' });
      assert.deepEqual(await screenAsSeen(page), steps[0].screen);
      assert.equal(await promptAsSeen(page), steps[0].prompt);
      assert.match(await page.locator('#InfoBox').innerText(), /^Welkom/);
      assert.equal(await page.locator('#InfoBox').evaluate((box) => getComputedStyle(box).textAlign), 'left');
      // and the round begins again as the first time
      await perform(page, steps[1].action, way);
      assert.equal(await promptAsSeen(page), steps[1].prompt);
    });

    test('nothing was reported on the console', () => {
      assert.deepEqual(tutorial.problems, []);
    });
  });
}
