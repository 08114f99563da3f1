// Starts the page: loads the core, builds the window from the core's
// layout, and runs the tutorial from its welcome screen, or, when the user
// comes back to a round the browser kept, from where they were.

import { loadCore } from './core.js';
import { removeWrittenWelcome, welcomeOnScreen } from './first_paint.js';
import { Page } from './page.js';
import { focusIsOurs } from './polite_focus.js';
import { routeKeyboard, routePointerPresses, showFocusWhileTyping } from './presses.js';
import { bringStepIntoView, fitToViewport, upright } from './stage.js';
import { ResumeOffer, RoundRecord, recordingCore, replayRound } from './resume.js';
import { RoundControls } from './progress.js';
import { PracticeKeeper } from './practice.js';
import { keepForOffline } from './offline.js';

const host = { page: null };
const [core] = await Promise.all([loadCore(host), welcomeOnScreen()]);
const { layout } = core;

const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
const stage = byId('TelvoraDemoForm');
// The page is built in its place, in the same task: nothing flickers.
removeWrittenWelcome(stage);
const viewport = byId('Viewport');
const closing = byId('ClosingScreen');
// Scaled before anything is built on it: measuring the viewport is
// then cheap.
fitToViewport(stage, layout);

// A round is kept per build of the page and per folder of the site.
const build = document.querySelector('meta[name="telvora-build"]')?.getAttribute('content') ?? '';
const folder = new URL('.', location.href).pathname;
const record = new RoundRecord(/^[0-9a-f]{16}$/.test(build) ? build : '', `telvora-round ${folder}`);
const practice = new PracticeKeeper(core, `telvora-practice ${folder}`, byId('PracticeBoard'), [
  byId('PracticeStart'),
  byId('ClosingPractice'),
]);
const showProgress = () => {
  controls.update(core.progress(), page.infoBox.visible);
  practice.update();
};
// After an input, only if it drew more than a key's flash: a flash tick
// then crosses into the core once, for the tick itself.
const inputShown = (answer) => {
  if (answer.changed) showProgress();
};

const page = new Page(layout, stage, recordingCore(core, record, inputShown), () => {
  record.clear();
  viewport.hidden = true;
  closing.hidden = false;
  if (focusIsOurs()) byId('ClosingRestart').focus();
}, () => bringStepIntoView(stage));
host.page = page;

// On a device whose main pointer is a finger, the welcome says to tap; on a
// phone held upright, the texts point up at the terminal, not to its right.
const finger = matchMedia('(pointer: coarse)');
const tellSurroundings = () => core.setSurroundings(finger.matches, upright.matches);
tellSurroundings();
for (const query of [finger, upright]) {
  query.addEventListener('change', () => {
    tellSurroundings();
    page.core.settle();
  });
}
const { unseen } = layout.focusCodes;
// The tutorial starts afresh out of sight; the controls hide before the
// focus settles, for it may have been on them, and then all is told.
const startAgain = () => {
  record.clear();
  practice.clear();
  page.warning.close();
  core.start(unseen);
  showProgress();
  page.core.settle();
};
/**
 * Practice from the start of a series ("" for a new one), or from a place
 * kept before; false, at the welcome, when that place is not one.
 * @param {string} text
 * @param {boolean} kept
 */
const startPractice = (text, kept) => {
  record.clear();
  page.warning.close();
  const started = core.startPractice(text, kept, unseen).taken !== 0;
  showProgress();
  page.core.settle();
  return started;
};
const controls = new RoundControls(
  byId('RoundControls'),
  /** @type {HTMLDialogElement} */ (byId('RestartConfirm')),
  startAgain,
);
const offer = new ResumeOffer(byId('ResumeOffer'), [viewport]);

routePointerPresses(stage, page.picture, layout.picture, page.core.pressAt);
showFocusWhileTyping(stage);
routeKeyboard({
  // A modal dialog takes the keyboard, as it takes every press.
  blocked: () => viewport.hidden || offer.open || document.querySelector('dialog:modal') !== null,
  answer: () => page.core.click('BoxOKButton').taken !== 0,
  // The core presses only a key it has enabled: none while the info box shows.
  typed: (character) => {
    const code = page.core.keyWithShortcut(character);
    if (code !== 0) page.core.pressKey(code);
  },
});
// Once the user turns to the tutorial inside another page, the focus
// settles as it would have.
window.addEventListener('focus', () => page.core.settle());

byId('ClosingRestart').addEventListener('click', () => {
  closing.hidden = true;
  viewport.hidden = false;
  startAgain();
});
byId('ClosingPractice').addEventListener('click', () => {
  closing.hidden = true;
  viewport.hidden = false;
  startPractice('', false);
});
byId('PracticeStart').addEventListener('click', () => startPractice('', false));

// `?oefenen` goes straight to practice, `?oefenen=REEKS` with that series,
// so that a club hands out one link for everyone to practise the same
// boards. A practice kept from last time goes on where it was, if it is of
// the series asked.
const asked = new URLSearchParams(location.search);
const askedSeries = asked.has('oefenen') ? (asked.get('oefenen') ?? '') : undefined;
const keptPractice = practice.kept();
const keptSeries = keptPractice?.split('/')[0];
core.start(unseen);
const kept = record.load();
if (keptPractice && (askedSeries === undefined || askedSeries === '' || askedSeries.toLowerCase() === keptSeries)) {
  if (!startPractice(keptPractice, true)) startAgain();
} else if (askedSeries !== undefined) {
  startPractice(askedSeries, false);
} else if (kept) {
  // Replayed once to see that the kept round holds and where it ends, then
  // the welcome again while the user chooses.
  const holds = replayRound(core, kept);
  const where = core.progress().text;
  const doing = byId('InstructionBox2').innerText.trim();
  core.start(unseen);
  showProgress();
  page.core.settle();
  if (holds && (await offer.ask(where, doing, focusIsOurs())) && replayRound(core, kept)) {
    record.inputs = [...kept.inputs];
  } else {
    startAgain();
  }
}
page.core.settle();
showProgress();
keepForOffline();
