// Keeps the round across a reload or a tab the browser discarded: every
// input that moves the round on is stored as it happens, and the next
// start replays them. The core is deterministic, so the same inputs bring
// it to the same place. A kept round belongs to the build that recorded
// it; one of another build, or damaged, is dropped unseen.

/** The inputs as stored: the info box's button, VERDER, a key, a tick. */
const storedInput = /^(o|v|k([1-9]|1\d|2[0-5])|t\d)$/;
/** More inputs than any round takes, to refuse a runaway record. */
const maxInputs = 5000;
const recordFormat = 1;

/** @typedef {import('./core.js').Answer} Answer */
/**
 * @typedef {object} RoundCore what the page calls on the core (core.js)
 * @property {{focusCodes: {unseen: number}}} layout
 * @property {(x: number, y: number, focus: number) => Answer} pressAt
 * @property {(code: number, focus: number) => Answer} pressKey
 * @property {(name: string, focus: number) => Answer} click
 * @property {(timer: number, focus: number) => Answer} tick
 * @property {() => {board: number, boards: number, step: number, steps: number, text: string}} progress
 * @property {() => string} practicePlace
 */

/** The clicks a round keeps, by button. */
const keptClicks = new Map([
  ['BoxOKButton', 'o'],
  ['VerderButton', 'v'],
]);

/** The round's inputs in the browser's storage, for one build of the page. */
export class RoundRecord {
  /**
   * @param {string} build the build's content hash; empty: keep nothing
   * @param {string} key where in the storage, one place per folder of a site
   */
  constructor(build, key) {
    this.build = build;
    this.key = key;
    /** @type {string[]} */
    this.inputs = [];
  }

  /**
   * The round kept by this build, or undefined when there is none or it is
   * not one this build could have written.
   * @returns {{inputs: string[], step: number} | undefined}
   */
  load() {
    if (!this.build) return undefined;
    try {
      const kept = JSON.parse(localStorage.getItem(this.key) ?? 'null');
      const valid =
        kept?.format === recordFormat &&
        kept.build === this.build &&
        Number.isInteger(kept.step) &&
        kept.step > 0 &&
        Array.isArray(kept.inputs) &&
        kept.inputs.length > 0 &&
        kept.inputs.length <= maxInputs &&
        kept.inputs.every((input) => typeof input === 'string' && storedInput.test(input));
      return valid ? { inputs: kept.inputs, step: kept.step } : undefined;
    } catch {
      // No storage here (blocked, or a sandboxed frame), or not JSON.
      return undefined;
    }
  }

  /**
   * One more input of the round, which is now at `progress`. Once the round
   * has reached its last step there is nothing left to keep.
   * @param {string} input
   * @param {{step: number, steps: number}} progress
   */
  add(input, { step, steps }) {
    if (step >= steps) {
      this.clear();
      return;
    }
    this.inputs.push(input);
    this.store({ format: recordFormat, build: this.build, step, inputs: this.inputs });
  }

  /** Forgets the round: a new one starts from the welcome. */
  clear() {
    this.inputs = [];
    this.store(undefined);
  }

  /** @param {object | undefined} record */
  store(record) {
    if (!this.build) return;
    try {
      if (record) localStorage.setItem(this.key, JSON.stringify(record));
      else localStorage.removeItem(this.key);
    } catch {
      // Storage full or refused: the round goes on, only not kept.
    }
  }
}

/**
 * The core as the page calls it, with every input that moves the round on
 * added to the record, and `changed` called with the core's answer after
 * every input taken. Practice is kept otherwise (practice.js): once it
 * starts, the round is forgotten.
 * @param {RoundCore} core
 * @param {RoundRecord} record
 * @param {(answer: Answer) => void} changed
 */
export function recordingCore(core, record, changed) {
  /** @param {string | undefined} input @param {Answer} answer */
  const took = (input, answer) => {
    if (input !== undefined && core.practicePlace() === '') record.add(input, core.progress());
    changed(answer);
    return answer;
  };
  /** @param {Answer} answer */
  const pressed = (answer) => (answer.taken !== 0 ? took(`k${answer.taken}`, answer) : answer);
  return {
    ...core,
    pressAt: (x, y, focus) => pressed(core.pressAt(x, y, focus)),
    pressKey: (code, focus) => pressed(core.pressKey(code, focus)),
    click: (name, focus) => {
      const answer = core.click(name, focus);
      return answer.taken !== 0 ? took(keptClicks.get(name), answer) : answer;
    },
    tick: (timer, focus) => {
      const answer = core.tick(timer, focus);
      return took(answer.movesRound ? `t${timer}` : undefined, answer);
    },
  };
}

/**
 * Replays kept inputs out of sight on a core that has just started; the
 * core takes each only where the user could have made it. True when every
 * input was taken and the round stands at the kept step.
 * @param {RoundCore} core
 * @param {{inputs: string[], step: number}} kept
 */
export function replayRound(core, { inputs, step }) {
  const { unseen } = core.layout.focusCodes;
  for (const input of inputs) {
    const kind = input[0];
    const number = Number(input.slice(1));
    const answer =
      kind === 'o'
        ? core.click('BoxOKButton', unseen)
        : kind === 'v'
          ? core.click('VerderButton', unseen)
          : kind === 'k'
            ? core.pressKey(number, unseen)
            : core.tick(number, unseen);
    if (answer.taken === 0 || (kind === 't' && !answer.movesRound)) return false;
  }
  return core.progress().step === step;
}

/**
 * The offer, on a return to a kept round, to go on or start again. It is
 * modal: while it shows, the rest of the page is inert.
 */
export class ResumeOffer {
  /**
   * @param {HTMLElement} offer the offer's element (index.html)
   * @param {HTMLElement[]} beneath what it makes inert while it shows
   */
  constructor(offer, beneath) {
    this.offer = offer;
    this.beneath = beneath;
  }

  get open() {
    return !this.offer.hidden;
  }

  /**
   * Shows where the user was and resolves with the choice: true to go on.
   * @param {string} where as the core says it: "Spel 2 van 4, stap 18 van 70"
   * @param {string} doing what that step asked, as the blue pane said it, or ""
   * @param {boolean} takeFocus whether the page may move the focus
   * @returns {Promise<boolean>}
   */
  ask(where, doing, takeFocus) {
    const text = /** @type {HTMLElement} */ (this.offer.querySelector('.where'));
    text.textContent = where;
    const task = /** @type {HTMLElement} */ (this.offer.querySelector('.doing'));
    task.textContent = doing === '' ? '' : `\u201c${doing}\u201d`;
    task.hidden = doing === '';
    const [goOn, startAgain] = this.offer.querySelectorAll('button');
    for (const element of this.beneath) element.inert = true;
    this.offer.hidden = false;
    if (takeFocus) goOn.focus();
    return new Promise((resolve) => {
      const choose = (choice) => () => {
        goOn.onclick = null;
        startAgain.onclick = null;
        this.offer.hidden = true;
        for (const element of this.beneath) element.inert = false;
        resolve(choice);
      };
      goOn.onclick = choose(true);
      startAgain.onclick = choose(false);
    });
  }
}
