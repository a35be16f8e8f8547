// SPDX-License-Identifier: MIT
// The wait for a pack a touch needs: the play button before the front pack, a princess's card
// before her room's opening pack, a room's category button before its panel's thumbnails. A ring
// with the percent shows on what was touched (the whole screen for a card) while it comes, then
// the held touch goes on to the game. A failed fetch says so and offers Retry; until then the game
// stays where it was.
import { kTexts } from './texts.js';
import { kTouchPhase } from './touch_phases.js';

export class RoomWait {
  constructor(stage, loader, deliver, log) {
    this.stage = stage;
    this.loader = loader;
    this.deliver = deliver; // (held) => the held touch reaches the game
    this.log = log;
    this.ring = stage.querySelector('#room-wait');
    this.failure = stage.querySelector('#room-failure');
    this.held = null; // { pack, room, box, id, down, up }
    this.failed = null; // the held touch whose pack could not be loaded
    this.failure.querySelector('.retry').addEventListener('click', () => this.retry());
    this.failure.querySelector('.later').addEventListener('click', () => this.giveUp());
    loader.onChange(() => this.showPercent());
  }

  // Holds touch `id` (down at `down`, canvas pixels) until `pack` is in. `room` names the princess
  // whose room it is for (0 for the front), `box` ({x, y, width, height} as fractions of the
  // canvas, which the stage fits) places the ring on the button touched; without it the ring
  // fills the screen.
  hold(pack, room, id, down, box = null) {
    this.held = { pack, room, box, id, down, up: null };
    this.wait(this.held);
  }

  wait(held) {
    this.place(held.box);
    this.ring.hidden = false;
    this.showPercent();
    this.loader.load(held.pack).then(() => {
      if (this.held !== held) return; // given up meanwhile
      this.held = null;
      this.ring.hidden = true;
      this.deliver(held);
    }, (error) => {
      if (this.held !== held) return;
      this.held = null;
      this.ring.hidden = true;
      this.failed = held;
      const text = held.room ? kTexts.roomFailed(held.room) : kTexts.menuFailed;
      this.log(`packs: ${text} (${error.message})`);
      this.failure.querySelector('.text').textContent = text;
      this.failure.hidden = false;
      this.failure.querySelector('.retry').focus();
    });
  }

  // A pack is being waited for: the page must not switch versions under it.
  busy() {
    return Boolean(this.held);
  }

  // On a button the ring covers it (at least a finger's width), without darkening the room.
  place(box) {
    this.ring.classList.toggle('on-button', Boolean(box));
    const style = this.ring.style;
    if (!box) {
      style.left = style.top = style.width = style.height = '';
      return;
    }
    const w = this.stage.clientWidth;
    const h = this.stage.clientHeight;
    const side = Math.max(48, Math.min(box.width * w, box.height * h));
    style.left = `${(box.x + box.width / 2) * w - side / 2}px`;
    style.top = `${(box.y + box.height / 2) * h - side / 2}px`;
    style.width = style.height = `${side}px`;
  }

  showPercent() {
    if (!this.held) return;
    const fraction = this.loader.progress.get(this.held.pack) || 0;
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

  // Touches while a pack is awaited: the held finger's release is kept for the game; everything
  // else waits with it (the ring is in front). True when the touch was taken here.
  holding(phase, id, x, y) {
    if (!this.failure.hidden) return true;
    if (!this.held) return false;
    if (id === this.held.id && phase === kTouchPhase.ended) this.held.up = { x, y };
    if (id === this.held.id && phase === kTouchPhase.cancelled) this.held.up = { x: -1, y: -1 }; // released nowhere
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
      pack: this.held ? this.held.pack : null,
      percent: this.ring.hidden ? null : this.ring.querySelector('.percent').textContent,
      failure: this.failure.hidden ? null : this.failure.querySelector('.text').textContent,
    };
  }
}
