// Where presses go: key regions registered with the drawn keys at any
// size, the overlap strips routed as the desktop window routes them,
// disabled regions letting presses through, and any button or pointer.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import {
  client,
  keyRegions,
  openTutorial,
  pagePoint,
  pictureRect,
  playTo,
  pressAt,
  pressKey,
  readTranscript,
  screenAsSeen,
  squareOf,
  stateOf,
} from './support/tutorial.js';
import { settled } from './support/waiting.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

describe('key regions lie over the drawn keys', () => {
  const screens = [
    { viewport: { width: 390, height: 844 }, terminal: 'whole' },
    // A phone with its bars: the terminal compact, its screen lowered.
    { viewport: { width: 390, height: 664 }, terminal: 'compact', touch: { isMobile: true, hasTouch: true } },
    { viewport: { width: 1280, height: 800 } },
    { viewport: { width: 610, height: 424 } },
  ];
  for (const { viewport, terminal, touch = {} } of screens) {
    test(`at ${viewport.width} × ${viewport.height}`, async () => {
      const { context, page, problems } = await openTutorial(site.browser, site.url, { viewport, ...touch });
      await page.locator('#BoxOKButton').click();
      // The round's controls come with the first step; the window makes
      // room for them a moment later.
      await settled(page);
      // What is scaled as one fits the viewport whole, at its own
      // proportions: the window where the viewport is wider than tall, the
      // terminal, whole on a tall phone, where it is upright.
      const upright = viewport.height > viewport.width;
      assert.equal(await page.locator('#TelvoraDemoForm').getAttribute('data-terminal'), terminal ?? null);
      const [scaled, [ownWidth, ownHeight]] = upright
        ? ['#Terminal', pictureRect.slice(2)]
        : ['#TelvoraDemoForm', [client.width, client.height]];
      const stage = await page.locator(scaled).boundingBox();
      assert.ok(stage);
      assert.ok(stage.x >= -0.5 && stage.y >= -0.5, 'stage starts inside the viewport');
      assert.ok(stage.x + stage.width <= viewport.width + 0.5 && stage.y + stage.height <= viewport.height + 0.5);
      if (terminal === 'compact') {
        // The screen within the cut picture, above the keypad.
        const screen = /** @type {import('playwright-core').BoundingBox} */ (await page.locator('#LCDBG').boundingBox());
        const topKey = /** @type {import('playwright-core').BoundingBox} */ (await page.locator('#ClubButton').boundingBox());
        assert.ok(screen.y >= stage.y && screen.x >= stage.x && screen.x + screen.width <= stage.x + stage.width);
        assert.ok(screen.y + screen.height < topKey.y, 'the screen above the keys');
      } else {
        assert.ok(Math.abs(stage.width / stage.height - ownWidth / ownHeight) < 0.01);
      }
      for (const [name, [left, top, width, height]] of Object.entries(keyRegions)) {
        const box = await page.locator(`#${name}`).boundingBox();
        assert.ok(box, `${name} is drawn`);
        const corner = await pagePoint(page, left, top);
        const far = await pagePoint(page, left + width, top + height);
        for (const [got, want] of [[box.x, corner.x], [box.y, corner.y], [box.x + box.width, far.x], [box.y + box.height, far.y]])
          assert.ok(Math.abs(got - want) < 0.5, `${name}: ${got} is not ${want}`);
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});

/**
 * A press at a point during a step of the round, and what the screen then
 * shows: the lines after the press, or "unchanged".
 */
const cases = [
  { name: 'welcome: the info box covers the keys', step: -1, at: 'OneButton', expect: 'unchanged' },
  { name: 'strip 8 over 5, both enabled: the later region', step: 51, at: [440, 303], expect: ['SPEL: 8_', 'PAAR: '] },
  { name: 'strip 8 over 5, only 5 enabled: falls through', step: 59, at: [440, 303], expect: ['C+RES: 5_', 'spel 4, 2 OW'] },
  { name: 'strip 1 over clubs, 1 enabled: the later region', step: 3, at: [400, 233], expect: ['SPEL: 1_', 'PAAR: '] },
  { name: 'strip 1 over clubs, only clubs enabled: falls through', step: 22, at: [400, 233], expect: ['C+RES: 6♣  _', 'spel 2, 2 OW'] },
  { name: 'strip hearts under 3, 3 enabled: the later region', step: 41, at: [470, 232], expect: ['C+RES: 3_', 'spel 3, 1 NZ'] },
  { name: 'strip hearts under 3, only hearts enabled: falls through', step: 9, at: [470, 232], expect: ['C+RES: 4♥  _', 'spel 1, 1 NZ'] },
  { name: 'strip 1 over clubs, neither enabled: nothing', step: 9, at: [400, 233], expect: 'unchanged' },
  { name: 'column NZ under 0, only NZ enabled: falls through', step: 6, at: [422, 360], expect: ['SPEL: 1', 'PAAR: 1 NZ_'] },
  { name: 'NZ below its drawn square: still NZ', step: 6, at: [400, 377], expect: ['SPEL: 1', 'PAAR: 1 NZ_'] },
  { name: 'disabled 2 over nothing enabled: nothing', step: 3, at: 'TwoButton', expect: 'unchanged' },
  { name: 'the name plate: nothing', step: 3, at: [470, 140], expect: 'unchanged' },
  { name: 'diamonds, never enabled: nothing', step: 9, at: 'DiamondButton', expect: 'unchanged' },
  { name: 'right button on 1', step: 3, at: 'OneButton', button: 'right', expect: ['SPEL: 1_', 'PAAR: '] },
  { name: 'middle button on 1', step: 3, at: 'OneButton', button: 'middle', expect: ['SPEL: 1_', 'PAAR: '] },
  { name: 'a finger on 1', step: 3, at: 'OneButton', pointer: 'touch', expect: ['SPEL: 1_', 'PAAR: '] },
];

describe('a press goes where the desktop window sends it', () => {
  for (const { name, step, at, button, pointer = 'mouse', expect } of cases) {
    test(name, async () => {
      const touch = pointer === 'touch' ? { hasTouch: true } : {};
      const { context, page, problems } = await openTutorial(site.browser, site.url, touch);
      if (step >= 0) await playTo(page, steps, step);
      const before = await stateOf(page);
      if (typeof at === 'string') await pressKey(page, at, pointer, { button });
      else await pressAt(page, pointer, at[0], at[1], { button });
      if (expect === 'unchanged') assert.deepEqual(await stateOf(page), before);
      else assert.deepEqual(await screenAsSeen(page), expect);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('a double click presses twice, each press routed afresh', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 55); // any pair number: 1 to 9
    const [left, top, side] = squareOf(keyRegions.TwoButton);
    const point = await pagePoint(page, left + side / 2, top + side / 2);
    await page.mouse.dblclick(point.x, point.y);
    // The first press entered 2; the second found 2 disabled, waiting for a direction.
    assert.deepEqual(await screenAsSeen(page), ['SPEL: 4', 'PAAR: 2_']);
    await context.close();
  });
});

describe('hints', () => {
  const hints = {
    ClubButton: 'Klaveren', DiamondButton: 'Ruiten', HeartButton: 'Harten', SpadeButton: 'Schoppen',
    SansButton: 'Sans atout', NZButton: 'Noord-Zuid', OWButton: 'Oost-West', PlusButton: 'Plus', MinusButton: 'Min',
    PassButton: 'Pas', ContractButton: 'Contract', DoubletButton: 'Doublet', RedoubletButton: 'Redoublet',
    ConfirmButton: 'Bevestigen', CancelButton: 'Annuleren/corrigeren', OneButton: '1', ZeroButton: '0',
  };

  test('every key region, enabled or disabled, carries its hint as its title', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 3);
    for (const [name, hint] of Object.entries(hints)) assert.equal(await page.locator(`#${name}`).getAttribute('title'), hint, name);
    // The topmost region under the pointer is the one whose hint shows.
    const [left, top] = keyRegions.OneButton;
    const point = await pagePoint(page, left + 10, top + 0.5);
    const hovered = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('[title]')?.id, point);
    assert.equal(hovered, 'OneButton');
    // The picture itself has none.
    const plate = await pagePoint(page, 470, 140);
    assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('[title]') ?? null, plate), null);
    await context.close();
  });
});
