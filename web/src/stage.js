// The window's client area, scaled to fit the viewport: every point of the
// layout maps linearly onto the stage's box, so the key regions and the
// screen stay registered with the picture at any size.

/**
 * @param {HTMLElement} stage the child of a fixed element that fills the viewport
 * @param {{width: number, height: number}} client
 */
export function fitToViewport(stage, client) {
  Object.assign(stage.style, { width: `${client.width}px`, height: `${client.height}px` });
  const viewport = /** @type {HTMLElement} */ (stage.parentElement);
  const fit = () => {
    const { clientWidth: width, clientHeight: height } = viewport;
    const scale = Math.min(width / client.width, height / client.height);
    const left = (width - client.width * scale) / 2;
    const top = (height - client.height * scale) / 2;
    stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  };
  fit();
  new ResizeObserver(fit).observe(viewport);
}
