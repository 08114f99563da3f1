// What the page uses of browsers' newer interfaces, where a browser has
// them (the page tests for each first), that TypeScript's DOM library does
// not describe yet. For the page's types alone.

/** Prioritized task scheduling: a task run behind the browser's other work. */
declare var scheduler: {
  postTask(
    callback: () => void,
    options?: { priority?: 'user-blocking' | 'user-visible' | 'background' },
  ): Promise<void>;
};
