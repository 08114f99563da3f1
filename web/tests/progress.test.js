// The round's progress beside the window: a progress bar a screen reader
// reads ("Spel 2 van 4, stap 18 van 70"), moving on with the round; and
// "Opnieuw beginnen", which asks first and then starts at the welcome.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { join } from 'node:path';
import { outputFolder, startSite } from './support/browser.js';
import { loadedWhole, openTutorial, perform, playTo, readTranscript, screenAsSeen } from './support/tutorial.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

/** The board a slot of the round belongs to: each ends with the message after its summary. */
const boardAt = (slot) => (slot < 16 ? 1 : slot < 29 ? 2 : slot < 49 ? 3 : 4);

describe('the progress bar', () => {
  test('moves on with every step, and says where the user is', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    const bar = page.getByRole('progressbar', { name: 'Voortgang' });
    assert.equal(await bar.count(), 0, 'not shown at the welcome');
    for (const { action, step } of steps) {
      if (action !== 'start') await perform(page, action, 'mouse');
      // Under the info box and on the closing screen there is nothing to show.
      const covered = (await page.locator('#InfoBox').isVisible()) || (await page.locator('#ClosingScreen').isVisible());
      if (step < 0 || covered) {
        assert.equal(await page.locator('#RoundControls').isHidden(), true, `hidden at step ${step}`);
        continue;
      }
      const expected = `Spel ${boardAt(step)} van 4, stap ${step + 1} van 70`;
      assert.equal(await bar.getAttribute('aria-valuetext'), expected);
      assert.deepEqual(await bar.evaluate((p) => [p.value, p.max]), [step + 1, 70]);
      assert.equal(await page.locator('#RoundProgressText').innerText(), expected, 'the same words on screen');
    }
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('lies beside the window\'s panes and terminal, never over them', async () => {
    for (const viewport of [{ width: 1000, height: 700 }, { width: 1280, height: 800 }, { width: 844, height: 390 }, { width: 390, height: 844 }]) {
      const { context, page } = await openTutorial(site.browser, site.url, { viewport });
      await playTo(page, steps, 3);
      const box = async (selector) => /** @type {{x: number, y: number, width: number, height: number}} */ (await page.locator(selector).boundingBox());
      const controls = await box('#RoundControls');
      const size = `${viewport.width}x${viewport.height}`;
      assert.ok(controls.width >= 150 && controls.height >= 24, `big enough at ${size}: ${JSON.stringify(controls)}`);
      assert.ok(controls.x >= 0 && controls.y >= 0 && controls.x + controls.width <= viewport.width, `in view at ${size}`);
      // The terminal as it shows: its whole picture, or the picture cut to
      // the screen and the keypad.
      for (const part of ['#InstructionBox', '#Terminal', '#picInfo', '#InstructionBox2', '#VerderButton']) {
        if (await page.locator(part).isHidden()) continue;
        const other = await box(part);
        const apart =
          controls.x + controls.width <= other.x || other.x + other.width <= controls.x ||
          controls.y + controls.height <= other.y || other.y + other.height <= controls.y;
        assert.ok(apart, `${part} is clear of the controls at ${size}`);
      }
      const button = await box('#RestartButton');
      assert.ok(button.height >= 24 && button.width >= 24, `a button of at least 24 px at ${size}`);
      await context.close();
    }
  });
});

describe('"Opnieuw beginnen"', () => {
  const question = (page) => page.getByRole('dialog', { name: 'Opnieuw beginnen?' });

  test('asks first: "Nee" and Escape leave the round as it was', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 20);
    const before = { screen: await screenAsSeen(page), step: await page.locator('#RoundProgress').getAttribute('aria-valuetext') };
    await page.getByRole('button', { name: 'Opnieuw beginnen', exact: true }).click();
    await question(page).waitFor({ state: 'visible' });
    // The keys are out of reach while it asks.
    await page.keyboard.press('j');
    await question(page).getByRole('button', { name: 'Nee, verder met de ronde' }).click();
    await question(page).waitFor({ state: 'hidden' });
    assert.deepEqual({ screen: await screenAsSeen(page), step: await page.locator('#RoundProgress').getAttribute('aria-valuetext') }, before);
    await page.getByRole('button', { name: 'Opnieuw beginnen', exact: true }).click();
    await page.keyboard.press('Escape');
    await question(page).waitFor({ state: 'hidden' });
    assert.deepEqual(await screenAsSeen(page), before.screen);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('by keyboard: the safe answer has the focus', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 6);
    await page.locator('#RestartButton').focus();
    await page.keyboard.press('Enter');
    await question(page).waitFor({ state: 'visible' });
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Nee, verder met de ronde');
    await page.keyboard.press('Enter');
    await question(page).waitFor({ state: 'hidden' });
    assert.equal(await page.locator('#InfoBox').isHidden(), true, 'still in the round');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('"Ja" starts again at the welcome, and a reload offers nothing to go on with', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 30);
    await page.getByRole('button', { name: 'Opnieuw beginnen', exact: true }).click();
    await question(page).getByRole('button', { name: 'Ja, opnieuw beginnen' }).click();
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    assert.match(await page.locator('#InfoBox').innerText(), /^Welkom/);
    assert.deepEqual(await screenAsSeen(page), steps[0].screen);
    assert.equal(await page.locator('#RoundControls').isHidden(), true);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'BoxOKButton');
    await page.reload();
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    await loadedWhole(page);
    assert.equal(await page.locator('#ResumeOffer').isHidden(), true);
    // and the round begins as the first time
    await playTo(page, steps, 2);
    assert.deepEqual(await screenAsSeen(page), steps.find((s) => s.step === 2)?.screen);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('screenshots', () => {
  const sizes = {
    phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    desktop: { viewport: { width: 1280, height: 800 } },
  };
  for (const [size, options] of Object.entries(sizes)) {
    test(`of the progress bar, the question before starting again and the offer to go on, at ${size} size`, async () => {
      const { context, page, problems } = await openTutorial(site.browser, site.url, options);
      await playTo(page, steps, 17);
      await page.screenshot({ path: join(outputFolder, `progress-${size}.png`) });
      await page.locator('#RestartButton').click();
      await page.screenshot({ path: join(outputFolder, `restart-${size}.png`) });
      await page.keyboard.press('Escape');
      await page.reload();
      await page.locator('#ResumeOffer').waitFor({ state: 'visible' });
      await loadedWhole(page);
      await page.screenshot({ path: join(outputFolder, `resume-${size}.png`) });
      const { width, height } = options.viewport;
      const offer = await page.locator('#ResumeOffer').boundingBox();
      assert.ok(offer && offer.x >= 0 && offer.y >= 0 && offer.x + offer.width <= width && offer.y + offer.height <= height, 'the offer in view whole');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
