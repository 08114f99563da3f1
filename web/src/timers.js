// The core's four timers over the platform's own setInterval, so that a
// test's fake clock drives them like any other page's. The core decides
// when each runs and at which pace.
//
// Timers started in one go at one pace (the flash and the cursor's blink)
// share one interval: they tick in one task, and the browser draws both
// in one frame.

/** One interval, and the timers that tick at it, in the order they joined. */
class Beat {
  /** @param {number} milliseconds */
  constructor(milliseconds) {
    /** @type {Set<TickTimer>} */
    this.timers = new Set();
    this.interval = milliseconds;
    this.started = performance.now();
    this.handle = setInterval(() => {
      // A tick may stop a timer of the same beat: that one ticks no more.
      for (const timer of [...this.timers]) if (this.timers.has(timer)) timer.tick();
    }, milliseconds);
  }

  /** @param {TickTimer} timer */
  leave(timer) {
    this.timers.delete(timer);
    if (this.timers.size === 0) clearInterval(this.handle);
  }
}

class TickTimer {
  /**
   * @param {() => void} tick
   * @param {(milliseconds: number) => Beat} beatFor
   */
  constructor(tick, beatFor) {
    this.tick = tick;
    this.beatFor = beatFor;
    /** @type {Beat | undefined} */
    this.beat = undefined;
  }

  /**
   * Ticks every `milliseconds`, the first time a full interval from now.
   * @param {number} milliseconds
   */
  start(milliseconds) {
    this.stop();
    this.beat = this.beatFor(milliseconds);
    this.beat.timers.add(this);
  }

  /** Milliseconds until the next tick; 0 when the timer does not run. */
  untilTick() {
    if (this.beat === undefined) return 0;
    const elapsed = (performance.now() - this.beat.started) % this.beat.interval;
    return this.beat.interval - elapsed;
  }

  stop() {
    this.beat?.leave(this);
    this.beat = undefined;
  }
}

export class Timers {
  /**
   * @param {number} count
   * @param {(timer: number) => void} tick called with the timer's number
   */
  constructor(count, tick) {
    /** @type {Map<number, Beat>} the beats begun in this task, by their pace */
    this.beginning = new Map();
    /** @param {number} milliseconds */
    const beatFor = (milliseconds) => {
      let beat = this.beginning.get(milliseconds);
      // A beat whose timers all stopped has ended.
      if (!beat || beat.timers.size === 0) {
        if (this.beginning.size === 0) queueMicrotask(() => this.beginning.clear());
        beat = new Beat(milliseconds);
        this.beginning.set(milliseconds, beat);
      }
      return beat;
    };
    this.timers = Array.from({ length: count }, (_, timer) => new TickTimer(() => tick(timer), beatFor));
  }

  /** @param {number} timer */
  timer(timer) {
    const found = this.timers[timer];
    if (!found) throw new RangeError(`no timer ${timer}`);
    return found;
  }
}
