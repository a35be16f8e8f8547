// SPDX-License-Identifier: MIT
// Touch, mouse and pen through Pointer Events, as the engine's touches: the mouse is touch 0, a
// finger or pen takes the smallest free id from 1 and keeps it to the end of its gesture. The
// browser's Back (a history entry the page keeps) and Escape are the back key; Enter confirms.
import { kTouchPhase } from './touch_phases.js';

// A pointer event's kind as the game's touch phase.
const kPhase = { down: kTouchPhase.began, move: kTouchPhase.moved, up: kTouchPhase.ended,
                 cancel: kTouchPhase.cancelled };

export class Input {
  constructor(canvas, view, game) {
    this.view = view;
    this.game = game; // { touch(phase, id, x, y), back(), confirm(), firstGesture() }
    this.ids = new Map(); // pointerId -> touch id
    canvas.addEventListener('pointerdown', (e) => this.pointer(e, 'down'));
    canvas.addEventListener('pointermove', (e) => this.pointer(e, 'move'));
    canvas.addEventListener('pointerup', (e) => this.pointer(e, 'up'));
    canvas.addEventListener('pointercancel', (e) => this.pointer(e, 'cancel'));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // Browsers allow sound from the end of a tap (pointerup) or a click, some from its start.
    for (const type of ['pointerdown', 'pointerup', 'click']) {
      window.addEventListener(type, () => game.firstGesture(), { capture: true });
    }
    window.addEventListener('keydown', (e) => {
      game.firstGesture();
      if (e.key === 'Escape' || e.key === 'GoBack' || e.key === 'BrowserBack') {
        e.preventDefault();
        game.back();
      } else if (e.key === 'Enter') {
        e.preventDefault();
        game.confirm();
      }
    });
    // One history entry of our own: the browser's Back pops it, and it is put back at once.
    history.replaceState({ wardrova: 'base' }, '');
    history.pushState({ wardrova: 'game' }, '');
    this.leaving = false;
    window.addEventListener('popstate', () => {
      if (this.leaving) return;
      history.pushState({ wardrova: 'game' }, '');
      game.back();
    });
  }

  // Leaves the page the way the player came: back past our own history entries.
  leave() {
    this.leaving = true;
    history.go(-2);
  }

  pointer(event, kind) {
    if (kind === 'move' && !this.ids.has(event.pointerId)) return; // hovering, not touching
    if (kind === 'down') {
      if (this.ids.has(event.pointerId)) return;
      this.ids.set(event.pointerId, this.freeId(event.pointerType));
      event.target.setPointerCapture?.(event.pointerId);
    }
    const id = this.ids.get(event.pointerId);
    if (id === undefined) return;
    event.preventDefault();
    const at = this.view.toCanvas(event);
    if (kind === 'up' || kind === 'cancel') this.ids.delete(event.pointerId);
    this.game.touch(kPhase[kind], id, at.x, at.y);
  }

  freeId(pointerType) {
    if (pointerType === 'mouse') return 0;
    const used = new Set(this.ids.values());
    let id = 1;
    while (used.has(id)) id += 1;
    return id;
  }

  // The page went away mid-gesture: every touch still down ends as cancelled.
  cancelAll() {
    for (const [pointerId, id] of this.ids) {
      this.ids.delete(pointerId);
      this.game.touch(kPhase.cancel, id, 0, 0);
    }
  }
}
