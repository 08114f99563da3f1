// The 25 key regions over the terminal picture: real buttons, invisible at
// rest, each with a red square that the flash combines with the picture.
// The flash itself is an animation of the square's opacity at the core's
// pace, which the compositor runs: it costs the page nothing per flash.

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
   * @param {string} flashColour the layout table's colour of the square
   * @param {PenModes} penModes
   */
  constructor(key, flashColour, penModes) {
    this.key = key;
    this.penModes = penModes;
    this.button = element('button', {
      id: key.name,
      className: 'key',
      attributes: { type: 'button', 'aria-label': key.spoken, title: key.hint, 'aria-keyshortcuts': key.shortcut },
    });
    place(this.button, key.rect);
    // The square is only ever seen while lit. A red layer blended by
    // difference inverts the red channel of what lies beneath and keeps
    // green and blue: the exclusive-or with red.
    this.square = element('span', { className: 'square', attributes: { 'aria-hidden': 'true' } });
    place(this.square, key.square, key.rect);
    this.square.style.background = flashColour;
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
   * flash timer's next tick; a key that goes on flashing keeps its phase.
   * @param {boolean} flashing
   */
  setFlashing(flashing) {
    this.square.classList.toggle('flashing', flashing);
  }
}

export class KeyRegions {
  /**
   * @param {KeyPlace[]} keys in stacking order
   * @param {string} flashColour
   * @param {PenModes} penModes
   * @param {HTMLElement} parent
   * @param {(code: number) => void} pressFromKeyboard
   */
  constructor(keys, flashColour, penModes, parent, pressFromKeyboard) {
    /** @type {Map<number, KeyRegion>} */
    this.regions = new Map();
    for (const key of keys) {
      const region = new KeyRegion(key, flashColour, penModes);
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
    for (const [code, region] of this.regions) region.setFlashing((keys & (1 << code)) !== 0);
  }

  /** @param {number} code */
  region(code) {
    const region = this.regions.get(code);
    if (!region) throw new RangeError(`no key ${code}`);
    return region;
  }
}
