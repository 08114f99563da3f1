// The info box: a full-window message over everything but its button.

/** @typedef {import('./panes.js').MemoBox} MemoBox */

export class InfoBox {
  /**
   * @param {MemoBox} page the box's text
   * @param {() => HTMLElement[]} beneath everything the box covers
   */
  constructor(page, beneath) {
    this.page = page;
    this.beneath = beneath;
    this.setVisible(false);
  }

  /** @param {boolean} visible */
  setVisible(visible) {
    this.page.element.hidden = !visible;
    // What the box covers can be neither pressed nor reached with Tab nor
    // read, as on the screen.
    for (const covered of this.beneath()) covered.inert = visible;
  }

  get visible() {
    return !this.page.element.hidden;
  }
}
