// The tutorial in the browser, driven as a user drives it: presses at the
// keys' drawn positions with a mouse, a finger or the keyboard, and time
// passing on Playwright's clock. The geometry here is this test's own copy
// of the window's layout, the fixed truth the page must match.

import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { newContext, watchConsole } from './browser.js';
import { eventually, settled } from './waiting.js';

export const client = { width: 610, height: 424 };

/** The terminal picture's rectangle: left, top, width, height. */
export const pictureRect = [352, 16, 249, 407];

/** The key regions in stacking order: left, top, width, height. */
export const keyRegions = {
  ClubButton: [384, 197, 37, 37],
  DiamondButton: [421, 197, 35, 38],
  HeartButton: [456, 197, 37, 37],
  SpadeButton: [493, 197, 34, 37],
  SansButton: [527, 197, 36, 37],
  OneButton: [387, 233, 34, 36],
  TwoButton: [421, 232, 34, 35],
  ThreeButton: [458, 232, 35, 35],
  PlusButton: [493, 233, 34, 36],
  MinusButton: [528, 234, 37, 35],
  FourButton: [386, 269, 35, 34],
  FiveButton: [423, 267, 35, 38],
  SixButton: [457, 269, 36, 35],
  PassButton: [494, 269, 35, 37],
  ContractButton: [529, 267, 34, 38],
  SevenButton: [387, 303, 34, 35],
  EightButton: [422, 302, 35, 39],
  NineButton: [457, 304, 36, 35],
  RedoubletButton: [493, 304, 36, 34],
  DoubletButton: [528, 303, 37, 38],
  NZButton: [386, 338, 37, 40],
  ZeroButton: [422, 338, 36, 40],
  OWButton: [457, 339, 36, 40],
  CancelButton: [493, 339, 34, 39],
  ConfirmButton: [528, 337, 37, 40],
};

/** The drawn square of a region: the smaller side, centred, offsets rounded down. */
export function squareOf([left, top, width, height]) {
  const side = Math.min(width, height);
  return [left + Math.floor((width - side) / 2), top + Math.floor((height - side) / 2), side, side];
}

/** The keys as the round's transcript names them. */
const keysByWord = {
  JA: 'ConfirmButton',
  NEE: 'CancelButton',
  clubs: 'ClubButton',
  diamonds: 'DiamondButton',
  hearts: 'HeartButton',
  spades: 'SpadeButton',
  SA: 'SansButton',
  NZ: 'NZButton',
  OW: 'OWButton',
  PAS: 'PassButton',
  C: 'ContractButton',
  D: 'DoubletButton',
  RD: 'RedoubletButton',
  '+': 'PlusButton',
  '-': 'MinusButton',
  ...Object.fromEntries(
    ['Zero', 'One', 'Two', 'Three', 'Four', 'Five', 'Six', 'Seven', 'Eight', 'Nine'].map((digit, i) => [
      String(i),
      `${digit}Button`,
    ]),
  ),
};

/** The key a transcript word names, or undefined for the other actions. */
export function keyNamed(word) {
  return keysByWord[word];
}

/**
 * One block of the round's transcript: what was done, then what the user saw
 * and what a screen reader says of the screen ("" while it is blank).
 * @typedef {{action: string, step: number, screen: [string, string], heard: string, prompt: string}} Step
 */

/** @returns {Promise<{steps: Step[], end: string}>} */
export async function readTranscript() {
  const path = process.env.TELVORA_TRANSCRIPT ?? resolve('tests/round_transcript.txt');
  const lines = (await readFile(path, 'utf8')).split('\n');
  /** @type {Step[]} */
  const steps = [];
  let i = 0;
  while (i < lines.length && / -> step /.test(lines[i])) {
    const [, action, step] = /^(.*) -> step (-?\d+)$/.exec(lines[i]) ?? [];
    const screen = [lines[i + 1], lines[i + 2]].map((line) => {
      const quoted = /^ {2}\| "(.*)"$/.exec(line);
      if (!quoted) throw new Error(`transcript line ${i + 2}: ${line}`);
      return quoted[1];
    });
    // The screen as a listener hears it, when it shows anything.
    const heard = /^ {2}~ (.*)$/.exec(lines[i + 3])?.[1] ?? '';
    if (heard) ++i;
    steps.push({ action, step: Number(step), screen: /** @type {[string, string]} */ (screen), heard, prompt: lines[i + 3] });
    i += 4;
  }
  return { steps, end: lines[i] };
}

/**
 * A fresh page at the welcome screen, its clock installed and paused, so
 * that time passes only when a test lets it.
 * @param {import('playwright-core').Browser} browser
 * @param {string} url
 * @param {import('playwright-core').BrowserContextOptions} [options]
 * @param {(page: import('playwright-core').Page) => Promise<void>} [prepare] done before the page loads
 */
export async function openTutorial(browser, url, options = {}, prepare = async () => {}) {
  const context = await newContext(browser, { viewport: { width: 1000, height: 700 }, ...options });
  const page = await context.newPage();
  const problems = watchConsole(page);
  await prepare(page);
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.goto(url);
  await page.locator('#InfoBox').waitFor({ state: 'visible' });
  await page.evaluate(() => document.fonts.ready);
  // On a busy machine the page may be shown before it has loaded; it gives
  // its first focus just after the load, on a timer the paused clock holds.
  await loadedWhole(page);
  await page.clock.runFor(1);
  return { context, page, problems };
}

/**
 * Waits until a page that shows has loaded whole and its layout is at rest.
 * Loaded: a page that shows before its load has ended gives its first
 * focus only after it. At rest: a press lands where the page is laid out
 * at that moment.
 * @param {import('playwright-core').Page} page
 */
export async function loadedWhole(page) {
  await eventually(() => page.evaluate(() => document.readyState), (state) => state === 'complete', 'the page loaded');
  await settled(page);
}

/**
 * A point of the window in page coordinates. In every layout the picture's
 * element stands for its rectangle of the window, and the terminal's points
 * map linearly from that rectangle onto the element's box.
 */
export async function pagePoint(page, x, y) {
  // The stage fits itself to a new size a moment after it: measured before
  // that, a point would be where the key was.
  await settled(page);
  const box = await page.locator('#TelvoraPicture').boundingBox();
  if (!box) throw new Error('no picture');
  const [left, top, width, height] = pictureRect;
  return { x: box.x + ((x - left) * box.width) / width, y: box.y + ((y - top) * box.height) / height };
}

/**
 * Presses at a point of the window, in window coordinates.
 * @param {import('playwright-core').Page} page
 * @param {'mouse' | 'touch'} pointer
 * @param {{button?: 'left' | 'right' | 'middle'}} [options]
 */
export async function pressAt(page, pointer, x, y, options = {}) {
  const point = await pagePoint(page, x, y);
  if (pointer === 'touch') await page.touchscreen.tap(point.x, point.y);
  else await page.mouse.click(point.x, point.y, options);
}

/**
 * Presses a key by name at the centre of its drawn square.
 * @param {string} name the key region's name, `OneButton` …
 */
export async function pressKey(page, name, pointer = 'mouse', options = {}) {
  const [left, top, side] = squareOf(keyRegions[name]);
  await pressAt(page, pointer, left + side / 2, top + side / 2, options);
}

/**
 * Clicks a push button at its centre with the mouse or a finger, scrolling
 * it into view first as a reader of a long text does.
 */
export async function clickButton(page, id, pointer = 'mouse') {
  await settled(page);
  await page.locator(`#${id}`).scrollIntoViewIfNeeded();
  const box = await page.locator(`#${id}`).boundingBox();
  if (!box) throw new Error(`${id} is not shown`);
  const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
  if (pointer === 'touch') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

/** Moves keyboard focus with Tab until it reaches the element, as a keyboard user does. */
export async function tabTo(page, id) {
  for (let presses = 0; presses < 80; ++presses) {
    if ((await page.evaluate(() => document.activeElement?.id)) === id) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reaches ${id}`);
}

/**
 * What blinks at the timers' ticks: the squares of the keys that flash and
 * the cell where the cursor blinks, each named by the nearest id and its
 * first class ("OneButton square", "LCDText cell"); sorted.
 * @param {import('playwright-core').Page} page
 */
export function blinking(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('.square.flashing, .cell.blinking')]
      .map((target) => `${target.closest('[id]')?.id} ${target.classList[0]}`)
      .sort(),
  );
}

/**
 * Whether the squares of these keys are lit now, as the screen shows them.
 * @param {import('playwright-core').Page} page
 * @param {string[]} keys the keys' names
 */
export function litKeys(page, keys) {
  return page.evaluate(
    (keys) =>
      keys.map((key) => {
        const square = /** @type {Element} */ (document.querySelector(`#${key} .square`));
        return getComputedStyle(square).opacity === '1';
      }),
    keys,
  );
}

/** The screen's two lines as the transcript writes them, overlays drawn over the first line. */
export function screenAsSeen(page) {
  return page.evaluate(() => {
    // A blank cell keeps its glyph, unseen.
    const linesOf = (id) =>
      [.../** @type {HTMLElement} */ (document.getElementById(id)).querySelectorAll('.screen-line')].map((row) =>
        [...row.children].map((cell) => (cell.classList.contains('blank') ? ' ' : cell.textContent)).join(''),
      );
    const [first = '', second = ''] = linesOf('LCDText');
    const columns = [...first];
    for (const [id, column] of [['ContractNr', 8], ['ContractSymbol', 9], ['DoubletBox', 11], ['Resultaat', 12]]) {
      const field = /** @type {HTMLElement} */ (document.getElementById(id));
      if (field.hidden || getComputedStyle(field).display === 'none') continue;
      [...(linesOf(id)[0] ?? '')].forEach((character, i) => {
        while (columns.length < column + i) columns.push(' ');
        columns[column + i - 1] = character;
      });
    }
    // Blanks at the end of the first line stay unseen where the overlays end.
    return [columns.join('').trimEnd(), second];
  });
}

/** The prompt as the transcript writes it: `> text`, or `[caption]` while the info box shows. */
export function promptAsSeen(page) {
  return page.evaluate(() => {
    const shown = (id) => getComputedStyle(/** @type {HTMLElement} */ (document.getElementById(id))).display !== 'none';
    if (shown('InfoBox')) return `  [${document.getElementById('BoxOKButton')?.innerText}]`;
    const prompt = /** @type {HTMLElement} */ (document.getElementById('InstructionBox2')).innerText;
    return prompt === '' ? '  >' : `  > ${prompt}`;
  });
}

/** Lets time pass, a second at a time, until the timed message on the screen is gone. */
export async function waitForTimeOver(page) {
  const shown = async () => (await screenAsSeen(page)).join('\n').replaceAll('_', ' ');
  const message = await shown();
  for (let seconds = 0; seconds < 60; ++seconds) {
    await page.clock.runFor(1000);
    if ((await shown()) !== message) return;
  }
  throw new Error(`the message stays: ${message}`);
}

/**
 * Does what a transcript line names, with the mouse, a finger or the keyboard.
 * @param {'mouse' | 'touch' | 'keyboard'} way
 */
export async function perform(page, action, way) {
  if (action === 'time over') return waitForTimeOver(page);
  if (action === 'box button') {
    if (way === 'keyboard') return page.keyboard.press('Enter');
    return clickButton(page, 'BoxOKButton', way);
  }
  if (action === 'VERDER') {
    if (way !== 'keyboard') return clickButton(page, 'VerderButton', way);
    await tabTo(page, 'VerderButton');
    return page.keyboard.press('Space');
  }
  const key = keyNamed(action);
  if (!key) throw new Error(`no such action: ${action}`);
  if (way !== 'keyboard') return pressKey(page, key, way);
  await tabTo(page, key);
  return page.keyboard.press('Enter');
}

/**
 * Plays the transcript's round with the mouse until the step first shows.
 * @param {Step[]} steps
 * @param {number} step
 */
export async function playTo(page, steps, step) {
  for (const { action, step: reached } of steps) {
    if (action !== 'start') await perform(page, action, 'mouse');
    if (reached === step) {
      // Drawn once the welcome is gone.
      if (step >= 0) await page.locator('#TelvoraPicture svg').waitFor({ state: 'attached' });
      // A test measures or presses next: the layout as the step leaves it.
      await settled(page);
      return;
    }
  }
  throw new Error(`the round never reaches step ${step}`);
}

/** The screen and the prompt together, to see whether a press changed anything. */
export async function stateOf(page) {
  return { screen: await screenAsSeen(page), prompt: await promptAsSeen(page) };
}
