// The page as an app a club hands out: a manifest with PNG icons that a
// browser installs, an icon for iPhones and iPads, and a page that keeps to
// its own Content-Security-Policy and asks nothing of any other origin.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { loadedWhole, openTutorial, playTo, readTranscript } from './support/tutorial.js';
import { eventually } from './support/waiting.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

/**
 * An image of the site decoded in the page: its size, and the RGBA of
 * every pixel.
 * @param {import('playwright-core').Page} page
 */
function decoded(page, source) {
  return page.evaluate(async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
    const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
    context.drawImage(image, 0, 0);
    return { width: image.naturalWidth, height: image.naturalHeight, rgba: Array.from(context.getImageData(0, 0, image.naturalWidth, image.naturalHeight).data) };
  }, source);
}

/** What a picture of the heart holds: its opaque corners, its red, and how far from the centre any of the heart lies. */
function heartIn({ width, height, rgba }) {
  const at = (x, y) => rgba.slice((y * width + x) * 4, (y * width + x) * 4 + 4);
  const corners = [at(0, 0), at(width - 1, 0), at(0, height - 1), at(width - 1, height - 1)];
  let red = 0;
  let reach = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const [r, g, b, a] = at(x, y);
      if (r > 200 && g < 60 && b < 60 && a > 200) ++red;
      // Anything not the white ground: the heart or its shadow.
      const ground = a < 20 || (r > 240 && g > 240 && b > 240);
      if (!ground) reach = Math.max(reach, Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) / width);
    }
  }
  return {
    opaqueCorners: corners.every(([, , , a]) => a === 255),
    clearCorners: corners.every(([, , , a]) => a === 0),
    redShare: red / (width * height),
    reach,
    opaque: rgba.every((value, i) => i % 4 !== 3 || value === 255),
  };
}

describe('installable', () => {
  test('the manifest: Dutch names, relative start and scope, standalone, colours and PNG icons', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    const href = await page.locator('link[rel="manifest"]').getAttribute('href');
    assert.equal(href, 'manifest.webmanifest', 'relative to the folder');
    const response = await page.request.get(new URL(href, site.url).href);
    assert.equal(response.headers()['content-type'], 'application/manifest+json');
    const manifest = await response.json();
    assert.equal(manifest.name, 'Virtuele Telvora');
    // Stamped in by the build: the title from the core's table, as the
    // window's; the description, the same in the page and the manifest.
    assert.equal(await page.title(), 'Probeer de Virtuele Telvora !');
    assert.match(manifest.description, /^Speel een ronde .* oefen daarna zelf/);
    assert.equal(await page.locator('meta[name="description"]').getAttribute('content'), manifest.description);
    assert.equal(manifest.short_name, 'Telvora');
    assert.equal(manifest.lang, 'nl');
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.scope, './');
    assert.equal(manifest.display, 'standalone');
    for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
    assert.equal(await page.locator('meta[name="theme-color"]').getAttribute('content'), manifest.theme_color);

    const icons = manifest.icons.filter((icon) => icon.type === 'image/png');
    const sizes = (purpose) => icons.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes).sort();
    assert.deepEqual(sizes('any'), ['192x192', '512x512']);
    assert.deepEqual(sizes('maskable'), ['512x512']);
    for (const icon of icons) {
      const image = await decoded(page, icon.src);
      assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
      const heart = heartIn(image);
      assert.ok(heart.redShare > 0.1, `${icon.src} shows the red heart`);
      if (icon.purpose === 'maskable') {
        // A system may cut it to any shape that keeps the middle circle of
        // 80 % of the side: the heart lies within it, on ground to the edges.
        assert.ok(heart.opaqueCorners, `${icon.src}: ground to its edges`);
        assert.ok(heart.reach <= 0.4, `${icon.src}: the heart reaches ${heart.reach.toFixed(2)} of the side from the middle`);
      } else {
        assert.ok(heart.clearCorners, `${icon.src}: transparent around the heart`);
      }
    }

    // Chromium's own verdict on the manifest and on whether it installs.
    const session = await context.newCDPSession(page);
    const { errors } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    // The test's browser profile is a private one, where nothing installs.
    assert.deepEqual(installabilityErrors.filter(({ errorId }) => errorId !== 'in-incognito'), []);
    await context.close();
  });

  test('iPhones and iPads get a 180 px icon with no transparency', async () => {
    const { context, page } = await openTutorial(site.browser, site.url);
    const href = await page.locator('link[rel="apple-touch-icon"]').getAttribute('href');
    assert.ok(href);
    const image = await decoded(page, href);
    assert.deepEqual([image.width, image.height], [180, 180]);
    const heart = heartIn(image);
    assert.ok(heart.opaque, 'iOS would fill transparency with black');
    assert.ok(heart.redShare > 0.1);
    await context.close();
  });
});

describe('safe by default', () => {
  test('the page carries a strict Content-Security-Policy, and no inline script or style', async () => {
    const response = await fetch(site.url);
    const html = await response.text();
    const [, policy] = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html) ?? [];
    assert.ok(policy, 'a policy in the page itself');
    const directives = Object.fromEntries(policy.split(';').map((part) => part.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
    assert.deepEqual(directives['default-src'], ["'self'"]);
    assert.deepEqual(directives['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
    assert.deepEqual(directives['style-src'], ["'self'"]);
    for (const name of ['object-src', 'frame-src']) assert.deepEqual(directives[name], ["'none'"], name);
    assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'|\*|https?:/);
    assert.doesNotMatch(html, /<script(?![^>]*\bsrc=)[^>]*>|<style|\sstyle=|\son[a-z]+=/i, 'nothing inline');
  });

  test('the round runs under it with no violation, and asks nothing of another origin', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    // Every violation from the page's first script on.
    await page.addInitScript(() => {
      window.violations = [];
      document.addEventListener('securitypolicyviolation', (event) => window.violations.push(`${event.violatedDirective} ${event.blockedURI}`));
    });
    await page.reload();
    await page.locator('#InfoBox').waitFor({ state: 'visible' });
    await loadedWhole(page);
    await playTo(page, steps, 24);
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    assert.deepEqual(problems, []);
    const origin = new URL(site.url).origin;
    assert.deepEqual(requests.filter((url) => new URL(url).origin !== origin), []);
    assert.ok(requests.some((url) => url.endsWith('/telvora.wasm')), 'the requests were seen');

    // The policy is in force: an inline script and style added now are refused.
    await page.evaluate(() => {
      window.violations = [];
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true;';
      document.body.append(script);
      const styled = document.createElement('div');
      styled.innerHTML = '<p style="color: rgb(1, 2, 3)">x</p>';
      document.body.append(styled);
    });
    // The browser reports a violation with an event of its own, a moment
    // after it refused.
    const refused = await eventually(
      () =>
        page.evaluate(() => {
          const styled = /** @type {Element} */ (document.body.lastElementChild);
          const colour = getComputedStyle(/** @type {Element} */ (styled.firstElementChild)).color;
          return { ran: window.inlineRan === true, colour, violations: window.violations.map((v) => v.split(' ')[0]).sort() };
        }),
      ({ violations }) => violations.length >= 2,
      'both refusals reported',
    );
    assert.equal(refused.ran, false);
    assert.notEqual(refused.colour, 'rgb(1, 2, 3)');
    assert.deepEqual(refused.violations, ['script-src-elem', 'style-src-attr']);
    await context.close();
  });
});
