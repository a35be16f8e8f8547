// SPDX-License-Identifier: MIT
// Long work on the main thread (reading a download, writing a pack's files) in turns: after a few
// milliseconds it yields to the browser, so input and frames come between and no task is long.
const kTurnMs = 8;

export class Turns {
  constructor(ms = kTurnMs) {
    this.ms = ms;
    this.since = performance.now();
  }

  // Resolves at once while the turn lasts, else after the browser has had its go.
  async take() {
    if (performance.now() - this.since <= this.ms) return;
    await new Promise((resolve) => { setTimeout(resolve, 0); });
    this.since = performance.now();
  }
}
