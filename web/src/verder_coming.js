// While a message on the terminal's screen holds VERDER back, its place
// says when it comes ("Verder over 12 s"), so that the wait is not taken
// for a page that hangs. The core says whether VERDER is coming; the
// seconds are those left on the timer that ends the message.

import { element, place, setReadableFont } from './geometry.js';

export class VerderComing {
  /**
   * @param {{rect: import('./geometry.js').Rect, font: {families: string[], pixelSize: number, bold: boolean}}} verder
   *   VERDER's place and face in the layout table
   * @param {[string, string]} words the words before and after the seconds
   * @param {() => number} millisecondsLeft until the message is over
   */
  constructor(verder, words, millisecondsLeft) {
    this.words = words;
    this.millisecondsLeft = millisecondsLeft;
    // Seen only: a screen reader hears the screen's message, and the step
    // after it, as they come.
    this.element = element('div', { id: 'VerderComing', attributes: { 'aria-hidden': 'true' } });
    place(this.element, verder.rect);
    setReadableFont(this.element, verder.font);
    this.element.hidden = true;
    this.ticking = undefined;
  }

  /** @param {boolean} coming whether VERDER is held back now */
  show(coming) {
    if (coming === !this.element.hidden) return;
    this.element.hidden = !coming;
    clearInterval(this.ticking);
    this.ticking = undefined;
    if (!coming) return;
    const count = () => {
      const seconds = Math.max(1, Math.ceil(this.millisecondsLeft() / 1000));
      const text = `${this.words[0]}${seconds}${this.words[1]}`;
      if (this.element.textContent !== text) this.element.textContent = text;
    };
    count();
    // A quarter second's pace, so that the count never lags a second behind.
    this.ticking = setInterval(count, 250);
  }
}
