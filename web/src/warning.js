// The power-off warning: a modal dialog with one OK button. While it is
// open the page takes no presses, and the timers go on ticking.

import { element } from './geometry.js';
import { unicodeText } from './text.js';

export class WarningBox {
  /**
   * @param {HTMLElement} parent
   * @param {string} titleText the box's title, as the desktop's
   */
  constructor(parent, titleText) {
    this.dialog = element('dialog', { id: 'WarningBox', attributes: { 'aria-labelledby': 'WarningTitle' } });
    const title = element('h2', { id: 'WarningTitle' });
    title.textContent = titleText;
    this.message = element('p', { id: 'WarningMessage' });
    const form = element('form', { attributes: { method: 'dialog' } });
    // OK, the box's one button, takes the focus when it opens; `autofocus`
    // would be refused, with a console error, in a frame of another site.
    const ok = element('button', { id: 'WarningOK' });
    ok.textContent = 'OK';
    form.append(ok);
    this.dialog.append(title, this.message, form);
    parent.append(this.dialog);
    // OK is the default button: Enter answers it wherever the focus is in
    // the box (Esc closes the box as it is).
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
        event.preventDefault();
        this.close();
      }
    });
  }

  /** @param {Uint8Array} bytes */
  show(bytes) {
    this.message.textContent = unicodeText(bytes);
    if (!this.dialog.open) this.dialog.showModal();
  }

  get open() {
    return this.dialog.open;
  }

  close() {
    if (this.dialog.open) this.dialog.close();
  }
}
