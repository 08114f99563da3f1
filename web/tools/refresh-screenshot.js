// Writes the README's screenshots of the page from the built site: the
// desktop's, docs/web-screenshot.png, and a phone's held upright beside it,
// docs/web-screenshot-portrait.png, at one pixel per CSS pixel like the
// desktop's: `cmake --build --preset web --target web-readme-screenshot`.

import { resolve } from 'node:path';
import { startSite } from '../tests/support/browser.js';
import { screenshotHalfway } from '../tests/support/screenshots.js';

const path = resolve(process.argv[2] ?? 'docs/web-screenshot.png');
const portraitPath = path.replace(/\.png$/, '-portrait.png');
const site = await startSite();
try {
  for (const [size, written, overrides] of [['desktop', path, {}], ['phone', portraitPath, { deviceScaleFactor: 1 }]]) {
    const { problems } = await screenshotHalfway(site.browser, site.url, size, written, overrides);
    for (const problem of problems) console.error(problem);
    console.log(`wrote ${written}`);
  }
} finally {
  await site.close();
}
