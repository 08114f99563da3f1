// The one place where pointer events become key presses. A press goes down
// at once, whatever the button or pointer (mouse, pen, touch), and is routed
// by the core's own rule: the topmost enabled region at that point, for a
// disabled region lets the press through to the one beneath.

/**
 * @param {HTMLElement} stage the element of the window's client area
 * @param {HTMLElement} picture the terminal picture's element, in any layout
 * @param {number[]} pictureRect the picture's rectangle in window coordinates
 * @param {(x: number, y: number) => void} pressAt
 */
export function routePointerPresses(stage, picture, pictureRect, pressAt) {
  const [left, top, width, height] = pictureRect;
  stage.addEventListener('pointerdown', (event) => {
    // Text areas and push buttons take their own presses.
    if (!(event.target instanceof Element) || !event.target.closest('.key, #TelvoraPicture')) return;
    // The key takes no focus and no text gets selected, as on the terminal.
    event.preventDefault();
    // The picture's box stands for its rectangle of the window whatever
    // the layout, so the press is routed in the terminal's own coordinates.
    const box = picture.getBoundingClientRect();
    const x = left + windowPixel(((event.clientX - box.left) * width) / box.width);
    const y = top + windowPixel(((event.clientY - box.top) * height) / box.height);
    pressAt(x, y);
  });
  // A tap's click comes after the press has moved the round on, and the
  // page may have scrolled under the finger: it must not land on what is
  // there now.
  stage.addEventListener('touchend', (event) => {
    if (event.target instanceof Element && event.target.closest('.key, #TelvoraPicture')) event.preventDefault();
  });
  // A right-button press is a key press too, not a menu.
  stage.addEventListener('contextmenu', (event) => {
    if (event.target instanceof Element && event.target.closest('.key, #TelvoraPicture')) event.preventDefault();
  });
}

/**
 * The window pixel that a coordinate lies in. The browser's coordinates
 * carry single-precision rounding; a thousandth of a pixel either way is
 * that noise, not a step across a region's edge.
 * @param {number} coordinate in window pixels, from the picture's corner
 */
function windowPixel(coordinate) {
  return Math.floor(Math.round(coordinate * 1000) / 1000);
}

/**
 * The keyboard: Enter answers the info box; a key's character presses it.
 * @param {object} page
 * @param {() => boolean} page.blocked a modal dialog is open
 * @param {() => boolean} page.answer clicks the info box's button; false when it is not shown
 * @param {(character: string) => void} page.typed
 */
export function routeKeyboard({ blocked, answer, typed }) {
  document.addEventListener('keydown', (event) => {
    if (blocked() || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    const onControl = event.target instanceof Element && event.target.closest('button, dialog');
    if (event.key === 'Enter') {
      // A focused button takes Enter itself; elsewhere the core says
      // whether the info box is there to answer.
      if (!onControl && answer()) event.preventDefault();
      return;
    }
    // A held key presses once, as the terminal's keys do.
    if (event.key.length === 1 && event.key !== ' ' && !event.repeat) typed(event.key);
  });
}

/**
 * Shows focus rings while the keyboard is in use: a key pressed on the
 * keyboard shows them, a press of the mouse, a pen or a finger hides them.
 * @param {HTMLElement} stage
 */
export function showFocusWhileTyping(stage) {
  document.addEventListener('keydown', () => stage.classList.add('typing'), { capture: true });
  document.addEventListener('pointerdown', () => stage.classList.remove('typing'), { capture: true });
}
