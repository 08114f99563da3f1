// Placing things on the stage, whose coordinates are the window's logical
// pixels (the core's layout table).

/** @typedef {[number, number, number, number]} Rect left, top, width, height */

/**
 * @typedef {object} Font a font of the layout table
 * @property {string} name the face the desktop names
 * @property {string[]} families the families that stand in for it, best first
 * @property {number} pixelSize
 * @property {boolean} bold
 */

/**
 * Puts an absolutely positioned element at a rectangle of its parent.
 * @param {HTMLElement} element
 * @param {Rect} rect
 * @param {[number, number, ...number[]]} [origin] the parent's top-left corner in stage coordinates; a
 *   rectangle stands for its corner
 */
export function place(element, [left, top, width, height], [originLeft, originTop] = [0, 0]) {
  Object.assign(element.style, {
    left: `${left - originLeft}px`,
    top: `${top - originTop}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
}

/**
 * An element with an id, classes and attributes.
 * @template {keyof HTMLElementTagNameMap} Tag
 * @param {Tag} tag
 * @param {{id?: string, className?: string, attributes?: Record<string, string | number>}} [options]
 * @returns {HTMLElementTagNameMap[Tag]}
 */
export function element(tag, { id, className, attributes = {} } = {}) {
  const created = document.createElement(tag);
  if (id) created.id = id;
  if (className) created.className = className;
  for (const [name, value] of Object.entries(attributes)) created.setAttribute(name, String(value));
  return created;
}

/**
 * CSS font for a font of the layout table, whose families the core lists:
 * the faces it names where a computer has them, else the metric twins that
 * the page ships.
 * @param {{families: string[], pixelSize: number, bold: boolean}} font
 */
export function cssFont({ families, pixelSize, bold }) {
  return `${bold ? 'bold ' : ''}${pixelSize}px ${cssFamily(families)}`;
}

/**
 * Gives a pane or push button the layout table's face, with its size as
 * `--layout-font-size`, from which the style sheet sets the size shown:
 * never smaller than the reader's own text size. The size is in rem of the
 * browsers' usual 16 px, so that a larger default text size enlarges it.
 * @param {HTMLElement} element
 * @param {{families: string[], pixelSize: number, bold: boolean}} font
 */
export function setReadableFont(element, { families, pixelSize, bold }) {
  Object.assign(element.style, { fontFamily: cssFamily(families), fontWeight: bold ? 'bold' : 'normal' });
  element.style.setProperty('--layout-font-size', `${pixelSize / 16}rem`);
}

/** @param {string[]} families as the layout table lists them, best first */
export function cssFamily(families) {
  return families.map((family) => `"${family}"`).join(', ');
}
