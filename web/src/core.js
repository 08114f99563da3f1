// Loads the tutorial core (WebAssembly) and names what the page calls on it.

import createTelvora from '../telvora.js';

/**
 * @param {object} host what the core's widget operations call; `host.page`
 *   is set once the page exists (see web/bindings/page_widgets.cpp)
 */
export async function loadCore(host) {
  const module = await createTelvora(host);
  const utf8 = new TextDecoder();
  const zeroTerminated = (address) => utf8.decode(module.HEAPU8.subarray(address, module.HEAPU8.indexOf(0, address)));
  return {
    /** The core's layout table (core/layout.h) with the keys' names and hints. */
    layout: JSON.parse(zeroTerminated(module._telvora_layout())),
    start: () => module._telvora_start(),
    pressAt: (x, y) => module._telvora_press_at(x, y),
    pressKey: (code) => module._telvora_press_key(code),
    /** @param {string} character */
    keyWithShortcut: (character) => module._telvora_key_with_shortcut(character.charCodeAt(0)),
    verderClick: () => module._telvora_verder_click(),
    boxOKClick: () => module._telvora_box_ok_click(),
    tick: (timer) => module._telvora_tick(timer),
  };
}
