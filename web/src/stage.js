// Fits the page to the viewport, in one of two layouts over the same
// elements. Where the viewport is wider than tall and roomy enough for the
// reader's text, the window's client area is scaled whole, as the desktop
// shows it. Where it is taller than wide (a phone held upright), or small
// for the reader's text (a large text size, a zoomed page), the style
// sheet sets the parts out in one column that scrolls, and this scales the
// terminal alone: as large as the width allows while a few lines of the
// red text show below it, and never with keys smaller than a fingertip
// while the width allows that. Either way the terminal's parts scale as
// one group, so the key regions and the screen stay registered with the
// picture.

/** The style sheet's query for the one-column layout; the two must agree. */
export const upright = matchMedia('(orientation: portrait), (max-width: 40rem) and (max-height: 26rem)');


// Room kept below the terminal in the column, for the prompt's row and the
// first lines of the red text, in the reader's text size (rem), or this
// share of the height on a tall screen, whichever is more.
const panesRoomInRem = 13.5;
const panesShareOfHeight = 0.3;

/**
 * @param {HTMLElement} stage the child of a fixed element that fills the viewport
 * @param {{client: number[], picture: number[], keys: {rect: number[]}[]}} layout the core's layout table
 */
export function fitToViewport(stage, layout) {
  const [clientWidth, clientHeight] = layout.client;
  // The smallest key a finger hits reliably, in CSS px: the style sheet's.
  const fingertip = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--fingertip'));
  const [, , pictureWidth, pictureHeight] = layout.picture;
  const smallestKey = Math.min(...layout.keys.flatMap(({ rect }) => [rect[2], rect[3]]));
  // From the keypad's top row to the picture's foot, in window pixels.
  const [, pictureTop] = layout.picture;
  const keypadToFoot = pictureTop + pictureHeight - Math.min(...layout.keys.map(({ rect }) => rect[1]));
  stage.style.setProperty('--picture-width', `${pictureWidth}px`);
  stage.style.setProperty('--picture-height', `${pictureHeight}px`);
  // The window's place, below or beside the round's controls, in the
  // page's scrolling viewport.
  const area = /** @type {HTMLElement} */ (stage.parentElement);
  const viewport = /** @type {HTMLElement} */ (area.parentElement);

  const fitWindow = () => {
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
    stage.style.removeProperty('--terminal-scale');
  };

  const fitTerminal = () => {
    Object.assign(stage.style, { width: '', height: '', transform: '' });
    stage.style.setProperty('--stage-scale', '1');
    // The column's width, and the viewport's height below the controls.
    // A scroll bar that the column brings is not taken from the width:
    // the terminal would shrink, and the scroll bar go again.
    const width = viewport.getBoundingClientRect().width;
    const height = viewport.clientHeight - area.offsetTop;
    const style = getComputedStyle(stage);
    const across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const down = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom) + parseFloat(style.rowGap);
    const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
    const panesRoom = Math.max(panesRoomInRem * rem, panesShareOfHeight * height);
    const byWidth = (width - across) / pictureWidth;
    const byHeight = (height - down - panesRoom) / pictureHeight;
    // Rounded up, so that the smallest key is a whole fingertip.
    const keysFit = Math.ceil((1000 * fingertip) / smallestKey) / 1000;
    // On a screen too low for that (a small phone on its side), no larger
    // than lets the keypad and the prompt's row below it show together.
    const promptRow = Math.max(fingertip, 2.75 * rem) + down;
    const keypadAndPrompt = (viewport.clientHeight - promptRow) / keypadToFoot;
    const scale = Math.max(0, Math.min(byWidth, Math.max(byHeight, keysFit), keypadAndPrompt));
    stage.style.setProperty('--terminal-scale', String(scale));
  };

  const fit = () => {
    // The sizes it fits to, noted for the page's tests: the browser reports
    // a resize a moment after it happens, and a test waits until the stage
    // has fitted itself to the sizes of now. Written only when they change,
    // so that a fit that changes nothing leaves the page alone.
    const sizes = `${viewport.clientWidth}x${viewport.clientHeight} ${area.clientWidth}x${area.clientHeight}`;
    if (stage.dataset.fittedTo !== sizes) stage.dataset.fittedTo = sizes;
    if (upright.matches) fitTerminal();
    else fitWindow();
  };
  fit();
  // The window's place changes with the viewport, and as the round's
  // controls come or go.
  const resized = new ResizeObserver(fit);
  resized.observe(viewport);
  resized.observe(area);
  upright.addEventListener('change', fit);
}

/**
 * In the one-column layout, scrolls the page so that what a step needs is
 * in view together, with as much of the terminal above it as fits: the
 * keys that can be pressed, the prompt and VERDER. A new text in the info
 * box is read from its top.
 * @param {HTMLElement} stage
 */
export function bringStepIntoView(stage) {
  if (!upright.matches) return;
  const viewport = /** @type {HTMLElement} */ (stage.parentElement?.parentElement);
  const infoBox = stage.querySelector('#InfoBox:not([hidden])');
  const infoText = infoBox?.textContent ?? null;
  const newInfo = infoText !== infoShown;
  infoShown = infoText;
  if (infoBox) {
    if (newInfo) viewport.scrollTop = 0;
    return;
  }
  const needed = stage.querySelectorAll(
    '.key:not([aria-disabled="true"]), #InstructionBox2, #VerderButton:not([hidden]), #HintButton:not([hidden]), #VerderComing:not([hidden])',
  );
  const view = viewport.getBoundingClientRect();
  let top = Infinity;
  let bottom = -Infinity;
  for (const part of needed) {
    const box = part.getBoundingClientRect();
    if (box.height === 0) continue;
    top = Math.min(top, box.top);
    bottom = Math.max(bottom, box.bottom);
  }
  if (top === Infinity || (top >= view.top && bottom <= view.bottom)) return;
  // In the page's own coordinates: the foot of what is needed at the foot
  // of the view, or the page's top where all of it fits from there; never
  // so far that its head leaves the view.
  const scrolled = viewport.scrollTop - view.top;
  viewport.scrollTop = Math.max(0, Math.min(top + scrolled, bottom + scrolled - viewport.clientHeight));
}

/** The info box's text at the last step, or null while it was hidden. */
let infoShown = /** @type {string | null} */ (null);
