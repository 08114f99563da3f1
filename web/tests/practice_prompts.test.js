// Practice's prompts on the page: whatever the blue pane says after an
// objection, a key that did nothing, NEE or the hint, it stands whole in
// the pane, on a desktop (the hint naming the keyboard's letters) and on a
// phone held upright.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { newContext, startSite, watchConsole } from './support/browser.js';
import { loadedWhole } from './support/tutorial.js';
import { clippedText } from './support/viewing.js';
import { settled } from './support/waiting.js';

const site = await startSite();
after(() => site.close());

// Series "bridgeclub": boards 13 to 16, pairs 6 (North-South) and 5
// (East-West). Typed as on a computer's keyboard: j JA, n NEE, z NZ, o OW,
// r ruiten, h harten, a SA, c C, ? the hint; '.' lets a message's time pass.
const walks = [
  'jj2j?13j7zj.?',
  'jj13j5zj?.?n?',
  'jj13j5oj8?.?',
  'jj13j5oj7r+1.-?',
  'jj13j5oj5h+3.?',
  'jj13j5oj7h-14.?',
  'jj13j5oj3a5?d?',
  'jj13j5oj3acj4.?',
  'jj13j5oj3scj.?n?',
  'jj14?n?',
];

const screens = [
  { name: 'a desktop', options: { viewport: { width: 1280, height: 800 } } },
  {
    name: 'a phone held upright',
    options: { viewport: { width: 390, height: 664 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  },
];

describe("practice's prompts", () => {
  for (const { name, options } of screens) {
    test(`on ${name}, every prompt stands whole in the blue pane`, async () => {
      for (const walk of walks) {
        const context = await newContext(site.browser, options);
        const page = await context.newPage();
        const problems = watchConsole(page);
        await page.clock.install({ time: 0 });
        await page.clock.pauseAt(1000);
        await page.goto(new URL('?oefenen=bridgeclub', site.url).href);
        await page.locator('#HintButton').waitFor({ state: 'visible' });
        await loadedWhole(page);
        await page.clock.runFor(1);
        for (const [at, character] of [...walk].entries()) {
          if (character === '.') await page.clock.runFor(3000);
          else await page.keyboard.type(character);
          await settled(page);
          const prompt = await page.locator('#InstructionBox2').innerText();
          const typed = `"${prompt}" after ${walk.slice(0, at + 1)}`;
          assert.deepEqual(await clippedText(page, ['InstructionBox2']), [], typed);
          // Nor does it hide below the pane's edge, to be scrolled to.
          const hidden = await page.locator('#InstructionBox2').evaluate((pane) => pane.scrollHeight - pane.clientHeight);
          assert.ok(hidden <= 1, `${typed}: ${hidden} px below the pane's edge`);
        }
        assert.deepEqual(problems, []);
        await context.close();
      }
    });
  }
});
