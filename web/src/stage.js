// Fits the page to the viewport, in the layout the style sheet chose for it
// (its `--layout`), over the same elements:
// - `window`: the window's client area scaled whole, as the desktop shows it;
// - `column`: a phone held upright: the terminal above the panes, in one
//   column that scrolls;
// - `side`: the terminal at the viewport's full height, the panes beside it
//   (a touch screen on its side, a low window, a large text size).
// In a column or side by side the terminal is scaled alone, its keys a
// fingertip wherever the screen allows. Where the whole picture would leave
// too little room for the panes, the terminal shows compact: its screen
// lowered over the name plate, the picture cut to the screen and the
// keypad. Either way its parts scale as one group, so the key regions and
// the screen stay registered with the picture.

/** The layout the style sheet chose: 'window', 'column' or 'side'. */
function styledLayout() {
  return getComputedStyle(document.documentElement).getPropertyValue('--layout').trim() || 'window';
}

/**
 * The layout in use, told as it changes (event `change`), after the stage
 * has been fitted to it.
 */
class ChosenLayout extends EventTarget {
  name = styledLayout();
}
export const chosenLayout = new ChosenLayout();

/**
 * Whether the layout in use is one that `holds`, with a MediaQueryList's
 * interface (matches, change events), for the panes and the core.
 * @param {(name: string) => boolean} holds
 */
function whileLayout(holds) {
  return {
    get matches() {
      return holds(chosenLayout.name);
    },
    /** @param {string} type @param {EventListener} listener */
    addEventListener(type, listener) {
      chosenLayout.addEventListener(type, listener);
    },
  };
}

/** Whether the texts flow in the page rather than stand in the window's places. */
export const flowing = whileLayout((name) => name !== 'window');

/** Whether the terminal stands above the panes: a phone held upright. */
export const upright = whileLayout((name) => name === 'column');

// The panes' text below or beside the terminal, in the reader's own text
// size (rem): the blue prompt in three lines at most, and the red text's
// lines. Sizes as the style sheet sets them.
const promptLines = 3;
const promptLineInRem = 1.0625 * 1.3;
const redLineInRem = 1.3;
const redPaddingInRem = 0.25;
/** Lines of the red text in view with the terminal; fewer where the text is large. */
const redLinesInView = 5;
const redLinesInViewAtLeast = 3;
// Room below the whole terminal on a tall screen, as a share of its height.
const panesShareOfHeight = 0.3;
/** The least a key may be (WCAG 2.2 AA), in CSS px. */
const smallestTarget = 24;
// The face left round the compact terminal's screen and keypad, and between
// them, in window pixels.
const compactEdge = 10;
const compactScreenAboveKeys = 16;

/**
 * The parts of the picture a terminal shows, in window pixels: the whole
 * picture, or compact (its screen lowered by `drop`).
 * @param {{picture: number[], plate: {rect: number[]}, keys: {rect: number[]}[]}} layout
 */
function terminalViews(layout) {
  const [pictureLeft, pictureTop, pictureWidth, pictureHeight] = layout.picture;
  const keysLeft = Math.min(...layout.keys.map(({ rect }) => rect[0]));
  const keysTop = Math.min(...layout.keys.map(({ rect }) => rect[1]));
  const keysRight = Math.max(...layout.keys.map(({ rect }) => rect[0] + rect[2]));
  const keysBottom = Math.max(...layout.keys.map(({ rect }) => rect[1] + rect[3]));
  const [, plateTop, , plateHeight] = layout.plate.rect;
  const drop = keysTop - compactScreenAboveKeys - (plateTop + plateHeight);
  const top = plateTop + drop - compactEdge;
  const left = keysLeft - 1.5 * compactEdge;
  return {
    whole: { name: 'whole', left: pictureLeft, top: pictureTop, width: pictureWidth, height: pictureHeight, drop: 0 },
    compact: {
      name: 'compact',
      left,
      top,
      width: keysRight + 1.5 * compactEdge - left,
      height: keysBottom + compactEdge - top,
      drop,
    },
  };
}

/**
 * @typedef {object} TerminalView a part of the picture a terminal shows, in window pixels
 * @property {string} name `whole` or `compact`
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {number} drop how far the screen is lowered over the name plate
 */

/**
 * Fits the stage to the viewport now, and again whenever the viewport, the
 * window's place or the round's controls change size.
 * @param {HTMLElement} stage the child of a fixed element that fills the viewport
 * @param {{client: number[], picture: number[], plate: {rect: number[]}, keys: {rect: number[]}[]}} layout
 *   the core's layout table
 * @param {() => void} refitted called once the stage has fitted itself to new sizes
 */
export function fitToViewport(stage, layout, refitted) {
  const fitting = new StageFit(stage, layout, refitted);
  const fit = () => fitting.fit();
  fit();
  // The window's place changes with the viewport, and as the round's
  // controls come or go; the layout changes with the viewport's shape.
  const resized = new ResizeObserver(fit);
  for (const observed of [fitting.viewport, fitting.area, fitting.controls]) resized.observe(observed);
}

/** The stage fitted to its viewport in the layout the style sheet chose. */
class StageFit {
  /**
   * @param {HTMLElement} stage
   * @param {{client: number[], picture: number[], plate: {rect: number[]}, keys: {rect: number[]}[]}} layout
   * @param {() => void} refitted
   */
  constructor(stage, layout, refitted) {
    this.stage = stage;
    this.refitted = refitted;
    const [clientWidth, clientHeight] = layout.client;
    const [pictureLeft, pictureTop] = layout.picture;
    this.clientWidth = clientWidth;
    this.clientHeight = clientHeight;
    this.pictureLeft = pictureLeft;
    this.pictureTop = pictureTop;
    this.views = terminalViews(layout);
    this.smallestKey = Math.min(...layout.keys.flatMap(({ rect }) => [rect[2], rect[3]]));
    // The window's place, below or beside the round's controls, in the
    // page's scrolling viewport.
    this.area = /** @type {HTMLElement} */ (stage.parentElement);
    this.viewport = /** @type {HTMLElement} */ (this.area.parentElement);
    this.controls = /** @type {HTMLElement} */ (document.getElementById('RoundControls'));
  }

  /** Fits the stage to the sizes of now, unless it is fitted to them already. */
  fit() {
    const { stage, viewport, area, controls } = this;
    // The sizes it fits to, noted for the page's tests: the browser reports
    // a resize a moment after it happens, and a test waits until the stage
    // has fitted itself to the sizes of now. Written only when they change,
    // so that a fit that changes nothing leaves the page alone.
    const chosen = styledLayout();
    const fittedTo = `${chosen} ${viewport.clientWidth}x${viewport.clientHeight} ${area.clientWidth}x${area.clientHeight} ${controls.offsetHeight}`;
    if (stage.dataset.fittedTo === fittedTo) return;
    stage.dataset.fittedTo = fittedTo;
    viewport.style.setProperty('--controls-height', `${controls.offsetHeight}px`);
    if (chosen === 'window') this.fitWindow();
    else if (chosen === 'column') this.fitColumn();
    else this.fitSide();
    if (chosen !== chosenLayout.name) {
      chosenLayout.name = chosen;
      chosenLayout.dispatchEvent(new Event('change'));
    }
    this.refitted();
  }

  /** The window's client area scaled whole, as the desktop shows it. */
  fitWindow() {
    const { stage, area, clientWidth, clientHeight } = this;
    stage.removeAttribute('data-terminal');
    stage.style.minHeight = '';
    const { clientWidth: width, clientHeight: height } = area;
    const scale = Math.min(width / clientWidth, height / clientHeight);
    // Centred, its corner on a whole pixel of the page, so that at scale 1
    // a window pixel is a screen pixel.
    const corner = area.getBoundingClientRect();
    const left = Math.round(corner.left + (width - clientWidth * scale) / 2) - corner.left;
    const top = Math.round(corner.top + (height - clientHeight * scale) / 2) - corner.top;
    Object.assign(stage.style, {
      width: `${clientWidth}px`,
      height: `${clientHeight}px`,
      transform: `translate(${left}px, ${top}px) scale(${scale})`,
    });
    stage.style.setProperty('--stage-scale', String(scale));
  }

  /**
   * The stage at its own size, for the terminal to be scaled alone in a
   * column or side by side.
   */
  unscaleStage() {
    Object.assign(this.stage.style, { width: '', height: '', transform: '' });
    this.stage.style.setProperty('--stage-scale', '1');
  }

  /**
   * Shows the terminal's view at a scale.
   * @param {TerminalView} view
   * @param {number} scale
   * @param {boolean} [screenHigh] whether the stage fills the screen below the controls
   */
  showTerminal(view, scale, screenHigh = false) {
    const { stage } = this;
    stage.dataset.terminal = view.name;
    stage.style.minHeight = screenHigh ? `${this.viewport.clientHeight}px` : '';
    for (const [name, value] of /** @type {[string, number][]} */ ([
      ['--terminal-scale', scale],
      ['--view-left', view.left - this.pictureLeft],
      ['--view-top', view.top - this.pictureTop],
      ['--view-width', view.width],
      ['--view-height', view.height],
      ['--screen-drop', view.drop],
    ]))
      stage.style.setProperty(name, String(name === '--terminal-scale' ? scale : `${value}px`));
  }

  /**
   * In CSS px: the reader's text size, a fingertip, and the scale at which
   * the smallest key is one (rounded up, so that it is a whole one); the
   * stage's padding across and down, and the gap between its rows.
   */
  sizes() {
    const root = getComputedStyle(document.documentElement);
    const rem = parseFloat(root.fontSize);
    const fingertip = parseFloat(root.getPropertyValue('--fingertip'));
    const style = getComputedStyle(this.stage);
    return {
      rem,
      fingertip,
      keysFit: Math.ceil((1000 * fingertip) / this.smallestKey) / 1000,
      keysLeast: Math.ceil((1000 * smallestTarget) / this.smallestKey) / 1000,
      across: parseFloat(style.paddingLeft) + parseFloat(style.paddingRight),
      down: parseFloat(style.paddingTop) + parseFloat(style.paddingBottom),
      gap: parseFloat(style.rowGap),
    };
  }

  /**
   * A phone held upright: the terminal above the panes, as large as leaves
   * room for them, the whole picture where its keys are then a fingertip.
   */
  fitColumn() {
    this.unscaleStage();
    const sizes = this.sizes();
    const { keysFit, keysLeast } = sizes;
    const { width, height, controlsHeight, panes } = this.columnRoom(sizes);
    /** @param {TerminalView} view */
    const byWidth = (view) => width / view.width;
    /**
     * @param {TerminalView} view
     * @param {number} above the height above the terminal
     * @param {number} room the height the panes take below it
     */
    const byHeight = (view, above, room) => (height - above - room) / view.height;
    const { whole, compact } = this.views;
    // The whole terminal with the controls above it, keys a fingertip or
    // larger on a tall screen.
    if (Math.min(byWidth(whole), byHeight(whole, controlsHeight, panes(redLinesInView))) >= keysFit) {
      const roomy = byHeight(whole, controlsHeight, Math.max(panes(redLinesInView), panesShareOfHeight * height));
      this.showTerminal(whole, Math.min(byWidth(whole), Math.max(roomy, keysFit)));
      return;
    }
    // Compact, with the controls in view, or scrolled away above it: the
    // page is then at least a screen high below them, to scroll to there.
    for (const above of [controlsHeight, 0]) {
      const scale = Math.min(byWidth(compact), byHeight(compact, above, panes(redLinesInView)));
      if (scale >= keysFit) {
        this.showTerminal(compact, scale, above === 0);
        return;
      }
    }
    // A large text: keys smaller, but never below the least target.
    const byText = byHeight(compact, 0, panes(redLinesInViewAtLeast));
    this.showTerminal(compact, Math.min(byWidth(compact), Math.max(keysLeast, Math.min(keysFit, byText))), true);
  }

  /**
   * The room in the one column, in CSS px: its width and height, the
   * controls' height above the window's place, and the height the panes
   * take below the terminal with so many lines of the red text.
   * @param {ReturnType<StageFit['sizes']>} sizes
   */
  columnRoom({ rem, fingertip, across, down, gap }) {
    const { stage, viewport, area } = this;
    // The column's width; a scroll bar that the column brings is not taken
    // from it: the terminal would shrink, and the scroll bar go again.
    const width = viewport.getBoundingClientRect().width - across;
    const height = viewport.clientHeight - down;
    const controlsHeight = area.offsetTop;
    // Where the prompt is narrow for the reader's text, VERDER stands below
    // it. (The stage may be fitted before the page is built on it.)
    /** @param {string} id */
    const rowOf = (id) => {
      const part = stage.querySelector(id);
      return part ? getComputedStyle(part).gridRowStart : '';
    };
    const stacked = rowOf('#VerderButton') !== rowOf('#InstructionBox2');
    const buttonRow = Math.max(fingertip, 2.75 * rem);
    const promptRow = Math.max(promptLines * promptLineInRem * rem, stacked ? 0 : buttonRow);
    /**
     * Room for the panes below the terminal with so many lines of the red text.
     * @param {number} lines
     */
    const panes = (lines) =>
      promptRow + (stacked ? gap + buttonRow : 0) + 2 * gap + (redPaddingInRem + lines * redLineInRem) * rem;
    return { width, height, controlsHeight, panes };
  }

  /**
   * The terminal at the viewport's full height, the panes beside it: the
   * whole picture where its keys are then a fingertip.
   */
  fitSide() {
    this.unscaleStage();
    const { viewport } = this;
    const { keysFit, across, down } = this.sizes();
    const width = viewport.clientWidth - across;
    const height = viewport.clientHeight - down;
    // The terminal takes at most this share of the width; the texts the rest.
    const terminalShare = 0.6;
    /** @param {TerminalView} view */
    const scaleOf = (view) => Math.min(height / view.height, (terminalShare * width) / view.width);
    const view = scaleOf(this.views.whole) >= keysFit ? this.views.whole : this.views.compact;
    const scale = scaleOf(view);
    this.showTerminal(view, scale);
    viewport.style.setProperty('--terminal-column', `${view.width * scale}px`);
  }
}

/**
 * In the one-column layout, scrolls the page so that what a step needs is
 * in view together: the screen, the keys that can be pressed, the prompt,
 * VERDER and the red text's first lines (all of it, where it fits). From
 * the page's top where all of that fits there, else from the terminal's
 * top, else the least scroll that shows the keys and the prompt. A new
 * text in the info box is read from its top.
 * @param {HTMLElement} stage
 */
export function bringStepIntoView(stage) {
  if (!upright.matches) return;
  const area = /** @type {HTMLElement} */ (stage.parentElement);
  const viewport = /** @type {HTMLElement} */ (area.parentElement);
  const infoBox = stage.querySelector('#InfoBox:not([hidden])');
  const infoText = infoBox?.textContent ?? null;
  const newInfo = infoText !== infoShown;
  infoShown = infoText;
  if (infoBox) {
    if (newInfo) viewport.scrollTop = 0;
    return;
  }
  const needed = stage.querySelectorAll(
    '#LCDText, .key:not([aria-disabled="true"]), #InstructionBox2, #VerderButton:not([hidden]), #HintButton:not([hidden]), #VerderComing:not([hidden])',
  );
  /** @typedef {{top: number, bottom: number}} Span in the page's own coordinates */
  /** @type {Span} */
  let span = { top: Infinity, bottom: -Infinity };
  const scrolled = viewport.scrollTop - viewport.getBoundingClientRect().top;
  /** @param {number} top @param {number} bottom in the viewport's coordinates */
  const add = (top, bottom) => {
    span = { top: Math.min(span.top, top + scrolled), bottom: Math.max(span.bottom, bottom + scrolled) };
  };
  for (const part of needed) {
    const box = part.getBoundingClientRect();
    if (box.height > 0) add(box.top, box.bottom);
  }
  if (span.top === Infinity) return;
  /** @param {number} top where the page is scrolled to @param {Span} wanted */
  const fits = (top, { top: from, bottom: to }) => from >= top - 0.5 && to <= top + viewport.clientHeight + 0.5;
  // Where the page is, if it shows what is needed and does not cut the
  // controls; else as it was, the controls in view or scrolled away, so
  // that the terminal does not jump between steps.
  const now = viewport.scrollTop;
  const tops = now === 0 ? [0, area.offsetTop] : [area.offsetTop, 0];
  if (now === 0 || now >= area.offsetTop - 0.5) tops.unshift(now);
  const red = /** @type {HTMLElement} */ (stage.querySelector('#InstructionBox'));
  const redBox = red.getBoundingClientRect();
  const lineHeight = parseFloat(getComputedStyle(red).lineHeight);
  const redTop = redBox.top + parseFloat(getComputedStyle(red).paddingTop);
  /** @param {number} lines of the red text */
  const withRed = (lines) => ({
    top: span.top,
    bottom: Math.max(span.bottom, Math.min(redBox.bottom, redTop + lines * lineHeight) + scrolled),
  });
  for (const wanted of [withRed(Infinity), withRed(redLinesInView), withRed(redLinesInViewAtLeast), span]) {
    const top = tops.find((candidate) => fits(candidate, wanted));
    if (top !== undefined) {
      if (top !== now) viewport.scrollTop = top;
      return;
    }
  }
  // What is needed is higher than the view: its foot at the view's foot,
  // never so far that its head leaves the view.
  viewport.scrollTop = Math.max(0, Math.min(span.top, span.bottom - viewport.clientHeight));
}

/** The info box's text at the last step, or null while it was hidden. */
let infoShown = /** @type {string | null} */ (null);
