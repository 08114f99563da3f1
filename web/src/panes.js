// The text panes: the red instruction pane, the blue prompt pane and the
// info box's page. Read-only text that wraps at the pane's width. A text
// longer than its pane scrolls inside it, and a sign at the pane's foot
// shows that there is more: phones hide scroll bars.

import { element, place, setReadableFont } from './geometry.js';
import { flowedLines, linesOf, unicodeText } from './text.js';

export class MemoBox {
  /**
   * @param {{name: string, spoken: string, rect: import('./geometry.js').Rect, background: string,
   *   textColour: string, font: import('./geometry.js').Font, sunken: boolean,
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
    Object.assign(this.element.style, { background: widget.background, color: widget.textColour });
    this.element.style.setProperty('--pane-background', widget.background);
    setReadableFont(this.element, widget.font);
    // Whether the pane was scrolled since its text was set: only then need
    // a new text scroll it back, which would make the browser lay out the
    // page there and then.
    this.scrolled = false;
    /** @type {{matches: boolean} | undefined} while it matches, hand-made breaks flow */
    this.narrow = undefined;
    this.element.addEventListener('scroll', () => {
      this.scrolled = true;
    }, { passive: true });
    // The text's end, watched on the screen: while it is out of sight, in a
    // pane that scrolls or below the foot of a page that does, there is
    // more below. The browser reports it after laying out, at a new text, a
    // scroll or a resize alike, without the page asking.
    this.end = element('span', { className: 'memo-end' });
    // A new text takes the end out and puts it back: the last report counts.
    new IntersectionObserver((entries) =>
      this.element.classList.toggle('more-below', !entries[entries.length - 1].isIntersecting),
    ).observe(this.end);
    this.element.append(this.end);
    // What it shows is the core's to draw, from the start.
    this.bytes = new Uint8Array();
  }

  /**
   * A new text, shown from its first line.
   * @param {Uint8Array} bytes
   */
  setText(bytes) {
    this.bytes = bytes;
    this.show();
    if (this.scrolled) {
      this.element.scrollTop = 0;
      this.scrolled = false;
    }
  }

  /**
   * Lets the text's hand-made line breaks flow while `narrow` matches: a
   * text broken for the window's width reads as paragraphs in a narrow box.
   * @param {{matches: boolean, addEventListener: (type: string, listener: () => void) => void}} narrow
   */
  flowWhen(narrow) {
    this.narrow = narrow;
    narrow.addEventListener('change', () => this.show());
    this.show();
  }

  show() {
    const lines = linesOf(unicodeText(this.bytes));
    this.element.replaceChildren((this.narrow?.matches ? flowedLines(lines) : lines).join('\n'), this.end);
  }

  /** @param {boolean} centred */
  centreLines(centred) {
    this.element.style.textAlign = centred ? 'center' : 'left';
  }
}
