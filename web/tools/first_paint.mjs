// The welcome as the core draws it at the start, written into the page by
// the build, so that a visitor reads it from the first paint while the
// core is still on its way: the page replaces it with the core's own
// widgets once they are built (src/main.js). The core itself, run here
// under Node, draws it, so the texts and places have their one home there.
//
//   node first_paint.mjs SITE HTML_OUTPUT CSS_OUTPUT
//
// HTML_OUTPUT gets the welcome's elements, for index.html's stage, named by
// the widget they show (data-widget): the ids are the page's own widgets',
// whose coming tells that the page is ready. They are inert and hidden from
// screen readers, which meet the page's own. The
// welcome says to click with a mouse and to tap with a finger: both are
// written, and the style sheet shows the one for the device's main pointer,
// by the query the page tells the core (src/main.js). CSS_OUTPUT gets
// their places, faces and colours, and the window's size, for style.css.

import { copyFile, readFile, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { flowedLines, linesOf, unicodeText } from '../src/text.js';

const [site, htmlOutput, cssOutput] = process.argv.slice(2).map((path) => resolve(path));
if (!cssOutput) throw new Error('usage: node first_paint.mjs SITE HTML_OUTPUT CSS_OUTPUT');

/** What the core has drawn at its start, by widget number. */
class Drawing {
  constructor() {
    /** @type {Map<number, Uint8Array>} */
    this.texts = new Map();
    /** @type {Map<number, boolean>} */
    this.shown = new Map();
    this.caption = new Uint8Array();
    this.centred = false;
  }

  drawText(area, bytes) {
    this.texts.set(area, bytes);
  }

  showWidget(widget, shown) {
    this.shown.set(widget, shown);
  }

  drawCaption(bytes) {
    this.caption = bytes;
  }

  drawInfoBoxCentred(centred) {
    this.centred = centred;
  }

  // The keys, faces, timers and the warning are not part of the welcome.
  drawFontName() {}
  enableKey() {}
  drawKey() {}
  startTimer() {}
  stopTimer() {}
  openWarning() {}
  closeWindow() {}
}

/** The core's module: its drawing calls go to `page`, which each start replaces. */
const host = { page: new Drawing(), wasmBinary: await readFile(join(site, 'telvora.wasm')) };
// The core's module is an ES module in a file named .js, which Node before
// 20.19 (Debian 12 has 18) takes for CommonJS: a copy named .mjs beside
// this build's output is imported instead.
const moduleCopy = join(dirname(htmlOutput), 'telvora-core.mjs');
await copyFile(join(site, 'telvora.js'), moduleCopy);
const { default: createTelvora } = await import(pathToFileURL(moduleCopy).href);
const core = await createTelvora(host);
const zeroTerminated = (address) =>
  new TextDecoder().decode(core.HEAPU8.subarray(address, core.HEAPU8.indexOf(0, address)));
const layout = JSON.parse(zeroTerminated(core._telvora_layout()));

/** The welcome for a mouse or a finger, the terminal to the right. */
function welcome(finger) {
  host.page = new Drawing();
  core._telvora_set_surroundings(finger ? 1 : 0, 0);
  core._telvora_start(layout.focusCodes.nowhere);
  return host.page;
}
const forMouse = welcome(false);
const forFinger = welcome(true);

const escaped = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
/** A text as a pane shows it, which a narrow one would show alike. */
const shownText = (bytes) => {
  const lines = linesOf(unicodeText(bytes));
  if (flowedLines(lines).join('\n') !== lines.join('\n')) throw new Error(`a narrow pane would flow ${lines[0]}`);
  return escaped(lines.join('\n'));
};
// The info box covers the window; of the rest, only the buttons that
// stand on it show.
const infoBox = layout.widgets.find((widget) => widget.name === 'InfoBox');
if (!infoBox || !forMouse.shown.get(infoBox.id)) throw new Error('the core starts without its welcome');
const within = ([left, top, width, height], [boxLeft, boxTop, boxWidth, boxHeight]) =>
  left >= boxLeft && top >= boxTop && left + width <= boxLeft + boxWidth && top + height <= boxTop + boxHeight;
const widgetsShown = [
  infoBox,
  ...layout.widgets.filter(
    (widget) => widget.kind === 'PushButton' && forMouse.shown.get(widget.id) && within(widget.rect, infoBox.rect),
  ),
];
const captions = { BoxOKButton: forMouse.caption, PracticeButton: layout.practiceCaption };

const elements = [];
const rules = [
  `:root {\n  --client-width: ${layout.client[0]}px;\n  --client-height: ${layout.client[1]}px;\n}`,
];
for (const widget of widgetsShown) {
  const [left, top, width, height] = widget.rect;
  const { families, pixelSize, bold } = widget.font;
  const declarations = [
    `left: ${left}px`,
    `top: ${top}px`,
    `width: ${width}px`,
    `height: ${height}px`,
    `background: ${widget.background}`,
    `color: ${widget.textColour}`,
    `font-family: ${families.map((family) => `"${family}"`).join(', ')}`,
    `font-weight: ${bold ? 'bold' : 'normal'}`,
    `--layout-font-size: ${pixelSize / 16}rem`,
  ];
  if (widget.kind === 'Pane') {
    const mouse = forMouse.texts.get(widget.id) ?? new Uint8Array();
    const finger = forFinger.texts.get(widget.id) ?? new Uint8Array();
    if (forMouse.centred) declarations.push('text-align: center');
    const classes = `memo${widget.sunken ? ' sunken' : ''} first-paint`;
    const text =
      shownText(mouse) === shownText(finger)
        ? shownText(mouse)
        : `<span class="for-mouse">${shownText(mouse)}</span><span class="for-finger">${shownText(finger)}</span>`;
    elements.push(`<div class="${classes}" data-widget="${widget.name}" inert aria-hidden="true">${text}</div>`);
  } else if (widget.kind === 'PushButton') {
    const caption = captions[widget.name];
    if (caption === undefined) throw new Error(`no caption for ${widget.name} at the start`);
    const text = typeof caption === 'string' ? escaped(caption) : shownText(caption);
    elements.push(
      `<button type="button" class="push-button first-paint" data-widget="${widget.name}" inert aria-hidden="true">${text}</button>`,
    );
  } else {
    throw new Error(`the welcome shows ${widget.name}, which this tool cannot draw`);
  }
  rules.push(`.first-paint[data-widget="${widget.name}"] {\n${declarations.map((line) => `  ${line};`).join('\n')}\n}`);
}

await writeFile(htmlOutput, `${elements.join('\n')}\n`);
await writeFile(cssOutput, `${rules.join('\n')}\n`);
