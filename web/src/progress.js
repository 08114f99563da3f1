// The round's progress and the ways to start again or to switch between
// the tutorial and practice: a slim bar with the core's own words for
// where the user is ("Spel 2 van 4, stap 18 van 70"), and buttons that ask
// first whenever progress could seem lost, saying what is kept. They are
// the web page's own, outside the window: the style sheet gives them a
// band above it, or a column beside a wide one.

/**
 * A question before a step the user may regret: `dialog` opens when
 * `button` is clicked, with the safe answer focused, and `go` runs when
 * the user says yes. `prepare` fills in what the question says now.
 * @param {HTMLElement} button
 * @param {HTMLDialogElement} dialog with a safe button of value `cancel` and a button for yes of another value
 * @param {() => void} go
 * @param {() => void} [prepare]
 */
function askFirst(button, dialog, go, prepare = () => {}) {
  // Not by `autofocus`: in a frame of another site the browser refuses
  // that, and says so on the console.
  const keepGoing = /** @type {HTMLButtonElement} */ (dialog.querySelector('button[value="cancel"]'));
  button.addEventListener('click', () => {
    prepare();
    dialog.showModal();
    keepGoing.focus();
  });
  // The answer is carried out as it is given, in the same task: the
  // dialog's own closing would tell it a task later, when the page could
  // already have been pressed as it was before. The dialog closes first,
  // giving the focus back, and the step then puts it where it belongs.
  // Escape closes it without an answer: as safe as the safe button.
  const form = /** @type {HTMLFormElement} */ (dialog.querySelector('form'));
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const answer = /** @type {HTMLButtonElement | null} */ (event.submitter)?.value ?? '';
    dialog.close();
    if (answer !== '' && answer !== 'cancel') go();
  });
}

export class RoundControls {
  /**
   * @param {HTMLElement} controls the controls' element (index.html)
   * @param {{restart: HTMLDialogElement, practise: HTMLDialogElement, back: HTMLDialogElement}} questions
   * @param {{restart: () => void, practise: () => void, back: () => void}} actions starting
   *   again (the tutorial from its welcome, a practice from its round's
   *   first board), going to practice, and back to the tutorial
   */
  constructor(controls, questions, actions) {
    this.controls = controls;
    /** What the controls show now, to leave them alone when it stays. */
    this.shown = '';
    this.practising = false;
    this.text = '';
    this.bar = /** @type {HTMLProgressElement} */ (controls.querySelector('progress'));
    this.label = /** @type {HTMLElement} */ (controls.querySelector('#RoundProgressText'));
    /** @param {string} id */
    const button = (id) => /** @type {HTMLElement} */ (controls.querySelector(`#${id}`));
    /**
     * Shows in each question what is kept now.
     * @param {HTMLDialogElement} dialog
     */
    const sayKept = (dialog) => () => {
      for (const where of dialog.querySelectorAll('.where')) where.textContent = this.text;
      // The restart's question names what starts again.
      for (const part of dialog.querySelectorAll('[data-practising]'))
        /** @type {HTMLElement} */ (part).hidden = (part.getAttribute('data-practising') === 'ja') !== this.practising;
    };
    askFirst(button('RestartButton'), questions.restart, actions.restart, sayKept(questions.restart));
    askFirst(button('PracticeStart'), questions.practise, actions.practise, sayKept(questions.practise));
    askFirst(button('TutorialReturn'), questions.back, actions.back, sayKept(questions.back));
  }

  /**
   * Shows where the round is; hidden before the first step and while the
   * info box covers the window.
   * @param {{step: number, steps: number, text: string}} progress
   * @param {boolean} covered
   * @param {boolean} practising
   */
  update({ step, steps, text }, covered, practising) {
    // Most inputs are ticks that change nothing here: no DOM is touched.
    const shown = `${text} ${covered} ${practising}`;
    if (shown === this.shown) return;
    this.shown = shown;
    this.text = text;
    this.practising = practising;
    this.bar.max = steps;
    this.bar.value = step;
    this.bar.setAttribute('aria-valuetext', text);
    this.label.textContent = text;
    this.controls.hidden = step === 0 || covered;
  }
}
