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

/** The page's button for each of the core's round choices (`RoundChoice`), by its place. */
const choiceButtons = ['RestartButton', 'PracticeStart', 'TutorialReturn'];

/**
 * Writes the core's question into its dialog: the title, the paragraphs
 * with where the user is after the first, and the two answers.
 * @param {HTMLElement} dialog with an h2, a div after it, a safe button of value `cancel` and one for yes
 * @param {{title: string, text: string[], where: string, yes: string, no: string}} question
 */
export function fillQuestion(dialog, { title, text, where, yes, no }) {
  /** @type {HTMLElement} */ (dialog.querySelector('h2')).textContent = title;
  const body = /** @type {HTMLElement} */ (dialog.querySelector('h2 + div'));
  const paragraphs = text.map((words) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = words;
    return paragraph;
  });
  if (where !== '') {
    const place = document.createElement('p');
    place.className = 'where';
    place.textContent = where;
    paragraphs.splice(1, 0, place);
  }
  body.replaceChildren(...paragraphs);
  /** @type {HTMLElement} */ (dialog.querySelector('button:not([value="cancel"])')).textContent = yes;
  /** @type {HTMLElement} */ (dialog.querySelector('button[value="cancel"]')).textContent = no;
}

export class RoundControls {
  /**
   * @param {HTMLElement} controls the controls' element (index.html)
   * @param {HTMLDialogElement[]} questions the dialog for each choice, by its place
   * @param {object} core
   * @param {(choice: number) => {title: string, text: string[], where: string, yes: string, no: string}} core.question
   *   the question before a choice, worded for what is kept now
   * @param {(choice: number) => void} core.choose carries out a choice the user said yes to
   */
  constructor(controls, questions, { question, choose }) {
    this.controls = controls;
    /** What the controls show now, to leave them alone when it stays. */
    this.shown = '';
    this.bar = /** @type {HTMLProgressElement} */ (controls.querySelector('progress'));
    this.label = /** @type {HTMLElement} */ (controls.querySelector('#RoundProgressText'));
    this.buttons = choiceButtons.map((id) => /** @type {HTMLElement} */ (controls.querySelector(`#${id}`)));
    this.buttons.forEach((button, choice) =>
      askFirst(button, questions[choice], () => choose(choice), () => fillQuestion(questions[choice], question(choice))),
    );
  }

  /**
   * Shows the controls as the core describes them: hidden before the first
   * step and while the info box covers the window.
   * @param {{shown: boolean, text: string, step: number, steps: number, choices: number[]}} described
   */
  update(described) {
    // Most inputs are ticks that change nothing here: no DOM is touched.
    const shown = JSON.stringify(described);
    if (shown === this.shown) return;
    this.shown = shown;
    const { text, step, steps, choices } = described;
    this.bar.max = steps;
    this.bar.value = step;
    this.bar.setAttribute('aria-valuetext', text);
    this.label.textContent = text;
    this.buttons.forEach((button, choice) => (button.hidden = !choices.includes(choice)));
    this.controls.hidden = !described.shown;
  }
}
