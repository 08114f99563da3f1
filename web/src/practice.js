// Practice on the page: where it stands is kept across a reload, and the
// board it asks for is written on `#PracticeBoard` for the page's tests.
// The core decides everything about a board and about where practice
// opens; this only keeps its place and shows it.

/**
 * @typedef {object} PracticeCore what the page calls on the core (core.js)
 * @property {() => string} practicePlace
 * @property {() => (import('./core.js').PracticeBoard | undefined)} practiceBoard
 */

/** The practice's place in the browser's storage, and whether it is going on. */
export class PracticeKeeper {
  /**
   * @param {PracticeCore} core
   * @param {string} key where in the storage, one place per folder of a site
   * @param {HTMLElement} board `#PracticeBoard`
   */
  constructor(core, key, board) {
    this.core = core;
    this.key = key;
    // Set while the user follows the tutorial, the practice kept aside.
    this.asideKey = `${key} opzij`;
    this.board = board;
    /** @type {string | undefined} */
    this.place = undefined;
    this.shownBoard = 'null';
  }

  /**
   * What was kept last time, for the core to open with: the core's place
   * ("" when none) and whether the user was practising when they left.
   * @returns {{place: string, practising: boolean}}
   */
  kept() {
    try {
      const place = localStorage.getItem(this.key) ?? '';
      return { place, practising: place !== '' && localStorage.getItem(this.asideKey) === null };
    } catch {
      // No storage here (blocked, or a sandboxed frame).
      return { place: '', practising: false };
    }
  }

  /**
   * After every input: keeps the place and shows the board asked, each when
   * it changed. They change apart: once a board is judged right, the place
   * kept is already the next board's. Back in the tutorial, the practice's
   * place stays kept, set aside.
   */
  update() {
    const place = this.core.practicePlace();
    if (place !== this.place) {
      this.place = place;
      try {
        if (place === '') {
          localStorage.setItem(this.asideKey, '1');
        } else {
          localStorage.setItem(this.key, place);
          localStorage.removeItem(this.asideKey);
        }
      } catch {
        // Storage full or refused: the practice goes on, only not kept.
      }
    }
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
