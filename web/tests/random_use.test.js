// Seeded random use of the page in the browser, as the desktop's random-use
// tests do for the core and the window: taps and clicks anywhere, typed
// keys, the clock, resizes and turns of the screen, and reloads that take
// the round up again. After every input there is no console error and the
// keys the page offers are exactly those the core enabled; at the end the
// round can still be finished. A failure names its seed: run it again with
// TELVORA_SEED=<seed> (and TELVORA_INPUTS=<count>).
//
// A seed replays the same way every time: every input, every tick of the
// page's clock and the page's own dice come from it, and each input waits
// until the page has settled from the one before (loaded, fitted to a new
// size), so that a click at a point lands on the same layout in every run.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, newContext, watchConsole } from './support/browser.js';
import { serveFolder } from './support/server.js';
import { copySite, exposeCore } from './support/site_copy.js';
import { screenAsSeen } from './support/tutorial.js';
import { eventually, settled } from './support/waiting.js';

const seeds = process.env.TELVORA_SEED ? [Number(process.env.TELVORA_SEED)] : [1, 2, 3];
const inputsPerRun = Number(process.env.TELVORA_INPUTS ?? 100);

/** A small seeded generator (mulberry32): the same seed, the same inputs. */
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    below: (n) => Math.floor(next() * n),
    pick: (list) => list[Math.floor(next() * list.length)],
    chance: (p) => next() < p,
  };
}

const screens = [
  { width: 390, height: 844 },
  { width: 844, height: 390 },
  { width: 360, height: 740 },
  { width: 740, height: 360 },
  { width: 768, height: 1024 },
  { width: 1000, height: 700 },
  { width: 1280, height: 800 },
];
// Key characters, characters no key has, and the keys that move around.
const typed = [...'0123456789jnzohkrsa+-cdepx', 'Enter', 'Space', 'Tab', 'Shift+Tab', 'Escape'];

/** The page's round as the user meets it, the cursor's blink aside. */
async function roundAsSeen(page) {
  return {
    screen: (await screenAsSeen(page)).map((line) => line.replaceAll('_', ' ').trimEnd()),
    ...(await page.evaluate(() => ({
      panes: ['InstructionBox', 'InstructionBox2'].map((id) => document.getElementById(id)?.innerText),
      enabled: [...document.querySelectorAll('.key:not([aria-disabled="true"])')].map((key) => key.id).sort(),
      step: globalThis.telvoraUnderTest?.core.progress().step,
    }))),
  };
}

/** The first rule the page breaks now, or undefined. */
function brokenRule(page) {
  return page.evaluate(() => {
    const under = globalThis.telvoraUnderTest;
    if (!under) return 'the page never started';
    const { core, page: window } = under;
    const enabled = core.enabledKeys();
    const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
    for (const key of window.layout.keys) {
      const offered = byId(key.name).getAttribute('aria-disabled') !== 'true';
      if (offered !== ((enabled >>> key.code) & 1) > 0) return `${key.name} is ${offered ? '' : 'not '}offered`;
    }
    if (!byId('Viewport').hidden && !byId('VerderButton').hidden !== ((enabled & 1) > 0)) return 'VERDER shows wrongly';
    const progress = /** @type {HTMLProgressElement} */ (byId('RoundProgress'));
    if (!byId('RoundControls').hidden && progress.value !== core.progress().step) return 'the progress bar lags';
    return undefined;
  });
}

/**
 * The page's dice, from the seed: a new practice draws its series with
 * crypto.getRandomValues (the core's random device). Each load of the page
 * throws the same bytes again.
 * @param {import('playwright-core').Page} page
 * @param {number[]} bytes
 */
function seedDice(page, bytes) {
  return page.addInitScript((dice) => {
    let next = 0;
    Object.defineProperty(crypto, 'getRandomValues', {
      value: (/** @type {ArrayBufferView} */ array) => {
        const filled = new Uint8Array(array.buffer, array.byteOffset, array.byteLength);
        for (let i = 0; i < filled.length; ++i) filled[i] = dice[next++ % dice.length];
        return array;
      },
    });
  }, bytes);
}

/**
 * Waits for the page after a load: started, or offering to go on; loaded
 * whole and at rest. A page that started before its load ended gives its
 * first focus on a timer of no delay, which the paused clock holds: run
 * here, so that the focus is the same however the load and the start
 * crossed.
 */
async function loaded(page) {
  await eventually(
    () =>
      page.evaluate(() => ({
        started: !!globalThis.telvoraUnderTest,
        offer: !document.getElementById('ResumeOffer')?.hidden,
        state: document.readyState,
      })),
    ({ started, offer, state }) => (started || offer) && state === 'complete',
    'the page loaded, started or offering to go on',
  );
  await page.clock.runFor(0);
  await settled(page);
}

/**
 * Plays from wherever the page is to the closing screen, pressing what can
 * be pressed, after leaving practice if the user went there; board 4's free
 * choices are random too.
 */
async function finishRound(page, random) {
  for (let moves = 0; moves < 600; ++moves) {
    await settled(page);
    const state = await page.evaluate(() => {
      const shown = (id) => {
        const element = document.getElementById(id);
        return !!element && !element.hidden && element.closest('[hidden]') === null;
      };
      return {
        closed: shown('ClosingScreen'),
        offer: shown('ResumeOffer'),
        dialog: document.querySelector('dialog[open]')?.id,
        box: shown('BoxOKButton'),
        practising: document.getElementById('PracticeBoard')?.dataset.board !== undefined,
        // Shown and laid out with a size: what a click can reach.
        back: !!document.getElementById('TutorialReturn')?.checkVisibility({ visibilityProperty: true }),
        verder: shown('VerderButton'),
        keys: [...document.querySelectorAll('.key:not([aria-disabled="true"])')].map((key) => key.id),
      };
    });
    if (state.closed) return;
    if (state.offer) await page.locator('#ResumeContinue').click();
    else if (state.dialog === 'TutorialConfirm') await page.locator('#TutorialConfirm button[value="back"]').click();
    else if (state.dialog) await page.keyboard.press('Escape');
    else if (state.practising) {
      // Practice has no end: back to the tutorial, to play the round, by
      // "Terug naar de uitleg", its one way back. Without that button there
      // is none, and the test says so at once rather than wait for it.
      assert.ok(state.back, `practising, and "Terug naar de uitleg" is not shown: no way back to the round (${JSON.stringify(state)})`);
      await page.locator('#TutorialReturn').click();
    } else if (state.box) await page.locator('#BoxOKButton').click();
    else if (state.verder || state.keys.length > 0) {
      const choice = random.pick([...state.keys, ...(state.verder ? ['VerderButton'] : [])]);
      await page.locator(`#${choice}`).click();
    } else await page.clock.runFor(1000);
  }
  throw new Error('the round never reaches its end');
}

describe('random use in the browser', () => {
  /** @type {Awaited<ReturnType<typeof copySite>>} */
  let site;
  /** @type {Awaited<ReturnType<typeof serveFolder>>} */
  let server;
  /** @type {import('playwright-core').Browser} */
  let browser;
  before(async () => {
    site = await copySite();
    await exposeCore(site.folder);
    server = await serveFolder(site.folder);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    await site?.remove();
  });

  for (const seed of seeds) {
    test(`seed ${seed}: ${inputsPerRun} inputs keep every rule, and the round still ends`, async () => {
      const random = generator(seed);
      const context = await newContext(browser, { viewport: random.pick(screens), hasTouch: true });
      const page = await context.newPage();
      const problems = watchConsole(page);
      await seedDice(page, Array.from({ length: 64 }, () => random.below(256)));
      await page.clock.install({ time: 0 });
      await page.clock.pauseAt(1000);
      await page.goto(server.url);
      await loaded(page);
      /** @type {string[]} */
      const done = [];
      const where = () => `seed ${seed} (TELVORA_SEED=${seed}), after ${done.length} inputs: ${done.slice(-8).join(', ')}`;
      try {
        for (let i = 0; i < inputsPerRun; ++i) {
          const size = page.viewportSize() ?? screens[0];
          const point = { x: random.below(size.width), y: random.below(size.height) };
          const kind = random.pick(['click', 'click', 'tap', 'tap', 'type', 'type', 'time', 'time', 'resize', 'reload']);
          if (kind === 'click') {
            const button = random.pick(['left', 'left', 'left', 'right', 'middle']);
            done.push(`${button} click at ${point.x},${point.y}`);
            await page.mouse.click(point.x, point.y, { button });
          } else if (kind === 'tap') {
            done.push(`tap at ${point.x},${point.y}`);
            await page.touchscreen.tap(point.x, point.y);
          } else if (kind === 'type') {
            const key = random.pick(typed);
            done.push(`key ${key}`);
            await page.keyboard.press(key);
          } else if (kind === 'time') {
            const milliseconds = 100 * (1 + random.below(60));
            done.push(`${milliseconds} ms`);
            await page.clock.runFor(milliseconds);
          } else if (kind === 'resize') {
            const screen = random.pick(screens);
            done.push(`screen ${screen.width}x${screen.height}`);
            await page.setViewportSize(screen);
          } else {
            const goOn = random.chance(0.8);
            done.push(`reload, then ${goOn ? 'Doorgaan' : 'Opnieuw beginnen'}`);
            const before = (await page.evaluate(() => !!globalThis.telvoraUnderTest)) ? await roundAsSeen(page) : undefined;
            await page.reload();
            await loaded(page);
            if (await page.locator('#ResumeOffer').isVisible()) {
              await page.locator(goOn ? '#ResumeContinue' : '#ResumeRestart').click();
              await page.waitForFunction(() => globalThis.telvoraUnderTest);
              if (goOn && before) assert.deepEqual(await roundAsSeen(page), before, `the round taken up as it was, ${where()}`);
            }
          }
          // The next input lands on the page as this one left it: fitted to
          // a new size, its fonts in, whatever the machine's pace.
          await settled(page);
          assert.equal(await brokenRule(page), undefined, where());
          assert.deepEqual(problems, [], where());
        }
        await finishRound(page, random).catch((error) => {
          error.message = `${where()}, then finishing the round: ${error.message}`;
          throw error;
        });
        assert.deepEqual(problems, [], where());
      } finally {
        await context.close();
      }
    });
  }
});
