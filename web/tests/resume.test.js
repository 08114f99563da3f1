// The round survives a reload: the page offers to go on where the user
// was ("Doorgaan") or to start again, and after "Doorgaan" everything is as
// it was. Kept data of another build, or damaged, is ignored: a fresh
// start, no error. After the round's end the next visit starts fresh.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { loadedWhole, openTutorial, perform, playTo, promptAsSeen, readTranscript, screenAsSeen } from './support/tutorial.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

/** Everything the user sees of the round, the cursor's blink aside. */
async function roundAsSeen(page) {
  const screen = (await screenAsSeen(page)).map((line) => line.replaceAll('_', ' ').trimEnd());
  const widgets = await page.evaluate(() => {
    const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
    return {
      panes: [byId('InstructionBox').innerText, byId('InstructionBox2').innerText],
      shown: ['InfoBox', 'BoxOKButton', 'VerderButton'].filter((id) => !byId(id).hidden),
      enabled: [...document.querySelectorAll('.key:not([aria-disabled="true"])')].map((key) => key.id).sort(),
      progress: byId('RoundProgress').getAttribute('aria-valuetext'),
    };
  });
  return { screen, prompt: await promptAsSeen(page), ...widgets };
}

const offer = (page) => page.getByRole('dialog', { name: 'Welkom terug' });

/** Reloads and answers the offer with the button named `answer`. */
async function reloadAndAnswer(page, answer) {
  await page.reload();
  await offer(page).waitFor({ state: 'visible' });
  await loadedWhole(page);
  const where = await page.locator('#ResumeWhere').innerText();
  const doing = (await page.locator('#ResumeDoing').isVisible()) ? await page.locator('#ResumeDoing').innerText() : '';
  await offer(page).getByRole('button', { name: answer, exact: true }).click();
  await offer(page).waitFor({ state: 'hidden' });
  return { where, doing };
}

/** Whether the page shows the welcome, with no offer over it. */
async function atWelcome(page) {
  await page.locator('#InfoBox').waitFor({ state: 'visible' });
  return (
    (await page.locator('#InfoBox').innerText()).startsWith('Welkom') &&
    (await page.locator('#ResumeOffer').isHidden()) &&
    (await page.evaluate(() => document.getElementById('InstructionBox')?.innerText)) === ''
  );
}

describe('resume after a reload', () => {
  // Steps of several kinds: a key to press, a timed message, a message that
  // locks the keys, the way back by NEE, board 4's free choices.
  const cases = [
    { step: 3, where: 'Spel 1 van 4, stap 4 van 70' },
    { step: 13, where: 'Spel 1 van 4, stap 14 van 70' },
    { step: 15, where: 'Spel 1 van 4, stap 16 van 70' },
    { step: 39, where: 'Spel 3 van 4, stap 40 van 70', finish: true },
    { step: 60, where: 'Spel 4 van 4, stap 61 van 70' },
  ];
  for (const { step, where, finish } of cases) {
    test(`at step ${step}: "Doorgaan" brings back the display, prompt, panes and keys`, async () => {
      const { context, page, problems } = await openTutorial(site.browser, site.url);
      await playTo(page, steps, step);
      const before = await roundAsSeen(page);
      assert.equal(before.progress, where);
      // The offer says where, and what that step asked.
      const prompt = before.prompt.replace(/^ *> ?/, '');
      assert.deepEqual(await reloadAndAnswer(page, 'Doorgaan'), { where, doing: prompt === '' ? '' : `\u201c${prompt}\u201d` });
      assert.deepEqual(await roundAsSeen(page), before);
      if (finish) {
        // and the round goes on from there to its end
        for (const { action, step: reached, screen, prompt } of steps.slice(steps.findIndex((s) => s.step === step) + 1)) {
          await perform(page, action, 'mouse');
          assert.deepEqual(await screenAsSeen(page), screen, `screen after "${action}" (step ${reached})`);
          assert.equal(await promptAsSeen(page), prompt, `prompt after "${action}" (step ${reached})`);
        }
        await page.locator('#ClosingScreen').waitFor({ state: 'visible' });
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('a timed message shows again for its whole time, then the round goes on', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 13); // CONTROLE DOOR OOST, for 3 s
    await reloadAndAnswer(page, 'Doorgaan');
    assert.deepEqual(await screenAsSeen(page), steps.find((s) => s.step === 13)?.screen);
    await page.clock.runFor(3000);
    assert.deepEqual(await screenAsSeen(page), steps.find((s) => s.step === 14)?.screen);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('"Opnieuw beginnen" starts at the welcome, and the next reload offers nothing', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 8);
    await reloadAndAnswer(page, 'Opnieuw beginnen');
    assert.ok(await atWelcome(page));
    await page.reload();
    assert.ok(await atWelcome(page));
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('without the keyboard\'s focus elsewhere, "Doorgaan" has it; Enter goes on', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 5);
    const before = await roundAsSeen(page);
    await page.reload();
    await offer(page).waitFor({ state: 'visible' });
    // Loaded whole, as a user meets it: until then the page moves no focus,
    // so that a screen reader hears first that it has loaded.
    await loadedWhole(page);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'ResumeContinue');
    // Beneath the offer nothing takes a press or a typed key.
    await page.keyboard.press('Tab');
    assert.match(await page.evaluate(() => document.activeElement?.id ?? ''), /^Resume/);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    await offer(page).waitFor({ state: 'hidden' });
    assert.deepEqual(await roundAsSeen(page), before);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'OneButton', 'the focus on the key to press');
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('a round that is over, or kept data that cannot be used', () => {
  test('after the round\'s end the next visit starts fresh', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    await playTo(page, steps, 69); // the closing text: the round is over
    await page.reload();
    assert.ok(await atWelcome(page));
    await playTo(page, steps, 69);
    for (const action of ['box button', 'box button']) await perform(page, action, 'mouse');
    await page.locator('#ClosingScreen').waitFor({ state: 'visible' });
    await page.reload();
    assert.ok(await atWelcome(page));
    assert.deepEqual(problems, []);
    await context.close();
  });

  const key = 'telvora-round /';
  /** A record as the page writes it, with the current build: the core's own record of the round. */
  const record = (build, changes = {}) => JSON.stringify({ format: 2, build, place: '2:o v', ...changes });
  const damaged = [
    { name: 'not JSON', value: () => '{"format": 2, "build":' },
    { name: 'not a record', value: () => '[1, 2, 3]' },
    { name: 'of another build', value: () => record('0123456789abcdef') },
    { name: 'of another format', value: (build) => record(build, { format: 1 }) },
    { name: 'with an input no page makes', value: (build) => record(build, { place: '2:o k99' }) },
    { name: 'with a place that is no text', value: (build) => record(build, { place: ['o', 'v'] }) },
    { name: 'with a key that its step does not take', value: (build) => record(build, { place: '2:o k6' }) },
    { name: 'with VERDER where it does not show', value: (build) => record(build, { place: '3:o v v' }) },
    { name: 'that ends elsewhere than it says', value: (build) => record(build, { place: '9:o v' }) },
    { name: 'of a runaway length', value: (build) => record(build, { place: `3:o${' t2'.repeat(6000)}` }) },
  ];
  for (const { name, value } of damaged) {
    test(`kept data ${name}: a fresh start, no error`, async () => {
      const { context, page, problems } = await openTutorial(site.browser, site.url);
      const build = await page.locator('meta[name="telvora-build"]').getAttribute('content');
      assert.match(build ?? '', /^[0-9a-f]{16}$/);
      await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, value(build)]);
      await page.reload();
      assert.ok(await atWelcome(page));
      // and the round begins as always
      await playTo(page, steps, 3);
      assert.deepEqual(await screenAsSeen(page), steps.find((s) => s.step === 3)?.screen);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('a record as the page writes it is taken up: the cases above fail for their fault alone', async () => {
    const { context, page, problems } = await openTutorial(site.browser, site.url);
    const build = await page.locator('meta[name="telvora-build"]').getAttribute('content');
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, record(build)]);
    assert.equal((await reloadAndAnswer(page, 'Doorgaan')).where, 'Spel 1 van 4, stap 2 van 70');
    assert.deepEqual(await screenAsSeen(page), steps.find((s) => s.step === 1)?.screen);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
