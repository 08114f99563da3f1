// Board 4 lets the user choose the pair and its direction; the terminal
// checks them when JA confirms. Each branch from the pair entry on.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { startSite } from './support/browser.js';
import { openTutorial, perform, playTo, promptAsSeen, readTranscript, screenAsSeen } from './support/tutorial.js';

const site = await startSite();
const { steps } = await readTranscript();
after(() => site.close());

/** Actions from the pair entry of board 4, and the screen they lead to. */
const branches = [
  { actions: '3 NZ JA', screen: ['SPEL: 4', 'PAAR: _'], why: 'a pair not at the table is wiped' },
  { actions: '1 NZ JA', screen: ['C+RES: _', 'spel 4, 1 NZ'], why: 'pair 1 sat NZ: on to the contract' },
  { actions: '2 OW JA', screen: ['C+RES: _', 'spel 4, 2 OW'], why: 'pair 2 sat OW: on to the contract' },
  { actions: '1 OW JA', screen: ['   CONTRAZIT!', ''], why: 'pair 1 in the wrong direction' },
  { actions: '1 OW JA time', screen: ['C+RES: _', 'spel 4, 1 OW'], why: 'after the message, on to the contract' },
  { actions: '2 NZ JA time', screen: ['C+RES: _', 'spel 4, 2 NZ'], why: 'pair 2 in the wrong direction, message over' },
  { actions: '1 NZ JA NEE', screen: ['SPEL: 4', 'PAAR: 1_'], why: 'NEE goes back to the direction' },
  { actions: '1 OW JA time NEE NZ JA', screen: ['C+RES: _', 'spel 4, 1 NZ'], why: 'corrected after the message' },
];

describe('board 4', () => {
  for (const { actions, screen, why } of branches) {
    test(`${actions}: ${why}`, async () => {
      const { context, page, problems } = await openTutorial(site.browser, site.url);
      await playTo(page, steps, 55);
      assert.equal(await promptAsSeen(page), '  > Vul een willekeurig paarnummer in');
      for (const action of actions.split(' ')) await perform(page, action === 'time' ? 'time over' : action, 'mouse');
      assert.deepEqual(await screenAsSeen(page), screen);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
