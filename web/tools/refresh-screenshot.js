// Writes the README's screenshot of the page, docs/web-screenshot.png, from
// the built site: `cmake --build --preset web --target web-readme-screenshot`.

import { resolve } from 'node:path';
import { startSite } from '../tests/support/browser.js';
import { screenshotHalfway } from '../tests/support/screenshots.js';

const path = resolve(process.argv[2] ?? 'docs/web-screenshot.png');
const site = await startSite();
try {
  const { problems } = await screenshotHalfway(site.browser, site.url, 'desktop', path);
  for (const problem of problems) console.error(problem);
  console.log(`wrote ${path}`);
} finally {
  await site.close();
}
