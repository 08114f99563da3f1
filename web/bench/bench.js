// Figures for the web page, printed, not checked: the folder's size, the
// time from navigation to the drawn welcome against a static page showing
// the same, on a first visit and on a repeat visit answered from the
// service worker's cache, and the CPU a flashing step costs against a page
// that repaints the same two small areas from two 1-s timers, and the
// calls across the WebAssembly boundary each way at that step.
//
//   cmake --build --preset web && node web/bench/bench.js [build-web/site]
//   BENCH_ONLY=crossings node web/bench/bench.js   (one part alone: sizes, startup, flashing, crossings)

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from '../tests/support/browser.js';
import { playTo, readTranscript } from '../tests/support/tutorial.js';

const site = resolve(process.argv[2] ?? process.env.TELVORA_SITE ?? 'build-web/site');
const runs = Number(process.env.BENCH_RUNS ?? 15);
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

async function* files(folder) {
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) yield* files(path);
    else yield path;
  }
}

async function sizes() {
  let total = 0;
  let core = 0;
  for await (const path of files(site)) {
    const gzipped = gzipSync(await readFile(path), { level: 9 }).length;
    total += gzipped;
    if (['telvora.wasm', 'telvora.js'].includes(relative(site, path))) core += gzipped;
  }
  console.log('Size, gzip -9');
  console.log(`  whole folder               ${kb(total).padStart(9)}   (budget 300 KB)`);
  console.log(`  telvora.wasm + telvora.js  ${kb(core).padStart(9)}   (budget 60 KB)`);
}

/**
 * The screens the start-up is timed on: the window scaled whole, and a
 * phone held upright, where the info box covers the terminal and the panes.
 */
const screens = [
  { name: 'a desktop, 1000 × 700', upright: false, options: { viewport: { width: 1000, height: 700 } } },
  {
    name: 'a phone held upright, 390 × 844',
    upright: true,
    options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  },
];

/**
 * A page with the welcome text and the picture and nothing of the core,
 * laid out by the site's style sheet as the tutorial lays them out.
 */
async function staticTwin(browser, url, { upright, options }) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('#InfoBox').waitFor({ state: 'visible' });
  const welcome = await page.locator('#InfoBox').innerText();
  await context.close();
  const folder = await mkdtemp(join(tmpdir(), 'telvora-static-'));
  for (const item of ['fonts', 'style.css', 'telvora.svg', 'heart.svg']) await cp(join(site, item), join(folder, item), { recursive: true });
  const escaped = welcome.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
  await writeFile(
    join(folder, 'index.html'),
    `<!doctype html><html lang="nl"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Probeer de Virtuele Telvora !</title><link rel="icon" href="heart.svg" type="image/svg+xml">
<link rel="preload" href="fonts/LiberationSans-Bold.woff2" as="font" type="font/woff2" crossorigin>
<link rel="stylesheet" href="style.css"></head><body>
<div id="Viewport">${
      upright
        ? `<main id="TelvoraDemoForm">
<div id="Terminal"><img src="telvora.svg" alt="" width="245" height="405"></div>
<div id="InfoBox" class="memo sunken" style="background:#008000;font:bold 1.0625rem 'Liberation Sans';z-index:1">${escaped}</div>`
        : `<main id="TelvoraDemoForm" style="width:610px;height:424px">
<div style="left:352px;top:16px"><img src="telvora.svg" alt="" width="245" height="405"></div>
<div id="InfoBox" class="memo sunken" style="left:9px;top:5px;width:601px;height:419px;background:#008000;font:bold 17px 'Liberation Sans';z-index:1">${escaped}</div>`
    }
</main></div></body></html>`,
  );
  return folder;
}

/** Milliseconds from navigation to the largest paint: the welcome text, drawn in its font. */
async function timeToWelcome(browser, url, options) {
  const context = await browser.newContext(options);
  const paint = await largestPaint(await context.newPage(), url);
  await context.close();
  return paint;
}

async function largestPaint(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.evaluate(() => document.fonts.ready);
  const paint = await page.evaluate(
    () =>
      new Promise((done) => {
        new PerformanceObserver((list) => {
          const entries = list.getEntries();
          done(entries[entries.length - 1].startTime);
        }).observe({ type: 'largest-contentful-paint', buffered: true });
      }),
  );
  return Number(paint);
}

/**
 * The same on repeat visits: after a first visit has filled the service
 * worker's cache, each new page of the same browser profile is answered
 * from it.
 */
async function timesToWelcomeFromCache(browser, url) {
  const context = await browser.newContext(screens[0].options);
  const first = await context.newPage();
  await first.goto(url);
  await first.evaluate(() => navigator.serviceWorker.ready);
  await first.close();
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const page = await context.newPage();
    times.push(await largestPaint(page, url));
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) throw new Error('not from the cache');
    await page.close();
  }
  await context.close();
  return times;
}

async function startup(browser, pageUrl) {
  console.log(`Navigation to the drawn welcome (largest contentful paint, median of ${runs})`);
  /** The static page's times on the desktop, which the repeat visit is held to. */
  let desktopStatic = [0];
  for (const screen of screens) {
    const twin = await staticTwin(browser, pageUrl, screen);
    const twinServer = await serveApart(twin);
    const tutorial = [];
    const plain = [];
    try {
      for (let run = 0; run < runs; ++run) {
        tutorial.push(await timeToWelcome(browser, pageUrl, screen.options));
        plain.push(await timeToWelcome(browser, twinServer.url, screen.options));
      }
    } finally {
      await twinServer.close();
      await rm(twin, { recursive: true });
    }
    const [a, b] = [median(tutorial), median(plain)];
    if (!screen.upright) desktopStatic = plain;
    console.log(`  on ${screen.name}`);
    console.log(`    the tutorial             ${a.toFixed(0).padStart(6)} ms   mean ${mean(tutorial).toFixed(1)} ms`);
    console.log(`    a static page, same text ${b.toFixed(0).padStart(6)} ms   mean ${mean(plain).toFixed(1)} ms`);
    const ofMeans = (mean(tutorial) / mean(plain)).toFixed(2);
    console.log(`    ratio                    ${(a / b).toFixed(2).padStart(6)}     (budget 1.0)   of the means ${ofMeans}`);
  }
  const cached = await timesToWelcomeFromCache(browser, pageUrl);
  const ratio = median(cached) / median(desktopStatic);
  const ofMeans = (mean(cached) / mean(desktopStatic)).toFixed(2);
  console.log(`  a repeat visit on ${screens[0].name}, from the service worker's cache`);
  console.log(`    the tutorial             ${median(cached).toFixed(0).padStart(6)} ms   mean ${mean(cached).toFixed(1)} ms`);
  console.log(`    ratio to the static page ${ratio.toFixed(2).padStart(6)}     (budget 0.8)   of the means ${ofMeans}`);
}

/** A switch that Chromium ignores, to find this run's browser process by. */
const marker = `--telvora-bench=${process.pid}`;

/** CPU seconds of this run's Chromium so far: the browser and all its children. */
async function chromiumCpu() {
  const table = new Map();
  let rootPid = 0;
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = await readFile(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      table.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
      if ((await readFile(`/proc/${entry}/cmdline`, 'utf8')).split('\0').includes(marker)) rootPid = Number(entry);
    } catch {
      // gone meanwhile
    }
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1; p = table.get(p)?.parent ?? 0) if (p === rootPid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, { ticks: t }] of table) if (inTree(pid)) ticks += t;
  return ticks / 100;
}

/** Main-thread task time and whole-browser CPU over `seconds` of real time. */
async function idleCost(page, seconds) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const metric = async (name) =>
    (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === name)?.value ?? 0;
  const names = ['TaskDuration', 'ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration'];
  const read = async () => [...(await Promise.all(names.map(metric))), await chromiumCpu()];
  const before = await read();
  await page.waitForTimeout(seconds * 1000);
  const [task, script, style, layout, cpu] = (await read()).map((value, i) => ((value - before[i]) * 1000) / seconds);
  return { task, script, style, layout, cpu };
}

/** Two 1-s timers repainting a key-sized square and a screen cell: the yardstick. */
const twoTimers = `<body style="margin:0;background:#f0f0f0">
<div id="square" style="position:absolute;left:560px;top:350px;width:50px;height:50px"></div>
<div id="cell" style="position:absolute;left:620px;top:90px;width:14px;height:28px;font:bold 24px monospace">_</div>
<script>
let lit = false;
setInterval(() => { lit = !lit; square.style.background = lit ? '#f00' : ''; }, 1000);
setInterval(() => { cell.textContent = cell.textContent === '_' ? ' ' : '_'; }, 1000);
</script></body>`;

/**
 * The tutorial at a step where one key flashes and the cursor blinks,
 * against the two-timer page, measured in turns so that whatever else the
 * machine does falls on both alike; medians of the rounds.
 */
async function flashing(browser, url) {
  const seconds = Number(process.env.BENCH_SECONDS ?? 10);
  const rounds = Math.max(5, Number(process.env.BENCH_ROUNDS ?? 7));
  const { steps } = await readTranscript();
  const measured = { tutorial: [], reference: [] };
  for (let round = 0; round < rounds; ++round) {
    let page = await browser.newPage({ viewport: { width: 1000, height: 700 } });
    await page.goto(url);
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    await playTo(page, steps, 3);
    measured.tutorial.push(await idleCost(page, seconds));
    await page.close();
    page = await browser.newPage({ viewport: { width: 1000, height: 700 } });
    await page.setContent(twoTimers);
    measured.reference.push(await idleCost(page, seconds));
    await page.close();
  }
  const middle = (costs) =>
    Object.fromEntries(Object.keys(costs[0]).map((name) => [name, median(costs.map((cost) => cost[name]))]));
  const ratios = measured.tutorial.map((cost, i) => cost.task / measured.reference[i].task);
  console.log(`CPU at a flashing step, ${rounds} rounds of ${seconds} s each in turn, medians in ms per second`);
  console.log('                             main thread (script, style, layout)    all of Chromium');
  for (const [name, cost] of [['the tutorial, step 3   ', middle(measured.tutorial)], ['two 1-s timers, 2 areas', middle(measured.reference)]]) {
    const parts = [cost.script, cost.style, cost.layout].map((value) => value.toFixed(2)).join(', ');
    console.log(`  ${name}    ${cost.task.toFixed(2).padStart(6)} (${parts})      ${cost.cpu.toFixed(1).padStart(6)}`);
  }
  console.log(`  main thread, tutorial / timers, median of the rounds ${median(ratios).toFixed(2).padStart(6)}   (budget 1.0)`);
  console.log(`    each round: ${ratios.map((ratio) => ratio.toFixed(2)).join(' ')}`);
}

/**
 * Calls from the core to a front end per tick at step 3, where one key
 * flashes and the cursor blinks: the core hands over only what changed.
 * The core runs here under a page object that counts what it is told.
 */
async function crossings(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}?bench-crossings`);
  const counts = await page.evaluate(async () => {
    const { default: createTelvora } = await import('./telvora.js');
    /** @type {Record<string, number>} */
    let calls = {};
    const page = new Proxy({}, { get: (_, name) => () => void (calls[String(name)] = (calls[String(name)] ?? 0) + 1) });
    const core = await createTelvora({ page });
    const text = (address) => new TextDecoder().decode(core.HEAPU8.subarray(address, core.HEAPU8.indexOf(0, address)));
    const layout = JSON.parse(text(core._telvora_layout()));
    const id = (name) => layout.widgets.find((widget) => widget.name === name).id;
    const { nowhere } = layout.focusCodes;
    core._telvora_start(nowhere);
    core._telvora_click(id('BoxOKButton'), nowhere);
    core._telvora_click(id('VerderButton'), nowhere);
    const ja = 24;
    core._telvora_press_key(ja, nowhere);
    core._telvora_press_key(ja, nowhere);
    const perTick = (timer) => {
      calls = {};
      const ticks = 10;
      for (let i = 0; i < ticks; ++i) core._telvora_tick(timer, nowhere);
      return Object.fromEntries(Object.entries(calls).map(([name, count]) => [name, count / ticks]));
    };
    return { flash: perTick(0), cursor: perTick(1) };
  });
  await page.close();
  console.log('Calls from the core to a front end that draws at the ticks (the desktop), per tick at step 3');
  for (const [name, calls] of Object.entries(counts)) {
    const total = Object.values(calls).reduce((sum, count) => sum + count, 0);
    const which = Object.entries(calls).map(([call, count]) => `${call} ${count}`).join(', ');
    console.log(`  ${name.padEnd(7)} ${String(total).padStart(4)}   (${which})`);
  }
}

/**
 * Calls from the page into the core per second at step 3 in the real page,
 * counted at the WebAssembly module's exports, which every call crosses.
 */
async function pageToCore(browser, url) {
  const seconds = Number(process.env.BENCH_SECONDS ?? 20);
  const { steps } = await readTranscript();
  const page = await browser.newPage({ viewport: { width: 1000, height: 700 } });
  await page.addInitScript(() => {
    const counted = { calls: 0 };
    globalThis.telvoraCrossings = counted;
    const wrap = (instance) => {
      const exports = {};
      for (const [name, value] of Object.entries(instance.exports)) {
        exports[name] = typeof value === 'function' ? (...args) => (++counted.calls, value(...args)) : value;
      }
      return { exports };
    };
    const { instantiate, instantiateStreaming } = WebAssembly;
    WebAssembly.instantiateStreaming = async (...args) => {
      const result = await instantiateStreaming(...args);
      return { module: result.module, instance: wrap(result.instance) };
    };
    WebAssembly.instantiate = async (...args) => {
      const result = await instantiate(...args);
      return result instanceof WebAssembly.Instance
        ? wrap(result)
        : { module: result.module, instance: wrap(result.instance) };
    };
  });
  await page.goto(url);
  await page.locator('#InfoBox').waitFor({ state: 'visible' });
  await playTo(page, steps, 3);
  await page.evaluate(() => void (globalThis.telvoraCrossings.calls = 0));
  await page.waitForTimeout(seconds * 1000);
  const calls = await page.evaluate(() => globalThis.telvoraCrossings.calls);
  await page.close();
  console.log('Calls from the page into the core at step 3 (one key flashing, the cursor blinking; the page animates both)');
  console.log(`  per second                 ${(calls / seconds).toFixed(1).padStart(6)}`);
}

/** A static server for a folder in a process of its own. */
async function serveApart(folder) {
  const child = spawn(process.execPath, [new URL('serve.js', import.meta.url).pathname, folder], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const [line] = await once(child.stdout, 'data');
  return { url: String(line).trim(), close: async () => void child.kill() };
}

// BENCH_ONLY=sizes, startup, flashing or crossings prints that part alone.
const only = process.env.BENCH_ONLY;
const wanted = (part) => only === undefined || only === part;
if (wanted('sizes')) await sizes();
const server = await serveApart(site);
const browser = await launchBrowser([marker]);
try {
  if (wanted('startup')) await startup(browser, server.url);
  if (wanted('flashing')) await flashing(browser, server.url);
  if (wanted('crossings')) {
    await crossings(browser, server.url);
    await pageToCore(browser, server.url);
  }
} finally {
  await browser.close();
  await server.close();
}
