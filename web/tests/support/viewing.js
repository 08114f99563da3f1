// What a person sees of the page, measured in the browser: where things
// are on the screen, how large their text is drawn, and whether they are in
// view without scrolling. Sizes are in CSS px, transforms included.

/**
 * @typedef {{x: number, y: number, width: number, height: number}} Box
 * @typedef {object} Seen
 * @property {{width: number, height: number}} viewport
 * @property {number} scrolled how far the page is scrolled, across and down
 * @property {'column' | 'side' | 'window'} layout the terminal above the panes, beside them, or the
 *   window scaled whole: as the style sheet chose it
 * @property {{inView: number, all: number}} redLines the red text's lines whole in view, of all
 * @property {boolean} infoBox whether the info box shows
 * @property {Record<string, {box: Box, textSize: number, inView: boolean, shown: boolean}>} parts
 *   the display, the panes, the buttons and the info box, by id
 * @property {{name: string, enabled: boolean, box: Box, inView: boolean}[]} keys
 */

/** The parts of the page a person needs, by id. */
export const parts = ['LCDText', 'InstructionBox', 'InstructionBox2', 'VerderButton', 'InfoBox', 'BoxOKButton'];

/**
 * @param {import('playwright-core').Page} page
 * @returns {Promise<Seen>}
 */
export function whatIsSeen(page) {
  return page.evaluate((ids) => {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const viewport = /** @type {HTMLElement} */ (document.getElementById('Viewport'));
    /** @param {Element} element */
    const boxOf = (element) => {
      const { x, y, width: w, height: h } = element.getBoundingClientRect();
      return { x, y, width: w, height: h };
    };
    // In view: inside the viewport, and what a finger or the eye finds at
    // its centre (for a key, at its drawn square's) is the element itself.
    /** @param {Element} element @param {Element} [target] */
    const inView = (element, target = element) => {
      const box = boxOf(element);
      if (box.x < -0.5 || box.y < -0.5 || box.x + box.width > width + 0.5 || box.y + box.height > height + 0.5) return false;
      const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
      return hit !== null && target.contains(hit);
    };
    /** The text size as drawn: the computed size times the scale of any transform. */
    const textSize = (/** @type {HTMLElement} */ element) =>
      element.offsetWidth === 0
        ? 0
        : (parseFloat(getComputedStyle(element).fontSize) * element.getBoundingClientRect().width) / element.offsetWidth;
    const shown = (/** @type {HTMLElement} */ element) =>
      getComputedStyle(element).display !== 'none' && getComputedStyle(element).visibility !== 'hidden';
    const seen = {};
    for (const id of ids) {
      const element = /** @type {HTMLElement} */ (document.getElementById(id));
      seen[id] = { box: boxOf(element), textSize: textSize(element), inView: inView(element), shown: shown(element) };
    }
    const keys = [...document.querySelectorAll('.key')].map((key) => ({
      name: key.id,
      enabled: key.getAttribute('aria-disabled') !== 'true',
      box: boxOf(key),
      inView: inView(/** @type {Element} */ (key.querySelector('.square')), key),
    }));
    // The red text's lines, and those whole in view: in the viewport and in
    // the pane's own box, which may scroll.
    const red = /** @type {HTMLElement} */ (document.getElementById('InstructionBox'));
    const range = document.createRange();
    range.selectNodeContents(red);
    const lineTops = new Map();
    for (const rect of range.getClientRects()) {
      if (rect.height === 0) continue;
      const top = Math.round(rect.top);
      lineTops.set(top, Math.max(lineTops.get(top) ?? 0, rect.bottom));
    }
    const pane = red.getBoundingClientRect();
    const seenFrom = Math.max(0, pane.top + red.clientTop);
    const seenTo = Math.min(height, pane.top + red.clientTop + red.clientHeight);
    const redLines = {
      all: lineTops.size,
      inView: [...lineTops].filter(([top, bottom]) => top >= seenFrom - 0.5 && bottom <= seenTo + 0.5).length,
    };
    return {
      viewport: { width, height },
      scrolled: viewport.scrollLeft + viewport.scrollTop + document.documentElement.scrollTop,
      layout: /** @type {any} */ (getComputedStyle(document.documentElement).getPropertyValue('--layout').trim()),
      redLines,
      infoBox: shown(/** @type {HTMLElement} */ (document.getElementById('InfoBox'))),
      parts: seen,
      keys,
    };
  }, parts);
}

/**
 * Text that does not fit its place, where it cannot be scrolled to: a
 * button's caption past its edges, a pane's text past its foot, or the page
 * wider or taller than the viewport. By id, with how.
 * @param {import('playwright-core').Page} page
 * @param {string[]} ids panes and buttons
 */
export function clippedText(page, ids) {
  return page.evaluate((list) => {
    const clipped = [];
    const scrolls = (overflow) => overflow === 'auto' || overflow === 'scroll';
    for (const id of list) {
      const element = /** @type {HTMLElement} */ (document.getElementById(id));
      const style = getComputedStyle(element);
      if (style.display === 'none') continue;
      const box = element.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(element);
      const text = range.getBoundingClientRect();
      if (text.width === 0) continue;
      // A pane's lines wrap; a button's caption does not.
      if (element instanceof HTMLButtonElement && (text.left < box.left - 1 || text.right > box.right + 1))
        clipped.push(`${id}: caption ${text.left}…${text.right} across, button ${box.left}…${box.right}`);
      if (!scrolls(style.overflowY) && (text.top < box.top - 1 || text.bottom > box.bottom + 1))
        clipped.push(`${id}: text ${text.top}…${text.bottom} down, box ${box.top}…${box.bottom}`);
    }
    const viewport = /** @type {HTMLElement} */ (document.getElementById('Viewport'));
    const style = getComputedStyle(viewport);
    if (viewport.scrollWidth > viewport.clientWidth && !scrolls(style.overflowX))
      clipped.push(`the page: ${viewport.scrollWidth} px wide in ${viewport.clientWidth}`);
    if (viewport.scrollHeight > viewport.clientHeight && !scrolls(style.overflowY))
      clipped.push(`the page: ${viewport.scrollHeight} px high in ${viewport.clientHeight}`);
    return clipped;
  }, ids);
}

/**
 * The lines of a pane's paragraph that opens with `opening` (up to a blank
 * line), and how many of them are whole in view: in the viewport and in
 * the pane's own box, and not half faded under the sign of more text at
 * its foot (or at the screen's foot, where the page scrolls on).
 * @param {import('playwright-core').Page} page
 * @param {string} id
 * @param {string} opening
 * @returns {Promise<{inView: number, all: number}>}
 */
export function paragraphInView(page, id, opening) {
  return page.evaluate(([which, start]) => {
    const pane = /** @type {HTMLElement} */ (document.getElementById(which));
    const walker = document.createTreeWalker(pane, NodeFilter.SHOW_TEXT);
    const range = document.createRange();
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent ?? '';
      const from = text.indexOf(start);
      if (from < 0) continue;
      const end = text.indexOf('\n\n', from);
      range.setStart(node, from);
      range.setEnd(node, end < 0 ? text.length : end);
      break;
    }
    const lines = new Map();
    for (const rect of range.getClientRects()) {
      if (rect.height === 0) continue;
      const top = Math.round(rect.top);
      lines.set(top, Math.max(lines.get(top) ?? 0, rect.bottom));
    }
    const box = pane.getBoundingClientRect();
    const seenFrom = Math.max(0, box.top + pane.clientTop);
    const shownTo = Math.min(document.documentElement.clientHeight, box.top + pane.clientTop + pane.clientHeight);
    // The sign fades the text out from its top down: a line more than half
    // way into it is not read.
    const fading = pane.classList.contains('more-below') ? parseFloat(getComputedStyle(pane, '::after').height) : 0;
    const seenTo = shownTo - fading / 2;
    return {
      all: lines.size,
      inView: [...lines].filter(([top, bottom]) => top >= seenFrom - 0.5 && bottom <= seenTo + 0.5).length,
    };
  }, [id, opening]);
}

/**
 * The round's controls' texts that show, where the user is and the
 * buttons, each with its size in CSS px (they are never scaled).
 * @param {import('playwright-core').Page} page
 * @returns {Promise<{id: string, size: number}[]>}
 */
export function roundControlsTexts(page) {
  return page.evaluate(() =>
    [...document.querySelectorAll('#RoundProgressText, #RoundControls button')]
      .filter((part) => part.checkVisibility())
      .map((part) => ({ id: part.id, size: parseFloat(getComputedStyle(part).fontSize) })),
  );
}
