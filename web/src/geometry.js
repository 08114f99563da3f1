// Placing things on the stage, whose coordinates are the window's logical
// pixels (the core's layout table).

/** @typedef {[number, number, number, number]} Rect left, top, width, height */

/**
 * Puts an absolutely positioned element at a rectangle of its parent.
 * @param {HTMLElement} element
 * @param {Rect} rect
 * @param {[number, number]} [origin] the parent's top-left corner in stage coordinates
 */
export function place(element, [left, top, width, height], [originLeft, originTop] = [0, 0]) {
  Object.assign(element.style, {
    left: `${left - originLeft}px`,
    top: `${top - originTop}px`,
    width: `${width}px`,
    height: `${height}px`,
  });
}

/** An element with an id, classes and attributes. */
export function element(tag, { id, className, attributes = {} } = {}) {
  const created = document.createElement(tag);
  if (id) created.id = id;
  if (className) created.className = className;
  for (const [name, value] of Object.entries(attributes)) created.setAttribute(name, value);
  return created;
}

/**
 * CSS font for a font of the layout table. The core names the faces of the
 * desktop it was written for; the page ships metric-compatible ones.
 * @param {{name: string, pixelSize: number, bold: boolean}} font
 */
export function cssFont({ name, pixelSize, bold }) {
  return `${bold ? 'bold ' : ''}${pixelSize}px ${cssFamily(name)}`;
}

/** @param {string} name a face as the core names it */
export function cssFamily(name) {
  switch (name) {
    case 'Courier New': return '"Liberation Mono", monospace';
    case 'Symbol': return '"DejaVu Sans", sans-serif';
    case 'Arial': return '"Liberation Sans", sans-serif';
    default: return name;
  }
}
