// Offline after one visit: the service worker caches every file of the
// folder under the build's content hash; with the network off, a reload
// plays the whole round, fonts and picture included. A new upload of the
// folder replaces the whole cache at the next visit.

import assert from 'node:assert/strict';
import { appendFile, readdir } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, newContext, watchConsole } from './support/browser.js';
import { serveFolder } from './support/server.js';
import { buildOf, cachedFiles, copySite, restamp } from './support/site_copy.js';
import { loadedWhole, openTutorial, perform, promptAsSeen, readTranscript, screenAsSeen } from './support/tutorial.js';

const { steps } = await readTranscript();
const browser = await launchBrowser();
after(() => browser.close());

/** Every file in a folder and its subfolders, relative to it. */
async function filesIn(folder, root = folder) {
  const files = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) files.push(...(await filesIn(path, root)));
    else files.push(relative(root, path));
  }
  return files;
}

/** Waits until the service worker controls the page and answers its requests. */
async function untilControlled(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    }
  });
}

/** The caches the page's origin holds, with the paths each holds. */
function cachesOf(page) {
  return page.evaluate(async () => {
    /** @type {Record<string, string[]>} */
    const held = {};
    for (const name of await caches.keys()) {
      const requests = await (await caches.open(name)).keys();
      held[name] = requests.map((request) => new URL(request.url).pathname).sort();
    }
    return held;
  });
}

describe('offline after one visit', () => {
  /** @type {Awaited<ReturnType<typeof copySite>>} */
  let site;
  /** @type {Awaited<ReturnType<typeof serveFolder>>} */
  let server;
  before(async () => {
    site = await copySite();
    server = await serveFolder(site.folder);
  });
  after(async () => {
    await server?.close();
    await site?.remove();
  });

  test('the first visit caches every file of the folder under the build\'s hash', async () => {
    const context = await newContext(browser);
    const page = await context.newPage();
    const problems = watchConsole(page);
    await page.goto(server.url);
    await untilControlled(page);
    const build = await buildOf(site.folder);
    const files = (await filesIn(site.folder)).filter((file) => file !== 'sw.js');
    const expected = ['/', ...files.map((file) => `/${file}`)].sort();
    assert.deepEqual(await cachesOf(page), { [`telvora-${build}`]: expected });
    assert.deepEqual((await cachedFiles(site.folder)).slice(0, 2), ['./', 'index.html']);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('with the network off, a reload plays the whole round, fonts and picture included', async () => {
    const { context, page, problems } = await openTutorial(browser, server.url);
    await untilControlled(page);
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));
    await context.setOffline(true);
    await page.reload();
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    await loadedWhole(page);
    for (const { action, step, screen, prompt } of steps) {
      if (action !== 'start') await perform(page, action, 'mouse');
      assert.deepEqual(await screenAsSeen(page), screen, `screen after "${action}" (step ${step})`);
      assert.equal(await promptAsSeen(page), prompt, `prompt after "${action}" (step ${step})`);
    }
    await page.locator('#ClosingScreen').waitFor({ state: 'visible' });
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].map((font) => `${font.family.replaceAll('"', '')} ${font.status}`).sort();
    });
    assert.deepEqual(fonts, ['DejaVu Sans loaded', 'Liberation Mono loaded', 'Liberation Sans loaded']);
    assert.equal(await page.locator('#TelvoraPicture svg').count(), 1, 'the picture is drawn');
    assert.deepEqual(failed, []);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('a new upload of the folder', () => {
  test('replaces the whole cache at the next visit, never mixing the two builds', async () => {
    const site = await copySite();
    const server = await serveFolder(site.folder);
    const context = await newContext(browser);
    try {
      let page = await context.newPage();
      const problems = watchConsole(page);
      await page.goto(server.url);
      await untilControlled(page);
      const oldBuild = await buildOf(site.folder);

      // The club uploads a new build: one file changed, and a new hash.
      await appendFile(join(site.folder, 'style.css'), '\n/* the new build */\n');
      await restamp(site.folder);
      const newBuild = await buildOf(site.folder);
      assert.notEqual(newBuild, oldBuild, 'a changed file gives a new hash');

      // The next visit still shows the old build whole, while the new one
      // is fetched beside it.
      await page.close();
      page = await context.newPage();
      problems.push(...watchConsole(page));
      await page.goto(server.url);
      assert.equal(await page.locator('meta[name="telvora-build"]').getAttribute('content'), oldBuild);
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration?.update();
        const worker = registration?.installing ?? registration?.waiting;
        if (worker && worker.state !== 'installed') {
          await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'installed' && resolve(undefined)));
        }
      });
      assert.doesNotMatch(await page.evaluate(() => fetch('style.css').then((response) => response.text())), /the new build/);

      // Once no page of the old build is open, the new one takes over, and
      // only its cache is left; it works offline as the old one did.
      await page.close();
      page = await context.newPage();
      problems.push(...watchConsole(page));
      await page.goto(server.url);
      await untilControlled(page);
      await page.waitForFunction((build) => navigator.serviceWorker.controller?.scriptURL && caches.keys().then((keys) => keys.join() === `telvora-${build}`), newBuild);
      await context.setOffline(true);
      await page.reload();
      assert.equal(await page.locator('meta[name="telvora-build"]').getAttribute('content'), newBuild);
      assert.match(await page.evaluate(() => fetch('style.css').then((response) => response.text())), /the new build/);
      await page.locator('#InfoBox').waitFor({ state: 'visible' });
      assert.deepEqual(Object.keys(await cachesOf(page)), [`telvora-${newBuild}`]);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      await server.close();
      await site.remove();
    }
  });
});
