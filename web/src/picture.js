// The terminal picture, drawn in the page itself rather than as an image:
// its name plate and key labels then use the page's own fonts. It is
// fetched at once but drawn only when first uncovered: the welcome covers
// it, and shows the sooner for not waiting on it.

export class TerminalPicture {
  /** The id of the drawn picture's drawing. */
  static drawing = 'TerminalDrawing';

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
      // The drawing without its definitions, for a lit key to show too
      // (lit_face.js).
      const drawing = document.createElementNS(svg.namespaceURI, 'g');
      drawing.id = TerminalPicture.drawing;
      drawing.append(...[...svg.childNodes].filter((node) => node.nodeName !== 'defs'));
      svg.append(drawing);
      this.holder.replaceChildren(document.importNode(svg, true));
    });
    return this.drawn;
  }
}
