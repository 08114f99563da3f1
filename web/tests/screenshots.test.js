// Screenshots at a phone's and a desktop's size, written to the build
// folder for a person to look at.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { outputFolder, startSite } from './support/browser.js';
import { screenshotHalfway, sizes } from './support/screenshots.js';

const site = await startSite();
after(() => site.close());

describe('screenshots', () => {
  for (const size of /** @type {(keyof typeof sizes)[]} */ (Object.keys(sizes))) {
    test(`at ${size} size`, async () => {
      const path = join(outputFolder, `screenshot-${size}.png`);
      const { problems, stage, area } = await screenshotHalfway(site.browser, site.url, size, path);
      assert.deepEqual(problems, []);
      // The window is as large as its place beside the round's controls
      // allows, across or down; upright, the column fills the width.
      const { viewport, deviceScaleFactor } = sizes[size];
      assert.ok(stage && area);
      if (viewport.width > viewport.height) assert.ok(Math.abs(Math.min(area.width - stage.width, area.height - stage.height)) < 1);
      else assert.ok(Math.abs(area.width - stage.width) < 1);
      const png = await readFile(path);
      assert.equal(png.readUInt32BE(16), viewport.width * deviceScaleFactor, 'width in device pixels');
      assert.equal(png.readUInt32BE(20), viewport.height * deviceScaleFactor, 'height in device pixels');
    });
  }
});
