// Loads the tutorial core (WebAssembly) and names what the page calls on it.

import createTelvora from '../telvora.js';

/**
 * @param {object} host what the core's widget operations call; `host.page`
 *   is set once the page exists (see web/bindings/page_output.cpp)
 */
export async function loadCore(host) {
  const module = await createTelvora(host);
  const utf8 = new TextDecoder();
  const zeroTerminated = (address) => utf8.decode(module.HEAPU8.subarray(address, module.HEAPU8.indexOf(0, address)));
  return {
    /** The core's layout table (core/layout.h) with the keys' names and hints. */
    layout: JSON.parse(zeroTerminated(module._telvora_layout())),
    start: () => module._telvora_start(),
    /**
     * Words the texts for a finger or a mouse and for the terminal above the
     * panes or to their right, from now on and on the page now.
     */
    setSurroundings: (finger, above) => module._telvora_set_surroundings(finger ? 1 : 0, above ? 1 : 0),
    pressAt: (x, y) => module._telvora_press_at(x, y),
    pressKey: (code) => module._telvora_press_key(code),
    /** @param {string} character */
    keyWithShortcut: (character) => module._telvora_key_with_shortcut(character.charCodeAt(0)),
    /** A push button's click: true when taken, false when it is hidden. */
    verderClick: () => module._telvora_verder_click() !== 0,
    practiceClick: () => module._telvora_practice_click() !== 0,
    hintClick: () => module._telvora_hint_click() !== 0,
    /**
     * Starts afresh straight into practice: with a series (or a new one for
     * ""), or at a place kept from `practicePlace`. False, at the welcome,
     * when a kept place is not one.
     * @param {string} text
     * @param {boolean} kept
     */
    startPractice: (text, kept) => {
      const bytes = new TextEncoder().encode(text).subarray(0, module._telvora_text_in_size());
      module.HEAPU8.set(bytes, module._telvora_text_in());
      return module._telvora_start_practice(bytes.length, kept ? 1 : 0) !== 0;
    },
    /** Where the practice stands, to keep it across a reload; "" outside practice. */
    practicePlace: () => zeroTerminated(module._telvora_practice_place()),
    /** The board the practice asks for, or undefined outside practice. */
    practiceBoard: () => {
      const json = zeroTerminated(module._telvora_practice_board());
      return json === '' ? undefined : JSON.parse(json);
    },
    boxOKClick: () => module._telvora_box_ok_click() !== 0,
    /**
     * A tick; returns bit 0 when it can move the round on, bit 1 when it can
     * change what a reader hears or what can be pressed.
     */
    tick: (timer) => module._telvora_tick(timer),
    /** The screen's two lines as a screen reader says them, cursor left out. */
    screenReading: () => zeroTerminated(module._telvora_screen_reading()),
    /** Where focus goes when it must move: a place in `layout.tabOrder`. */
    focusTarget: () => module._telvora_focus_target(),
    /** What a screen reader is to hear of the step just taken, or "". */
    announcement: (screenTakesFocus) => zeroTerminated(module._telvora_announcement(screenTakesFocus ? 1 : 0)),
    /** Where the round is (core/round_progress.h); step 0 before the first. One call. */
    progress: () => {
      const at = module._telvora_progress() >>> 2;
      const [board, boards, step, steps, text] = module.HEAP32.subarray(at, at + 5);
      return { board, boards, step, steps, text: zeroTerminated(text) };
    },
    /** Whether a tick of the timer can move the round on, rather than only blink. */
    tickMovesRound: (timer) => module._telvora_tick_moves_round(timer) !== 0,
    /** Whether a message on the screen holds VERDER back until its time is over. */
    verderComes: () => module._telvora_verder_comes() !== 0,
    /** The keys the core has enabled: bit n for key code n, bit 0 for VERDER. */
    enabledKeys: () => module._telvora_enabled_keys() >>> 0,
  };
}
