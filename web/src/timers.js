// The core's four timers over the platform's own setInterval, so that a
// test's fake clock drives them like any other page's.

class TickTimer {
  /** @param {() => void} tick */
  constructor(tick) {
    this.tick = tick;
    this.handle = undefined;
    this.reset();
  }

  /** Disabled with the default interval, as at creation. */
  reset() {
    this.enabled = false;
    this.interval = 1000;
    this.restart();
  }

  /** @param {boolean} enabled */
  setEnabled(enabled) {
    this.enabled = enabled;
    this.restart();
  }

  /** @param {number} milliseconds */
  changeInterval(milliseconds) {
    this.interval = milliseconds;
    this.restart();
  }

  // A full interval to the first tick, counted from now; an interval of 0
  // keeps an enabled timer silent.
  restart() {
    clearInterval(this.handle);
    this.handle = this.enabled && this.interval > 0 ? setInterval(this.tick, this.interval) : undefined;
  }
}

export class Timers {
  /**
   * @param {number} count
   * @param {(timer: number) => void} tick called with the timer's number
   */
  constructor(count, tick) {
    this.timers = Array.from({ length: count }, (_, timer) => new TickTimer(() => tick(timer)));
  }

  /** @param {number} timer */
  timer(timer) {
    const found = this.timers[timer];
    if (!found) throw new RangeError(`no timer ${timer}`);
    return found;
  }

  reset() {
    for (const timer of this.timers) timer.reset();
  }
}
