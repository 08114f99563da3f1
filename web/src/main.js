// Starts the page: loads the core, builds the window from the core's
// layout, and runs the tutorial from its welcome screen, or, when the user
// comes back to a round the browser kept, from where they were.

import { loadCore } from './core.js';
import { removeWrittenWelcome, welcomeLaidOut, welcomeOnScreen } from './first_paint.js';
import { Page } from './page.js';
import { focusIsOurs } from './polite_focus.js';
import { routeKeyboard, routePointerPresses, showFocusWhileTyping } from './presses.js';
import { bringStepIntoView, fitToViewport, upright } from './stage.js';
import { ResumeOffer, RoundRecord } from './resume.js';
import { RoundControls } from './progress.js';
import { SeriesQuestion } from './series_question.js';
import { PracticeKeeper } from './practice.js';
import { keepForOffline } from './offline.js';

/**
 * The core as the page calls it, with `changed` called after every input
 * it took: what the page shows beside the window follows.
 * @template {import('./page.js').Core} C
 * @param {C} core
 * @param {(answer: import('./core.js').Answer) => void} changed
 * @returns {C}
 */
function watched(core, changed) {
  /** @param {import('./core.js').Answer} answer */
  const after = (answer) => {
    if (answer.taken !== 0) changed(answer);
    return answer;
  };
  return {
    ...core,
    pressAt: (x, y, focus) => after(core.pressAt(x, y, focus)),
    pressKey: (code, focus) => after(core.pressKey(code, focus)),
    click: (name, focus) => after(core.click(name, focus)),
    tick: (timer, focus) => after(core.tick(timer, focus)),
    type: (character, focus) => after(core.type(character, focus)),
  };
}

/** @type {{page: Page | null}} */
const host = { page: null };
let welcomePainted = false;
const painted = welcomeOnScreen().then(() => void (welcomePainted = true));
const [core] = await Promise.all([loadCore(host), welcomeLaidOut()]);
const { layout } = core;

/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
const stage = byId('TelvoraDemoForm');
// The page is built over the written welcome, which looks the same, and
// takes its place once the browser has told of its paint: a welcome taken
// away before would not count as painted, and the page's own would be
// recorded as its largest paint, later.
if (welcomePainted) removeWrittenWelcome(stage);
else void painted.then(() => removeWrittenWelcome(stage));
const viewport = byId('Viewport');
const closing = byId('ClosingScreen');

// A round is kept per build of the page and per folder of the site.
const build = document.querySelector('meta[name="telvora-build"]')?.getAttribute('content') ?? '';
const folder = new URL('.', location.href).pathname;
const record = new RoundRecord(/^[0-9a-f]{16}$/.test(build) ? build : '', `telvora-round ${folder}`);
const practice = new PracticeKeeper(core, `telvora-practice ${folder}`, byId('PracticeBoard'));
const showProgress = () => {
  controls.update(core.roundControls());
  practice.update();
};
/**
 * What follows the round after a step: the controls, and the tutorial's
 * round kept (practising, the one left for practice).
 */
const roundShown = () => {
  showProgress();
  record.keep(core.tutorialPlace());
};
/**
 * After an input, only if it drew more than a key's flash or the cursor's blink.
 * @param {import('./core.js').Answer} answer
 */
const inputShown = (answer) => {
  if (answer.changed) roundShown();
};

const page = new Page(layout, stage, watched(core, inputShown), () => {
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
/**
 * Starts afresh out of sight, as `open` does, but leaves the focus where
 * it is and tells nothing yet.
 * @param {boolean} practising
 * @param {string | undefined} asked
 */
const openUnsettled = (practising, asked) => {
  page.warning.close();
  const kept = practice.kept();
  const practised = core.open(kept.shelf, practising && kept.practising, asked, unseen).taken !== 0;
  // "Terug naar de uitleg" goes on with the tutorial's round kept from before.
  const round = record.load();
  if (round) core.keepTutorial(round);
  showProgress();
  return practised;
};
/**
 * Starts afresh out of sight, where the core decides from what is kept of
 * practice, whether the user was practising and what they ask now (a
 * series, "" for any, or undefined for no practice): practice, or the
 * tutorial's welcome. True when practice opened. The controls hide before
 * the focus settles, for it may have been on them, and then all is told.
 * @param {boolean} practising
 * @param {string | undefined} asked
 */
const open = (practising, asked) => {
  const practised = openUnsettled(practising, asked);
  page.core.settle();
  return practised;
};
/** The tutorial afresh, from its welcome; a practice kept stays kept. */
const startAgain = () => {
  record.clear();
  open(false, undefined);
};
/** Practice where it was left, or a new series; the tutorial's round stays kept. */
const practise = () => open(true, '');
// The round's controls as the core describes them; what a choice does is
// the core's.
const controls = new RoundControls(
  byId('RoundControls'),
  ['RestartConfirm', 'PracticeConfirm', 'TutorialConfirm'].map((id) => /** @type {HTMLDialogElement} */ (byId(id))),
  {
    question: core.question,
    // Carried out unseen, and the controls follow, before the focus
    // settles: it may have been on a control that is now hidden.
    choose: (choice) => {
      page.warning.close();
      core.choose(choice, unseen);
      roundShown();
      page.core.settle();
    },
  },
);
const offer = new ResumeOffer(byId('ResumeOffer'), [viewport]);
const seriesQuestion = new SeriesQuestion(byId('SeriesConfirm'), [viewport]);
/**
 * The tutorial's round `round` brought back, as `core.resumeTutorial`
 * does, with every series' practice kept handed to the new run too.
 * @param {string} round
 */
const resumeTutorial = (round) => {
  const holds = core.resumeTutorial(round);
  core.keepPractice(practice.kept().shelf);
  return holds;
};

routePointerPresses(stage, page.picture, layout.picture, page.core.pressAt);
showFocusWhileTyping(stage);
routeKeyboard({
  // A modal dialog takes the keyboard, as it takes every press.
  blocked: () =>
    viewport.hidden || offer.open || seriesQuestion.open || document.querySelector('dialog:modal') !== null,
  answer: () => page.core.type('\r').taken !== 0,
  typed: (character) => void page.core.type(character),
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
  practise();
});

// `?oefenen` goes straight to practice, `?oefenen=REEKS` with that series,
// so that a club hands out one link for everyone to practise the same
// boards. The core decides whether a practice kept from last time is the
// one asked for, and goes on there if so.
const asked = new URLSearchParams(location.search);
const askedSeries = asked.has('oefenen') ? (asked.get('oefenen') ?? '') : undefined;
const kept = record.load();
const openedPractice = openUnsettled(true, askedSeries);
// Fitted once the page is built and drawn, before anything asks where its
// parts are: the page is laid out once, not before it is built and again
// after. What a step needs is brought back into view once the stage has
// fitted itself anew, as the round's controls or the viewport change.
fitToViewport(stage, layout, () => bringStepIntoView(stage));
page.core.settle();
// A link to another series than the one in progress asks first, over the
// one in progress. The address then names the series that runs, so that a
// reload goes on with it unasked.
const seriesAsked = core.openingQuestion();
if (seriesAsked) {
  const yes = await seriesQuestion.ask(seriesAsked, focusIsOurs());
  core.answerOpening(yes, unseen);
  roundShown();
  page.core.settle();
  const address = new URL(location.href);
  address.searchParams.set('oefenen', core.practiceSeries());
  history.replaceState(history.state, '', address);
}
if (!openedPractice && kept) {
  // Replayed once to see that the kept round holds and where it ends, then
  // the welcome again while the user chooses.
  const holds = resumeTutorial(kept);
  const where = core.progress().text;
  const doing = byId('InstructionBox2').innerText.trim();
  open(false, undefined);
  if (holds && (await offer.ask(where, doing, focusIsOurs())) && resumeTutorial(kept)) {
    showProgress();
  } else {
    startAgain();
  }
}
page.core.settle();
showProgress();
keepForOffline();
