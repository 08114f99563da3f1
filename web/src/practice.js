// Practice on the page: where it stands is kept across a reload, and the
// board it asks for is written on `#PracticeBoard` for the page's tests.
// The core decides everything about a board; this only keeps and shows.

/**
 * @typedef {object} PracticeCore what the page calls on the core (core.js)
 * @property {() => string} practicePlace
 * @property {() => (object | undefined)} practiceBoard
 */

/** The practice's place in the browser's storage. */
export class PracticeKeeper {
  /**
   * @param {PracticeCore} core
   * @param {string} key where in the storage, one place per folder of a site
   * @param {HTMLElement} board `#PracticeBoard`
   * @param {HTMLElement[]} offers the page's own "Zelf oefenen" buttons, hidden while practising
   */
  constructor(core, key, board, offers) {
    this.core = core;
    this.key = key;
    this.board = board;
    this.offers = offers;
    this.place = '';
    this.shownBoard = 'null';
  }

  /** The place kept last time, or undefined; the core checks it when it starts there. */
  kept() {
    try {
      return localStorage.getItem(this.key) ?? undefined;
    } catch {
      // No storage here (blocked, or a sandboxed frame).
      return undefined;
    }
  }

  /**
   * After every input: keeps the place and shows the board asked, each when
   * it changed. They change apart: once a board is judged right, the place
   * kept is already the next board's.
   */
  update() {
    const place = this.core.practicePlace();
    if (place !== this.place) {
      this.place = place;
      try {
        if (place === '') localStorage.removeItem(this.key);
        else localStorage.setItem(this.key, place);
      } catch {
        // Storage full or refused: the practice goes on, only not kept.
      }
      for (const offer of this.offers) offer.hidden = place !== '';
    }
    const asked = this.core.practiceBoard();
    const shown = JSON.stringify(asked ?? null);
    if (shown === this.shownBoard) return;
    this.shownBoard = shown;
    for (const name of ['board', 'pair', 'direction', 'level', 'strain', 'doublet', 'result']) {
      if (asked) this.board.dataset[name] = String(asked[name]);
      else delete this.board.dataset[name];
    }
  }

  /** Forgets the practice: the page starts from the welcome. */
  clear() {
    this.place = undefined;
    this.shownBoard = undefined;
    try {
      localStorage.removeItem(this.key);
    } catch {
      // Nothing was kept.
    }
  }
}
