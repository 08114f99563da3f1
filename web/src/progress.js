// The round's progress and the way back to its start: a slim bar with the
// core's own words for where the user is ("Spel 2 van 4, stap 18 van 70")
// and an "Opnieuw beginnen" button that asks first. They are the web
// page's own, outside the window: the style sheet gives them a band above
// it, or a column beside a wide one.

export class RoundControls {
  /**
   * @param {HTMLElement} controls the controls' element (index.html)
   * @param {HTMLDialogElement} confirmation the question before starting again
   * @param {() => void} restart starts the round again from the welcome
   */
  constructor(controls, confirmation, restart) {
    this.controls = controls;
    /** What the controls show now, to leave them alone when it stays. */
    this.shown = '';
    this.bar = /** @type {HTMLProgressElement} */ (controls.querySelector('progress'));
    this.label = /** @type {HTMLElement} */ (controls.querySelector('#RoundProgressText'));
    const button = /** @type {HTMLButtonElement} */ (controls.querySelector('#RestartButton'));
    // The safe answer has the focus. Not by `autofocus`: in a frame of
    // another site the browser refuses that, and says so on the console.
    const keepGoing = /** @type {HTMLButtonElement} */ (confirmation.querySelector('button[value="cancel"]'));
    button.addEventListener('click', () => {
      confirmation.showModal();
      keepGoing.focus();
    });
    confirmation.addEventListener('close', () => {
      if (confirmation.returnValue === 'restart') restart();
      confirmation.returnValue = '';
    });
  }

  /**
   * Shows where the round is; hidden before the first step and while the
   * info box covers the window.
   * @param {{step: number, steps: number, text: string}} progress
   * @param {boolean} covered
   */
  update({ step, steps, text }, covered) {
    // Most inputs are ticks that change nothing here: no DOM is touched.
    const shown = `${text} ${covered}`;
    if (shown === this.shown) return;
    this.shown = shown;
    this.bar.max = steps;
    this.bar.value = step;
    this.bar.setAttribute('aria-valuetext', text);
    this.label.textContent = text;
    this.controls.hidden = step === 0 || covered;
  }
}
