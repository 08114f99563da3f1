// The one place where pointer events become key presses. A press goes down
// at once, whatever the button or pointer (mouse, pen, touch), and is routed
// by the core's own rule: the topmost enabled region at that point, for a
// disabled region lets the press through to the one beneath.

/**
 * @param {HTMLElement} stage the element of the window's client area
 * @param {{width: number, height: number}} client its size in window coordinates
 * @param {(x: number, y: number) => void} pressAt
 */
export function routePointerPresses(stage, client, pressAt) {
  stage.addEventListener('pointerdown', (event) => {
    // Text areas and push buttons take their own presses.
    if (!(event.target instanceof Element) || !event.target.closest('.key, #TelvoraPicture')) return;
    // The key takes no focus and no text gets selected, as on the terminal.
    event.preventDefault();
    const box = stage.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * client.width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * client.height) / box.height);
    pressAt(x, y);
  });
  // A right-button press is a key press too, not a menu.
  stage.addEventListener('contextmenu', (event) => {
    if (event.target instanceof Element && event.target.closest('.key, #TelvoraPicture')) event.preventDefault();
  });
}

/**
 * The keyboard: Enter answers the info box; a key's character presses it.
 * @param {object} page
 * @param {() => boolean} page.blocked a modal dialog is open
 * @param {HTMLButtonElement} page.boxButton the info box's button
 * @param {(character: string) => void} page.typed
 */
export function routeKeyboard({ blocked, boxButton, typed }) {
  document.addEventListener('keydown', (event) => {
    if (blocked() || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    const onControl = event.target instanceof Element && event.target.closest('button, dialog');
    if (event.key === 'Enter') {
      // A focused button takes Enter itself.
      if (!onControl && !boxButton.hidden) {
        event.preventDefault();
        boxButton.click();
      }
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
