// The window's client area, scaled to fit the viewport: every point of the
// layout maps linearly onto the stage's box, so the key regions and the
// screen stay registered with the picture at any size.

/**
 * @param {HTMLElement} stage
 * @param {{width: number, height: number}} client
 */
export function fitToViewport(stage, client) {
  Object.assign(stage.style, { width: `${client.width}px`, height: `${client.height}px` });
  const fit = () => {
    const scale = Math.min(window.innerWidth / client.width, window.innerHeight / client.height);
    const left = (window.innerWidth - client.width * scale) / 2;
    const top = (window.innerHeight - client.height * scale) / 2;
    stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  };
  fit();
  window.addEventListener('resize', fit);
}
