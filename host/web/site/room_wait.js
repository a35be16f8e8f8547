// SPDX-License-Identifier: MIT
// The wait for a princess's room pack after her card was touched: a ring with the percent while it
// comes, then the held touch goes on to the game and the room opens complete. A failed fetch says
// so and offers Retry; until then the game stays on the carousel.
import { kTexts } from './texts.js';

export class RoomWait {
  constructor(stage, loader, deliver, log) {
    this.loader = loader;
    this.deliver = deliver; // (held) => the held touch reaches the game
    this.log = log;
    this.ring = stage.querySelector('#room-wait');
    this.failure = stage.querySelector('#room-failure');
    this.held = null; // { room, id, down, up }
    this.failed = null; // the held touch whose room could not be loaded
    this.failure.querySelector('.retry').addEventListener('click', () => this.retry());
    this.failure.querySelector('.later').addEventListener('click', () => this.giveUp());
    loader.onChange(() => this.showPercent());
  }

  hold(room, id, down) {
    this.held = { room, id, down, up: null };
    this.wait(this.held);
  }

  wait(held) {
    const name = `room${held.room}`;
    this.ring.hidden = false;
    this.showPercent();
    this.loader.load(name).then(() => {
      if (this.held !== held) return; // given up meanwhile
      this.held = null;
      this.ring.hidden = true;
      this.deliver(held);
    }, (error) => {
      if (this.held !== held) return;
      this.held = null;
      this.ring.hidden = true;
      this.failed = held;
      const text = kTexts.roomFailed(held.room);
      this.log(`packs: ${text} (${error.message})`);
      this.failure.querySelector('.text').textContent = text;
      this.failure.hidden = false;
      this.failure.querySelector('.retry').focus();
    });
  }

  // A room is being waited for: the page must not switch versions under it.
  busy() {
    return Boolean(this.held);
  }

  showPercent() {
    if (!this.held) return;
    const fraction = this.loader.progress.get(`room${this.held.room}`) || 0;
    const percent = Math.floor(fraction * 100);
    this.ring.querySelector('.percent').textContent = `${percent} %`;
    this.ring.querySelector('.arc').style.strokeDasharray = `${percent} 100`;
  }

  retry() {
    const held = this.failed;
    this.failure.hidden = true;
    this.failed = null;
    if (!held) return;
    this.held = held;
    this.wait(held);
  }

  giveUp() {
    this.failure.hidden = true;
    this.failed = null;
    this.held = null;
    this.ring.hidden = true;
  }

  // Touches while a room is awaited: the held finger's release is kept for the game; everything
  // else waits with it (the ring is in front). True when the touch was taken here.
  holding(phase, id, x, y) {
    if (!this.failure.hidden) return true;
    if (!this.held) return false;
    if (id === this.held.id && phase === 2) this.held.up = { x, y };
    if (id === this.held.id && phase === 3) this.held.up = { x: -1, y: -1 }; // released nowhere
    return true;
  }

  // The back key closes the message, or stops waiting (the pack still comes).
  backKey() {
    if (this.failure.hidden && !this.held) return false;
    this.giveUp();
    return true;
  }

  state() {
    return {
      waiting: this.held ? this.held.room : null,
      percent: this.ring.hidden ? null : this.ring.querySelector('.percent').textContent,
      failure: this.failure.hidden ? null : this.failure.querySelector('.text').textContent,
    };
  }
}
