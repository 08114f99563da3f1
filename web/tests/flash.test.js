// The flash in the screenshot's pixels: while lit, the key's square has
// the picture's red channel inverted and its green and blue unchanged;
// nothing else changes. And a tick touches nothing but what it changes.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { keyRegions, openTutorial, playTo, readTranscript, screenAsSeen, squareOf } from './support/tutorial.js';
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
    const isLit = () => page.evaluate(() => document.querySelector('#OneButton .square')?.classList.contains('lit'));
    // The square with a margin of 3 px around it.
    const [left, top, side] = squareOf(keyRegions.OneButton);
    const area = [left - 3, top - 3, side + 6, side + 6];
    const phases = [];
    for (let tick = 0; tick < 2; ++tick) {
      await page.clock.runFor(1000);
      phases.push({ lit: await isLit(), rgba: await pixels(page, area) });
    }
    const lit = phases.find((phase) => phase.lit);
    const plain = phases.find((phase) => !phase.lit);
    assert.ok(lit && plain, 'the key is lit at one tick and plain at the next');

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

  test('a tick changes only the flashing squares and the cursor\'s cell', async () => {
    const { context, page } = await atQuietFlashingStep();
    await page.evaluate(() => {
      const changes = [];
      new MutationObserver((records) => {
        for (const record of records) {
          const target = record.target instanceof Element ? record.target : record.target.parentElement;
          changes.push(`${record.type} ${target?.closest('[id]')?.id} ${target?.classList[0]}`);
        }
      }).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
      window.changes = changes;
    });
    await page.clock.runFor(1000);
    const changes = await page.evaluate(() => window.changes);
    // The 1 key's square lights, and the cursor's cell of the screen blinks.
    assert.deepEqual(changes.sort(), ['attributes OneButton square', 'attributes LCDText cell'].sort());
    await context.close();
  });

  test('neither the flash nor the blink lays anything out', async () => {
    const { context, page } = await atQuietFlashingStep();
    const session = await context.newCDPSession(page);
    await session.send('Performance.enable');
    const layouts = async () => {
      // Reading a size lays out, there and then, whatever a change left to lay out.
      await page.evaluate(() => document.body.offsetHeight);
      const { metrics } = await session.send('Performance.getMetrics');
      return metrics.find(({ name }) => name === 'LayoutCount')?.value;
    };
    // The cell the cursor blinks in is given a layer of its own at its first blink.
    await page.clock.runFor(1000);
    const before = await layouts();
    // An odd number of ticks: the square and the cursor end other than they began.
    await page.clock.runFor(3000);
    assert.deepEqual(await screenAsSeen(page), ['SPEL: _', 'PAAR: ']);
    assert.equal(await layouts(), before);
    await context.close();
  });
});
