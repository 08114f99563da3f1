// Fits the page to the viewport, in one of two layouts over the same
// elements. Where the viewport is wider than tall, the window's client area
// is scaled whole, as the desktop shows it. Where it is taller than wide (a
// phone held upright), the style sheet stacks the terminal above the panes
// and this scales the terminal alone: as large as the width allows while
// the panes keep room to be read, and never with keys smaller than a
// fingertip while the width allows that. Either way the terminal's parts
// scale as one group, so the key regions and the screen stay registered
// with the picture.

/** The style sheet's query for the upright layout; the two must agree. */
export const upright = matchMedia('(orientation: portrait)');

/** The smallest key a finger hits reliably, in CSS px. */
const fingertip = 44;

// Room the panes keep below the terminal when upright: a few lines of the
// red text and the prompt's row, in the reader's text size (rem), or this
// share of the height on a tall screen, whichever is more.
const panesRoomInRem = 13.5;
const panesShareOfHeight = 0.3;

/**
 * @param {HTMLElement} stage the child of a fixed element that fills the viewport
 * @param {{client: number[], picture: number[], keys: {rect: number[]}[]}} layout the core's layout table
 */
export function fitToViewport(stage, layout) {
  const [clientWidth, clientHeight] = layout.client;
  const [, , pictureWidth, pictureHeight] = layout.picture;
  const smallestKey = Math.min(...layout.keys.flatMap(({ rect }) => [rect[2], rect[3]]));
  stage.style.setProperty('--picture-width', `${pictureWidth}px`);
  stage.style.setProperty('--picture-height', `${pictureHeight}px`);
  const viewport = /** @type {HTMLElement} */ (stage.parentElement);

  const fitWindow = () => {
    const { clientWidth: width, clientHeight: height } = viewport;
    const scale = Math.min(width / clientWidth, height / clientHeight);
    const left = (width - clientWidth * scale) / 2;
    const top = (height - clientHeight * scale) / 2;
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
    // The page's own box, which the style sheet fits to the viewport: a
    // scroll bar that the reader's large text brings does not shrink it,
    // which would take the scroll bar away again.
    const { width, height } = stage.getBoundingClientRect();
    const style = getComputedStyle(stage);
    const across = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const down = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom) + parseFloat(style.rowGap);
    const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
    const panesRoom = Math.max(panesRoomInRem * rem, panesShareOfHeight * height);
    const byWidth = (width - across) / pictureWidth;
    const byHeight = (height - down - panesRoom) / pictureHeight;
    // Rounded up, so that the smallest key is a whole fingertip.
    const keysFit = Math.ceil((1000 * fingertip) / smallestKey) / 1000;
    const scale = Math.max(0, Math.min(byWidth, Math.max(byHeight, keysFit)));
    stage.style.setProperty('--terminal-scale', String(scale));
  };

  const fit = () => (upright.matches ? fitTerminal() : fitWindow());
  fit();
  // The page's box changes with the viewport, and when upright also when
  // the band above it for the round's progress comes or goes.
  const resized = new ResizeObserver(fit);
  resized.observe(viewport);
  resized.observe(stage);
  upright.addEventListener('change', fit);
}
