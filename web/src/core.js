// Loads the tutorial core (WebAssembly) and names what the page calls on it.

import createTelvora from '../telvora.js';

/** @typedef {import('../telvora.js').TelvoraModule} TelvoraModule */

/**
 * @param {{page: unknown}} host what the core's widget operations call;
 *   `host.page` is set once the page exists (see web/bindings/page_output.cpp)
 */
export async function loadCore(host) {
  const module = await createTelvora(host);
  const memory = new CoreMemory(module);
  /** @type {Layout} the core's layout table (core/widgets/layout.h) with the keys' names and hints */
  const layout = JSON.parse(memory.text(module._telvora_layout()));
  return { layout, ...inputCalls(module, memory, layout), ...roundCalls(module, memory) };
}

/**
 * What the page and the core hand each other through the core's memory:
 * texts, and the answers to inputs. The core's memory may grow at any
 * call, so every read takes its view of it anew.
 */
class CoreMemory {
  /** @param {TelvoraModule} module */
  constructor(module) {
    this.module = module;
    this.utf8 = new TextDecoder();
  }

  /**
   * The zero-terminated UTF-8 text at `address`.
   * @param {number} address
   */
  text(address) {
    const bytes = this.module.HEAPU8;
    return bytes[address] === 0 ? '' : this.utf8.decode(bytes.subarray(address, bytes.indexOf(0, address)));
  }

  /**
   * Writes text for the core to read at its next call. The core's memory
   * may grow as it makes room, so the view of it is taken after.
   * @param {ArrayLike<number>} bytes
   */
  write(bytes) {
    const at = this.module._telvora_text_in(bytes.length);
    this.module.HEAPU8.set(bytes, at);
  }

  /**
   * What the core answers to an input (web/bindings/entry_points.cpp), read
   * from its memory in one go.
   * @param {number} address
   * @returns {Answer}
   */
  answer(address) {
    const at = address >>> 2;
    const [taken, changed, focus, words, leaving, reading, verderComes, flashingKeys, cursorArea, cursorPosition] =
      this.module.HEAP32.subarray(at, at + 10);
    return {
      taken,
      changed: changed !== 0,
      focus,
      words: this.text(words),
      focusLeavingTerminal: this.text(leaving),
      screenReading: this.text(reading),
      verderComes: verderComes !== 0,
      flashingKeys,
      cursorArea,
      cursorPosition,
    };
  }
}

/**
 * The inputs of the round as it is played: presses, clicks, the timers'
 * ticks and a settling without input. Every input takes `focus`, where the
 * page's focus is: a place in `layout.tabOrder` or one of
 * `layout.focusCodes`.
 * @param {TelvoraModule} module
 * @param {CoreMemory} memory
 * @param {Layout} layout
 */
function inputCalls(module, memory, layout) {
  const widgetIds = new Map(layout.widgets.map(({ name, id }) => [name, id]));
  /** @param {number} address */
  const answer = (address) => memory.answer(address);
  return {
    /** @param {number} focus */
    start: (focus) => answer(module._telvora_start(focus)),
    /**
     * Words the texts for a finger or a mouse and for the terminal above the
     * panes or to their right, from now on and on the page now.
     * @param {boolean} finger
     * @param {boolean} above
     */
    setSurroundings: (finger, above) => module._telvora_set_surroundings(finger ? 1 : 0, above ? 1 : 0),
    /**
     * Taken: the pressed key's code, or 0.
     * @param {number} x
     * @param {number} y
     * @param {number} focus
     */
    pressAt: (x, y, focus) => answer(module._telvora_press_at(x, y, focus)),
    /** @param {number} code @param {number} focus */
    pressKey: (code, focus) => answer(module._telvora_press_key(code, focus)),
    /** @param {string} character */
    keyWithShortcut: (character) => module._telvora_key_with_shortcut(character.charCodeAt(0)),
    /**
     * A push button's click, by the button's name; taken while it shows.
     * @param {string} name
     * @param {number} focus
     */
    click: (name, focus) => answer(module._telvora_click(widgetIds.get(name) ?? -1, focus)),
    /** @param {number} timer @param {number} focus */
    tick: (timer, focus) => answer(module._telvora_tick(timer, focus)),
    /**
     * No input: where the focus goes now, and what is to be told.
     * @param {number} focus
     */
    settle: (focus) => answer(module._telvora_settle(focus)),
    /**
     * A character typed outside the page's own controls, as the core takes
     * it: Enter answers the info box, "?" asks the hint, a key's character
     * presses it. Taken: the pressed key's code, 1 for the rest, 0 when
     * nothing took it.
     * @param {string} character one character, or "\r" for Enter
     * @param {number} focus
     */
    type: (character, focus) => answer(module._telvora_type(character.charCodeAt(0), focus)),
  };
}

/**
 * The round as a whole: opening the tutorial or practice afresh, starting
 * again, and where the round stands, to keep across a reload and to show.
 * @param {TelvoraModule} module
 * @param {CoreMemory} memory
 */
function roundCalls(module, memory) {
  /** @param {number} address */
  const answer = (address) => memory.answer(address);
  const utf8Out = new TextEncoder();
  return {
    /**
     * Starts afresh with what the page kept of practice and what the user
     * asks; the core decides whether practice opens, and where, or the
     * welcome. Taken: 1 when practice opened.
     * @param {string} kept every series' practice as `practiceShelf` gave it, or ""
     * @param {boolean} practising the user was practising when they left
     * @param {string | undefined} asked a series asked for ("" for any), or undefined
     * @param {number} focus
     */
    open: (kept, practising, asked, focus) => {
      const keptBytes = utf8Out.encode(kept);
      const askedBytes = utf8Out.encode(asked ?? '');
      memory.write([...keptBytes, ...askedBytes]);
      const askedLength = asked === undefined ? -1 : askedBytes.length;
      return answer(module._telvora_open(keptBytes.length, practising ? 1 : 0, askedLength, focus));
    },
    /**
     * Starts the tutorial afresh and replays the round `kept` (as
     * `tutorialPlace` gave it) out of sight; false, at the welcome, when it
     * does not replay. What changed is told at the next input or settle.
     * @param {string} kept
     */
    resumeTutorial: (kept) => {
      const bytes = utf8Out.encode(kept);
      memory.write(bytes);
      return module._telvora_resume_tutorial(bytes.length) !== 0;
    },
    /** Where the tutorial's round stands, to keep across a reload; "" when nothing is to be kept. */
    tutorialPlace: () => memory.text(module._telvora_tutorial_place()),
    /**
     * Starts again: the tutorial from its welcome, a practice from its round's first board.
     * @param {number} focus
     */
    restart: (focus) => answer(module._telvora_restart(focus)),
    /** Where the practice stands; "" outside practice. */
    practicePlace: () => memory.text(module._telvora_practice_place()),
    /** The series practised now, as the address names it; "" outside practice. */
    practiceSeries: () => memory.text(module._telvora_practice_series()),
    /** Every series' practice where it stands, to keep across a reload; "" before any. */
    practiceShelf: () => memory.text(module._telvora_practice_shelf()),
    /**
     * The question to ask as the page has opened on another series than
     * the one in progress, which shows meanwhile; undefined when none.
     * @returns {{title: string, text: string[], where: string, yes: string, no: string} | undefined}
     */
    openingQuestion: () => {
      const json = memory.text(module._telvora_opening_question());
      return json === '' ? undefined : JSON.parse(json);
    },
    /**
     * The user's answer to `openingQuestion`: yes opens the series asked,
     * no goes on with the one in progress.
     * @param {boolean} yes
     * @param {number} focus
     */
    answerOpening: (yes, focus) => answer(module._telvora_answer_opening(yes ? 1 : 0, focus)),
    /**
     * The board the practice asks for, or undefined outside practice.
     * @returns {PracticeBoard | undefined}
     */
    practiceBoard: () => {
      const json = memory.text(module._telvora_practice_board());
      return json === '' ? undefined : JSON.parse(json);
    },
    /** Where the round is (core/tutorial/round_progress.h); step 0 before the first. One call. */
    progress: () => {
      const at = module._telvora_progress() >>> 2;
      const [board, boards, step, steps, text] = module.HEAP32.subarray(at, at + 5);
      return { board, boards, step, steps, text: memory.text(text) };
    },
    /**
     * The user said yes to the question before a choice of the round's
     * controls (`RoundChoice`: 0 start again, 1 practise, 2 back to the tutorial).
     * @param {number} choice
     * @param {number} focus
     */
    choose: (choice, focus) => answer(module._telvora_choose(choice, focus)),
    /**
     * The round's controls: whether they show, the words and the bar for
     * where the user is, and the choices offered, in order.
     * @returns {{shown: boolean, text: string, step: number, steps: number, choices: number[]}}
     */
    roundControls: () => JSON.parse(memory.text(module._telvora_round_controls())),
    /**
     * The question before a choice, worded for what is kept now.
     * @param {number} choice
     * @returns {{title: string, text: string[], where: string, yes: string, no: string}}
     */
    question: (choice) => JSON.parse(memory.text(module._telvora_round_question(choice))),
    /**
     * Where "Terug naar de uitleg" goes on: the tutorial's round the page kept.
     * @param {string} kept as `tutorialPlace` gave it
     */
    keepTutorial: (kept) => {
      const bytes = utf8Out.encode(kept);
      memory.write(bytes);
      module._telvora_keep_tutorial(bytes.length);
    },
    /**
     * Every series' practice the page kept, for a run not opened with it
     * (a tutorial's round brought back): none is lost.
     * @param {string} kept as `practiceShelf` gave it
     */
    keepPractice: (kept) => {
      const bytes = utf8Out.encode(kept);
      memory.write(bytes);
      module._telvora_keep_practice(bytes.length);
    },
    /** The keys the core has enabled: bit n for key code n, bit 0 for VERDER. */
    enabledKeys: () => module._telvora_enabled_keys() >>> 0,
  };
}

/**
 * @typedef {object} Answer what the page does after an input
 * @property {number} taken 0 when the input did not reach the core; a press's key code
 * @property {boolean} changed more than a flash or a blink changed
 * @property {number} focus where the focus goes, a place in `layout.tabOrder`; -1: it stays
 * @property {string} words what a screen reader is to hear, or ""
 * @property {string} focusLeavingTerminal the button the focus leaves the terminal for, named, or ""
 * @property {string} screenReading the screen as a screen reader says it ("" unless changed)
 * @property {boolean} verderComes a message holds VERDER back until its time is over
 * @property {number} flashingKeys the keys that flash: bit n for key code n
 * @property {number} cursorArea where the cursor blinks, a widget's number; -1: nowhere
 * @property {number} cursorPosition the 1-based place of its character in that widget's text
 */

/**
 * @typedef {object} Layout the core's layout table (bindings/layout_json.h):
 *   places in window pixels, colours "#rrggbb"
 * @property {[number, number]} client the window's client area
 * @property {Rect} picture
 * @property {string} pictureFile
 * @property {Rect} infoIcon
 * @property {Rect} handIcon
 * @property {[number, number]} iconImage the icons' image size
 * @property {number} cellWidth a screen cell's width
 * @property {number} lineHeight a screen line's height
 * @property {[number, number]} firstCell the screen's first cell's corner in `LCDText`
 * @property {{name: string, file: string, rect: Rect}[]} icons
 * @property {{display: string, suit: string, pane: string}} fonts the faces, by use
 * @property {Record<string, string[]>} families each face's families, best first
 * @property {Record<string, string>} suitSigns what the suit face shows for codes 167 to 170
 * @property {import('./key_regions.js').PenModes} penModes
 * @property {string} warningTitle
 * @property {{name: string, rect: Rect, background: string, font: Font}} plate the screen's plate
 * @property {string} flashColour a lit key's square
 * @property {string} focusRingColour
 * @property {string} verderCaption
 * @property {string} verderDescription
 * @property {[string, string]} verderComing the words before and after the seconds VERDER waits
 * @property {string} boxOKCaption
 * @property {string} windowTitle
 * @property {string} terminalSpoken
 * @property {string} keypadSpoken
 * @property {string} practiceCaption
 * @property {string} practiceDescription
 * @property {string} hintCaption
 * @property {string} hintDescription
 * @property {string} hintShortcut the key that asks "Welke toets?"
 * @property {WidgetPlace[]} widgets in stacking order
 * @property {import('./key_regions.js').KeyPlace[]} keys in stacking order
 * @property {string[]} tabOrder the stops' ids in the page
 * @property {{id: number, name: string, onlyBlinks: boolean}[]} timers
 * @property {{nowhere: number, elsewhere: number, notToMove: number, unseen: number}} focusCodes
 *   where the focus is, beside a place in `tabOrder`
 */

/**
 * @typedef {object} WidgetPlace a widget of the layout table
 * @property {number} id the core's number of the widget
 * @property {string} name
 * @property {'ScreenField' | 'Pane' | 'PushButton'} kind
 * @property {string} spoken what a screen reader calls it
 * @property {Rect} rect
 * @property {string} background
 * @property {string} textColour
 * @property {Font} font
 * @property {boolean} sunken
 * @property {boolean} verticalScrollBar
 */

/**
 * @typedef {object} PracticeBoard the board a practice asks for (bindings/layout_json.h)
 * @property {string} task "invoeren" or "controleren"
 * @property {number} board
 * @property {number} pair
 * @property {string} direction "NZ" or "OW"
 * @property {number} level 0 for a passed-out board
 * @property {string} strain
 * @property {string} doublet
 * @property {string} result
 */

/** @typedef {import('./geometry.js').Rect} Rect */
/** @typedef {import('./geometry.js').Font} Font */
