// Inside a club's own page: the README's iframe snippet on a page of
// another origin whose search field has the focus. The tutorial leaves
// that focus alone until the user acts on it, and a narrow iframe on a
// phone never widens the club's page.

import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { newContext, startSite, watchConsole } from './support/browser.js';
import { serveFolder } from './support/server.js';
import { eventually, settled } from './support/waiting.js';

const site = await startSite();
after(() => site.close());
const readme = await readFile(new URL('../../README.md', import.meta.url), 'utf8');

/** The README's snippet for a club, pointing at the site under test. */
function snippet() {
  const [, html] = /```html\n(<iframe[\s\S]*?)```/.exec(readme) ?? [];
  if (!html) throw new Error('the README has no iframe snippet');
  assert.match(html, /\btitle="[^"]+"/, 'the iframe has a title');
  return html.replace('https://club.example/telvora/', site.url);
}

describe('in an iframe of a club\'s page', () => {
  /** @type {string} */
  let folder;
  /** @type {Awaited<ReturnType<typeof serveFolder>>} */
  let club;
  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'telvora-club-'));
    await writeFile(
      join(folder, 'index.html'),
      `<!doctype html><html lang="nl"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Bridgeclub</title>
<link rel="icon" href="data:,"></head>
<body><h1>Bridgeclub</h1><label>Zoeken <input id="Search" autofocus></label>
${snippet()}<p>Meer nieuws van de club.</p></body></html>`,
    );
    club = await serveFolder(folder);
  });
  after(async () => {
    await club?.close();
    if (folder) await rm(folder, { recursive: true, force: true });
  });

  const sizes = {
    phone: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    desktop: { viewport: { width: 1280, height: 800 } },
  };
  for (const [name, options] of Object.entries(sizes)) {
    test(`on a ${name}: the club's search field keeps the keyboard until the user turns to the tutorial`, async () => {
      assert.notEqual(new URL(club.url).origin, new URL(site.url).origin);
      const context = await newContext(site.browser, options);
      const page = await context.newPage();
      const problems = watchConsole(page);
      await page.clock.install({ time: 0 });
      await page.goto(club.url);
      const tutorial = page.frameLocator('iframe');
      await tutorial.locator('#InfoBox').waitFor({ state: 'visible' });
      // Once the tutorial has loaded whole, the focus it gives after its
      // load is due; the welcome is up, its timers tick, and the focus
      // stays in the field.
      const inFrame = await (await page.locator('iframe').elementHandle())?.contentFrame();
      assert.ok(inFrame, 'the tutorial\'s frame');
      await eventually(() => inFrame.evaluate(() => document.readyState), (state) => state === 'complete', 'the tutorial loaded');
      await settled(inFrame);
      await page.clock.runFor(3000);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'Search');
      await page.keyboard.type('uitslagen');
      assert.equal(await page.locator('#Search').inputValue(), 'uitslagen');
      assert.equal(await tutorial.locator('#InfoBox').isVisible(), true, 'the typing reached no part of the tutorial');

      // The frame fills the width and shows the whole window; the club's
      // page grows no wider than the screen.
      const frame = await page.locator('iframe').boundingBox();
      const width = options.viewport.width;
      assert.ok(frame && Math.abs(frame.width - (width - 16)) < 1, `the frame fills the width: ${frame?.width}`);
      assert.ok(frame && frame.height >= 300, `and has height enough: ${frame?.height}`);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);

      // Acting on the tutorial gives it the keyboard, as on its own page,
      // and the club's page stays where it is.
      await page.locator('iframe').scrollIntoViewIfNeeded();
      const ok = await tutorial.locator('#BoxOKButton').boundingBox();
      assert.ok(ok && ok.y + ok.height <= options.viewport.height, 'OK in view on the club\'s page');
      const hostBefore = await page.evaluate(() => [scrollX, scrollY]);
      const frameBefore = await page.locator('iframe').boundingBox();
      if (options.hasTouch) await page.touchscreen.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
      else await page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
      await tutorial.locator('#VerderButton').waitFor({ state: 'visible' });
      await page.clock.runFor(1000);
      assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), hostBefore, 'the club\'s page did not move');
      assert.deepEqual(await page.locator('iframe').boundingBox(), frameBefore, 'nor did the frame on it');
      assert.equal(await tutorial.locator(':focus').getAttribute('id'), 'VerderButton');
      await page.keyboard.press('Space');
      assert.equal(await tutorial.locator('#ConfirmButton').evaluate((key) => key === document.activeElement), true);
      assert.equal(await page.locator('#Search').inputValue(), 'uitslagen');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
