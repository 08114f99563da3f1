// The page without a mouse: keys as named buttons, marked disabled when
// disabled; Tab, Enter and Space; each key's character on the keyboard;
// the screen read out as it changes, not as the cursor blinks.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import {
  keyRegions,
  openTutorial,
  playTo,
  pressKey,
  readTranscript,
  screenAsSeen,
  stateOf,
  waitForTimeOver,
} from './support/tutorial.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

describe('key regions for a screen reader', () => {
  test('every key is a button named by the words a player says', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await page.keyboard.press('Enter');
    const spoken = {
      ClubButton: 'Klaveren', DiamondButton: 'Ruiten', HeartButton: 'Harten', SpadeButton: 'Schoppen',
      SansButton: 'Sans atout', NZButton: 'Noord-Zuid', OWButton: 'Oost-West', PlusButton: '+', MinusButton: '-',
      PassButton: 'Pas', ContractButton: 'Contract', DoubletButton: 'Doublet', RedoubletButton: 'Redoublet',
      ConfirmButton: 'JA', CancelButton: 'NEE', FourButton: '4',
    };
    for (const [name, word] of Object.entries(spoken)) {
      const button = page.getByRole('button', { name: word, exact: true });
      assert.equal(await button.getAttribute('id'), name, `"${word}"`);
    }
    assert.equal(await page.locator('.key').count(), Object.keys(keyRegions).length);
    await context.close();
  });

  test('Tab reaches the enabled keys and no disabled one', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 51); // board numbers other than 4
    const enabled = ['OneButton', 'TwoButton', 'ThreeButton', 'FiveButton', 'SixButton', 'SevenButton', 'EightButton', 'NineButton'];
    for (const name of Object.keys(keyRegions)) {
      const disabled = (await page.locator(`#${name}`).getAttribute('aria-disabled')) === 'true';
      assert.equal(disabled, !enabled.includes(name), name);
    }
    const reached = new Set();
    for (let presses = 0; presses < 40; ++presses) {
      await page.keyboard.press('Tab');
      reached.add(await page.evaluate(() => document.activeElement?.id));
    }
    const keysReached = [...reached].filter((id) => id in keyRegions).sort();
    assert.deepEqual(keysReached, [...enabled].sort());
    await context.close();
  });
});

describe('keyboard', () => {
  /** A key's character at a step, and the screen afterwards, or "unchanged". */
  const cases = [
    { name: '1 types the 1 key', step: 3, type: '1', expect: ['SPEL: 1_', 'PAAR: '] },
    { name: 'j is JA', step: 4, type: 'j', expect: ['SPEL: 1', 'PAAR: _'] },
    { name: 'J is JA as well', step: 4, type: 'J', expect: ['SPEL: 1', 'PAAR: _'] },
    { name: 'z is NZ', step: 6, type: 'z', expect: ['SPEL: 1', 'PAAR: 1 NZ_'] },
    { name: 'h is hearts', step: 9, type: 'h', expect: ['C+RES: 4♥  _', 'spel 1, 1 NZ'] },
    { name: '+ is plus', step: 10, type: '+', expect: ['C+RES: 4♥  +_', 'spel 1, 1 NZ'] },
    { name: 'd is doublet', step: 23, type: 'd', expect: ['C+RES: 6♣ :_', 'spel 2, 2 OW'] },
    { name: 'n is NEE', step: 31, type: 'n', expect: ['SPEL: _', 'PAAR: '] },
    { name: 'a disabled key\'s character does nothing', step: 3, type: '2', expect: 'unchanged' },
    { name: 'a character no key has does nothing', step: 3, type: 'x', expect: 'unchanged' },
    { name: 'with Ctrl it is no key', step: 3, type: 'Control+1', expect: 'unchanged' },
    { name: 'under the info box no key is typed', step: -1, type: '1', expect: 'unchanged' },
  ];
  for (const { name, step, type, expect } of cases) {
    test(name, async () => {
      const { context, page, problems } = await openTutorial(site.browser, site.url);
      if (step >= 0) await playTo(page, steps, step);
      const before = await stateOf(page);
      await page.keyboard.press(type);
      if (expect === 'unchanged') assert.deepEqual(await stateOf(page), before);
      else assert.deepEqual(await screenAsSeen(page), expect);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('focus goes to what can be pressed next when a step takes its widget away', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    const focused = () => page.evaluate(() => document.activeElement?.id);
    assert.equal(await focused(), 'BoxOKButton', 'the welcome\'s button');
    assert.equal(await page.locator('#BoxOKButton').getAttribute('aria-describedby'), 'InfoBox');
    await page.keyboard.press('Enter');
    assert.equal(await focused(), 'VerderButton', 'VERDER, the only thing to press');
    await page.keyboard.press('Space');
    assert.equal(await focused(), 'ConfirmButton', 'JA, the one key to press');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    assert.equal(await focused(), 'OneButton', 'the board number');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter'); // JA
    await page.keyboard.press('Enter'); // pair 1
    await page.keyboard.press('Enter'); // NZ
    await page.keyboard.press('Enter'); // JA
    assert.deepEqual(await screenAsSeen(page), ['C+RES: _', 'spel 1, 1 NZ'], 'Enter alone enters board 1 up to its contract');
    await context.close();
  });

  test('the focused key shows a ring while the keyboard is in use, and not after a mouse press', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 3);
    const ring = () => page.evaluate(() => getComputedStyle(/** @type {Element} */ (document.activeElement)).outlineStyle);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'OneButton');
    assert.equal(await ring(), 'none', 'after the mouse');
    await page.keyboard.press('Shift');
    assert.equal(await ring(), 'solid', 'once a key is typed');
    await pressKey(page, 'OneButton');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'ConfirmButton');
    assert.equal(await ring(), 'none', 'after the mouse again');
    await context.close();
  });

  test('while a message locks the keys, focus rests on the screen, then goes on to the key', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 12);
    await page.keyboard.press('j'); // JA: CONTROLE DOOR OOST, nothing to press
    const focused = () => page.evaluate(() => document.activeElement?.id);
    assert.equal(await focused(), 'ScreenReading');
    assert.equal(await page.getByRole('textbox', { name: 'Scherm' }).getAttribute('id'), 'ScreenReading');
    await waitForTimeOver(page);
    assert.equal(await focused(), 'ConfirmButton');
    await context.close();
  });

  test('the panes are read-only texts named by what they hold', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    for (const [name, id] of [['Uitleg', 'InstructionBox'], ['Opdracht', 'InstructionBox2'], ['Mededeling', 'InfoBox']]) {
      const pane = page.getByRole('textbox', { name, exact: true });
      assert.equal(await pane.getAttribute('id'), id);
      assert.equal(await pane.getAttribute('aria-readonly'), 'true');
    }
    await context.close();
  });

  test('Space on a focused key presses it, Enter answers the info box', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#InfoBox').isHidden(), true);
    assert.equal(steps[1].action, 'box button');
    await playTo(page, steps.slice(2), 3);
    await page.locator('#OneButton').focus();
    await page.keyboard.press('Space');
    assert.deepEqual(await screenAsSeen(page), ['SPEL: 1_', 'PAAR: ']);
    await context.close();
  });
});

describe('the screen for a screen reader', () => {
  test('each step is told in one polite live region: what happens, what to press, then the screen', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    const told = page.locator('[aria-live="polite"]');
    assert.equal(await told.count(), 1, 'one live region, so that nothing is read twice');
    await playTo(page, steps, 3);
    const words = await told.textContent();
    const explanation = (await page.locator('#InstructionBox').innerText()).replace(/\s+/g, ' ').trim();
    const order = [explanation.slice(0, 40), 'Druk op 1 voor het spelnummer.', 'Scherm: spel; paar'].map((part) =>
      words.indexOf(part),
    );
    assert.ok(order[0] === 0 && order[1] > order[0] && order[2] > order[1], words);
    await page.evaluate(() => {
      window.spoken = 0;
      const region = document.querySelector('[aria-live="polite"]');
      if (region) new MutationObserver(() => ++window.spoken).observe(region, { subtree: true, childList: true, characterData: true });
    });
    await page.clock.runFor(5000);
    assert.equal(await page.evaluate(() => window.spoken), 0, 'silent while only the cursor blinks');
    await page.keyboard.press('1');
    assert.ok((await told.textContent()).endsWith('Druk op JA om deze invoer te bevestigen. Scherm: spel 1; paar'));
    // The screen itself reads as one line, the cursor left out.
    assert.equal(await page.getByRole('textbox', { name: 'Scherm' }).textContent(), 'spel 1; paar');
    await context.close();
  });

  test('the terminal is an application, so typed keys press keys; the panes are outside it', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    const terminal = page.getByRole('application', { name: 'Telvora' });
    assert.equal(await terminal.getByRole('button').count(), Object.keys(keyRegions).length);
    assert.equal(await terminal.getByRole('textbox', { name: 'Scherm' }).count(), 1);
    for (const pane of ['#InstructionBox', '#InstructionBox2', '#VerderButton'])
      assert.equal(await terminal.locator(pane).count(), 0, pane);
    const verder = page.locator('#VerderButton');
    assert.equal(await verder.getAttribute('aria-label'), 'Verder');
    assert.equal(await verder.getAttribute('aria-description'), 'Naar de volgende stap');
    await context.close();
  });

  test('the panes are text, with CR LF as line breaks', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    const welcome = await page.locator('#InfoBox').innerText();
    assert.match(welcome, /^Welkom bij de virtuele Telvora!\n\n/);
    assert.doesNotMatch(welcome, /\r/);
    await context.close();
  });
});
