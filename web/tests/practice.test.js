// Practice on the page: started from the welcome by touch on a phone held
// upright, and from a club's link (`?oefenen=REEKS`) by keyboard; a board
// entered right is called right and scored, a wrong one is offered again,
// the hint lights a key, and the practice is still there after a reload.
// Every series is kept where it was: a link to another series than the one
// in progress asks first.

import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { resolve } from 'node:path';
import { after, describe, test } from 'node:test';
import { newContext, startSite, watchConsole } from './support/browser.js';
import { blinking, clickButton, loadedWhole, openTutorial, playTo, pressKey, readTranscript } from './support/tutorial.js';
import { paragraphInView, roundControlsTexts, whatIsSeen } from './support/viewing.js';
import { eventually, eventuallyEqual, observersReported, settled } from './support/waiting.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

const phone = { viewport: { width: 390, height: 664 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const output = resolve(process.env.TELVORA_OUTPUT ?? '../build-web/web-test-output');

/** The keys of the terminal by their region's name, for a board's fields. */
const digitKeys = ['ZeroButton', 'OneButton', 'TwoButton', 'ThreeButton', 'FourButton', 'FiveButton', 'SixButton',
  'SevenButton', 'EightButton', 'NineButton'];
const strainKeys = { K: 'ClubButton', R: 'DiamondButton', H: 'HeartButton', S: 'SpadeButton', SA: 'SansButton' };
const digits = (number) => [...String(number)].map((digit) => digitKeys[Number(digit)]);

/**
 * The keys that enter a board as `#PracticeBoard` tells it, each message's
 * time ('time') included.
 * @param {DOMStringMap} board
 */
function keysFor(board) {
  const contract =
    board.result === 'PAS'
      ? ['PassButton']
      : [
          ...digits(board.level),
          strainKeys[board.strain],
          ...(board.doublet === 'X' ? ['DoubletButton'] : board.doublet === 'XX' ? ['RedoubletButton'] : []),
          ...(board.result === 'C'
            ? ['ContractButton']
            : [board.result.startsWith('+') ? 'PlusButton' : 'MinusButton', ...digits(board.result.slice(1))]),
        ];
  return [
    ...digits(board.board),
    'ConfirmButton',
    ...digits(board.pair),
    board.direction === 'NZ' ? 'NZButton' : 'OWButton',
    'ConfirmButton',
    ...contract,
    'ConfirmButton',
    'time',
    'ConfirmButton',
  ];
}

/** The board asked, as the page's tests read it. */
const askedBoard = (page) => page.evaluate(() => ({ ...document.getElementById('PracticeBoard').dataset }));
/** Waits until the progress bar's words match `pattern`: they follow the input that changed them. */
const tallyReads = (page, pattern) =>
  eventually(() => page.locator('#RoundProgressText').innerText(), (shown) => pattern.test(shown), `the tally ${pattern}`);
const text = (page, id) => page.evaluate((which) => document.getElementById(which).innerText, id);

/**
 * Enters the board asked, each key pressed with `press`; a message's time
 * passes on the page's clock.
 */
async function enterBoard(page, press) {
  for (const key of keysFor(await askedBoard(page))) {
    if (key === 'time') await page.clock.runFor(3000);
    else await press(key);
  }
}

/**
 * Opens the page at `?oefenen=…`, where no welcome shows.
 * @param {(page: import('playwright-core').Page) => Promise<void>} [prepare] done before the page loads
 */
async function openPractice(url, options, prepare = async () => {}) {
  const context = await newContext(site.browser, options);
  const page = await context.newPage();
  const problems = watchConsole(page);
  await prepare(page);
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(url);
  await page.locator('#HintButton').waitFor({ state: 'visible' });
  // The first focus comes once the page has loaded, on the paused clock.
  await loadedWhole(page);
  await page.clock.runFor(1);
  return { context, page, problems };
}

/**
 * Goes to `search` on the site in the same tab, as a member opens a link,
 * and waits until the page has opened whole.
 * @param {import('playwright-core').Page} page
 * @param {string} search `?oefenen=…`, or '' for a reload
 */
async function openLink(page, search) {
  if (search === '') await page.reload();
  else await page.goto(new URL(search, site.url).href);
  await page.locator('#HintButton').waitFor({ state: 'visible' });
  await loadedWhole(page);
  await page.clock.runFor(1);
}

/** Left in series detroef at its second round's third board, as a place was kept before every series had its own. */
const keptInDetroef = (page) =>
  page.addInitScript(() => {
    const key = `telvora-practice ${new URL('.', location.href).pathname}`;
    if (localStorage.getItem(key) === null) localStorage.setItem(key, 'detroef/1/2/1/0/1/-');
  });
const detroefTally = /^Oefenspel 3 van 4: 1 in één keer goed, 0 zelf verbeterd, 1 met hulp$/;
/**
 * Fails, saying `what`, when the question about another series shows: once
 * shown it stays until answered, so waiting for it hidden does not pass by
 * reading too early.
 */
const unasked = (question, what) => question.waitFor({ state: 'hidden' }).catch(() => assert.fail(what));

/** The series the address names now. */
const seriesInAddress = (page) => new URL(page.url()).searchParams.get('oefenen');

describe('practice on the page', () => {
  test('from the welcome, by touch on a phone held upright', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url, phone);
    await clickButton(page, 'PracticeButton', 'touch');
    assert.match(await text(page, 'InstructionBox'), /^Zelf oefenen, reeks [a-z0-9]{6}, oefenronde 1\./);
    assert.equal(await text(page, 'InstructionBox2'), 'Zet de Telvora aan');
    await pressKey(page, 'ConfirmButton', 'touch');
    await pressKey(page, 'ConfirmButton', 'touch');
    assert.equal(await text(page, 'InstructionBox2'), 'Voer dit spel in');
    await tallyReads(page, /^Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp$/);
    // The practice's own button is not offered while practising.
    assert.equal(await page.locator('#PracticeStart').isVisible(), false);

    await enterBoard(page, (key) => pressKey(page, key, 'touch'));
    assert.match(await text(page, 'InstructionBox'), /Goed! [+-]?\d+/);
    await mkdir(output, { recursive: true });
    await page.screenshot({ path: resolve(output, 'practice-phone.png') });
    await clickButton(page, 'VerderButton', 'touch');
    await tallyReads(page, /^Oefenspel 2 van 4: 1 in één keer goed, 0 zelf verbeterd, 0 met hulp$/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a wrong try is kept across a reload: the board then counts as put right', async () => {
    const url = new URL('?oefenen=zondagbridgeclub', site.url).href;
    const { context, page, problems } = await openPractice(url, { viewport: { width: 1280, height: 800 } });
    await pressKey(page, 'ConfirmButton');
    await pressKey(page, 'ConfirmButton');
    // Board 13 made exactly by pair 4, where pair 9 made one more.
    for (const key of ['OneButton', 'ThreeButton', 'ConfirmButton', 'FourButton', 'NZButton', 'ConfirmButton',
      'ThreeButton', 'SansButton', 'ContractButton', 'ConfirmButton']) {
      await pressKey(page, key);
    }
    await page.clock.runFor(3000);
    await pressKey(page, 'ConfirmButton');
    await eventually(() => text(page, 'InstructionBox'), (shown) => shown.startsWith('Niet goed.'), 'the verdict');
    // Reloaded at the verdict: the same board, its wrong try not forgotten.
    await openLink(page, '');
    assert.equal((await askedBoard(page)).board, '13');
    await enterBoard(page, (key) => pressKey(page, key));
    assert.match(await text(page, 'InstructionBox'), /^Goed! /);
    await tallyReads(page, /^Oefenspel 1 van 4: 0 in één keer goed, 1 zelf verbeterd, 0 met hulp$/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("from a club's link, by keyboard, kept across a reload", async () => {
    const url = new URL('?oefenen=zondagbridgeclub', site.url).href;
    const { context, page, problems } = await openPractice(url, { viewport: { width: 1280, height: 800 } });
    assert.match(await text(page, 'InstructionBox'), /reeks zondagbridgeclub, oefenronde 1\./);
    const typeKey = async (name) => {
      const character = await page.evaluate(
        (key) => document.getElementById(key)?.getAttribute('aria-keyshortcuts') ?? '',
        name,
      );
      assert.notEqual(character, '', `${name} has a character`);
      await page.keyboard.press(character);
    };
    await typeKey('ConfirmButton');
    await typeKey('ConfirmButton');
    // The series deals the same boards as in the desktop program.
    assert.deepEqual(await askedBoard(page), {
      task: 'invoeren',
      board: '13',
      pair: '9',
      direction: 'OW',
      level: '3',
      strain: 'SA',
      doublet: '',
      result: '+1',
    });

    // Made exactly, where the table made one more: called wrong, offered again.
    for (const key of ['OneButton', 'ThreeButton', 'ConfirmButton', 'NineButton', 'OWButton', 'ConfirmButton',
      'ThreeButton', 'SansButton', 'ContractButton', 'ConfirmButton']) {
      await typeKey(key);
    }
    await page.clock.runFor(3000);
    await typeKey('ConfirmButton');
    assert.match(await text(page, 'InstructionBox'), /Niet goed\. U voerde 3 sans atout precies in/);
    await page.keyboard.press('Enter'); // VERDER has the focus
    assert.equal(await text(page, 'InstructionBox2'), 'Voer dit spel in');

    // The hint, by keyboard too.
    await page.locator('#HintButton').focus();
    await page.keyboard.press('Enter');
    assert.equal(await text(page, 'InstructionBox2'), "Druk op '1' (op het toetsenbord: 1): een cijfer van het spelnummer");
    assert.ok((await blinking(page)).includes('OneButton square'), 'the 1 key flashes');

    // '?' asks too, wherever the focus is.
    await typeKey('OneButton');
    await page.keyboard.press('?');
    assert.equal(await text(page, 'InstructionBox2'), "Druk op '3' (op het toetsenbord: 3): een cijfer van het spelnummer");
    assert.equal(await page.locator('#HintButton').getAttribute('aria-keyshortcuts'), '?');
    await typeKey('CancelButton');

    await enterBoard(page, typeKey);
    assert.match(await text(page, 'InstructionBox'), /Goed! \+630: 100 contractpunten/);
    await page.keyboard.press('Enter');
    assert.equal((await askedBoard(page)).board, '14');

    // The same link as a club may write it: the same series, and the
    // practice goes on where it was.
    await openLink(page, '?oefenen=Zondag%20Bridge-Club');
    assert.equal((await askedBoard(page)).board, '14');
    await tallyReads(page, /^Oefenspel 2 van 4: 0 in één keer goed, 0 zelf verbeterd, 1 met hulp$/);
    assert.equal(await page.locator('#InfoBox').isVisible(), false);

    // Starting again starts this round again, as its question says.
    await page.locator('#RestartButton').click();
    assert.match(await page.locator('#RestartText').innerText(), /^De oefenronde begint dan weer bij het eerste spel/);
    await page.locator('#RestartConfirm button[value="restart"]').click();
    await eventuallyEqual(async () => (await askedBoard(page)).board, '13', 'the round from its first board');
    await tallyReads(page, /^Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp$/);
    assert.match(await text(page, 'InstructionBox'), /reeks zondagbridgeclub, oefenronde 1\./);
    assert.equal(await page.locator('#InfoBox').isVisible(), false);
    assert.deepEqual(problems, []);
    await context.close();
  });

  // On a phone with its bars, the board to enter and the verdict are in
  // view with the terminal's screen and the prompt, without scrolling.
  for (const viewport of [{ width: 390, height: 664 }, { width: 320, height: 568 }]) {
    test(`at ${viewport.width} × ${viewport.height} the board and the verdict are in view`, async () => {
      const url = new URL('?oefenen=zondagbridgeclub', site.url).href;
      const { context, page, problems } = await openPractice(url, { ...phone, viewport });
      const inView = async (id, opening, where) => {
        await settled(page);
        // The sign of more text, which fades the pane's foot, as the
        // browser has told of the new text.
        await observersReported(page);
        const seen = await whatIsSeen(page);
        assert.ok(seen.parts.LCDText.inView && seen.parts.InstructionBox2.inView, `the screen and the prompt ${where}`);
        const lines = await paragraphInView(page, id, opening);
        assert.ok(lines.all > 0 && lines.inView === lines.all, `${lines.inView} of ${lines.all} lines of "${opening}…" in view ${where}`);
      };
      await pressKey(page, 'ConfirmButton', 'touch');
      await pressKey(page, 'ConfirmButton', 'touch');
      await inView('InstructionBox', 'Spel 13:', 'at the board');
      // Made exactly, where the table made one more.
      for (const key of ['OneButton', 'ThreeButton', 'ConfirmButton', 'NineButton', 'OWButton', 'ConfirmButton',
        'ThreeButton', 'SansButton', 'ContractButton', 'ConfirmButton']) {
        await pressKey(page, key, 'touch');
        await inView('InstructionBox', 'Spel 13:', `after ${key}`);
      }
      await page.clock.runFor(3000);
      await pressKey(page, 'ConfirmButton', 'touch');
      await inView('InstructionBox', 'Niet goed.', 'at the verdict');
      await clickButton(page, 'VerderButton', 'touch');
      await enterBoard(page, (key) => pressKey(page, key, 'touch'));
      await inView('InstructionBox', 'Goed!', 'at the verdict');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  // At East's check the account of the table is what East compares with
  // the screen: it is in view with the screen, JA and NEE, whichever way
  // the device is held and at twice the usual text size, and again once the
  // page is reloaded there. The terminal keeps its size from board to board;
  // its keys are a fingertip where the text is the usual size, and never
  // below the least target; the round's controls read without effort.
  const twiceTheText = async (page) => {
    const session = await page.context().newCDPSession(page);
    await session.send('Page.setFontSizes', { fontSizes: { standard: 32 } });
  };
  const fingertip = 44;
  const smallestTarget = 24;
  const readable = 16;
  const turned = { ...phone, viewport: { width: 664, height: 390 } };
  const laptop = { viewport: { width: 1280, height: 800 } };
  const eastsLayouts = [
    { name: 'phone-upright', options: phone, pointer: 'touch', keys: fingertip },
    { name: 'phone-turned', options: turned, pointer: 'touch', keys: fingertip },
    { name: 'phone-upright-200', options: phone, pointer: 'touch', prepare: twiceTheText, keys: smallestTarget },
    { name: 'phone-turned-200', options: turned, pointer: 'touch', prepare: twiceTheText, keys: smallestTarget },
    { name: 'laptop', options: laptop, pointer: 'mouse', keys: fingertip },
    { name: 'laptop-200', options: laptop, pointer: 'mouse', prepare: twiceTheText, keys: fingertip },
  ];
  /** The terminal's size on the screen, to tell whether it changed. */
  const terminalSize = async (page) => {
    const { width, height } = /** @type {{width: number, height: number}} */ (await page.locator('#Terminal').boundingBox());
    return `${width.toFixed(1)} × ${height.toFixed(1)}`;
  };
  /** What East needs at the check, as a person sees it without scrolling. */
  const assertEastSees = async (page, where, keys) => {
    await settled(page);
    await observersReported(page);
    const seen = await whatIsSeen(page);
    assert.ok(seen.parts.LCDText.inView, `the screen in view ${where}`);
    for (const key of ['ConfirmButton', 'CancelButton']) {
      const shown = seen.keys.find((candidate) => candidate.name === key);
      assert.ok(shown?.inView, `${key} in view ${where}`);
      assert.ok(shown.box.width >= keys && shown.box.height >= keys,
        `${key} is ${shown.box.width.toFixed(1)} × ${shown.box.height.toFixed(1)} ${where}`);
    }
    const account = await paragraphInView(page, 'InstructionBox', `Spel ${(await askedBoard(page)).board}:`);
    assert.ok(account.all > 0 && account.inView === account.all,
      `${account.inView} of the account's ${account.all} lines in view ${where}`);
    // The tally is the round's controls', not the red pane's.
    await tallyReads(page, /^Oefenspel \d van 4: /);
    assert.doesNotMatch(await text(page, 'InstructionBox'), /Oefenspel/);
    for (const { id, size } of await roundControlsTexts(page)) assert.ok(size >= readable, `${id} at ${size} px ${where}`);
  };
  for (const { name, options, pointer, prepare, keys } of eastsLayouts) {
    test(`East's account of the table in view at East's check: ${name}`, async () => {
      const url = new URL('?oefenen=oostziet', site.url).href;
      const { context, page, problems } = await openPractice(url, options, prepare);
      await pressKey(page, 'ConfirmButton', pointer);
      await pressKey(page, 'ConfirmButton', pointer);
      // The boards before East's, entered right.
      const sizes = new Set();
      for (let board = 0; (await askedBoard(page)).task !== 'controleren'; ++board) {
        assert.ok(board < 4, "East's board comes in the round");
        await settled(page);
        sizes.add(await terminalSize(page));
        await enterBoard(page, (key) => pressKey(page, key, pointer));
        await clickButton(page, 'VerderButton', pointer);
      }
      await settled(page);
      sizes.add(await terminalSize(page));
      assert.equal(sizes.size, 1, `the terminal ${[...sizes].join(', then ')}`);
      await page.screenshot({ path: resolve(output, `practice-east-${name}.png`) });
      const where = `at ${options.viewport.width} × ${options.viewport.height}`;
      await assertEastSees(page, where, keys);

      // The page opens there again after a reload.
      await openLink(page, '');
      assert.equal((await askedBoard(page)).task, 'controleren');
      await settled(page);
      await page.screenshot({ path: resolve(output, `practice-east-${name}-reloaded.png`) });
      await assertEastSees(page, `${where}, reloaded`, keys);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test("East's check: a board North entered, judged and offered again", async () => {
    // Kept at the round's last board, which in this series is East's.
    const keptAtLastBoard = (page) =>
      page.addInitScript(() => {
        localStorage.setItem(`telvora-practice ${new URL('.', location.href).pathname}`, 'zondagbridgeclub/0/3/3/0/0/-');
      });
    const url = new URL('?oefenen=zondagbridgeclub', site.url).href;
    const { context, page, problems } = await openPractice(url, { viewport: { width: 1280, height: 800 } }, keptAtLastBoard);
    const asked = await askedBoard(page);
    assert.equal(asked.task, 'controleren');
    assert.equal(asked.board, '16');
    assert.match(await text(page, 'InstructionBox'), /U bent Oost en controleert de invoer/);
    assert.equal(await text(page, 'InstructionBox2'), "Druk als Oost op 'JA' als alles klopt, anders op 'NEE'");
    // North entered it right: NEE is the wrong answer, and the board comes again.
    await pressKey(page, 'CancelButton');
    assert.match(await text(page, 'InstructionBox'), /^Niet goed\. De invoer klopte wel:/);
    await clickButton(page, 'VerderButton');
    assert.equal((await askedBoard(page)).task, 'controleren');
    await pressKey(page, 'ConfirmButton');
    assert.match(await text(page, 'InstructionBox'), /^Goed! De invoer klopte, en met 'JA' is het spel ingevoerd/);
    await tallyReads(page, /^Oefenspel 4 van 4: 3 in één keer goed, 1 zelf verbeterd, 0 met hulp$/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("another series' link asks first; each series goes on where it was, across reloads", async () => {
    const { context, page, problems } = await openPractice(
      new URL('?oefenen=detroef', site.url).href,
      { viewport: { width: 1280, height: 800 } },
      keptInDetroef,
    );
    await tallyReads(page, detroefTally);
    const detroefBoard = (await askedBoard(page)).board;
    const question = page.locator('#SeriesConfirm');
    const yes = question.locator('button[value="series"]');
    const no = question.locator('button[value="cancel"]');
    await unasked(question, 'the series in progress opens unasked');

    // Another series: asked first, over detroef, with the safe answer focused.
    await openLink(page, '?oefenen=anders');
    await question.waitFor({ state: 'visible' });
    assert.equal(await page.locator('#SeriesTitle').innerText(), 'Andere reeks?');
    assert.match(
      await page.locator('#SeriesText').innerText(),
      /^U oefent nu in reeks detroef:\s+Oefenronde 2, spel 3 van 4\s+Wilt u beginnen aan reeks anders\?\s+Wat u in reeks detroef deed, blijft bewaard: opent u later weer die reeks, dan gaat u daar verder\.$/,
    );
    assert.equal(await yes.innerText(), 'Ja, reeks anders');
    assert.equal(await no.innerText(), 'Nee, verder met detroef');
    assert.ok(await no.evaluate((button) => button === document.activeElement), 'the safe answer has the focus');
    // Meanwhile the rest of the page waits: a key's character does nothing.
    await page.keyboard.press('1');
    assert.equal((await askedBoard(page)).board, detroefBoard);
    await tallyReads(page, detroefTally);
    // Escape says no: on with detroef, which the address now names.
    await page.keyboard.press('Escape');
    await question.waitFor({ state: 'hidden' });
    assert.equal(seriesInAddress(page), 'detroef');
    assert.equal((await askedBoard(page)).board, detroefBoard);
    await openLink(page, '');
    await unasked(question, 'a reload does not ask again');
    await tallyReads(page, detroefTally);

    // Yes starts the other series, and a reload goes on there.
    await openLink(page, '?oefenen=anders');
    await yes.click();
    await question.waitFor({ state: 'hidden' });
    assert.match(await text(page, 'InstructionBox'), /^Zelf oefenen, reeks anders, oefenronde 1\./);
    assert.equal(seriesInAddress(page), 'anders');
    await openLink(page, '');
    await unasked(question, 'no question');
    assert.match(await text(page, 'InstructionBox'), /^Zelf oefenen, reeks anders, oefenronde 1\./);

    // Nothing done in it yet: detroef's link goes on there at once, where it was.
    await openLink(page, '?oefenen=detroef');
    await unasked(question, 'nothing to lose, nothing asked');
    await tallyReads(page, detroefTally);
    assert.equal((await askedBoard(page)).board, detroefBoard);

    // Once a board of anders is entered, detroef's link asks, and says
    // where in detroef it goes on.
    await openLink(page, '?oefenen=anders');
    await yes.click();
    await question.waitFor({ state: 'hidden' });
    await pressKey(page, 'ConfirmButton');
    await pressKey(page, 'ConfirmButton');
    await enterBoard(page, (key) => pressKey(page, key));
    await clickButton(page, 'VerderButton');
    await tallyReads(page, /^Oefenspel 2 van 4: 1 in één keer goed, 0 zelf verbeterd, 0 met hulp$/);
    await openLink(page, '?oefenen=De%20Troef');
    await question.waitFor({ state: 'visible' });
    assert.match(
      await page.locator('#SeriesText').innerText(),
      /^U oefent nu in reeks anders:\s+Oefenronde 1, spel 2 van 4\s+Wilt u verder met reeks detroef, waar u was gebleven bij oefenronde 2, spel 3 van 4\?/,
    );
    await yes.click();
    await question.waitFor({ state: 'hidden' });
    assert.equal(seriesInAddress(page), 'detroef');
    await tallyReads(page, detroefTally);
    assert.equal((await askedBoard(page)).board, detroefBoard);
    await openLink(page, '');
    await unasked(question, 'no question');
    assert.equal((await askedBoard(page)).board, detroefBoard);
    // Both kept, the one practised last first.
    assert.equal(
      await page.evaluate(() => localStorage.getItem(`telvora-practice ${new URL('.', location.href).pathname}`)),
      'detroef/1/2/1/0/1/-\nanders/0/1/1/0/0/-',
    );
    assert.deepEqual(problems, []);
    await context.close();
  });

  // The question on a phone held upright, at the reader's own text size
  // and at twice it: whole on the screen, or scrolled within itself;
  // neither answer cut off.
  for (const textSize of [16, 32]) {
    test(`the question about another series on a phone, text at ${textSize} px`, async () => {
      const prepare = async (page) => {
        await keptInDetroef(page);
        const session = await page.context().newCDPSession(page);
        await session.send('Page.setFontSizes', { fontSizes: { standard: textSize } });
      };
      const { context, page, problems } = await openPractice(new URL('?oefenen=anders', site.url).href, phone, prepare);
      const question = page.locator('#SeriesConfirm');
      await question.waitFor({ state: 'visible' });
      const fits = await question.evaluate((box) => {
        const { left, top, right, bottom } = box.getBoundingClientRect();
        const inside = left >= 0 && top >= 0 && right <= innerWidth && bottom <= innerHeight;
        const scrolls = box.scrollHeight <= box.clientHeight || getComputedStyle(box).overflowY === 'auto';
        const captions = [...box.querySelectorAll('button')].every((button) => {
          const range = document.createRange();
          range.selectNodeContents(button);
          const caption = range.getBoundingClientRect();
          const edge = button.getBoundingClientRect();
          return caption.left >= edge.left - 1 && caption.right <= edge.right + 1 && caption.bottom <= edge.bottom + 1;
        });
        const paragraphs = [...box.querySelectorAll('p, h2')].every((line) => line.scrollWidth <= line.clientWidth + 1);
        return { inside, scrolls, captions, paragraphs };
      });
      assert.deepEqual(fits, { inside: true, scrolls: true, captions: true, paragraphs: true });
      await mkdir(output, { recursive: true });
      await page.screenshot({ path: resolve(output, `series-question-phone-${textSize}px.png`) });
      // Both answers can be reached, and tapped.
      const yes = question.locator('button[value="series"]');
      await yes.scrollIntoViewIfNeeded();
      await page.screenshot({ path: resolve(output, `series-question-phone-${textSize}px-answers.png`) });
      const box = await yes.boundingBox();
      assert.ok(box && box.y >= 0 && box.y + box.height <= phone.viewport.height, 'yes in view');
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await question.waitFor({ state: 'hidden' });
      assert.match(await text(page, 'InstructionBox'), /reeks anders, oefenronde 1\./);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test("a tutorial's round brought back still has every series' practice to go on with", async () => {
    // Set aside for the tutorial: the practice in progress is detroef's.
    const keptAside = async (page) => {
      await keptInDetroef(page);
      await page.addInitScript(() => {
        const key = `telvora-practice ${new URL('.', location.href).pathname} opzij`;
        if (sessionStorage.getItem('aside') === null) {
          localStorage.setItem(key, '1');
          sessionStorage.setItem('aside', '1');
        }
      });
    };
    const { context, page, problems } = await openTutorial(site.browser, site.url, {
      viewport: { width: 1280, height: 800 },
    }, keptAside);
    await playTo(page, steps, 15);
    const tutorialPlace = await page.locator('#RoundProgressText').innerText();
    await page.reload();
    await page.locator('#ResumeOffer').waitFor({ state: 'visible' });
    await loadedWhole(page);
    await page.locator('#ResumeContinue').click();
    await eventuallyEqual(() => page.locator('#RoundProgressText').innerText(), tutorialPlace, 'the tutorial where it was');
    // "Zelf oefenen" goes on with detroef, not a new series, and keeps it.
    await page.locator('#PracticeStart').click();
    await page.locator('#PracticeConfirm button[value="practise"]').click();
    await tallyReads(page, detroefTally);
    assert.equal(
      await page.evaluate(() => localStorage.getItem(`telvora-practice ${new URL('.', location.href).pathname}`)),
      'detroef/1/2/1/0/1/-',
    );
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('from the tutorial and back, asked first, both places kept across a reload', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url, {
      viewport: { width: 1280, height: 800 },
    });
    await playTo(page, steps, 15);
    const tutorialPlace = await page.locator('#RoundProgressText').innerText();
    const tutorialPrompt = await text(page, 'InstructionBox2');

    // Going to practice asks first, and says what is kept; no leaves it be.
    await page.locator('#PracticeStart').click();
    const practiseQuestion = page.locator('#PracticeConfirm');
    assert.match(await practiseQuestion.innerText(), new RegExp(`blijft bewaard:\\s+${tutorialPlace}`));
    await page.keyboard.press('Escape');
    await eventuallyEqual(() => page.locator('#RoundProgressText').innerText(), tutorialPlace, 'the tutorial still where it was');
    await page.locator('#PracticeStart').click();
    await practiseQuestion.locator('button[value="practise"]').click();
    await page.locator('#TutorialReturn').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#PracticeStart').isVisible(), false);
    await pressKey(page, 'ConfirmButton');
    await pressKey(page, 'ConfirmButton');
    const board = (await askedBoard(page)).board;
    assert.ok(board);

    // A reload goes on practising.
    await openLink(page, '');
    assert.equal((await askedBoard(page)).board, board);

    // Back to the tutorial: asked first, with what of practice is kept; then
    // the tutorial where it was left.
    await page.locator('#TutorialReturn').click();
    assert.match(await page.locator('#TutorialConfirm').innerText(), /blijft bewaard:\s+Oefenspel 1 van 4: 0 in één keer goed, 0 zelf verbeterd, 0 met hulp/);
    await page.locator('#TutorialConfirm button[value="back"]').click();
    await eventuallyEqual(() => page.locator('#RoundProgressText').innerText(), tutorialPlace, 'the tutorial where it was');
    assert.equal(await text(page, 'InstructionBox2'), tutorialPrompt);
    assert.equal(await page.evaluate(() => document.getElementById('PracticeBoard').dataset.board), undefined);

    // A reload offers the tutorial's round, not practice.
    await page.reload();
    await page.locator('#ResumeOffer').waitFor({ state: 'visible' });
    await loadedWhole(page);
    await page.locator('#ResumeRestart').click();
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    // The welcome's own "Zelf oefenen" goes on with the practice kept.
    await clickButton(page, 'PracticeButton');
    await eventuallyEqual(async () => (await askedBoard(page)).board, board, 'the practice where it was');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
