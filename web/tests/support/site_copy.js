// A copy of the built site in a folder of its own, for a test that changes
// the folder as a club would by uploading a new build, or that reaches
// into the running page.

import { execFile } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { siteFolder } from './browser.js';

const sourceFolder = fileURLToPath(new URL('../..', import.meta.url));

/** @returns {Promise<{folder: string, remove: () => Promise<void>}>} */
export async function copySite() {
  const folder = await mkdtemp(join(tmpdir(), 'telvora-site-'));
  await cp(siteFolder, folder, { recursive: true });
  return { folder, remove: () => rm(folder, { recursive: true, force: true }) };
}

/** The module the page loads: the site's joined modules. */
export async function mainModule(folder) {
  const page = await readFile(join(folder, 'index.html'), 'utf8');
  const [, name] = /<script type="module" src="([^"]+)"><\/script>/.exec(page) ?? [];
  if (!name) throw new Error('index.html loads no module');
  return name;
}

/**
 * Lets a test reach the running page's core and Page: the main module,
 * once started, leaves them in `globalThis.telvoraUnderTest`.
 * @param {string} folder a copy of the site
 */
export async function exposeCore(folder) {
  const path = join(folder, await mainModule(folder));
  const text = await readFile(path, 'utf8');
  await writeFile(path, `${text}\nglobalThis.telvoraUnderTest = { core, page };\n`);
}

/** The build's content hash as the page carries it. */
export async function buildOf(folder) {
  const page = await readFile(join(folder, 'index.html'), 'utf8');
  const [, build] = /<meta name="telvora-build" content="([0-9a-f]{16})">/.exec(page) ?? [];
  if (!build) throw new Error('index.html carries no build');
  return build;
}

/** The files the service worker caches, as its list names them. */
export async function cachedFiles(folder) {
  const worker = await readFile(join(folder, 'sw.js'), 'utf8');
  const [, list] = /const files = \[([^\]]*)\]/.exec(worker) ?? [];
  if (list === undefined) throw new Error('sw.js lists no files');
  return [...list.matchAll(/'([^']*)'/g)].map(([, file]) => file);
}

/**
 * Stamps a copy whose files have changed as the build stamps the site: a
 * new content hash in its page and service worker. Needs the build's CMake
 * (the test command sets TELVORA_CMAKE).
 * @param {string} folder
 */
export async function restamp(folder) {
  const files = (await cachedFiles(folder)).filter((file) => file !== './' && file !== 'index.html');
  // The description and the welcome written into the page, as the build
  // stamped them.
  const page = await readFile(join(folder, 'index.html'), 'utf8');
  const [, description] = /<meta name="description" content="([^"]*)">/.exec(page) ?? [];
  const [, welcome] = /<main id="TelvoraDemoForm"[^>]*>\n([^]*)<\/main>/.exec(page) ?? [];
  if (welcome === undefined) throw new Error('index.html has no stage');
  const welcomeFile = join(folder, '..', `${basename(folder)}-first-paint.html`);
  await writeFile(welcomeFile, welcome);
  await promisify(execFile)(process.env.TELVORA_CMAKE ?? 'cmake', [
    `-DFIRST_PAINT_FILE=${welcomeFile}`,
    `-DSITE=${folder}`,
    `-DFILES=${files.join(',')}`,
    `-DPAGE=${join(sourceFolder, 'index.html')}`,
    `-DWORKER=${join(sourceFolder, 'sw.js')}`,
    `-DHEADER=${join(sourceFolder, '..', 'core', 'widgets', 'layout.h')}`,
    `-DDESCRIPTION=${description}`,
    '-P',
    join(sourceFolder, 'tools', 'stamp_site.cmake'),
  ]);
  await rm(welcomeFile);
}
