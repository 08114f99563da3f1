// The terminal picture, drawn in the page itself rather than as an image:
// its name plate and key labels then use the page's own fonts. It is
// fetched at once but drawn only when first uncovered: the welcome covers
// it, and shows the sooner for not waiting on it.

export class TerminalPicture {
  /**
   * @param {HTMLElement} holder
   * @param {string} source
   */
  constructor(holder, source) {
    this.holder = holder;
    this.text = fetch(source).then((response) => {
      if (!response.ok) throw new Error(`${source}: ${response.status}`);
      return response.text();
    });
    /** @type {Promise<void> | undefined} */
    this.drawn = undefined;
  }

  /** Draws the picture, once. */
  draw() {
    this.drawn ??= this.text.then((text) => {
      const svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
      // Its title would show as a tooltip over the picture.
      svg.querySelector('title')?.remove();
      svg.setAttribute('focusable', 'false');
      this.holder.replaceChildren(document.importNode(svg, true));
    });
    return this.drawn;
  }
}
