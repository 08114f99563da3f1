// Keeps the tutorial's round across a reload or a tab the browser
// discarded: after every input that changed something, the core's own
// record of where the round stands is stored, and the next start hands it
// back to the core, which replays it. A kept round belongs to the build
// that recorded it; one of another build, or damaged, is dropped unseen.

/** More than any record of a round the core writes, to refuse a runaway one. */
const maxLength = 40000;
const recordFormat = 2;

/** The round's place in the browser's storage, for one build of the page. */
export class RoundRecord {
  /**
   * @param {string} build the build's content hash; empty: keep nothing
   * @param {string} key where in the storage, one place per folder of a site
   */
  constructor(build, key) {
    this.build = build;
    this.key = key;
    /** The place stored last, to leave the storage alone when it stays. */
    this.place = '';
  }

  /**
   * The core's record of the round kept by this build, or undefined when
   * there is none or it is not one this build could have written. The
   * core checks it when it replays it.
   * @returns {string | undefined}
   */
  load() {
    if (!this.build) return undefined;
    try {
      const kept = JSON.parse(localStorage.getItem(this.key) ?? 'null');
      const valid =
        kept?.format === recordFormat &&
        kept.build === this.build &&
        typeof kept.place === 'string' &&
        kept.place !== '' &&
        kept.place.length <= maxLength;
      return valid ? kept.place : undefined;
    } catch {
      // No storage here (blocked, or a sandboxed frame), or not JSON.
      return undefined;
    }
  }

  /**
   * Keeps where the round stands, as the core says it after an input; ""
   * (the round is over) keeps nothing.
   * @param {string} place
   */
  keep(place) {
    if (place === this.place) return;
    this.place = place;
    this.store(place === '' ? undefined : { format: recordFormat, build: this.build, place });
  }

  /** Forgets the round: a new one starts from the welcome. */
  clear() {
    this.place = '';
    this.store(undefined);
  }

  /** @param {object | undefined} record */
  store(record) {
    if (!this.build) return;
    try {
      if (record) localStorage.setItem(this.key, JSON.stringify(record));
      else localStorage.removeItem(this.key);
    } catch {
      // Storage full or refused: the round goes on, only not kept.
    }
  }
}

/**
 * The offer, on a return to a kept round, to go on or start again. It is
 * modal: while it shows, the rest of the page is inert.
 */
export class ResumeOffer {
  /**
   * @param {HTMLElement} offer the offer's element (index.html)
   * @param {HTMLElement[]} beneath what it makes inert while it shows
   */
  constructor(offer, beneath) {
    this.offer = offer;
    this.beneath = beneath;
  }

  get open() {
    return !this.offer.hidden;
  }

  /**
   * Shows where the user was and resolves with the choice: true to go on.
   * @param {string} where as the core says it: "Spel 2 van 4, stap 18 van 70"
   * @param {string} doing what that step asked, as the blue pane said it, or ""
   * @param {boolean} takeFocus whether the page may move the focus
   * @returns {Promise<boolean>}
   */
  ask(where, doing, takeFocus) {
    const text = /** @type {HTMLElement} */ (this.offer.querySelector('.where'));
    text.textContent = where;
    const task = /** @type {HTMLElement} */ (this.offer.querySelector('.doing'));
    task.textContent = doing === '' ? '' : `\u201c${doing}\u201d`;
    task.hidden = doing === '';
    const [goOn, startAgain] = this.offer.querySelectorAll('button');
    for (const element of this.beneath) element.inert = true;
    this.offer.hidden = false;
    if (takeFocus) goOn.focus();
    return new Promise((resolve) => {
      /** @param {boolean} choice */
      const choose = (choice) => () => {
        goOn.onclick = null;
        startAgain.onclick = null;
        this.offer.hidden = true;
        for (const element of this.beneath) element.inert = false;
        resolve(choice);
      };
      goOn.onclick = choose(true);
      startAgain.onclick = choose(false);
    });
  }
}
