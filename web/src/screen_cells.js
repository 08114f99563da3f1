// The terminal's screen: `LCDText` and the four overlay fields on its first
// line. Every character stands in its own cell, as wide as the layout's
// cell and one line high, so the overlays keep their columns whatever the
// font's advance; a change touches only the cells whose character
// changed, so the blinking cursor touches one cell.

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
   *   font: {name: string, families: string[], pixelSize: number, bold: boolean}}} widget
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
 * A blank hides the cell's glyph rather than replacing it, so the cursor's
 * blink, "_" and " " in turn, neither lays out the line again nor makes
 * the browser look anew for what lies under the mouse. The cell the cursor
 * blinks in gets a layer of its own while it blinks there, so the blink,
 * like a key's flash, is the compositor's alone.
 * @param {HTMLSpanElement} cell
 * @param {string} character
 */
function showIn(cell, character) {
  const blank = character === ' ';
  const shown = cell.textContent;
  const wasBlinking = cell.classList.contains('blinking');
  const blinking = blank ? shown === '_' || wasBlinking : character === '_' && wasBlinking;
  if (!blank && shown !== character) cell.textContent = character;
  const classes = ['cell', blinking && 'blinking', blank && 'blank'].filter(Boolean).join(' ');
  if (cell.className !== classes) cell.className = classes;
}
