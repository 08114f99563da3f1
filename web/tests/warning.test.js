// The power-off warning. The round never lets the terminal power off, so
// the dialog is shown here directly through its module (web/src/warning.js),
// over the page.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { blinking, litKeys, openTutorial, playTo, pressKey, readTranscript, stateOf } from './support/tutorial.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

describe('the power-off warning', () => {
  test('is modal: presses reach nothing while the keys keep flashing; OK closes it', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 3);
    await page.evaluate(async () => {
      document.getElementById('WarningBox')?.remove();
      const { WarningBox } = await import('./src/warning.js');
      const message = 'Normaal gezien zou de telvora nu automatisch uitgaan.';
      new WarningBox(document.body, 'Waarschuwing').show(Uint8Array.from(message, (c) => c.charCodeAt(0)));
    });
    const dialog = page.getByRole('dialog', { name: 'Waarschuwing' });
    assert.equal(await dialog.isVisible(), true);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'WarningOK', 'OK has the focus');
    assert.equal(await page.locator('#WarningMessage').innerText(), 'Normaal gezien zou de telvora nu automatisch uitgaan.');
    // Its words read without effort, its button's too.
    for (const part of ['#WarningMessage', '#WarningOK']) {
      const size = await page.locator(part).evaluate((element) => parseFloat(getComputedStyle(element).fontSize));
      assert.ok(size >= 16, `${part} at ${size} px`);
    }
    const before = await stateOf(page);
    await pressKey(page, 'OneButton');
    assert.deepEqual(await stateOf(page), before, 'the press reached no key');
    await page.keyboard.press('1');
    assert.deepEqual(await stateOf(page), before, 'nor did the key\'s character');
    const [litBefore] = await litKeys(page, ['OneButton']);
    await page.clock.runFor(1000);
    assert.ok((await blinking(page)).includes('OneButton square'), 'the 1 key goes on flashing');
    assert.deepEqual(await litKeys(page, ['OneButton']), [!litBefore], 'and a tick lights or darkens it');
    await page.keyboard.press('Enter'); // the default button, wherever the focus is in the box
    assert.equal(await dialog.isVisible(), false);
    await pressKey(page, 'OneButton');
    assert.notDeepEqual(await stateOf(page), before, 'after OK the keys take presses again');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
