// The flash in the screenshot's pixels: while lit, the key's square has
// the picture's red channel inverted and its green and blue unchanged;
// nothing else changes. And the flash and the cursor's blink change only
// at their timers' ticks, each by a class of its own element: between two
// ticks nothing moves, and a tick lays out nothing.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { startSite } from './support/browser.js';
import { blinking, keyRegions, litKeys, openTutorial, playTo, readTranscript, screenAsSeen, squareOf } from './support/tutorial.js';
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
    const isLit = async () => (await litKeys(page, ['OneButton']))[0];
    // The square with a margin of 3 px around it.
    const [left, top, side] = squareOf(keyRegions.OneButton);
    const area = [left - 3, top - 3, side + 6, side + 6];
    const phases = [];
    // After each of two ticks of the flash timer, held still for the
    // screenshot by the paused clock.
    for (let tick = 0; tick < 2; ++tick) {
      await page.clock.runFor(1000);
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

  test('the flashing key and the cursor change at each tick of their timers, together, and nothing moves between', async () => {
    const { context, page } = await atQuietFlashingStep();
    assert.deepEqual(await blinking(page), ['LCDText cell', 'OneButton square']);
    // The cursor blinks where the board's number goes: "SPEL: _".
    const cursor = await page.evaluate(() => {
      const cell = document.querySelector('#LCDText .blinking');
      return cell && [cell.textContent, [...(cell.parentElement?.children ?? [])].indexOf(cell)];
    });
    assert.deepEqual(cursor, ['_', 6]);
    // Every change to the page, by the clock's time, named by the nearest id.
    await page.evaluate(() => {
      const changes = [];
      new MutationObserver((records) => {
        for (const record of records) {
          const { target: node } = record;
          const target = /** @type {Element} */ (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement);
          const what = record.type === 'attributes' ? `${record.attributeName} ${target.className}` : record.type;
          changes.push({ at: Date.now(), change: `${target.closest('[id]')?.id} ${what}` });
        }
      }).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
      window.changes = changes;
    });
    // Five seconds in steps of a tenth: five ticks, wherever they fall.
    const start = await page.evaluate(() => Date.now());
    for (let step = 0; step < 50; ++step) await page.clock.runFor(100);
    /** @type {{at: number, change: string}[]} */
    const changes = await page.evaluate(() => window.changes);
    const ticks = [...new Set(changes.map(({ at }) => at))];
    assert.equal(ticks.length, 5, `changes at ${ticks.map((at) => at - start)} ms`);
    ticks.forEach((at, i) => i === 0 || assert.equal(at - ticks[i - 1], 1000, 'a second apart'));
    // At each tick the square lights or darkens and the cursor hides or
    // shows, each by a class of its own, and nothing else changes.
    const phase = / (lit|dark)$/;
    const seen = ticks.map((tick) =>
      changes
        .filter(({ at }) => at === tick)
        .map(({ change }) => change)
        .sort(),
    );
    seen.forEach((changed, i) => {
      assert.deepEqual(
        changed.map((change) => change.replace(phase, '')),
        ['LCDText class cell blinking', 'OneButton class square flashing'],
        `tick ${i + 1}`,
      );
      if (i > 0) {
        const was = seen[i - 1].map((change) => phase.test(change));
        assert.deepEqual(changed.map((change) => !phase.test(change)), was, `tick ${i + 1} turns both`);
      }
    });
    assert.deepEqual(await page.evaluate(() => document.getAnimations().length), 0, 'nothing animates meanwhile');
    await context.close();
  });

  test('a tick lays out nothing, and between ticks the page does nothing', async () => {
    const { context, page } = await atQuietFlashingStep();
    const session = await context.newCDPSession(page);
    await session.send('Performance.enable');
    const counts = async () => {
      const { metrics } = await session.send('Performance.getMetrics');
      return ['RecalcStyleCount', 'LayoutCount'].map((name) => metrics.find((metric) => metric.name === name)?.value ?? 0);
    };
    // Two real-time watches with the clock held: no tick comes, and no
    // frame may style or lay out anything. A late one-off of the page's
    // own may fall in one watch, never in both. Nothing in the page is
    // asked meanwhile, for asking may style it.
    const watches = [];
    let before = await counts();
    for (let watch = 0; watch < 2; ++watch) {
      await pause(4500);
      const after = await counts();
      watches.push(after.map((count, i) => count - before[i]));
      before = after;
    }
    assert.ok(
      watches.some((counts) => counts.every((count) => count === 0)),
      `styled and laid out in each watch: ${JSON.stringify(watches)}`,
    );
    // Two ticks, each drawn to the screen: the squares and the cell are
    // styled anew, nothing is laid out.
    for (let tick = 0; tick < 2; ++tick) {
      const [, layoutsBefore] = await counts();
      await page.clock.runFor(1000);
      await page.screenshot();
      const [, layoutsAfter] = await counts();
      assert.equal(layoutsAfter - layoutsBefore, 0, `tick ${tick + 1} laid the page out`);
    }
    assert.deepEqual(await screenAsSeen(page), ['SPEL: _', 'PAAR: ']);
    await context.close();
  });
});
