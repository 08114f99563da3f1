// The terminal's screen: `LCDText` and the four overlay fields on its first
// line. Every character stands in its own cell, as wide as the layout's
// cell and one line high, so the overlays keep their columns whatever the
// font's advance; a change touches only the cells whose character
// changed. The cursor blinks by its cell's opacity alone, at the cursor
// timer's ticks: composited, never painted or laid out.

import { cssFamily, cssFont, element, place } from './geometry.js';
import { linesOf, unicodeText } from './text.js';

/**
 * @typedef {object} CellGeometry
 * @property {number} cellWidth
 * @property {number} lineHeight
 * @property {[number, number]} firstCell the first cell's corner in the field
 * @property {string} suitFont the face in which codes 167 to 170 are suit signs
 * @property {Record<string, string[]>} families each face's families, best first
 * @property {Record<string, string>} suitSigns what the suit face draws for its codes
 */

export class ScreenField {
  /**
   * @param {{name: string, rect: import('./geometry.js').Rect, background: string, textColour: string,
   *   font: import('./geometry.js').Font}} widget
   * @param {CellGeometry} cells
   */
  constructor(widget, cells) {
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
    // What it shows, and in which face, is the core's to draw, from the start.
    this.bytes = new Uint8Array();
    /** @type {string | undefined} */
    this.fontName = undefined;
    /** @type {HTMLSpanElement | undefined} the cell where the cursor blinks */
    this.blinking = undefined;
  }

  /**
   * The cursor blinks at the character at 1-based `position` of the text
   * (CR LF counting two), or nowhere for 0. A cell it stays in keeps its
   * phase; a cell it comes to shows it at once.
   * @param {number} position
   */
  blinkAt(position) {
    const cell = position > 0 ? this.cellOf(position - 1) : undefined;
    if (cell === this.blinking) return;
    this.blinking?.classList.remove('blinking', 'dark');
    cell?.classList.add('blinking');
    this.blinking = cell;
  }

  /** A tick of the cursor timer: the cursor hides if it showed, and shows if not. */
  blinkTick() {
    this.blinking?.classList.toggle('dark');
  }

  /**
   * The cell that shows the text's byte at `index`, where visualLines()
   * puts it: one character per byte, lines broken at CR LF and at the
   * field's width.
   * @param {number} index
   */
  cellOf(index) {
    let row = 0;
    let lineStart = 0;
    for (let at = 0; at < index; ++at) {
      if (this.bytes[at] === 13 && this.bytes[at + 1] === 10) {
        row += Math.max(1, Math.ceil((at - lineStart) / this.columns));
        lineStart = at + 2;
        ++at;
      }
    }
    const column = index - lineStart;
    return this.rows[row + Math.floor(column / this.columns)]?.[column % this.columns];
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
    this.element.style.setProperty('--cell-face', cssFamily(this.cells.families[name]));
    this.draw();
  }

  // Lines as the screen shows them: broken at CR LF, and where a line is
  // longer than the field is wide.
  visualLines() {
    const shown = [];
    const suitSigns = this.fontName === this.cells.suitFont ? this.cells.suitSigns : undefined;
    for (const line of linesOf(unicodeText(this.bytes, suitSigns))) {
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
    lines.forEach((line, i) => line.forEach((character, j) => showIn(this.rows[i][j], character)));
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
 * A blank hides the cell's glyph rather than replacing it: a character
 * typed where a blank stood, or the reverse, then neither lays out the
 * line again nor makes the browser look anew for what lies under the mouse.
 * @param {HTMLSpanElement} cell
 * @param {string} character
 */
function showIn(cell, character) {
  const blank = character === ' ';
  if (!blank && cell.textContent !== character) cell.textContent = character;
  cell.classList.toggle('blank', blank);
}
