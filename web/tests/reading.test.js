// The reader's own settings count: the browser's default text size and its
// zoom at 200 % draw every text at least at the reader's size, in either
// layout, and cut nothing off.
// The welcome speaks of a finger where a finger is the pointer. On a slow
// line a loading sign shows until the welcome is there.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { holdCore, newContext, startSite, watchConsole } from './support/browser.js';
import { openTutorial, perform, readTranscript } from './support/tutorial.js';
import { clippedText, roundControlsTexts, whatIsSeen } from './support/viewing.js';
import { settled } from './support/waiting.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

const panes = ['InstructionBox', 'InstructionBox2', 'InfoBox'];
/** The smallest text that reads without effort, in CSS px. */
const readable = 16;
const texts = [...panes, 'VerderButton', 'BoxOKButton', 'RestartButton', 'RoundProgressText'];

/**
 * Screens as a browser set to 100 % shows them; zoom divides the viewport
 * in CSS px and multiplies the device pixels per CSS px.
 */
const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const screens = [
  { name: 'a phone held upright', layout: 'column', zoom: 2, options: { ...phone, viewport: { width: 390, height: 844 } } },
  // A phone's browser with its bars shown.
  { name: 'a small phone held upright', layout: 'column', zoom: 2, options: { ...phone, viewport: { width: 360, height: 640 } } },
  { name: 'a phone on its side', layout: 'side', zoom: 2, options: { ...phone, viewport: { width: 844, height: 390 } } },
  // The desktop's window draws its texts larger than the reader's size
  // already; zoom shows on them once they would be drawn smaller.
  { name: 'a desktop', layout: 'window', zoom: 3, options: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 } },
];

/** The browser's default text size, as a reader sets it, before the page loads. */
const defaultTextSize = (pixels) => async (page) => {
  const session = await page.context().newCDPSession(page);
  await session.send('Page.setFontSizes', { fontSizes: { standard: pixels } });
};

/** @param {{viewport: {width: number, height: number}, deviceScaleFactor: number}} options */
function zoomed(options, zoom) {
  const { viewport, deviceScaleFactor } = options;
  return {
    ...options,
    viewport: { width: Math.round(viewport.width / zoom), height: Math.round(viewport.height / zoom) },
    deviceScaleFactor: deviceScaleFactor * zoom,
  };
}

/** Where the round is read: the welcome, a long red text, and VERDER to press (indexes of steps). */
const longRed = steps.findIndex(({ step }) => step === 38);
const moments = [0, longRed, steps.findIndex(({ action }, i) => i > longRed && action === 'VERDER') - 1];

/**
 * The panes' text sizes in device pixels at those moments, and the text
 * that any pane or button cuts off.
 */
async function panesAsRead(options, prepare) {
  const { context, page, problems } = await openTutorial(site.browser, site.url, options, prepare);
  const sizes = {};
  const clipped = [];
  const layouts = new Set();
  let played = 0;
  for (const moment of moments) {
    // By keyboard: with the reader's large text the page may scroll, and
    // the keyboard reaches every key and button wherever it is.
    for (const { action } of steps.slice(played + 1, moment + 1)) await perform(page, action, 'keyboard');
    played = moment;
    await settled(page);
    const seen = await whatIsSeen(page);
    layouts.add(seen.layout);
    for (const id of panes) if (seen.parts[id].shown) sizes[id] = seen.parts[id].textSize * options.deviceScaleFactor;
    if (moment === moments[2]) {
      assert.ok(seen.parts.VerderButton.shown, 'VERDER shows');
      // The round's progress and its buttons beside the window, drawn
      // unscaled: the smallest of their texts.
      const controls = await roundControlsTexts(page);
      assert.ok(controls.length > 0, 'the round\'s controls show');
      sizes.RoundControls = options.deviceScaleFactor * Math.min(...controls.map(({ size }) => size));
    }
    clipped.push(...(await clippedText(page, texts)));
  }
  assert.deepEqual(problems, []);
  await context.close();
  return { sizes, clipped, layouts: [...layouts] };
}

describe("the reader's own settings", () => {
  for (const screen of screens) {
    test(`on ${screen.name}, a larger default text size and zoom enlarge the panes' text and cut nothing off`, async () => {
      const plain = await panesAsRead(screen.options);
      assert.deepEqual(plain.layouts, [screen.layout]);
      assert.deepEqual(plain.clipped, []);
      // The round's controls read without effort as they are.
      const controls = plain.sizes.RoundControls / screen.options.deviceScaleFactor;
      assert.ok(controls >= readable, `the round's controls at ${controls} px`);
      // The reader's own text size in device px under each setting: the
      // panes' text is never smaller, nor smaller than without it.
      const { deviceScaleFactor } = screen.options;
      const settings = [
        { how: 'default text size 200 %', readerSize: 32 * deviceScaleFactor, run: () => panesAsRead(screen.options, defaultTextSize(32)) },
        { how: `zoom ${screen.zoom * 100} %`, readerSize: 16 * screen.zoom * deviceScaleFactor, run: () => panesAsRead(zoomed(screen.options, screen.zoom)) },
      ];
      for (const { how, readerSize, run } of settings) {
        const read = await run();
        assert.deepEqual(read.clipped, [], how);
        // The round's controls too are never below the reader's size.
        for (const id of [...panes, 'RoundControls']) {
          const least = Math.max(plain.sizes[id], readerSize) - 0.5;
          assert.ok(read.sizes[id] >= least, `${how}: ${id} at ${read.sizes[id]} device px, ${plain.sizes[id]} before`);
        }
      }
    });
  }
});

describe('words that fit the device', () => {
  const ways = [
    { pointer: 'a finger', options: { hasTouch: true, isMobile: true, viewport: { width: 390, height: 844 } }, says: /door er met uw vinger op te tikken\./, not: /muis/ },
    { pointer: 'a mouse', options: {}, says: /door er met de linkermuisknop op te klikken\./, not: /tikken/ },
  ];
  for (const { pointer, options, says, not } of ways) {
    test(`with ${pointer}, the welcome tells how to press a key with it`, async () => {
      const { context, page } = await openTutorial(site.browser, site.url, options);
      const welcome = await page.locator('#InfoBox').innerText();
      assert.match(welcome, says);
      assert.doesNotMatch(welcome, not);
      assert.match(welcome, /^Welkom bij de virtuele Telvora!/);
      await context.close();
    });
  }
});

describe('a sign of life on a slow line', () => {
  test('the welcome shows from the first paint, in Dutch, while the core is on its way', async () => {
    const context = await newContext(site.browser, { viewport: { width: 390, height: 844 } });
    const page = await context.newPage();
    const problems = watchConsole(page);
    const release = await holdCore(page);
    await page.goto(site.url, { waitUntil: 'commit' });
    const written = page.locator('.first-paint[data-widget="InfoBox"]');
    await written.waitFor({ state: 'visible' });
    assert.match(await written.innerText(), /^Welkom bij de virtuele Telvora!/);
    // The welcome itself is the sign of life: no loading message over it.
    await page.getByRole('status').waitFor({ state: 'hidden' });
    assert.equal(await page.locator('#InfoBox').count(), 0, 'no page yet');
    release();
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    assert.equal(await written.count(), 0, 'the page is built in its place');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
