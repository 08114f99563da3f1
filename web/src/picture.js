// The terminal picture, drawn in the page itself rather than as an image:
// its name plate and key labels then use the page's own fonts.

/**
 * @param {HTMLElement} holder
 * @param {string} source
 */
export async function drawPicture(holder, source) {
  const response = await fetch(source);
  if (!response.ok) throw new Error(`${source}: ${response.status}`);
  const svg = new DOMParser().parseFromString(await response.text(), 'image/svg+xml').documentElement;
  // Its title would show as a tooltip over the picture.
  svg.querySelector('title')?.remove();
  svg.setAttribute('focusable', 'false');
  holder.replaceChildren(document.importNode(svg, true));
}
