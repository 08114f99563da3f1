// The info box: a full-window message over everything but its button.

/** @typedef {import('./panes.js').MemoBox} MemoBox */

export class InfoBox {
  /**
   * @param {MemoBox} page the box's text
   * @param {() => HTMLElement[]} beneath everything the box covers
   * @param {HTMLElement} picture the terminal picture, the costly part of it
   * @param {() => void} uncovered called whenever the box is hidden
   */
  constructor(page, beneath, picture, uncovered) {
    this.page = page;
    this.beneath = beneath;
    this.picture = picture;
    this.uncovered = uncovered;
    // Hidden until the core shows it, with nothing covered yet: the core
    // hiding it at the start then does not draw the picture early.
    this.page.element.hidden = true;
  }

  /** @param {boolean} visible */
  setVisible(visible) {
    if (visible === this.visible) return;
    this.page.element.hidden = !visible;
    // What the box covers can be neither pressed nor reached with Tab nor
    // read, as on the screen.
    for (const covered of this.beneath()) covered.inert = visible;
    // The box hides the picture whole, so it is not drawn beneath it: the
    // welcome shows without waiting for the picture to be rendered. Shown,
    // the picture, by far the costliest thing to paint, gets a layer of its
    // own, painted once: a blinking cursor or a new pane text then repaints
    // only its own small area.
    this.picture.style.contentVisibility = visible ? 'hidden' : '';
    this.picture.style.willChange = visible ? '' : 'opacity';
    if (!visible) this.uncovered();
  }

  get visible() {
    return !this.page.element.hidden;
  }
}
