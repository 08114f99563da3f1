// The round's progress and the way back to its start: a slim bar with the
// core's own words for where the user is ("Spel 2 van 4, stap 18 van 70")
// and an "Opnieuw beginnen" button that asks first. They are the web
// page's own, outside the window: in the margin above it where the
// viewport leaves one, else in the window's empty band between the info
// icon and the terminal, above the panes.

/** Space kept clear around the controls, in CSS pixels. */
const controlsGap = 6;
/** The controls' height at their full size, in CSS pixels. */
const controlsHeight = 40;

export class RoundControls {
  /**
   * @param {HTMLElement} controls the controls' element (index.html)
   * @param {HTMLDialogElement} confirmation the question before starting again
   * @param {HTMLElement} stage the window's client area
   * @param {() => void} restart starts the round again from the welcome
   */
  constructor(controls, confirmation, stage, restart) {
    this.controls = controls;
    this.stage = stage;
    /** What the controls show now, to leave them alone when it stays. */
    this.shown = '';
    this.bar = /** @type {HTMLProgressElement} */ (controls.querySelector('progress'));
    this.label = /** @type {HTMLElement} */ (controls.querySelector('#RoundProgressText'));
    const button = /** @type {HTMLButtonElement} */ (controls.querySelector('button'));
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
    new ResizeObserver(() => this.place()).observe(/** @type {HTMLElement} */ (controls.parentElement));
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
    const hidden = step === 0 || covered;
    if (this.controls.hidden !== hidden) {
      this.controls.hidden = hidden;
      if (!hidden) this.place();
    }
  }

  /** Puts the controls beside the window as it is now laid out. */
  place() {
    if (this.controls.hidden) return;
    const viewport = /** @type {HTMLElement} */ (this.controls.parentElement).getBoundingClientRect();
    const stage = this.stage.getBoundingClientRect();
    const box = (id) => /** @type {HTMLElement} */ (this.stage.querySelector(`#${id}`)).getBoundingClientRect();
    let area;
    if (stage.top - viewport.top >= controlsHeight + 2 * controlsGap) {
      area = { left: stage.left, right: stage.right, top: viewport.top, bottom: stage.top };
    } else {
      const icon = box('picInfo');
      const picture = box('TelvoraPicture');
      area = {
        left: icon.right,
        right: picture.left > icon.right ? picture.left : stage.right,
        top: stage.top,
        bottom: box('InstructionBox').top,
      };
    }
    const height = Math.max(0, Math.min(controlsHeight, area.bottom - area.top - 2 * controlsGap));
    const width = Math.max(0, area.right - area.left - 2 * controlsGap);
    // The text a size smaller where the area is narrow or low: the button
    // and the sentence, some 25 em, stay on one line.
    const fontSize = Math.max(10, Math.min(15, height / 2.6, width / 25));
    Object.assign(this.controls.style, {
      left: `${area.left - viewport.left + controlsGap}px`,
      top: `${area.bottom - viewport.top - controlsGap - height}px`,
      width: `${width}px`,
      height: `${height}px`,
      fontSize: `${fontSize}px`,
    });
  }
}
