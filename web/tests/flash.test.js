// The flash in the screenshot's pixels: while lit, the key's square has
// the picture's red channel inverted and its green and blue unchanged;
// nothing else changes. And the flash and the cursor's blink are
// animations that the compositor runs: the page does nothing for them.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { startSite } from './support/browser.js';
import { animated, keyRegions, openTutorial, playTo, readTranscript, screenAsSeen, squareOf } from './support/tutorial.js';
import { observersReported, settled } from './support/waiting.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

/**
 * The RGB pixels of a window rectangle, read back from a screenshot at one
 * device pixel per window pixel.
 * @param {import('playwright-core').Page} page
 */
async function pixels(page, [left, top, width, height]) {
  await settled(page);
  const stage = await page.locator('#TelvoraDemoForm').boundingBox();
  if (!stage) throw new Error('no window');
  const png = await page.screenshot({ clip: { x: stage.x + left, y: stage.y + top, width, height } });
  return page.evaluate(async ({ data, width, height }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    if (!context) throw new Error('no 2d context');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, width, height).data);
  }, { data: png.toString('base64'), width, height });
}

/**
 * Step 3, where one key flashes and the cursor blinks, with nothing left to
 * do of the step: a sign of more text that its pane's observer toggled only
 * now would count as a tick's change.
 */
async function atQuietFlashingStep() {
  const opened = await openTutorial(site.browser, site.url);
  await playTo(opened.page, steps, 3);
  await settled(opened.page);
  await observersReported(opened.page);
  return opened;
}

describe('the flash', () => {
  test('inverts the red channel in the key\'s square and nothing else', async () => {
    // At scale 1 a window pixel is a screenshot pixel: the window's size,
    // and room above it for the round's progress.
    const { context, page, problems } = await openTutorial(site.browser, site.url, { viewport: { width: 610, height: 424 + 80 } });
    await playTo(page, steps, 3); // only 1 flashes
    const isLit = () =>
      page.evaluate(() => getComputedStyle(/** @type {Element} */ (document.querySelector('#OneButton .square'))).opacity === '1');
    // The square with a margin of 3 px around it.
    const [left, top, side] = squareOf(keyRegions.OneButton);
    const area = [left - 3, top - 3, side + 6, side + 6];
    const phases = [];
    // Each second of the 2-s cycle, held still for the screenshot.
    for (const time of [500, 1500]) {
      await page.evaluate((time) => {
        for (const animation of document.getAnimations()) {
          animation.pause();
          animation.currentTime = time;
        }
      }, time);
      phases.push({ lit: await isLit(), rgba: await pixels(page, area) });
    }
    const lit = phases.find((phase) => phase.lit);
    const plain = phases.find((phase) => !phase.lit);
    assert.ok(lit && plain, 'the key is lit in one second of its cycle and plain in the other');

    let inside = 0;
    for (let y = 0; y < area[3]; ++y) {
      for (let x = 0; x < area[2]; ++x) {
        const i = 4 * (y * area[2] + x);
        const inSquare = x >= 3 && x < 3 + side && y >= 3 && y < 3 + side;
        const [r, g, b] = lit.rgba.slice(i, i + 3);
        const [r0, g0, b0] = plain.rgba.slice(i, i + 3);
        const want = inSquare ? [255 - r0, g0, b0] : [r0, g0, b0];
        assert.ok(
          Math.abs(r - want[0]) <= 1 && Math.abs(g - want[1]) <= 1 && Math.abs(b - want[2]) <= 1,
          `pixel (${area[0] + x}, ${area[1] + y}): ${[r, g, b]} where ${want} was due`,
        );
        if (inSquare) ++inside;
      }
    }
    assert.equal(inside, side * side);
    // The plain key is the picture's light grey key face, so lit it is cyan grey.
    const centre = 4 * ((3 + Math.floor(side / 2)) * area[2] + 3 + 4);
    assert.ok(lit.rgba[centre] < 128 && plain.rgba[centre] > 128, 'the face turns from grey to cyan grey');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('the flashing key and the cursor animate at the timers\' pace, and the page ticks for neither', async () => {
    const { context, page } = await atQuietFlashingStep();
    // Two ticks of 1 s to a cycle: lit, then dark.
    assert.deepEqual(await animated(page), ['LCDText cell 2000', 'OneButton square 2000']);
    // The cursor blinks where the board's number goes: "SPEL: _".
    const cursor = await page.evaluate(() => {
      const cell = document.querySelector('#LCDText .blinking');
      return cell && [cell.textContent, [...(cell.parentElement?.children ?? [])].indexOf(cell)];
    });
    assert.deepEqual(cursor, ['_', 6]);
    await page.evaluate(() => {
      const changes = [];
      new MutationObserver((records) => changes.push(...records.map((record) => record.type))).observe(document.body, {
        subtree: true,
        childList: true,
        characterData: true,
        attributes: true,
      });
      window.changes = changes;
    });
    await page.clock.runFor(5000);
    assert.deepEqual(await page.evaluate(() => window.changes), []);
    assert.deepEqual(await animated(page), ['LCDText cell 2000', 'OneButton square 2000']);
    await context.close();
  });

  test('the flash and the blink style and lay out nothing', async () => {
    const { context, page } = await atQuietFlashingStep();
    const session = await context.newCDPSession(page);
    await session.send('Performance.enable');
    const counts = async () => {
      const { metrics } = await session.send('Performance.getMetrics');
      return ['RecalcStyleCount', 'LayoutCount'].map((name) => metrics.find((metric) => metric.name === name)?.value ?? 0);
    };
    // Two watches of two whole cycles each: the square lit and dark twice,
    // the cursor blinked twice. A slower machine draws fewer frames, but no
    // frame may style or lay out anything for them: what they cost comes
    // in both watches, while a late one-off of the page's own may fall in
    // one. Nothing in the page is asked meanwhile, for asking may style it.
    // Where each animation is in its time, read before the watches and
    // after them, once both have started: they run on through both
    // watches, 9 s, neither paused nor started again.
    // The timeline moves at each frame: a slow frame may hold the second
    // reading back by up to a second.
    await page.waitForFunction(() => {
      const animations = document.getAnimations();
      return animations.length === 2 && animations.every((animation) => !animation.pending);
    });
    const timesNow = () =>
      page.evaluate(() => document.getAnimations().map((animation) => [animation.playState, Number(animation.currentTime)]));
    const started = await timesNow();
    const watches = [];
    let before = await counts();
    for (let watch = 0; watch < 2; ++watch) {
      await pause(4500);
      const after = await counts();
      watches.push(after.map((count, i) => count - before[i]));
      before = after;
    }
    const ran = (await timesNow()).map(([state, time], i) => `${state} ${time - started[i][1] >= 8000}`);
    assert.deepEqual(ran, ['running true', 'running true'], `both ran all along: ${JSON.stringify(started)}`);
    assert.ok(
      watches.some((counts) => counts.every((count) => count === 0)),
      `styled and laid out in each watch: ${JSON.stringify(watches)}`,
    );
    assert.deepEqual(await screenAsSeen(page), ['SPEL: _', 'PAAR: ']);
    await context.close();
  });
});
