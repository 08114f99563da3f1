// The page's window: it builds the stage from the core's layout table,
// draws what the core tells it has changed (WidgetOutput in
// core/widgets/widget_output.h) and hands presses, clicks and timer ticks back to the
// core, which decides everything and keeps what every widget shows. The
// counterpart of the desktop's TelvoraWindow.

import { element, place } from './geometry.js';
import { InfoBox } from './info_box.js';
import { KeyRegions } from './key_regions.js';
import { LitFaces } from './lit_face.js';
import { MemoBox } from './panes.js';
import { TerminalPicture } from './picture.js';
import { PushButton } from './push_buttons.js';
import { focusIsOurs } from './polite_focus.js';
import { ScreenField } from './screen_cells.js';
import { flowing } from './stage.js';
import { Timers } from './timers.js';
import { VerderComing } from './verder_coming.js';
import { WarningBox } from './warning.js';

/** @typedef {import('./core.js').Answer} Answer */
/** @typedef {import('./core.js').Layout} Layout */
/** @typedef {import('./core.js').WidgetPlace} WidgetPlace */
/** @typedef {PushButton | ScreenField | MemoBox} Widget the page's counterpart of a widget */
/**
 * What the page calls on the core (see web/bindings/entry_points.cpp): each
 * input with where the focus is, answered with what to do.
 * @typedef {object} Core
 * @property {(x: number, y: number, focus: number) => Answer} pressAt
 * @property {(code: number, focus: number) => Answer} pressKey
 * @property {(character: string) => number} keyWithShortcut
 * @property {(name: string, focus: number) => Answer} click
 * @property {(timer: number, focus: number) => Answer} tick
 * @property {(focus: number) => Answer} settle
 * @property {(character: string, focus: number) => Answer} type
 */

export class Page {
  /**
   * @param {Layout} layout the core's layout table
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
    this.focusCodes = layout.focusCodes;
    this.core = this.withFocus(core);

    const terminal = terminalElements(layout);
    this.terminal = terminal.terminal;
    this.picture = terminal.picture;
    const terminalParts = terminal.parts;
    const picture = new TerminalPicture(this.picture, layout.pictureFile);
    const [infoIcon, handIcon] = layout.icons.map((shown) => icon(shown, layout.iconImage));
    const plate = namePlate(layout.plate);
    const lcd = layoutWidget(layout, 'LCDText');
    this.reading = screenReading(lcd);
    this.announcer = stepAnnouncer();
    document.body.append(this.announcer);

    const { widgets, named, overlays } = createWidgets(layout, lcd, (name) => this.core.click(name));
    /** By the core's number of the widget. */
    this.widgets = widgets;
    this.verder = namedWidget(named, 'VerderButton', PushButton);
    this.boxOK = namedWidget(named, 'BoxOKButton', PushButton);
    this.lcd = namedWidget(named, 'LCDText', ScreenField);
    /** The screen's fields, by the core's number. */
    this.screenFields = [...this.widgets].filter(
      /** @returns {entry is [number, ScreenField]} */ (entry) => entry[1] instanceof ScreenField,
    );
    // The widgets were made, and are kept, in the layout table's order.
    stackAsCreated([plate, ...[...this.widgets.values()].map((widget) => widget.element)]);

    // The document's order is the order of Tab and of reading, the core's
    // (layout.tabOrder): the info box and its buttons, what happens, what
    // to press and the button beneath, then the terminal.
    /** @param {string} name one of the layout table's widgets */
    const widgetElement = (name) => /** @type {Widget} */ (named.get(name)).element;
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
    this.keys = this.createKeys(layout, terminalParts);
    stage.style.setProperty('--focus-ring', layout.focusRingColour);
    stage.style.setProperty('--cell-width', `${layout.cellWidth}px`);
    /** The element of each stop of the Tab order; the screen's is its reading. */
    this.tabStops = layout.tabOrder.map((id) =>
      id === 'LCDText' ? this.reading : /** @type {HTMLElement} */ (stage.querySelector(`#${id}`)),
    );

    this.infoBox = this.createInfoBox(namedWidget(named, 'InfoBox', MemoBox), widgetElement('PracticeButton'), picture);
    this.warning = new WarningBox(document.body, layout.warningTitle);
    this.timers = this.createTimers(layout.timers, core);
    const messageTimer = this.timers.timer(layoutTimer(layout, 'LCDTimer'));
    const verder = layoutWidget(layout, 'VerderButton');
    this.verderComing = new VerderComing(verder, layout.verderComing, () => messageTimer.untilTick());
    stage.append(this.verderComing.element);
  }

  /**
   * The core's inputs as the page makes them: each goes to the core with
   * where the focus is, and the page does what the core answers.
   * @param {Core} core
   */
  withFocus(core) {
    /**
     * @template {unknown[]} Args
     * @param {(...args: [...Args, number]) => Answer} handler
     * @returns {(...args: Args) => Answer}
     */
    const input = (handler) => (...args) => {
      const answer = handler(...args, this.focusNow());
      this.follow(answer);
      return answer;
    };
    return {
      pressAt: input(core.pressAt),
      pressKey: input(core.pressKey),
      keyWithShortcut: core.keyWithShortcut,
      click: input(core.click),
      settle: input(core.settle),
      type: input(core.type),
    };
  }

  /**
   * The keys as a toolbar over the picture: a screen reader switches to
   * focus mode as a key takes the focus, and stays in it within the
   * terminal.
   * @param {Layout} layout
   * @param {HTMLElement} terminalParts
   */
  createKeys(layout, terminalParts) {
    const keypad = element('div', { id: 'Keypad', attributes: { role: 'toolbar', 'aria-label': layout.keypadSpoken } });
    terminalParts.append(keypad);
    const pictureCorner = /** @type {[number, number]} */ (layout.picture.slice(0, 2));
    const litFaces = new LitFaces(keypad, layout.flashColour, TerminalPicture.drawing, pictureCorner);
    return new KeyRegions(layout.keys, litFaces, layout.penModes, keypad, this.core.pressKey);
  }

  /**
   * The info box over everything on the stage but its own page and the
   * buttons on it.
   * @param {MemoBox} infoPage
   * @param {HTMLElement} practiceButton
   * @param {TerminalPicture} picture drawn once the box first uncovers it
   */
  createInfoBox(infoPage, practiceButton, picture) {
    // The closing list is broken by hand to the window's width.
    infoPage.flowWhen(flowing);
    // The stage holds only the page's own HTML elements.
    const covered = /** @type {HTMLElement[]} */ ([...this.stage.children]).filter(
      (child) => child !== infoPage.element && child !== this.boxOK.element && child !== practiceButton,
    );
    const infoBox = new InfoBox(infoPage, () => covered, this.picture, () => void picture.draw());
    // The button goes with the box's text: a screen reader reads it out
    // when the button takes the focus.
    this.boxOK.element.setAttribute('aria-describedby', infoPage.element.id);
    return infoBox;
  }

  /**
   * The core's timers. The ticks of those that only light and darken (the
   * flash, the cursor's blink) the page draws from what the core last
   * answered flashes and blinks, without asking it. Every other tick is
   * the core's.
   * @param {{id: number, name: string, onlyBlinks: boolean}[]} timers the layout table's
   * @param {Core} core
   */
  createTimers(timers, core) {
    /** @type {Record<string, () => void>} */
    const blinkDrawn = {
      FlashTimer: () => this.keys.flashTick(),
      CursorTimer: () => this.screenFields.forEach(([, field]) => field.blinkTick()),
    };
    /** @type {Map<number, () => void>} */
    const blinks = new Map(timers.filter(({ onlyBlinks }) => onlyBlinks).map(({ id, name }) => [id, blinkDrawn[name]]));
    return new Timers(timers.length, (timer) => {
      const blink = blinks.get(timer);
      if (blink) blink();
      else this.follow(core.tick(timer, this.focusNow()));
    });
  }

  /**
   * Where the focus is, for the core: a place in the Tab order, or one of
   * the layout's focus codes. A stop hidden or covered by the info box has
   * lost it, as on the screen.
   */
  focusNow() {
    // A screen reader says nothing of a focus that comes before it has
    // heard that the page is loaded: the welcome would go unheard.
    if (document.readyState !== 'complete') {
      if (!this.focusAfterLoad) {
        this.focusAfterLoad = true;
        window.addEventListener('load', () => setTimeout(() => this.core.settle()), { once: true });
      }
      return this.focusCodes.notToMove;
    }
    if (this.stage.closest('[hidden]') || !focusIsOurs()) return this.focusCodes.notToMove;
    const focused = document.activeElement;
    if (!(focused instanceof HTMLElement) || focused === document.body || focused.closest('[hidden], [inert]')) {
      return this.focusCodes.nowhere;
    }
    const stop = this.tabStops.indexOf(focused);
    return stop >= 0 ? stop : this.focusCodes.elsewhere;
  }

  /**
   * Does what the core answers after an input: what follows the widgets is
   * redrawn when they changed, a screen reader hears what the step changed,
   * and the focus goes where the core sends it.
   * @param {Answer} answer
   */
  follow(answer) {
    this.keys.flash(answer.flashingKeys);
    for (const [id, field] of this.screenFields) field.blinkAt(id === answer.cursorArea ? answer.cursorPosition : 0);
    if (answer.changed) {
      if (this.reading.textContent !== answer.screenReading) this.reading.textContent = answer.screenReading;
      this.verderComing.show(answer.verderComes);
      this.stepShown();
    }
    const target = this.tabStops[answer.focus];
    if (target && target !== document.activeElement) target.focus({ preventScroll: true });
    // A screen reader tells nothing of the focus as it leaves the terminal,
    // an application to it, for a button beside it: the page tells it.
    const words = [answer.words, answer.focusLeavingTerminal].filter((part) => part !== '').join(' ');
    if (words !== '') this.announcer.textContent = words;
  }

  // What the core draws (WidgetOutput in core/widgets/widget_output.h), by the core's
  // numbers of widgets, keys and timers. Texts are Windows-1252 bytes.

  /** @param {number} area @param {Uint8Array} bytes */
  drawText(area, bytes) {
    this.textArea(area).setText(bytes);
  }

  /** @param {number} area */
  textArea(area) {
    const widget = this.widgets.get(area);
    if (!widget || !('setText' in widget)) throw new RangeError(`not a text area: ${area}`);
    return widget;
  }

  /** @param {number} id @param {boolean} shown */
  showWidget(id, shown) {
    const widget = this.widgets.get(id);
    if (!widget) throw new RangeError(`no widget ${id}`);
    if (widget === this.infoBox.page) this.infoBox.setVisible(shown);
    else widget.element.hidden = !shown;
  }

  /** @param {number} area @param {string} name */
  drawFontName(area, name) {
    const widget = this.textArea(area);
    if ('setFontName' in widget) widget.setFontName(name);
  }

  /** @param {boolean} centred */
  drawInfoBoxCentred(centred) {
    this.infoBox.page.centreLines(centred);
  }

  /** @param {Uint8Array} bytes */
  drawCaption(bytes) {
    this.boxOK.setCaption(bytes);
  }

  /** @param {number} code @param {boolean} enabled */
  enableKey(code, enabled) {
    this.keys.region(code).setEnabled(enabled);
  }

  /** @param {number} code @param {number} mode */
  drawKey(code, mode) {
    this.keys.region(code).setPenMode(mode);
  }

  /** @param {number} timer @param {number} milliseconds */
  startTimer(timer, milliseconds) {
    this.timers.timer(timer).start(milliseconds);
  }

  /** @param {number} timer */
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
 * The layout table's widget of that name, which it always has.
 * @param {Layout} layout
 * @param {string} name
 */
function layoutWidget(layout, name) {
  const widget = layout.widgets.find((place) => place.name === name);
  if (!widget) throw new RangeError(`no widget ${name} in the layout`);
  return widget;
}

/**
 * The core's number of the layout table's timer of that name.
 * @param {Layout} layout
 * @param {string} name
 */
function layoutTimer(layout, name) {
  const timer = layout.timers.find((place) => place.name === name);
  if (!timer) throw new RangeError(`no timer ${name} in the layout`);
  return timer.id;
}

/**
 * The page's widget of that name, of the kind the layout table always
 * makes it.
 * @template {Widget} W
 * @param {Map<string, Widget>} named
 * @param {string} name
 * @param {new (...args: never[]) => W} kind
 * @returns {W}
 */
function namedWidget(named, name, kind) {
  const widget = named.get(name);
  if (!(widget instanceof kind)) throw new RangeError(`no ${kind.name} ${name} on the page`);
  return widget;
}

/**
 * The terminal: the picture and everything registered with it, scaled as
 * one group in every layout (stage.js). `terminal` is the picture's box;
 * its `parts` keep window coordinates, from the window's origin. A screen
 * reader stays in focus mode on the terminal, so that typed digits and
 * letters press its keys; the panes lie outside it, to be read as text.
 * @param {Layout} layout
 */
function terminalElements(layout) {
  const terminal = element('div', {
    id: 'Terminal',
    attributes: { role: 'application', 'aria-label': layout.terminalSpoken },
  });
  place(terminal, layout.picture);
  const parts = element('div', { className: 'terminal-parts' });
  place(parts, [0, 0, 0, 0], [layout.picture[0], layout.picture[1]]);
  parts.style.transformOrigin = `${layout.picture[0]}px ${layout.picture[1]}px`;
  terminal.append(parts);
  const picture = element('div', { id: 'TelvoraPicture', attributes: { 'aria-hidden': 'true' } });
  place(picture, layout.picture);
  return { terminal, parts, picture };
}

/**
 * The sunken plate behind the screen.
 * @param {{name: string, rect: import('./geometry.js').Rect, background: string}} plate the layout table's
 */
function namePlate({ name, rect, background }) {
  const plate = element('div', { id: name, className: 'sunken' });
  place(plate, rect);
  plate.style.background = background;
  return plate;
}

/**
 * The screen for a screen reader and the keyboard: one read-only text of
 * its two lines as shown, a stop for Tab and where focus rests while
 * nothing can be pressed.
 * @param {{spoken: string}} lcd the screen's widget in the layout table
 */
function screenReading(lcd) {
  return element('div', {
    id: 'ScreenReading',
    className: 'visually-hidden',
    attributes: {
      tabindex: '0',
      role: 'textbox',
      'aria-readonly': 'true',
      'aria-label': lcd.spoken,
    },
  });
}

/**
 * What each step changed, told to a screen reader without the focus
 * moving: a polite live region, to stand outside everything the info box
 * covers.
 */
function stepAnnouncer() {
  return element('div', {
    id: 'Announcer',
    className: 'visually-hidden',
    attributes: { 'aria-live': 'polite', 'aria-atomic': 'true' },
  });
}

/**
 * Where a screen field's characters stand: in the layout's cells, from
 * `firstCell`, the first cell's corner in the field.
 * @param {Layout} layout
 * @param {[number, number]} firstCell
 */
function cellGeometry(layout, firstCell) {
  return {
    cellWidth: layout.cellWidth,
    lineHeight: layout.lineHeight,
    firstCell,
    suitFont: layout.fonts.suit,
    families: layout.families,
    suitSigns: layout.suitSigns,
  };
}

/**
 * The page's widgets for those of the layout table: by the core's number
 * and by name, and the screen's overlays, the fields on its first line.
 * @param {Layout} layout
 * @param {WidgetPlace} lcd the screen's widget in the layout table
 * @param {(name: string) => void} click a push button's click, by its name
 */
function createWidgets(layout, lcd, click) {
  /** @type {Map<number, Widget>} */
  const widgets = new Map();
  /** @type {Map<string, Widget>} */
  const named = new Map();
  /** @type {ScreenField[]} */
  const overlays = [];
  const firstLineTop = lcd.rect[1] + layout.firstCell[1];
  for (const widget of layout.widgets) {
    let created;
    const clicked = () => click(widget.name);
    if (widget.name === 'VerderButton') {
      created = new PushButton(widget, layout.verderCaption, clicked);
      created.element.setAttribute('aria-label', widget.spoken);
      created.element.setAttribute('aria-description', layout.verderDescription);
    } else if (widget.name === 'BoxOKButton') {
      created = new PushButton(widget, layout.boxOKCaption, clicked);
    } else if (widget.name === 'PracticeButton') {
      created = new PushButton(widget, layout.practiceCaption, clicked);
      created.element.setAttribute('aria-description', layout.practiceDescription);
    } else if (widget.name === 'HintButton') {
      created = new PushButton(widget, layout.hintCaption, clicked);
      created.element.setAttribute('aria-description', layout.hintDescription);
      created.element.setAttribute('aria-keyshortcuts', layout.hintShortcut);
    } else if (widget === lcd) {
      created = new ScreenField(widget, cellGeometry(layout, layout.firstCell));
    } else if (widget.kind === 'ScreenField') {
      // An overlay's characters stand on the screen's first line.
      created = new ScreenField(widget, cellGeometry(layout, [0, firstLineTop - widget.rect[1]]));
      overlays.push(created);
    } else {
      created = new MemoBox(widget);
    }
    widgets.set(widget.id, created);
    named.set(widget.name, created);
  }
  return { widgets, named, overlays };
}

/**
 * Stacks the layers as the window creates them, bottom to top: the
 * picture and the key regions over it; the plate and the widgets lie above
 * them, each later one over the earlier ones.
 * @param {HTMLElement[]} layers the plate, then the widgets in the layout table's order
 */
function stackAsCreated(layers) {
  layers.forEach((layer, i) => {
    layer.style.zIndex = String(i + 1);
  });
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
