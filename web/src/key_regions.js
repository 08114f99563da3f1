// The 25 key regions over the terminal picture: real buttons, invisible at
// rest, each with a square that shows the key lit while the key flashes.
// A flash changes the square's opacity at the flash timer's ticks alone: on
// a layer of its own, it is composited, never painted; between two ticks
// nothing moves, so that the browser makes no frames.

import { element, place } from './geometry.js';

/**
 * @typedef {object} KeyPlace one key of the layout table
 * @property {number} code
 * @property {string} name
 * @property {string} spoken
 * @property {string} hint
 * @property {string} shortcut
 * @property {import('./geometry.js').Rect} rect
 * @property {import('./geometry.js').Rect} square
 */

/** @typedef {{Nop: number, Xor: number}} PenModes the core's drawing modes, by name */

class KeyRegion {
  /**
   * @param {KeyPlace} key
   * @param {import('./lit_face.js').LitFaces} litFaces
   * @param {PenModes} penModes
   */
  constructor(key, litFaces, penModes) {
    this.key = key;
    this.litFaces = litFaces;
    this.penModes = penModes;
    this.button = element('button', {
      id: key.name,
      className: 'key',
      attributes: { type: 'button', 'aria-label': key.spoken, title: key.hint, 'aria-keyshortcuts': key.shortcut },
    });
    place(this.button, key.rect);
    // The square is only ever seen while lit; its face is drawn once the
    // key first flashes.
    this.square = element('span', { className: 'square', attributes: { 'aria-hidden': 'true' } });
    place(this.square, key.square, key.rect);
    this.button.append(this.square);
  }

  /** @param {boolean} enabled */
  setEnabled(enabled) {
    // Still focusable when disabled would only add dead stops to Tab; the
    // region stays in the accessibility tree, marked disabled.
    if (enabled) this.button.removeAttribute('aria-disabled');
    else this.button.setAttribute('aria-disabled', 'true');
    this.button.tabIndex = enabled ? 0 : -1;
  }

  /** @param {number} mode */
  setPenMode(mode) {
    this.square.classList.toggle('lit', mode === this.penModes.Xor);
  }

  /**
   * Flashing starts dark, as a key the core highlights lights at its
   * flash timer's next tick; a key that goes on flashing keeps its phase,
   * and one that stops goes dark at once.
   * @param {boolean} flashing
   */
  setFlashing(flashing) {
    if (flashing === this.square.classList.contains('flashing')) return;
    if (flashing && !this.square.firstChild) this.square.append(this.litFaces.face(this.key.name, this.key.square));
    this.square.classList.toggle('flashing', flashing);
    this.square.classList.remove('lit');
  }

  /** A tick of the flash timer: lit if it was dark, dark if it was lit. */
  flashTick() {
    this.square.classList.toggle('lit');
  }
}

export class KeyRegions {
  /**
   * @param {KeyPlace[]} keys in stacking order
   * @param {import('./lit_face.js').LitFaces} litFaces
   * @param {PenModes} penModes
   * @param {HTMLElement} parent
   * @param {(code: number) => void} pressFromKeyboard
   */
  constructor(keys, litFaces, penModes, parent, pressFromKeyboard) {
    /** @type {Map<number, KeyRegion>} */
    this.regions = new Map();
    /** @type {KeyRegion[]} the keys that flash now */
    this.flashing = [];
    for (const key of keys) {
      const region = new KeyRegion(key, litFaces, penModes);
      this.regions.set(key.code, region);
      parent.append(region.button);
      // Pointer presses are routed by position (see presses.js); a click
      // without a pointer behind it is Enter or Space on the focused key,
      // or a screen reader's activation.
      region.button.addEventListener('click', (event) => {
        if (event.detail === 0) pressFromKeyboard(key.code);
      });
    }
  }

  /** @param {number} keys the keys that flash: bit n for key code n */
  flash(keys) {
    this.flashing = [];
    for (const [code, region] of this.regions) {
      const flashing = (keys & (1 << code)) !== 0;
      region.setFlashing(flashing);
      if (flashing) this.flashing.push(region);
    }
  }

  /** A tick of the flash timer: the keys that flash light or darken. */
  flashTick() {
    for (const region of this.flashing) region.flashTick();
  }

  /** @param {number} code */
  region(code) {
    const region = this.regions.get(code);
    if (!region) throw new RangeError(`no key ${code}`);
    return region;
  }
}
