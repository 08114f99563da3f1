// Practice on the page: every series' practice is kept across a reload,
// each where it was left, and the board it asks for is written on
// `#PracticeBoard` for the page's tests. The core decides everything about
// a board and about where practice opens; this only keeps what the core
// gives to keep, and shows the board.

/**
 * @typedef {object} PracticeCore what the page calls on the core (core.js)
 * @property {() => string} practicePlace
 * @property {() => string} practiceShelf
 * @property {() => (import('./core.js').PracticeBoard | undefined)} practiceBoard
 */

/** Every series' practice in the browser's storage, and whether practice is going on. */
export class PracticeKeeper {
  /**
   * @param {PracticeCore} core
   * @param {string} key where in the storage, one shelf per folder of a site
   *   (where a single place was kept before, which the core reads as a shelf of one)
   * @param {HTMLElement} board `#PracticeBoard`
   */
  constructor(core, key, board) {
    this.core = core;
    this.key = key;
    // Set while the user follows the tutorial, the practice kept aside.
    this.asideKey = `${key} opzij`;
    this.board = board;
    /** @type {string | undefined} */
    this.shelf = undefined;
    /** @type {boolean | undefined} */
    this.practising = undefined;
    this.shownBoard = 'null';
  }

  /**
   * What was kept last time, for the core to open with: every series'
   * practice as the core gave it ("" when none) and whether the user was
   * practising when they left.
   * @returns {{shelf: string, practising: boolean}}
   */
  kept() {
    try {
      const shelf = localStorage.getItem(this.key) ?? '';
      return { shelf, practising: shelf !== '' && localStorage.getItem(this.asideKey) === null };
    } catch {
      // No storage here (blocked, or a sandboxed frame).
      return { shelf: '', practising: false };
    }
  }

  /**
   * After every input: keeps every series' practice, whether it is going
   * on, and shows the board asked, each when it changed. They change
   * apart: once a board is judged right, the place kept is already the
   * next board's. Back in the tutorial, the practice stays kept, set aside.
   */
  update() {
    const shelf = this.core.practiceShelf();
    const practising = this.core.practicePlace() !== '';
    try {
      if (shelf !== this.shelf && shelf !== '') localStorage.setItem(this.key, shelf);
      if (practising !== this.practising) {
        if (practising) localStorage.removeItem(this.asideKey);
        else localStorage.setItem(this.asideKey, '1');
      }
    } catch {
      // Storage full or refused: the practice goes on, only not kept.
    }
    this.shelf = shelf;
    this.practising = practising;
    const asked = this.core.practiceBoard();
    const shown = JSON.stringify(asked ?? null);
    if (shown === this.shownBoard) return;
    this.shownBoard = shown;
    /** @type {(keyof import('./core.js').PracticeBoard)[]} */
    const names = ['task', 'board', 'pair', 'direction', 'level', 'strain', 'doublet', 'result'];
    for (const name of names) {
      if (asked) this.board.dataset[name] = String(asked[name]);
      else delete this.board.dataset[name];
    }
  }
}
