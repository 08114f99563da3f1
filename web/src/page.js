// The page's window: it builds the stage from the core's layout table,
// draws what the core tells it has changed (WidgetOutput in
// core/widgets.h) and hands presses, clicks and timer ticks back to the
// core, which decides everything and keeps what every widget shows. The
// counterpart of the desktop's TelvoraWindow.

import { element, place } from './geometry.js';
import { InfoBox } from './info_box.js';
import { KeyRegions } from './key_regions.js';
import { MemoBox } from './panes.js';
import { TerminalPicture } from './picture.js';
import { PushButton } from './push_buttons.js';
import { focusIsOurs } from './polite_focus.js';
import { Screen, ScreenField } from './screen_cells.js';
import { upright } from './stage.js';
import { Timers } from './timers.js';
import { VerderComing } from './verder_coming.js';
import { WarningBox } from './warning.js';

/**
 * What the page calls on the core (see web/bindings/entry_points.cpp).
 * @typedef {object} Core
 * @property {(x: number, y: number) => void} pressAt
 * @property {(code: number) => void} pressKey
 * @property {(character: string) => number} keyWithShortcut
 * @property {() => boolean} verderClick
 * @property {() => boolean} boxOKClick
 * @property {() => boolean} practiceClick
 * @property {() => boolean} hintClick
 * @property {(timer: number) => number} tick
 * @property {() => string} screenReading
 * @property {() => number} focusTarget
 * @property {(screenTakesFocus: boolean) => string} announcement
 * @property {() => boolean} verderComes
 */

export class Page {
  /**
   * @param {any} layout the core's layout table
   * @param {HTMLElement} stage the element of the window's client area
   * @param {Core} core
   * @param {() => void} closed called where the window would close
   * @param {() => void} stepShown called once a step has drawn what changed
   */
  constructor(layout, stage, core, closed, stepShown) {
    this.layout = layout;
    this.stage = stage;
    this.closed = closed;
    this.stepShown = stepShown;
    this.coreFocusTarget = core.focusTarget;
    /** Whether the core has drawn anything but a key's flash since the last input. */
    this.changed = true;
    const input = (handler) => (...args) => {
      const result = handler(...args);
      this.afterInput();
      return result;
    };
    this.core = {
      pressAt: input(core.pressAt),
      pressKey: input(core.pressKey),
      keyWithShortcut: core.keyWithShortcut,
      verderClick: input(core.verderClick),
      boxOKClick: input(core.boxOKClick),
      practiceClick: input(core.practiceClick),
      hintClick: input(core.hintClick),
    };

    // The terminal: the picture and everything registered with it, scaled
    // as one group in every layout (stage.js). `Terminal` is the picture's
    // box; its parts keep window coordinates, from the window's origin.
    // A screen reader stays in focus mode on the terminal, so that typed
    // digits and letters press its keys; the panes lie outside it, to be
    // read as text.
    this.terminal = element('div', {
      id: 'Terminal',
      attributes: { role: 'application', 'aria-label': layout.terminalSpoken },
    });
    place(this.terminal, layout.picture);
    const terminalParts = element('div', { className: 'terminal-parts' });
    place(terminalParts, [0, 0, 0, 0], [layout.picture[0], layout.picture[1]]);
    terminalParts.style.transformOrigin = `${layout.picture[0]}px ${layout.picture[1]}px`;
    this.terminal.append(terminalParts);

    this.picture = element('div', { id: 'TelvoraPicture', attributes: { 'aria-hidden': 'true' } });
    place(this.picture, layout.picture);
    const picture = new TerminalPicture(this.picture, layout.pictureFile);
    const [infoIcon, handIcon] = layout.icons.map((shown) => icon(shown, layout.iconImage));

    const plate = element('div', { id: layout.plate.name, className: 'sunken' });
    place(plate, layout.plate.rect);
    plate.style.background = layout.plate.background;
    // The screen for a screen reader and the keyboard: one read-only text
    // of its two lines as shown, a stop for Tab and where focus rests while
    // nothing can be pressed.
    const lcd = layout.widgets.find((widget) => widget.name === 'LCDText');
    this.reading = element('div', {
      id: 'ScreenReading',
      className: 'visually-hidden',
      attributes: {
        tabindex: '0',
        role: 'textbox',
        'aria-readonly': 'true',
        'aria-label': lcd.spoken,
      },
    });
    // What each step changed, told to a screen reader without the focus
    // moving: a polite live region outside everything the info box covers.
    this.announcer = element('div', {
      id: 'Announcer',
      className: 'visually-hidden',
      attributes: { 'aria-live': 'polite', 'aria-atomic': 'true' },
    });
    document.body.append(this.announcer);
    this.coreAnnouncement = core.announcement;

    const firstLineTop = lcd.rect[1] + layout.firstCell[1];
    const cells = (firstCell) => ({
      cellWidth: layout.cellWidth,
      lineHeight: layout.lineHeight,
      firstCell,
      suitFont: layout.fonts.suit,
      families: layout.families,
      suitSigns: layout.suitSigns,
    });
    /** @type {Map<number, any>} by the core's number of the widget */
    this.widgets = new Map();
    /** @type {Map<string, any>} */
    const named = new Map();
    const overlays = [];
    for (const widget of layout.widgets) {
      let created;
      if (widget.name === 'VerderButton') {
        created = this.verder = new PushButton(widget, layout.verderCaption, this.core.verderClick);
        created.element.setAttribute('aria-label', widget.spoken);
        created.element.setAttribute('aria-description', layout.verderDescription);
      } else if (widget.name === 'BoxOKButton') {
        created = this.boxOK = new PushButton(widget, layout.boxOKCaption, this.core.boxOKClick);
      } else if (widget.name === 'PracticeButton') {
        created = new PushButton(widget, layout.practiceCaption, this.core.practiceClick);
        created.element.setAttribute('aria-description', layout.practiceDescription);
      } else if (widget.name === 'HintButton') {
        created = new PushButton(widget, layout.hintCaption, this.core.hintClick);
        created.element.setAttribute('aria-description', layout.hintDescription);
      } else if (widget === lcd) {
        created = new ScreenField(widget, cells(layout.firstCell));
      } else if (widget.kind === 'ScreenField') {
        // An overlay's characters stand on the screen's first line.
        created = new ScreenField(widget, cells([0, firstLineTop - widget.rect[1]]));
        overlays.push(created);
      } else {
        created = new MemoBox(widget);
      }
      this.widgets.set(widget.id, created);
      named.set(widget.name, created);
    }
    this.lcd = named.get('LCDText');
    this.screen = new Screen(this.reading, core.screenReading);

    // Stacking as the window creates them, bottom to top: the picture and
    // the key regions share one stacking context (the flash must blend with
    // the picture); the plate and the widgets lie above them, each later one
    // over the earlier ones.
    const layers = [plate, ...layout.widgets.map((widget) => this.widgets.get(widget.id).element)];
    layers.forEach((layer, i) => {
      layer.style.zIndex = String(i + 1);
    });

    // The document's order is the order of Tab and of reading, the core's
    // (layout.tabOrder): the info box and its buttons, what happens, what
    // to press and the button beneath, then the terminal.
    const widgetElement = (name) => named.get(name).element;
    terminalParts.append(
      plate,
      this.reading,
      widgetElement('LCDText'),
      ...overlays.map((overlay) => overlay.element),
      this.picture,
    );
    // The widgets outside the terminal in the core's Tab order.
    const beside = layout.tabOrder.filter((name) => named.has(name) && !terminalParts.contains(widgetElement(name)));
    stage.append(...beside.map(widgetElement), this.terminal, infoIcon, handIcon);
    // The keys as a toolbar: a screen reader switches to focus mode as a
    // key takes the focus, and stays in it within the terminal.
    const keypad = element('div', { id: 'Keypad', attributes: { role: 'toolbar', 'aria-label': layout.keypadSpoken } });
    terminalParts.append(keypad);
    this.keys = new KeyRegions(layout.keys, layout.flashColour, layout.penModes, keypad, this.core.pressKey);
    stage.style.setProperty('--focus-ring', layout.focusRingColour);
    /** The element of each stop of the Tab order; the screen's is its reading. */
    this.tabStops = layout.tabOrder.map((id) =>
      id === 'LCDText' ? this.reading : /** @type {HTMLElement} */ (stage.querySelector(`#${id}`)),
    );

    const infoPage = named.get('InfoBox');
    // The closing list is broken by hand to the window's width.
    infoPage.flowWhen(upright);
    const covered = [...stage.children].filter(
      (child) => child !== infoPage.element && child !== this.boxOK.element && child !== widgetElement('PracticeButton'),
    );
    this.infoBox = new InfoBox(infoPage, () => covered, this.picture, () => void picture.draw());
    // The button goes with the box's text: a screen reader reads it out
    // when the button takes the focus.
    this.boxOK.element.setAttribute('aria-describedby', infoPage.element.id);
    this.parkedOnScreen = false;

    this.warning = new WarningBox(document.body, layout.warningTitle);
    this.timers = new Timers(layout.timers.length, (timer) => {
      // The cursor's blink and a key's flash are drawn, and that is all.
      if ((core.tick(timer) & 2) === 0) this.changed = false;
      else this.afterInput();
    });
    const messageTimer = this.timers.timer(layout.timers.find(({ name }) => name === 'LCDTimer').id);
    const verder = layout.widgets.find((widget) => widget.name === 'VerderButton');
    this.verderComing = new VerderComing(verder, layout.verderComing, () => messageTimer.untilTick());
    this.coreVerderComes = core.verderComes;
    stage.append(this.verderComing.element);
  }

  /** Every widget and timer as at the window's creation. */
  reset() {
    this.timers.reset();
    this.keys.reset();
    for (const widget of this.widgets.values()) widget.reset();
    this.infoBox.setVisible(false);
    this.warning.close();
    this.changed = true;
    this.afterInput();
  }

  // After every event the core has handled: the screen's reading follows
  // it, the focus settles where the page may move it, and a screen reader
  // hears what the step changed. The screen, as it takes the focus, is read
  // with it and not told again.
  afterInput() {
    // A flash only redraws keys: then there is nothing new to read or tell.
    const changed = this.changed;
    this.changed = false;
    if (changed) {
      this.screen.announce();
      this.verderComing.show(this.coreVerderComes());
      this.stepShown();
    }
    const before = document.activeElement;
    if (!this.stage.closest('[hidden]') && focusIsOurs()) this.settleFocus();
    const focus = document.activeElement;
    if (!changed && focus === before) return;
    const screenTakesFocus = focus === this.reading && before !== this.reading;
    const told = [this.coreAnnouncement(screenTakesFocus)];
    // A screen reader tells nothing of the focus as it leaves the terminal,
    // an application to it, for a button beside it: the page tells it.
    if (focus instanceof HTMLElement && before instanceof Node && this.terminal.contains(before) &&
        !this.terminal.contains(focus) && focus.hasAttribute('aria-label')) {
      told.push(`${focus.getAttribute('aria-label')}. ${focus.getAttribute('aria-description') ?? ''}`);
    }
    const words = told.filter((part) => part !== '').join(' ');
    if (words !== '') this.announcer.textContent = words;
  }

  // Focus is never left on a key that a step disabled or a widget that it
  // hid or covered: it goes where the core's rule sends it. While nothing
  // can be pressed it rests on the screen, and moves on once something can.
  settleFocus() {
    // A screen reader says nothing of a focus that comes before it has
    // heard that the page is loaded: the welcome would go unheard.
    if (document.readyState !== 'complete') {
      if (!this.focusAfterLoad) {
        this.focusAfterLoad = true;
        window.addEventListener('load', () => setTimeout(() => this.afterInput()), { once: true });
      }
      return;
    }
    const focused = document.activeElement;
    if (focused !== this.reading) this.parkedOnScreen = false;
    const canTakeFocus = (/** @type {Element | null} */ widget) =>
      widget instanceof HTMLElement &&
      widget !== document.body &&
      widget.closest('[hidden], [inert]') === null &&
      widget.getAttribute('aria-disabled') !== 'true';
    if (canTakeFocus(focused) && !this.parkedOnScreen) return;
    const target = this.tabStops[this.coreFocusTarget()];
    this.parkedOnScreen = target === this.reading;
    if (target !== focused) target.focus({ preventScroll: true });
  }

  // What the core draws (WidgetOutput in core/widgets.h), by the core's
  // numbers of widgets, keys and timers. Texts are Windows-1252 bytes.

  /** @param {number} area @param {Uint8Array} bytes */
  drawText(area, bytes) {
    this.changed = true;
    this.textArea(area).setText(bytes);
  }

  textArea(area) {
    const widget = this.widgets.get(area);
    if (!widget || !('setText' in widget)) throw new RangeError(`not a text area: ${area}`);
    return widget;
  }

  /** @param {number} id @param {boolean} shown */
  showWidget(id, shown) {
    this.changed = true;
    const widget = this.widgets.get(id);
    if (widget === this.infoBox.page) this.infoBox.setVisible(shown);
    else widget.element.hidden = !shown;
  }

  /** @param {number} area @param {string} name */
  drawFontName(area, name) {
    this.changed = true;
    const widget = this.textArea(area);
    if ('setFontName' in widget) widget.setFontName(name);
  }

  /** @param {boolean} centred */
  drawInfoBoxCentred(centred) {
    this.infoBox.page.centreLines(centred);
  }

  /** @param {Uint8Array} bytes */
  drawCaption(bytes) {
    this.changed = true;
    this.boxOK.setCaption(bytes);
  }

  enableKey(code, enabled) {
    this.changed = true;
    this.keys.region(code).setEnabled(enabled);
  }

  drawKey(code, mode) {
    this.keys.region(code).setPenMode(mode);
  }

  startTimer(timer, milliseconds) {
    this.timers.timer(timer).start(milliseconds);
  }

  stopTimer(timer) {
    this.timers.timer(timer).stop();
  }

  /** @param {Uint8Array} bytes */
  openWarning(bytes) {
    this.warning.show(bytes);
  }

  closeWindow() {
    this.warning.close();
    this.closed();
  }
}

/**
 * An icon drawn at its image size in the top-left corner of its place.
 * @param {{name: string, file: string, rect: import('./geometry.js').Rect}} shown
 * @param {[number, number]} size
 */
function icon({ name, file, rect }, [width, height]) {
  const image = element('img', { id: name, className: 'icon', attributes: { src: file, alt: '', width, height } });
  place(image, [rect[0], rect[1], width, height]);
  return image;
}
