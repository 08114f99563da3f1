// Debian's Chromium, driven by playwright-core, against the built site.

import { mkdir } from 'node:fs/promises';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFolder } from './server.js';

/** The built site; the test command sets it. */
export const siteFolder = resolve(process.env.TELVORA_SITE ?? 'build-web/site');
/** Where screenshots go: the build folder, never the source tree. */
export const outputFolder = resolve(process.env.TELVORA_OUTPUT ?? 'build-web/web-test-output');

// Headless, and none of Chromium's own connections to the outside, which
// this machine's network refuses.
const flags = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

/** @param {string[]} [extraFlags] */
export async function launchBrowser(extraFlags = []) {
  const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: [...flags, ...(asRoot ? ['--no-sandbox'] : []), ...extraFlags],
  });
}

/**
 * The longest a test waits for the page to do something (load, show,
 * answer): generous, for a machine busy with other work. A wait ends as
 * soon as what it waits for is there.
 */
export const patience = 120_000;

/**
 * A fresh browser context, its waits as patient as `patience`.
 * @param {import('playwright-core').Browser} browser
 * @param {import('playwright-core').BrowserContextOptions} [options]
 */
export async function newContext(browser, options) {
  const context = await browser.newContext(options);
  context.setDefaultTimeout(patience);
  context.setDefaultNavigationTimeout(patience);
  return context;
}

/** The page's modules as written; the site has them joined into one. */
const moduleFolder = fileURLToPath(new URL('../../src', import.meta.url));

/**
 * The browser and the site's server for one test file; `close` stops both.
 * The server also serves the page's own modules under /src/, for a test
 * that exercises one of them alone.
 */
export async function startSite() {
  const server = await serveFolder(siteFolder, { '/src/': moduleFolder });
  const browser = await launchBrowser();
  await mkdir(outputFolder, { recursive: true });
  return {
    url: server.url,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

/**
 * Collects every console error and warning and every uncaught exception of
 * a page, so that a test can require there were none.
 * @param {import('playwright-core').Page} page
 */
export function watchConsole(page) {
  /** @type {string[]} */
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
  return problems;
}

/**
 * Holds the core's WebAssembly back, as a slow line does, until the
 * returned function lets it through.
 * @param {import('playwright-core').Page} page
 * @returns {Promise<() => void>}
 */
export async function holdCore(page) {
  /** @type {() => void} */
  let letThrough = () => {};
  const held = new Promise((resolve) => {
    letThrough = () => resolve(undefined);
  });
  await page.route('**/telvora.wasm', async (route) => {
    await held;
    await route.continue();
  });
  return letThrough;
}
