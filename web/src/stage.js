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
// In practice the red text opens with the account of what happened at the
// table, which East compares with the screen: room is kept for it whole,
// for the longest ("Spel 20: paar 10 zat Noord-Zuid en speelde 4 schoppen
// geredoubleerd. Het contract werd gemaakt met 3 overslagen."), in em of
// the panes' face. A line loses about a word's end to wrapping. The room
// follows from the layout, not from the text shown, so that the terminal
// keeps its size from board to board.
const accountInEm = 56;
const wrapLossInEm = 1.5;
// VERDER and the hint, a fingertip or the reader's text high, as the style
// sheet sets them; by the keys, as wide as this at most, their words over
// two lines where need be.
const buttonRowInRem = 2.75;
const buttonByKeysInEm = 5.5;
// Room below the whole terminal on a tall screen, as a share of its height.
const panesShareOfHeight = 0.3;
/** The least a key may be (WCAG 2.2 AA), in CSS px. */
const smallestTarget = 24;
// The face left round the compact terminal's screen and keypad, and between
// them, in window pixels.
const compactEdge = 10;
const compactScreenAboveKeys = 16;

/**
 * Lines of the red text to keep in view, for a text `width` CSS px wide in
 * the reader's text size `rem`: `least`, or the account of the table and
 * the blank line after it (where the sign of more text lies), if more.
 * @param {number} width
 * @param {number} rem
 * @param {number} least
 */
function redLinesFor(width, rem, least) {
  const lineInEm = Math.max(1, width / rem - wrapLossInEm);
  return Math.max(least, Math.ceil(accountInEm / lineInEm) + 1);
}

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
 * @param {() => void} refitted called once the stage has fitted itself to new sizes, and whenever
 *   its own height changes
 */
export function fitToViewport(stage, layout, refitted) {
  const fitting = new StageFit(stage, layout, refitted);
  const fit = () => fitting.fit();
  fit();
  // The window's place changes with the viewport, and as the round's
  // controls come or go; the layout changes with the viewport's shape.
  const resized = new ResizeObserver(fit);
  for (const observed of [fitting.viewport, fitting.area, fitting.controls]) resized.observe(observed);
  // Where the page scrolls, what is in view moves with the stage's own
  // height too: the welcome written into the page gives way after the page
  // opened on a board, a font arrives late.
  new ResizeObserver(refitted).observe(stage);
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
    // Measured as the layout places them, not as the last fit did.
    stage.removeAttribute('data-controls');
    stage.removeAttribute('data-buttons');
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
    // a window pixel is a screen pixel. Where its place begins mid-pixel
    // (below or beside the round's controls), the fraction is its offset:
    // the transform moves it by whole pixels only, for a browser draws what
    // a transform moves by a fraction of a pixel blurred.
    const corner = area.getBoundingClientRect();
    const left = Math.round(corner.left + (width - clientWidth * scale) / 2) - corner.left;
    const top = Math.round(corner.top + (height - clientHeight * scale) / 2) - corner.top;
    Object.assign(stage.style, {
      width: `${clientWidth}px`,
      height: `${clientHeight}px`,
      left: `${left - Math.round(left)}px`,
      top: `${top - Math.round(top)}px`,
      transform: `translate(${Math.round(left)}px, ${Math.round(top)}px) scale(${scale})`,
    });
    stage.style.setProperty('--stage-scale', String(scale));
  }

  /**
   * The stage at its own size, for the terminal to be scaled alone in a
   * column or side by side.
   */
  unscaleStage() {
    Object.assign(this.stage.style, { width: '', height: '', left: '', top: '', transform: '' });
    this.stage.style.setProperty('--stage-scale', '1');
  }

  /**
   * Shows the terminal's view at a scale.
   * @param {TerminalView} view
   * @param {number} scale
   * @param {{controlsAbove?: boolean, buttonsByKeys?: boolean}} [how] whether the round's controls
   *   scroll away above the stage, which then fills the screen below them; whether VERDER and
   *   the hint stand by the terminal's keys rather than beside the prompt
   */
  showTerminal(view, scale, { controlsAbove = false, buttonsByKeys = false } = {}) {
    const { stage } = this;
    stage.dataset.terminal = view.name;
    if (controlsAbove) stage.dataset.controls = 'above';
    if (buttonsByKeys) stage.dataset.buttons = 'by-keys';
    // Below the controls, a screen high to scroll to: upright the red text
    // flows on below that; beside the terminal it scrolls in its own box.
    const screenHigh = controlsAbove ? `${this.viewport.clientHeight}px` : '';
    const flows = styledLayout() === 'column';
    Object.assign(stage.style, { minHeight: flows ? screenHigh : '', height: flows ? '' : screenHigh });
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
   * stage's padding across and down, and the gap between its rows; the
   * height of VERDER's row, and the width it takes by the keys.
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
      buttonRow: Math.max(fingertip, buttonRowInRem * rem),
      buttonByKeys: buttonByKeysInEm * rem,
    };
  }

  /**
   * The red pane's own room round its text (padding and edges), across and
   * down, in CSS px. (The stage may be fitted before the page is built on it.)
   */
  redEdges() {
    const red = this.stage.querySelector('#InstructionBox');
    if (!red) return { across: 0, down: 0 };
    const style = getComputedStyle(red);
    /** @param {('Left' | 'Right' | 'Top' | 'Bottom')[]} sides */
    const edges = (sides) =>
      sides.reduce(
        (sum, side) => sum + parseFloat(style[`padding${side}`]) + parseFloat(style[`border${side}Width`]),
        0,
      );
    return { across: edges(['Left', 'Right']), down: edges(['Top', 'Bottom']) };
  }

  /**
   * A phone held upright: the terminal above the panes, as large as leaves
   * room for them, the whole picture where its keys are then a fingertip.
   */
  fitColumn() {
    this.unscaleStage();
    const sizes = this.sizes();
    const { keysFit, keysLeast, gap, buttonByKeys } = sizes;
    const { width, height, controlsHeight, panes, stacked, redWidth } = this.columnRoom(sizes);
    /**
     * @param {TerminalView} view
     * @param {number} [room] the width beside whatever stands by it
     */
    const byWidth = (view, room = width) => room / view.width;
    /**
     * @param {TerminalView} view
     * @param {number} above the height above the terminal
     * @param {number} room the height the panes take below it
     */
    const byHeight = (view, above, room) => (height - above - room) / view.height;
    const { whole, compact } = this.views;
    const redLines = redLinesFor(redWidth, sizes.rem, redLinesInView);
    // The whole terminal with the controls above it, keys a fingertip or
    // larger on a tall screen.
    if (Math.min(byWidth(whole), byHeight(whole, controlsHeight, panes(redLines))) >= keysFit) {
      const roomy = byHeight(whole, controlsHeight, Math.max(panes(redLines), panesShareOfHeight * height));
      this.showTerminal(whole, Math.min(byWidth(whole), Math.max(roomy, keysFit)));
      return;
    }
    // Compact, with the controls in view, or scrolled away above it: the
    // page is then at least a screen high below them, to scroll to there.
    for (const above of [controlsHeight, 0]) {
      const scale = Math.min(byWidth(compact), byHeight(compact, above, panes(redLines)));
      if (scale >= keysFit) {
        this.showTerminal(compact, scale, { controlsAbove: above === 0 });
        return;
      }
    }
    // A large text: keys smaller, but never below the least target, for the
    // red text to keep its room; where VERDER would stand below the prompt,
    // it stands beside the terminal by the keys, if that leaves more.
    const fewerLines = redLinesFor(redWidth, sizes.rem, redLinesInViewAtLeast);
    const below = Math.min(byWidth(compact), byHeight(compact, 0, panes(fewerLines)));
    const besideWidth = width - buttonByKeys - gap;
    const byKeys = Math.min(byWidth(compact, besideWidth), byHeight(compact, 0, panes(fewerLines, true)));
    const buttonsByKeys = stacked && byKeys > below && byWidth(compact, besideWidth) >= keysLeast;
    const widest = byWidth(compact, buttonsByKeys ? besideWidth : width);
    const scale = Math.min(widest, Math.max(keysLeast, Math.min(keysFit, buttonsByKeys ? byKeys : below)));
    this.showTerminal(compact, scale, { controlsAbove: true, buttonsByKeys });
  }

  /**
   * The room in the one column, in CSS px: its width and height, the
   * controls' height above the window's place, the height the panes take
   * below the terminal with so many lines of the red text (VERDER below the
   * prompt, or by the keys), whether VERDER stands below the prompt, and
   * the red text's width.
   * @param {ReturnType<StageFit['sizes']>} sizes
   */
  columnRoom({ rem, across, down, gap, buttonRow }) {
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
    const promptRow = Math.max(promptLines * promptLineInRem * rem, stacked ? 0 : buttonRow);
    /**
     * Room for the panes below the terminal with so many lines of the red text.
     * @param {number} lines
     * @param {boolean} [buttonsByKeys] whether VERDER stands by the keys, out of the panes' way
     */
    const panes = (lines, buttonsByKeys = false) =>
      promptRow +
      (stacked && !buttonsByKeys ? gap + buttonRow : 0) +
      2 * gap +
      (redPaddingInRem + lines * redLineInRem) * rem;
    // The red text as wide as the column, whether it shows or not.
    const redWidth = width - this.redEdges().across;
    return { width, height, controlsHeight, panes, stacked, redWidth };
  }

  /**
   * The terminal at the viewport's full height, the panes beside it, the
   * round's controls above them: the whole picture where its keys are then
   * a fingertip. Where the texts would not have their room there, the
   * controls scroll away above the stage; where they still would not, the
   * terminal is smaller, its keys never below the least target, and VERDER
   * stands below it, by the keys.
   */
  fitSide() {
    this.unscaleStage();
    const { viewport, controls } = this;
    const sizes = this.sizes();
    const { keysFit, keysLeast, across, down, gap, buttonRow, buttonByKeys } = sizes;
    const width = viewport.clientWidth - across;
    const height = viewport.clientHeight - down;
    // The terminal takes at most this share of the width; the texts the rest.
    const terminalShare = 0.6;
    /** @param {TerminalView} view */
    const scaleOf = (view) => Math.min(height / view.height, (terminalShare * width) / view.width);
    const { whole, compact } = this.views;
    const view = scaleOf(whole) >= keysFit ? whole : compact;
    const full = scaleOf(view);
    // The controls stand above the texts, beside the terminal at its full
    // height, wherever they are: their height then does not depend on
    // where they are.
    viewport.style.setProperty('--terminal-column', `${view.width * full}px`);
    const controlsHeight = controls.offsetHeight;
    const texts = this.sideTexts(sizes);
    const fullWidth = view.width * full;
    if (texts(fullWidth, false) <= height - controlsHeight) {
      this.showTerminal(view, full);
      return;
    }
    // Above the stage, the controls take none of its rows.
    viewport.style.setProperty('--controls-height', '0px');
    if (texts(fullWidth, false) <= height) {
      this.showTerminal(view, full, { controlsAbove: true });
      return;
    }
    // Smaller, down to the least target, until the texts have their room;
    // where they never do, as small as leaves them the most. VERDER's row
    // below it, and its column at least as wide as VERDER.
    const tallest = Math.min(keysFit, (height - gap - buttonRow) / compact.height, full);
    const column = (/** @type {number} */ scale) => Math.max(compact.width * scale, buttonByKeys);
    let scale = Math.max(keysLeast, Math.min(tallest, buttonByKeys / compact.width));
    for (let tried = tallest; tried >= keysLeast; tried -= 0.01) {
      if (texts(column(tried), true) <= height) {
        scale = tried;
        break;
      }
    }
    this.showTerminal(compact, scale, { controlsAbove: true, buttonsByKeys: true });
  }

  /**
   * The height the texts take beside the terminal, in CSS px: the prompt's
   * row, and the red text with room for the account of the table, beside a
   * terminal's column `column` px wide, VERDER beside the prompt or below the
   * terminal, by the keys.
   * @param {ReturnType<StageFit['sizes']>} sizes
   */
  sideTexts({ rem, across, gap, buttonRow }) {
    const textsWidth = this.viewport.clientWidth - across - gap;
    const edges = this.redEdges();
    /** @param {number} column @param {boolean} buttonsByKeys */
    return (column, buttonsByKeys) => {
      const promptRow = Math.max(promptLines * promptLineInRem * rem, buttonsByKeys ? 0 : buttonRow);
      const redLines = redLinesFor(textsWidth - column - edges.across, rem, redLinesInViewAtLeast);
      return promptRow + gap + edges.down + redLines * redLineInRem * rem;
    };
  }
}

/**
 * In the one-column layout, and where the round's controls scroll away
 * above the stage, scrolls the page so that what a step needs is
 * in view together: the screen, the keys that can be pressed, the prompt,
 * VERDER and the red text's first lines (all of it, where it fits). From
 * the page's top where all of that fits there, else from the terminal's
 * top, else the least scroll that shows the keys and the prompt. A new
 * text in the info box is read from its top.
 * @param {HTMLElement} stage
 */
export function bringStepIntoView(stage) {
  if (!upright.matches && stage.dataset.controls !== 'above') return;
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
