// A lit key's face: the terminal picture beneath the key's square, combined
// with the flash colour by exclusive-or, drawn once into the square. A
// flash then only shows or hides the square, a layer of its own, which the
// compositor does alone: the browser neither paints anew nor, as a layer
// blended with what lies beneath would have it, composes the whole window
// again at each tick.

const svgNamespace = 'http://www.w3.org/2000/svg';
/** The browser's pattern of dithered colours repeats every so many pixels. */
const rasterGrid = 8;

/**
 * @param {string} name
 * @param {Record<string, string | number>} attributes
 */
function svgElement(name, attributes) {
  const created = document.createElementNS(svgNamespace, name);
  for (const [attribute, value] of Object.entries(attributes)) created.setAttribute(attribute, String(value));
  return created;
}

/**
 * The colour matrix of the exclusive-or with a colour whose channels are
 * all full or none, as a key's square is: a full channel is inverted, an
 * empty one kept.
 * @param {string} colour "#rrggbb"
 */
function exclusiveOrMatrix(colour) {
  const channels = [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
  if (!/^#[0-9a-f]{6}$/i.test(colour) || channels.some((value) => value !== 0 && value !== 255)) {
    throw new RangeError(`no exclusive-or as a colour matrix with ${colour}`);
  }
  const rows = channels.map((value, i) => {
    const row = [0, 0, 0, 0, value === 255 ? 1 : 0];
    row[i] = value === 255 ? -1 : 1;
    return row;
  });
  return [...rows, [0, 0, 0, 1, 0]].flat().join(' ');
}

export class LitFaces {
  /**
   * @param {HTMLElement} parent where the faces' shared filter is kept
   * @param {string} flashColour the layout table's colour of the square
   * @param {string} drawing the id of the picture's drawing (picture.js)
   * @param {[number, number]} pictureCorner the picture's top-left corner in window pixels
   */
  constructor(parent, flashColour, drawing, pictureCorner) {
    this.parent = parent;
    this.flashColour = flashColour;
    this.drawing = drawing;
    this.pictureCorner = pictureCorner;
    this.filter = 'LitKeyFilter';
    /** Whether the faces' filter is on the page: made with the first face. */
    this.filtering = false;
  }

  /** The filter that gives the exclusive-or. */
  addFilter() {
    // In the picture's own colours, not linear light: the exclusive-or of
    // the bytes on the screen.
    const filter = svgElement('filter', {
      id: this.filter,
      'color-interpolation-filters': 'sRGB',
      x: 0,
      y: 0,
      width: 1,
      height: 1,
    });
    filter.append(svgElement('feColorMatrix', { type: 'matrix', values: exclusiveOrMatrix(this.flashColour) }));
    const holder = svgElement('svg', { width: 0, height: 0, 'aria-hidden': 'true', class: 'lit-face-filter' });
    holder.append(filter);
    this.parent.append(holder);
    this.filtering = true;
  }

  /**
   * The face a square shows while lit: the picture seen through it, the
   * exclusive-or applied. It is drawn from where the picture's drawing is
   * rastered alike (the same place in a grid of `rasterGrid` pixels from
   * the picture's corner), so that the colours the browser dithers come out
   * as in the picture, on to a little beyond the square, and masked to the
   * square: the edges of shapes cut at the drawing's own edge, or by a
   * clip, would come out otherwise.
   * @param {string} name the key's, unique on the page
   * @param {import('./geometry.js').Rect} square in window pixels
   */
  face(name, [left, top, width, height]) {
    if (!this.filtering) this.addFilter();
    const [x, y] = [left - this.pictureCorner[0], top - this.pictureCorner[1]];
    const [before, above] = [x % rasterGrid, y % rasterGrid];
    const [faceWidth, faceHeight] = [before + width + rasterGrid, above + height + rasterGrid];
    const face = svgElement('svg', {
      width: faceWidth,
      height: faceHeight,
      viewBox: `${x - before} ${y - above} ${faceWidth} ${faceHeight}`,
      class: 'lit-face',
      'aria-hidden': 'true',
      focusable: 'false',
    });
    face.style.margin = `-${above}px 0 0 -${before}px`;
    // The mask's own region is the face's, where the drawing begins; what
    // it lets through is the square.
    const mask = svgElement('mask', {
      id: `${name}LitFace`,
      maskUnits: 'userSpaceOnUse',
      x: x - before,
      y: y - above,
      width: faceWidth,
      height: faceHeight,
    });
    mask.append(svgElement('rect', { x, y, width, height, fill: 'white' }));
    const masked = svgElement('g', { mask: `url(#${mask.id})` });
    const filtered = svgElement('g', { filter: `url(#${this.filter})` });
    filtered.append(svgElement('use', { href: `#${this.drawing}` }));
    masked.append(filtered);
    face.append(mask, masked);
    return face;
  }
}
