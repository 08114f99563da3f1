// Figures for the web page, printed, not checked: the folder's size; the
// time from navigation to the drawn welcome, and to its OK taking a press,
// against a static page showing the same, on a first visit and on a
// repeat visit answered from the service worker's cache; the CPU a
// flashing step costs, on the main thread and in every process of the
// browser, against a page that repaints the same two small areas from two
// 1-s timers; how soon a press is painted on each; and the calls across
// the WebAssembly boundary each way at that step.
//
//   cmake --build --preset web && node web/bench/bench.js [build-web/site]
//   BENCH_ONLY=flashing node web/bench/bench.js   (one part alone: sizes, startup, flashing, presses, crossings)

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

/**
 * Milliseconds from navigation to the largest paint, the welcome text drawn
 * in its font; to the welcome that answers, the page's own OK built by the
 * core and no longer inert; and to the first moment after that a press can
 * be taken, once the task that built it has ended (both undefined on a
 * page without it).
 */
async function timeToWelcome(browser, url, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.addInitScript(() => {
    const observer = new MutationObserver(() => {
      const ok = document.getElementById('BoxOKButton');
      if (!ok || ok.closest('[inert], [hidden]')) return;
      globalThis.telvoraAnswers = performance.now();
      observer.disconnect();
      const next = new MessageChannel();
      next.port1.onmessage = () => void (globalThis.telvoraFree = performance.now());
      next.port2.postMessage(undefined);
    });
    observer.observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['inert', 'hidden'] });
  });
  const paint = await largestPaint(page, url);
  if (await page.evaluate(() => document.getElementById('BoxOKButton') !== null)) {
    await page.waitForFunction(() => globalThis.telvoraFree !== undefined);
  }
  const [answers, free] = await page.evaluate(() => [globalThis.telvoraAnswers, globalThis.telvoraFree]);
  await context.close();
  return { paint, answers, free };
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
  console.log(
    `Navigation to the drawn welcome (largest contentful paint) and to its OK taking a press, median of ${runs}`,
  );
  /** The static page's times on the desktop, which the repeat visit is held to. */
  let desktopStatic = [0];
  for (const screen of screens) {
    const twin = await staticTwin(browser, pageUrl, screen);
    const twinServer = await serveApart(twin);
    const tutorial = [];
    const answering = [];
    const free = [];
    const plain = [];
    try {
      for (let run = 0; run < runs; ++run) {
        const times = await timeToWelcome(browser, pageUrl, screen.options);
        if (times.answers === undefined) throw new Error('the welcome never answered');
        tutorial.push(times.paint);
        answering.push(times.answers);
        free.push(times.free);
        plain.push((await timeToWelcome(browser, twinServer.url, screen.options)).paint);
      }
    } finally {
      await twinServer.close();
      await rm(twin, { recursive: true });
    }
    if (!screen.upright) desktopStatic = plain;
    const b = median(plain);
    console.log(`  on ${screen.name}`);
    console.log(`    a static page, same text ${b.toFixed(0).padStart(6)} ms   mean ${mean(plain).toFixed(1)} ms`);
    const parts = [
      ['the tutorial', tutorial, '1.0'],
      ['its OK answers', answering, '1.2'],
      ['a press is taken', free, '1.2'],
    ];
    for (const [what, times, budget] of parts) {
      const a = median(times);
      const ofMeans = (mean(times) / mean(plain)).toFixed(2);
      console.log(`    ${what.padEnd(24)} ${a.toFixed(0).padStart(6)} ms   mean ${mean(times).toFixed(1)} ms`);
      console.log(`      ratio                  ${(a / b).toFixed(2).padStart(6)}     (budget ${budget})   of the means ${ofMeans}`);
    }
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

/** The kinds of Chromium's processes, by their `--type` switch, as printed. */
const processKinds = ['browser', 'renderer', 'gpu-process', 'utility', 'zygote'];

/**
 * CPU seconds of this run's Chromium so far, by kind of process: the
 * browser and all its children, each the sum of its threads' time on a
 * CPU, which the kernel keeps in nanoseconds (the clock ticks of
 * /proc/PID/stat are too coarse for a few milliseconds a second).
 */
async function chromiumCpu() {
  const table = new Map();
  let rootPid = 0;
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = await readFile(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      // Chromium rewrites its children's command lines into one, spaced.
      const switches = (await readFile(`/proc/${entry}/cmdline`, 'utf8')).split(/[\0 ]/);
      const type = switches.find((item) => item.startsWith('--type='))?.slice('--type='.length) ?? 'browser';
      table.set(Number(entry), { parent, kind: processKinds.includes(type) ? type : 'utility' });
      if (switches.includes(marker)) rootPid = Number(entry);
    } catch {
      // gone meanwhile
    }
  }
  const inTree = (pid) => {
    for (let p = pid; p > 1; p = table.get(p)?.parent ?? 0) if (p === rootPid) return true;
    return false;
  };
  const seconds = Object.fromEntries(processKinds.map((kind) => [kind, 0]));
  for (const [pid, { kind }] of table) {
    if (!inTree(pid)) continue;
    try {
      for (const thread of await readdir(`/proc/${pid}/task`)) {
        const onCpu = Number((await readFile(`/proc/${pid}/task/${thread}/schedstat`, 'utf8')).split(' ')[0]);
        seconds[kind] += onCpu / 1e9;
      }
    } catch {
      // gone meanwhile
    }
  }
  return seconds;
}

/**
 * Main-thread task time and the CPU of every process of the browser over
 * `seconds` of real time, after `settle` seconds in which a page's own
 * start and the previous page's end are left to pass.
 */
async function idleCost(page, seconds, settle) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  await page.waitForTimeout(settle * 1000);
  const metric = async (name) =>
    (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === name)?.value ?? 0;
  const names = ['TaskDuration', 'ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration'];
  const read = async () => {
    const [main, cpu] = await Promise.all([Promise.all(names.map(metric)), chromiumCpu()]);
    return [...main, ...processKinds.map((kind) => cpu[kind])];
  };
  const before = await read();
  await page.waitForTimeout(seconds * 1000);
  const perSecond = (await read()).map((value, i) => ((value - before[i]) * 1000) / seconds);
  const [task, script, style, layout, ...kinds] = perSecond;
  const byKind = Object.fromEntries(processKinds.map((kind, i) => [kind, kinds[i]]));
  return { task, script, style, layout, ...byKind, cpu: kinds.reduce((sum, value) => sum + value, 0) };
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

/** The tutorial at step 3, where one key flashes and the cursor blinks. */
async function atFlashingStep(browser, url) {
  const { steps } = await readTranscript();
  const page = await browser.newPage({ viewport: { width: 1000, height: 700 } });
  await page.goto(url);
  await page.locator('#InfoBox').waitFor({ state: 'visible' });
  await playTo(page, steps, 3);
  return page;
}

async function yardstick(browser) {
  const page = await browser.newPage({ viewport: { width: 1000, height: 700 } });
  await page.setContent(twoTimers);
  return page;
}

/**
 * The tutorial at a step where one key flashes and the cursor blinks,
 * against the two-timer page, one page at a time, measured in turns so
 * that whatever else the machine does falls on both alike; medians of the
 * rounds, and the median of each round's ratio.
 */
async function flashing(browser, url) {
  const seconds = Number(process.env.BENCH_SECONDS ?? 10);
  const settle = Number(process.env.BENCH_SETTLE ?? 2);
  const rounds = Math.max(5, Number(process.env.BENCH_ROUNDS ?? 7));
  const measured = { tutorial: [], reference: [] };
  for (let round = 0; round < rounds; ++round) {
    for (const [name, open] of [['tutorial', () => atFlashingStep(browser, url)], ['reference', () => yardstick(browser)]]) {
      const page = await open();
      measured[name].push(await idleCost(page, seconds, settle));
      await page.close();
    }
  }
  const middle = (costs) =>
    Object.fromEntries(Object.keys(costs[0]).map((name) => [name, median(costs.map((cost) => cost[name]))]));
  const ratios = (name) => measured.tutorial.map((cost, i) => cost[name] / measured.reference[i][name]);
  console.log(
    `CPU at a flashing step, ${rounds} rounds of ${seconds} s each in turn after ${settle} s to settle, medians in ms per second`,
  );
  console.log('                             main thread (script, style, layout)   renderer    GPU  browser  other   all of Chromium');
  for (const [name, cost] of [['the tutorial, step 3   ', middle(measured.tutorial)], ['two 1-s timers, 2 areas', middle(measured.reference)]]) {
    const parts = [cost.script, cost.style, cost.layout].map((value) => value.toFixed(2)).join(', ');
    const kinds = [cost.renderer, cost['gpu-process'], cost.browser, cost.utility + cost.zygote]
      .map((value, i) => value.toFixed(1).padStart([8, 7, 8, 6][i]))
      .join(' ');
    console.log(`  ${name}    ${cost.task.toFixed(2).padStart(6)} (${parts})     ${kinds}   ${cost.cpu.toFixed(1).padStart(8)}`);
  }
  for (const [what, name] of [['main thread', 'task'], ['all of Chromium', 'cpu']]) {
    const each = ratios(name);
    console.log(`  ${what}, tutorial / timers, median of the rounds ${median(each).toFixed(2).padStart(6)}   (budget 1.0)`);
    console.log(`    each round: ${each.map((ratio) => ratio.toFixed(2)).join(' ')}`);
  }
}

/**
 * How soon a press is painted: the browser's Event Timing of presses by
 * mouse on the tutorial at its flashing step (a key that cannot be
 * pressed now, so that the step stays) and on the two-timer page, where
 * nothing animates. The browser reports an event that took 16 ms or more
 * from the press to the paint after it; those are counted.
 */
async function presses(browser, url) {
  const count = Number(process.env.BENCH_PRESSES ?? 100);
  const settle = Number(process.env.BENCH_SETTLE ?? 2);
  const pages = [
    ['the tutorial, step 3   ', () => atFlashingStep(browser, url), '#FiveButton'],
    ['two 1-s timers, 2 areas', () => yardstick(browser), '#square'],
  ];
  console.log(`Presses painted in the next frame: ${count} mouse presses, 40 to 160 ms apart, after ${settle} s to settle`);
  for (const [name, open, target] of pages) {
    const page = await open();
    await page.waitForTimeout(settle * 1000);
    await page.evaluate(() => {
      window.slowPresses = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) if (entry.name === 'pointerdown') window.slowPresses.push(entry.duration);
      }).observe({ type: 'event', durationThreshold: 16 });
    });
    const box = await page.locator(target).boundingBox();
    if (!box) throw new Error(`no ${target}`);
    for (let press = 0; press < count; ++press) {
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      await page.waitForTimeout(40 + ((press * 37) % 120));
    }
    await page.waitForTimeout(500);
    const slow = await page.evaluate(() => window.slowPresses);
    await page.close();
    const worst = slow.length === 0 ? '' : `, the longest ${Math.max(...slow)} ms`;
    console.log(`  ${name}   ${String(slow.length).padStart(4)} of ${count} took 16 ms or more${worst}`);
  }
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
  console.log('Calls from the page into the core at step 3 (one key flashing, the cursor blinking; the page draws both itself)');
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

// BENCH_ONLY=sizes, startup, flashing, presses or crossings prints that part alone.
const only = process.env.BENCH_ONLY;
const wanted = (part) => only === undefined || only === part;
if (wanted('sizes')) await sizes();
const server = await serveApart(site);
const browser = await launchBrowser([marker]);
try {
  if (wanted('startup')) await startup(browser, server.url);
  if (wanted('flashing')) await flashing(browser, server.url);
  if (wanted('presses')) await presses(browser, server.url);
  if (wanted('crossings')) {
    await crossings(browser, server.url);
    await pageToCore(browser, server.url);
  }
} finally {
  await browser.close();
  await server.close();
}
