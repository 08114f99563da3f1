// The question as the page opens on another series than the one in
// progress (`?oefenen=REEKS`): the core words it and takes the answer; this
// only shows it. Like the offer to go on with a kept round it is no
// <dialog>, which would take the focus from a club's page around the
// tutorial, but it is modal all the same: the rest of the page is inert
// while it shows. Escape says no, as the safe button does.

import { fillQuestion } from './progress.js';

export class SeriesQuestion {
  /**
   * @param {HTMLElement} question the question's element (index.html)
   * @param {HTMLElement[]} beneath what it makes inert while it shows
   */
  constructor(question, beneath) {
    this.question = question;
    this.beneath = beneath;
  }

  get open() {
    return !this.question.hidden;
  }

  /**
   * Shows the core's question and resolves with the answer: true for yes.
   * @param {{title: string, text: string[], where: string, yes: string, no: string}} question
   * @param {boolean} takeFocus whether the page may move the focus: to the safe answer
   * @returns {Promise<boolean>}
   */
  ask(question, takeFocus) {
    fillQuestion(this.question, question);
    const yes = /** @type {HTMLButtonElement} */ (this.question.querySelector('button:not([value="cancel"])'));
    const no = /** @type {HTMLButtonElement} */ (this.question.querySelector('button[value="cancel"]'));
    for (const element of this.beneath) element.inert = true;
    this.question.hidden = false;
    // Read from its title down, even where large text makes it scroll.
    this.question.scrollTop = 0;
    if (takeFocus) no.focus({ preventScroll: true });
    return new Promise((resolve) => {
      /** @param {boolean} answer */
      const answered = (answer) => {
        yes.onclick = null;
        no.onclick = null;
        document.removeEventListener('keydown', escape, true);
        this.question.hidden = true;
        for (const element of this.beneath) element.inert = false;
        resolve(answer);
      };
      /** @param {KeyboardEvent} event */
      const escape = (event) => {
        if (event.key !== 'Escape') return;
        event.preventDefault();
        answered(false);
      };
      yes.onclick = () => answered(true);
      no.onclick = () => answered(false);
      document.addEventListener('keydown', escape, true);
    });
  }
}
