// The core's four timers over the platform's own setInterval, so that a
// test's fake clock drives them like any other page's. The core decides
// when each runs and at which pace.

class TickTimer {
  /** @param {() => void} tick */
  constructor(tick) {
    this.tick = tick;
    this.handle = undefined;
    this.interval = 0;
    this.started = 0;
  }

  /** Ticks every `milliseconds`, the first time a full interval from now. */
  start(milliseconds) {
    this.stop();
    this.interval = milliseconds;
    this.started = performance.now();
    this.handle = setInterval(this.tick, milliseconds);
  }

  /** Milliseconds until the next tick; 0 when the timer does not run. */
  untilTick() {
    if (this.handle === undefined) return 0;
    const elapsed = (performance.now() - this.started) % this.interval;
    return this.interval - elapsed;
  }

  stop() {
    clearInterval(this.handle);
    this.handle = undefined;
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
}
