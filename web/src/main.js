// Starts the page: loads the core, builds the window from the core's
// layout, and runs the tutorial from its welcome screen.

import { loadCore } from './core.js';
import { Page } from './page.js';
import { routeKeyboard, routePointerPresses, showFocusWhileTyping } from './presses.js';
import { fitToViewport } from './stage.js';

// The welcome's face, read into the browser while the core loads rather
// than when the welcome is first laid out.
void document.fonts.load('bold 17px "Liberation Sans"');

const host = { page: null };
const core = await loadCore(host);
const { layout } = core;
const client = { width: layout.client[0], height: layout.client[1] };

const stage = /** @type {HTMLElement} */ (document.getElementById('TelvoraDemoForm'));
const viewport = /** @type {HTMLElement} */ (stage.parentElement);
const closing = /** @type {HTMLElement} */ (document.getElementById('ClosingScreen'));
// Scaled before anything is built on it: measuring the viewport is
// then cheap.
fitToViewport(stage, client);
const page = new Page(layout, stage, core, () => {
  viewport.hidden = true;
  closing.hidden = false;
  closing.querySelector('button')?.focus();
});
host.page = page;

routePointerPresses(stage, client, page.core.pressAt);
showFocusWhileTyping(stage);
routeKeyboard({
  // A modal dialog takes the keyboard, as it takes every press.
  blocked: () => viewport.hidden || document.querySelector('dialog:modal') !== null,
  boxButton: page.boxOK.element,
  typed: (character) => {
    if (page.infoBox.visible) return;
    const code = page.core.keyWithShortcut(character);
    if (code !== 0) page.core.pressKey(code);
  },
});

closing.querySelector('button')?.addEventListener('click', () => {
  closing.hidden = true;
  viewport.hidden = false;
  page.reset();
  core.start();
  page.afterInput();
});

core.start();
page.afterInput();
