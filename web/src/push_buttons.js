// The window's push buttons: VERDER, the info box's OK, "Zelf oefenen" and
// "Welke toets?".

import { element, place, setReadableFont } from './geometry.js';
import { asciiBytes, unicodeText } from './text.js';

/** A push button of the window (`VerderButton`, `BoxOKButton`, `PracticeButton`, `HintButton`). */
export class PushButton {
  /**
   * @param {{name: string, rect: import('./geometry.js').Rect, background: string, textColour: string,
   *   font: import('./geometry.js').Font}} widget
   * @param {string} caption at creation
   * @param {() => void} clicked
   */
  constructor(widget, caption, clicked) {
    this.element = element('button', { id: widget.name, className: 'push-button', attributes: { type: 'button' } });
    place(this.element, widget.rect);
    Object.assign(this.element.style, { background: widget.background, color: widget.textColour });
    setReadableFont(this.element, widget.font);
    this.element.addEventListener('click', clicked);
    this.setCaption(asciiBytes(caption));
  }

  /** @param {Uint8Array} bytes */
  setCaption(bytes) {
    this.element.textContent = unicodeText(bytes);
  }
}
