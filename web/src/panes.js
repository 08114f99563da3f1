// The text panes: the red instruction pane, the blue prompt pane and the
// info box's page. Read-only text that wraps at the pane's width.

import { cssFont, element, place } from './geometry.js';
import { linesOf, unicodeText } from './text.js';

export class MemoBox {
  /**
   * @param {{name: string, spoken: string, rect: import('./geometry.js').Rect, background: string,
   *   textColour: string, font: {name: string, pixelSize: number, bold: boolean}, sunken: boolean,
   *   verticalScrollBar: boolean}} widget
   */
  constructor(widget) {
    this.element = element('div', {
      id: widget.name,
      className: `memo${widget.sunken ? ' sunken' : ''}${widget.verticalScrollBar ? ' scrolling' : ''}`,
      // A read-only text, named for a screen reader; focusable, so that a
      // keyboard scrolls it.
      attributes: {
        tabindex: '0',
        role: 'textbox',
        'aria-readonly': 'true',
        'aria-multiline': 'true',
        'aria-label': widget.spoken,
      },
    });
    place(this.element, widget.rect);
    Object.assign(this.element.style, {
      background: widget.background,
      color: widget.textColour,
      font: cssFont(widget.font),
    });
    // Whether the pane was scrolled since its text was set: only then need
    // a new text scroll it back, which would make the browser lay out the
    // page there and then.
    this.scrolled = false;
    this.element.addEventListener('scroll', () => {
      this.scrolled = true;
    }, { passive: true });
    this.reset();
  }

  /** Empty and aligned left, as at creation. */
  reset() {
    this.bytes = new Uint8Array();
    this.element.textContent = '';
    this.element.style.textAlign = 'left';
  }

  /**
   * A new text, shown from its first line.
   * @param {Uint8Array} bytes
   */
  setText(bytes) {
    this.bytes = bytes;
    this.element.textContent = linesOf(unicodeText(bytes)).join('\n');
    if (this.scrolled) {
      this.element.scrollTop = 0;
      this.scrolled = false;
    }
  }

  centreLines() {
    this.element.style.textAlign = 'center';
  }
}
