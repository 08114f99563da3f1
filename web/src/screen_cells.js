// The terminal's screen: `LCDText` and the four overlay fields on its first
// line. Every character stands in its own cell, 10 px wide and one line
// high, so the overlays keep their columns whatever the font's advance; a
// change repaints only the cells whose character changed, so the blinking
// cursor repaints one cell.

import { cssFamily, cssFont, element, place } from './geometry.js';
import { linesOf, unicodeText } from './text.js';

/**
 * @typedef {object} CellGeometry
 * @property {number} cellWidth
 * @property {number} lineHeight
 * @property {[number, number]} firstCell the first cell's corner in the field
 * @property {string} suitFont the face in which codes 167 to 170 are suit signs
 */

export class ScreenField {
  /**
   * @param {{name: string, rect: import('./geometry.js').Rect, background: string, textColour: string,
   *   font: {name: string, pixelSize: number, bold: boolean}}} widget
   * @param {CellGeometry} cells
   */
  constructor(widget, cells) {
    this.widget = widget;
    this.cells = cells;
    this.element = element('div', { id: widget.name, className: 'screen-field', attributes: { 'aria-hidden': 'true' } });
    place(this.element, widget.rect);
    Object.assign(this.element.style, {
      background: widget.background,
      color: widget.textColour,
      font: cssFont(widget.font),
      lineHeight: `${cells.lineHeight}px`,
    });
    this.columns = Math.max(1, Math.floor((widget.rect[2] - cells.firstCell[0]) / cells.cellWidth));
    /** @type {HTMLSpanElement[][]} */
    this.rows = [];
    this.reset();
  }

  /** Empty, shown and in the display font, as at creation. */
  reset() {
    this.bytes = new Uint8Array();
    this.fontName = this.widget.font.name;
    this.element.hidden = false;
    this.element.style.setProperty('--cell-face', cssFamily(this.fontName));
    this.draw();
  }

  /** @param {Uint8Array} bytes */
  setText(bytes) {
    this.bytes = bytes;
    this.draw();
  }

  /** @param {string} name */
  setFontName(name) {
    if (name === this.fontName) return;
    this.fontName = name;
    // The characters change face; the line keeps the display font's
    // baseline, on which every face stands, as on the desktop.
    this.element.style.setProperty('--cell-face', cssFamily(name));
    this.draw();
  }

  /** The field's text as shown, one string per screen line. */
  shownLines() {
    return this.rows.map((row) => row.map((cell) => cell.textContent).join(''));
  }

  // Lines as the screen shows them: broken at CR LF, and where a line is
  // longer than the field is wide.
  visualLines() {
    const shown = [];
    for (const line of linesOf(unicodeText(this.bytes, this.fontName === this.cells.suitFont))) {
      const characters = [...line];
      do shown.push(characters.splice(0, this.columns));
      while (characters.length > 0);
    }
    return shown;
  }

  draw() {
    const lines = this.bytes.length === 0 ? [] : this.visualLines();
    const sameShape =
      lines.length === this.rows.length && lines.every((line, i) => line.length === this.rows[i].length);
    if (!sameShape) this.build(lines);
    lines.forEach((line, i) =>
      line.forEach((character, j) => {
        const cell = this.rows[i][j];
        if (cell.textContent !== character) cell.textContent = character;
      }),
    );
  }

  /** @param {string[][]} lines */
  build(lines) {
    const [left, top] = this.cells.firstCell;
    const rowElements = lines.map((line, i) => {
      const row = element('div', { className: 'screen-line' });
      Object.assign(row.style, { left: `${left}px`, top: `${top + i * this.cells.lineHeight}px` });
      row.append(...line.map(() => element('span', { className: 'cell' })));
      return row;
    });
    this.rows = rowElements.map((row) => /** @type {HTMLSpanElement[]} */ ([...row.children]));
    this.element.replaceChildren(...rowElements);
  }
}

/**
 * The whole screen: its fields, and a polite live region that reads the two
 * lines as a person sees them, overlays included. It speaks when what is
 * shown changes, not when the cursor blinks.
 */
export class Screen {
  /**
   * @param {ScreenField} text `LCDText`
   * @param {ScreenField[]} overlays
   * @param {HTMLElement} reading the live region
   */
  constructor(text, overlays, reading) {
    this.text = text;
    this.reading = reading;
    const [textLeft] = text.widget.rect;
    // Each overlay starts in the cell under its left edge.
    this.overlays = overlays.map((field) => ({
      field,
      column: Math.floor((field.widget.rect[0] - textLeft - text.cells.firstCell[0]) / text.cells.cellWidth),
    }));
  }

  /** The two lines as seen, overlays drawn over the first, blanks at the end dropped. */
  seenLines() {
    const [first = '', second = ''] = this.text.shownLines();
    const columns = [...first];
    for (const { field, column } of this.overlays) {
      if (field.element.hidden) continue;
      [...field.shownLines()[0] ?? ''].forEach((character, i) => {
        while (columns.length < column + i) columns.push(' ');
        columns[column + i] = character;
      });
    }
    return [columns.join('').trimEnd(), second.trimEnd()];
  }

  /** Updates the live region if what is shown, cursor aside, has changed. */
  announce() {
    const spoken = this.seenLines()
      .map((line) => line.replaceAll('_', ' ').trim())
      .filter((line) => line !== '')
      .join('\n');
    if (this.reading.textContent !== spoken) this.reading.textContent = spoken;
  }
}
