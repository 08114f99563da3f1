// A phone held upright: the terminal above the panes, keys a fingertip
// wide, text that can be read, and all that a step needs in view at once;
// the whole round by touch, with the phone turned on the way; a red text
// longer than the screen has room for reads on as the page scrolls, with a
// sign at the screen's foot that there is more.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { openTutorial, perform, playTo, promptAsSeen, readTranscript, screenAsSeen, waitForTimeOver } from './support/tutorial.js';
import { whatIsSeen } from './support/viewing.js';
import { eventually, eventuallyEqual, settled } from './support/waiting.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

/** A finger's target and the smallest text that reads without effort, in CSS px. */
const fingertip = 44;
const readable = 16;

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phones = [
  { width: 390, height: 844 },
  { width: 360, height: 740 },
];

/**
 * Everything a step needs, as a finger and an eye need it: every key a
 * fingertip square; the display, the blue prompt, VERDER and every key that
 * can be pressed in view together without scrolling; the panes' text
 * readable. While the info box shows: its text and its button.
 * @param {import('playwright-core').Page} page
 * @param {string} where
 */
async function assertFitsTheHand(page, where) {
  await settled(page);
  const closing = page.locator('#ClosingScreen');
  if (await closing.isVisible()) {
    // The window has closed: the closing screen offers to start again, or
    // to practise.
    for (const button of await closing.getByRole('button').all()) {
      const box = await button.boundingBox();
      assert.ok(box && box.height >= fingertip && box.y + box.height <= /** @type {any} */ (page.viewportSize()).height,
        `${await button.innerText()}: a fingertip high and in view ${where}`);
    }
    return;
  }
  const seen = await whatIsSeen(page);
  assert.equal(seen.layout, 'column', `terminal above the panes ${where}`);
  const { parts } = seen;
  if (seen.infoBox) {
    // Read from its top; its button follows its text, the page scrolled on.
    assert.ok(parts.InfoBox.box.y >= -0.5 && parts.InfoBox.box.y < seen.viewport.height / 4, `the info box's top in view ${where}`);
    assert.ok(parts.BoxOKButton.box.y >= parts.InfoBox.box.y + parts.InfoBox.box.height - 0.5, `OK below the text ${where}`);
    assert.ok(parts.InfoBox.textSize >= readable, `info box text ${parts.InfoBox.textSize} px ${where}`);
    assert.ok(parts.BoxOKButton.box.height >= fingertip, `OK is ${parts.BoxOKButton.box.height} px high ${where}`);
    return;
  }
  for (const key of seen.keys) {
    assert.ok(key.box.width >= fingertip && key.box.height >= fingertip,
      `${key.name} is ${key.box.width.toFixed(1)} × ${key.box.height.toFixed(1)} ${where}`);
  }
  assert.ok(parts.LCDText.inView, `the display in view ${where}`);
  assert.ok(parts.InstructionBox2.inView, `the blue prompt in view ${where}`);
  if (parts.VerderButton.shown) {
    assert.ok(parts.VerderButton.inView, `VERDER in view ${where}`);
    assert.ok(parts.VerderButton.box.height >= fingertip, `VERDER is ${parts.VerderButton.box.height} px high ${where}`);
  }
  for (const key of seen.keys.filter(({ enabled }) => enabled)) assert.ok(key.inView, `${key.name} in view ${where}`);
  assert.ok(seen.redLines.inView >= Math.min(5, seen.redLines.all),
    `${seen.redLines.inView} of the red text's ${seen.redLines.all} lines in view ${where}`);
  for (const id of ['InstructionBox', 'InstructionBox2'])
    assert.ok(parts[id].textSize >= readable, `${id} text ${parts[id].textSize} px ${where}`);
}

/** Turns the phone: width and height swap; the page fits itself to the new shape a moment later. */
async function turn(page) {
  const { width, height } = /** @type {{width: number, height: number}} */ (page.viewportSize());
  await page.setViewportSize({ width: height, height: width });
  await settled(page);
}

describe('the whole round by touch on a phone held upright', () => {
  test('every step as the transcript has it, in reach; the phone turned and turned back mid-round', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url, { ...phone, viewport: phones[0] });
    // Turned on its side while a board is entered, and back while the next one is.
    const turns = new Map([[20, 'side'], [30, 'column']]);
    let layout = 'column';
    for (const { action, step, screen, prompt } of steps) {
      if (action !== 'start') await perform(page, action, 'touch');
      const where = `after "${action}" (step ${step})`;
      assert.deepEqual(await screenAsSeen(page), screen, `screen ${where}`);
      assert.equal(await promptAsSeen(page), prompt, `prompt ${where}`);
      if (turns.has(step)) {
        await turn(page);
        layout = /** @type {string} */ (turns.get(step));
        turns.delete(step);
        // The step stays, in the other layout.
        assert.equal((await whatIsSeen(page)).layout, layout, `layout once turned ${where}`);
        assert.deepEqual(await screenAsSeen(page), screen, `screen once turned ${where}`);
        assert.equal(await promptAsSeen(page), prompt, `prompt once turned ${where}`);
      }
      if (layout === 'column') await assertFitsTheHand(page, where);
    }
    assert.equal(turns.size, 0, 'the round passed every turn');
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('words that place things fit the layout', () => {
  test('upright the terminal is above and keys are tapped; turned it is to the right again', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url, { ...phone, viewport: phones[0] });
    const welcome = await page.locator('#InfoBox').innerText();
    assert.match(welcome, /met uw vinger op te tikken/);
    assert.doesNotMatch(welcome, /klik|muis|[Rr]echts|[Ll]inks/);
    await perform(page, steps[1].action, 'touch');
    const red = page.locator('#InstructionBox');
    assert.match(await red.innerText(), /^Hierboven ziet u de Telvora/);
    // The page hears of the turn when the browser next lays it out.
    await turn(page);
    await eventually(() => red.innerText(), (text) => text.startsWith('Rechts ziet u'), 'the terminal to the right once turned');
    await turn(page);
    await eventually(() => red.innerText(), (text) => text.startsWith('Hierboven ziet u'), 'the terminal above once turned back');
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('a smaller phone held upright', () => {
  test(`at ${phones[1].width} × ${phones[1].height} every step is in reach`, async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url, { ...phone, viewport: phones[1] });
    for (const { action, step } of steps) {
      if (action !== 'start') await perform(page, action, 'touch');
      await assertFitsTheHand(page, `after "${action}" (step ${step})`);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('a red text longer than the screen has room for', () => {
  for (const viewport of phones) {
    test(`reads whole by scrolling the page, with a sign of more, at ${viewport.width} × ${viewport.height}`, async () => {
      const { context, page } = await openTutorial(site.browser, site.url, { ...phone, viewport });
      await playTo(page, steps, 38); // the wrong direction explained at length
      const red = page.locator('#InstructionBox');
      const seen = () =>
        page.evaluate(() => {
          const pane = /** @type {HTMLElement} */ (document.getElementById('InstructionBox'));
          const viewport = /** @type {HTMLElement} */ (document.getElementById('Viewport'));
          return {
            inItsBox: pane.scrollHeight <= pane.clientHeight + 1,
            endInView: pane.getBoundingClientRect().bottom <= document.documentElement.clientHeight + 0.5,
            sign: getComputedStyle(pane, '::after').content !== 'none',
            scrolled: viewport.scrollTop,
          };
        });
      // The whole text is in the page, not in a box of its own; its end lies
      // below the screen's foot, and a sign there says so, once the browser
      // has told the page where the end is.
      await eventuallyEqual(seen, { inItsBox: true, endInView: false, sign: true, scrolled: 0 }, 'the red text whole, its end out of view, with a sign');
      const sign = await red.evaluate((element) => {
        const style = getComputedStyle(element, '::after');
        return { height: parseFloat(style.height), position: style.position, background: style.backgroundImage };
      });
      assert.equal(sign.position, 'sticky');
      assert.ok(sign.height >= readable, `sign ${sign.height} px high`);
      assert.match(sign.background, /gradient/);
      // A finger swipes the page to the end: the sign goes.
      await page.locator('#Viewport').evaluate((element) => element.scrollTo(0, element.scrollHeight));
      const end = await eventually(seen, ({ sign }) => !sign, 'the sign gone at the end');
      assert.equal(end.endInView, true);
      await context.close();
    });
  }

  test('a step that comes by itself while the reader is further down brings the keys back into view', async () => {
    // A phone's browser with its bars shown: the page scrolls at every step.
    const { context, page } = await openTutorial(site.browser, site.url, { ...phone, viewport: { width: 360, height: 600 } });
    await playTo(page, steps, 13); // CONTROLE DOOR OOST, then the summary by itself
    await page.locator('#Viewport').evaluate((element) => element.scrollTo(0, element.scrollHeight));
    assert.ok(await page.locator('#Viewport').evaluate((element) => element.scrollTop > 0), 'scrolled down');
    await waitForTimeOver(page);
    await assertFitsTheHand(page, 'once the summary shows');
    await context.close();
  });
});
