// The page as people really hold it: a phone whose browser bars take part
// of the screen, upright and turned, and in a club's iframe. At every step
// nothing lies over the terminal or a key, a tap on a key's face reaches
// that key, the keys to press, the prompt and VERDER are in view together,
// and the red text reads whole.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { openTutorial, perform, readTranscript } from './support/tutorial.js';
import { roundControlsTexts, whatIsSeen } from './support/viewing.js';
import { eventually, settled } from './support/waiting.js';

const site = await startSite();
const { steps, end } = await readTranscript();
/** The last step, after which the window closes and its closing screen shows. */
const lastStep = steps[steps.length - 1];
after(() => site.close());

/**
 * A finger's target, the least a target may be (WCAG 2.2 AA), and the
 * smallest text that reads without effort, in CSS px.
 */
const fingertip = 44;
const smallestTarget = 24;
const readable = 16;

/** Phones as their browsers leave them, the bars shown. */
const phones = [
  { width: 390, height: 664 },
  { width: 375, height: 667 },
  { width: 360, height: 640 },
  { width: 360, height: 600 },
  { width: 320, height: 568 },
];
const phone = { deviceScaleFactor: 2, isMobile: true, hasTouch: true };

/** Whether two boxes share any area. */
const overlap = (a, b) =>
  a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5;

/** What a finger presses, besides the keys: the push buttons shown and the round's. */
async function buttonsShown(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('.push-button, #RoundControls button')]
      .filter((button) => button.checkVisibility() && !button.closest('[inert]'))
      .map((button) => {
        const { width, height } = button.getBoundingClientRect();
        return { name: button.id, width, height, textSize: parseFloat(getComputedStyle(button).fontSize) };
      }),
  );
}

/**
 * What a step needs, as a finger and an eye need it. Upright: the screen,
 * the keys to press (a fingertip each), the prompt, VERDER and five lines of
 * the red text (or all of it) in view together. Turned: the terminal as high
 * as the screen, its keys never under the least target, the prompt, VERDER
 * and three lines of the red text beside it. Every button a fingertip
 * square, its caption in the reader's size.
 * @param {import('playwright-core').Page} page
 * @param {{width: number, height: number}} viewport
 * @param {string} where
 */
async function assertInReach(page, viewport, where) {
  await settled(page);
  const seen = await whatIsSeen(page);
  const upright = viewport.height > viewport.width;
  assert.equal(seen.layout, upright ? 'column' : 'side', `the layout ${where}`);
  for (const button of await buttonsShown(page)) {
    assert.ok(button.width >= fingertip && button.height >= fingertip,
      `${button.name} is ${button.width.toFixed(1)} × ${button.height.toFixed(1)} ${where}`);
    assert.ok(button.textSize >= readable, `${button.name}'s caption is ${button.textSize} px ${where}`);
  }
  const controls = await page.evaluate(() => {
    const element = /** @type {HTMLElement} */ (document.getElementById('RoundControls'));
    const { x, y, width, height } = element.getBoundingClientRect();
    return element.hidden ? null : { x, y, width, height };
  });
  await assertControlsRead(page, where);
  if (seen.infoBox) {
    await assertInfoBoxFits(page, where);
    return;
  }
  const terminal = /** @type {import('./support/viewing.js').Box} */ (await page.locator('#Terminal').boundingBox());
  if (!upright) {
    assert.ok(terminal.height >= viewport.height - 2 * 8 - 1, `the terminal ${terminal.height} px high ${where}`);
  }
  for (const key of seen.keys.filter(({ enabled }) => enabled)) {
    assert.ok(key.inView, `${key.name} in view, and a tap on its face reaches it ${where}`);
    const least = upright ? fingertip : smallestTarget;
    assert.ok(key.box.width >= least && key.box.height >= least,
      `${key.name} is ${key.box.width.toFixed(1)} × ${key.box.height.toFixed(1)} ${where}`);
  }
  assert.ok(seen.parts.LCDText.inView, `the screen in view ${where}`);
  assert.ok(seen.parts.InstructionBox2.inView, `the blue prompt in view ${where}`);
  if (seen.parts.VerderButton.shown) assert.ok(seen.parts.VerderButton.inView, `VERDER in view ${where}`);
  const redLines = Math.min(upright ? 5 : 3, seen.redLines.all);
  assert.ok(seen.redLines.inView >= redLines, `${seen.redLines.inView} of the red text's ${seen.redLines.all} lines in view ${where}`);
  if (controls) {
    for (const part of [terminal, seen.parts.InstructionBox.box, seen.parts.InstructionBox2.box, seen.parts.VerderButton.box]) {
      assert.ok(!part || !overlap(controls, part), `the round's controls clear of the window ${where}`);
    }
  }
  if (upright) {
    const scrolls = await page.locator('#InstructionBox').evaluate((red) => red.scrollHeight > red.clientHeight + 1);
    assert.equal(scrolls, false, `the red text whole, not in a box that scrolls ${where}`);
  }
}

/**
 * The round's controls, where they show, in text that reads without effort.
 * @param {import('playwright-core').Page} page
 * @param {string} where
 */
async function assertControlsRead(page, where) {
  for (const { id, size } of await roundControlsTexts(page)) assert.ok(size >= readable, `${id} at ${size} px ${where}`);
}

/**
 * After the round's last step the window closes: waits for the closing
 * screen that follows.
 * @param {import('playwright-core').Page} page
 */
async function closingShown(page) {
  assert.equal(end, 'window closed');
  await page.locator('#ClosingScreen').waitFor({ state: 'visible' });
}

/**
 * The info box as the welcome and the closing list show it: its last line
 * whole above OK (the box scrolled there where it is long), OK in view just
 * below the text, and no page to scroll.
 * @param {import('playwright-core').Page} page
 * @param {string} where
 */
async function assertInfoBoxFits(page, where) {
  assert.deepEqual(await infoBoxEnd(page), { lastLineWhole: true, aboveButton: true }, `the info box's end ${where}`);
  const { parts, viewport, layout } = await whatIsSeen(page);
  assert.ok(parts.BoxOKButton.inView, `OK in view ${where}`);
  // In the window as the desktop shows it, OK stands in the box.
  if (layout === 'window') return;
  const below = parts.BoxOKButton.box.y - (parts.InfoBox.box.y + parts.InfoBox.box.height);
  assert.ok(below >= 0 && below <= 16, `OK ${below} px below the text ${where}`);
  const pageScrolls = await page.evaluate(() => {
    const scroller = /** @type {HTMLElement} */ (document.getElementById('Viewport'));
    return scroller.scrollHeight > scroller.clientHeight + 1;
  });
  assert.equal(pageScrolls, false, `the page does not scroll at ${viewport.width} × ${viewport.height} ${where}`);
}

/**
 * The info box's last line as a reader sees it once at the end of the text
 * (the box or the page scrolled there): whole in the box, and above its
 * button.
 * @param {import('playwright-core').Page} page
 */
function infoBoxEnd(page) {
  return page.evaluate(() => {
    const box = /** @type {HTMLElement} */ (document.getElementById('InfoBox'));
    box.scrollTop = box.scrollHeight;
    const range = document.createRange();
    range.selectNodeContents(box);
    const lines = [...range.getClientRects()].filter((rect) => rect.height > 0);
    const last = lines[lines.length - 1];
    const shown = box.getBoundingClientRect();
    const button = /** @type {HTMLElement} */ (document.getElementById('BoxOKButton')).getBoundingClientRect();
    const result = {
      lastLineWhole: last.top >= shown.top - 0.5 && last.bottom <= shown.bottom + 0.5,
      aboveButton: last.bottom <= button.top + 0.5,
    };
    box.scrollTop = 0;
    return result;
  });
}

describe('the welcome', () => {
  const screens = [
    { viewport: { width: 610, height: 424 } },
    { viewport: { width: 1000, height: 700 } },
    { viewport: { width: 1280, height: 800 } },
    ...phones.flatMap((size) => [size, { width: size.height, height: size.width }]).map((viewport) => ({ ...phone, viewport })),
  ];
  for (const options of screens) {
    test(`at ${options.viewport.width} × ${options.viewport.height}: its last line is whole, above OK`, async () => {
      const { context, page } = await openTutorial(site.browser, site.url, options);
      assert.match(await page.locator('#InfoBox').innerText(), /Druk op OK om te beginnen met de demonstratie\.\s*$/);
      await assertInfoBoxFits(page, 'at the welcome');
      await context.close();
    });
  }
});

describe('real phone heights', () => {
  for (const size of phones) {
    for (const turned of [false, true]) {
      const viewport = turned ? { width: size.height, height: size.width } : size;
      test(`${viewport.width} × ${viewport.height}: the whole round by touch, every step in reach`, async () => {
        const { context, page, problems } = await openTutorial(site.browser, site.url, { ...phone, viewport });
        for (const played of steps) {
          const { action, step } = played;
          if (action !== 'start') await perform(page, action, 'touch');
          if (played === lastStep) await closingShown(page);
          else await assertInReach(page, viewport, `after "${action}" (step ${step})`);
        }
        assert.deepEqual(problems, []);
        await context.close();
      });
    }
  }
});

describe('twice the usual text size', () => {
  const cases = [
    // Upright, the keys may shrink to the least target for the text.
    { name: 'a phone held upright', options: { ...phone, viewport: phones[0] }, pointer: 'touch', layout: 'column', keys: smallestTarget, redLines: 3 },
    // A phone on its side: the terminal beside the texts, smaller for them,
    // the round's controls scrolled away above.
    { name: 'a phone on its side', options: { ...phone, viewport: { width: phones[0].height, height: phones[0].width } }, pointer: 'touch', layout: 'side', keys: smallestTarget, redLines: 3 },
    // A laptop's screen: the terminal beside the texts.
    { name: 'a laptop', options: { viewport: { width: 1280, height: 800 } }, pointer: 'mouse', layout: 'side', keys: fingertip, redLines: 5 },
  ];
  for (const { name, options, pointer, layout, keys, redLines } of cases) {
    test(`on ${name}, at ${options.viewport.width} × ${options.viewport.height}: every step in view`, async () => {
      const textSize = async (page) => {
        const session = await page.context().newCDPSession(page);
        await session.send('Page.setFontSizes', { fontSizes: { standard: 32 } });
      };
      const { context, page, problems } = await openTutorial(site.browser, site.url, options, textSize);
      for (const played of steps) {
        const { action, step } = played;
        if (action !== 'start') await perform(page, action, pointer);
        const where = `after "${action}" (step ${step})`;
        if (played === lastStep) {
          await closingShown(page);
          continue;
        }
        await settled(page);
        const seen = await whatIsSeen(page);
        assert.equal(seen.layout, layout, `the layout ${where}`);
        await assertControlsRead(page, where);
        if (seen.infoBox) {
          await assertInfoBoxFits(page, where);
          continue;
        }
        for (const key of seen.keys.filter(({ enabled }) => enabled)) {
          assert.ok(key.inView, `${key.name} in view ${where}`);
          assert.ok(key.box.width >= keys && key.box.height >= keys,
            `${key.name} is ${key.box.width.toFixed(1)} × ${key.box.height.toFixed(1)} ${where}`);
        }
        assert.ok(seen.parts.LCDText.inView, `the screen in view ${where}`);
        assert.ok(seen.parts.InstructionBox2.inView, `the blue prompt whole in view ${where}`);
        if (seen.parts.VerderButton.shown) assert.ok(seen.parts.VerderButton.inView, `VERDER in view ${where}`);
        assert.ok(seen.redLines.inView >= Math.min(redLines, seen.redLines.all),
          `${seen.redLines.inView} of the red text's ${seen.redLines.all} lines in view ${where}`);
        if (layout === 'side') {
          const terminal = /** @type {import('./support/viewing.js').Box} */ (await page.locator('#Terminal').boundingBox());
          const red = seen.parts.InstructionBox.box;
          assert.ok(red.x + red.width <= terminal.x, `the terminal beside the texts ${where}`);
        }
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

describe('VERDER that is not there yet', () => {
  test('its place counts down the seconds until it comes', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url, { ...phone, viewport: phones[2] });
    const untilVerder = steps.findIndex(({ step, action }) => step === 15 && action === 'JA');
    for (const { action } of steps.slice(1, untilVerder + 1)) await perform(page, action, 'touch');
    const coming = page.locator('#VerderComing');
    assert.equal(await page.locator('#VerderButton').isHidden(), true);
    assert.equal(await coming.innerText(), 'Verder over 15 s');
    await page.clock.runFor(5000);
    assert.equal(await coming.innerText(), 'Verder over 10 s');
    await page.clock.runFor(10000);
    assert.equal(await coming.isHidden(), true, 'gone once VERDER shows');
    assert.equal(await page.locator('#VerderButton').isVisible(), true);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('the closing list on a narrow phone', () => {
  test('flows as paragraphs, no line starting with blanks', async () => {
    const { context, page } = await openTutorial(site.browser, site.url, { ...phone, viewport: phones[4] });
    const closing = steps.findIndex(({ step, action }) => step === 69 && action === 'VERDER');
    for (const { action } of steps.slice(1, closing + 1)) await perform(page, action, 'touch');
    const lines = (await page.locator('#InfoBox').innerText()).split('\n');
    assert.ok(lines.some((line) => line.startsWith('DE STERKE PUNTEN')), lines.join('\n'));
    assert.deepEqual(lines.filter((line) => line.startsWith(' ')), []);
    assert.ok(lines.some((line) => /^• De Telvora is een scoreapparaat .* voor jong en oud\.$/.test(line)), 'an item in one paragraph');
    // Turned, the texts stand beside the terminal, and the list still flows.
    await page.setViewportSize({ width: phones[1].height, height: phones[1].width });
    await eventually(() => whatIsSeen(page), (seen) => seen.layout === 'side', 'the layout side by side once turned');
    await eventually(() => page.locator('#InfoBox').innerText(),
      (text) => text.includes('DE STERKE PUNTEN') && text.split('\n').every((line) => !line.startsWith(' ')),
      'the list still flowing once turned');
    await context.close();
  });
});
