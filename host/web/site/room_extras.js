// SPDX-License-Identifier: MIT
// The dressing room's extras on the page: undo, start over (held one second while a ring fills),
// surprise me, the heart that saves the look, and a portrait per saved look (a tap wears it again,
// held one second it asks before deleting it). Every press goes to the module's wardrova_extra,
// so the room changes only through its own paths, as natively.
import { kMinTargetPx, kTexts, kTimingsMs } from './texts.js';

const kHoldMs = kTimingsMs.holdMs;
const kTargetPx = kMinTargetPx; // a finger's target, in CSS pixels
const kGapPx = 8;

export class RoomExtras {
  // `extra(name, n)` runs one extra in the module and answers its outcome; `portraits()` gives the
  // saved looks' pictures as PNG blobs, drawn on canvases (no picture URL the page's policy
  // would have to allow).
  constructor(root, ui, extra, portraits) {
    this.box = root.querySelector('#extras');
    this.looks = this.box.querySelector('.looks');
    this.ui = ui;
    this.extra = extra;
    this.portraits = portraits;
    this.badges = ['undo', 'start-over', 'surprise', 'heart'].map((c) => this.box.querySelector(`.${c}`));
    this.choosing = false;
    this.key = '';
    this.looksKey = '';
    const [undo, startOver, surprise, heart] = this.badges;
    undo.addEventListener('click', () => this.extra('undo', 0));
    surprise.addEventListener('click', () => this.extra('surprise', Math.floor(Math.random() * 4294967296)));
    heart.addEventListener('click', () => this.saved(this.extra('save-look', 0), kTexts.lookSaved));
    this.holdable(startOver, () => this.extra('start-over', 0), null);
  }

  // A press held kHoldMs runs `held`; released sooner it runs `tapped` (when given).
  holdable(button, held, tapped) {
    let timer = null;
    let start = 0;
    let frame = 0;
    const stop = () => {
      clearTimeout(timer);
      cancelAnimationFrame(frame);
      timer = null;
      button.classList.remove('holding');
      button.style.removeProperty('--held');
    };
    const ring = () => {
      button.style.setProperty('--held', `${Math.min(100, ((performance.now() - start) / kHoldMs) * 100)}%`);
      frame = requestAnimationFrame(ring);
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      start = performance.now();
      button.classList.add('holding');
      ring();
      timer = setTimeout(() => { stop(); held(); }, kHoldMs);
    });
    button.addEventListener('pointerup', () => {
      const short = timer !== null;
      stop();
      if (short && tapped) tapped();
    });
    for (const end of ['pointercancel', 'pointerleave']) button.addEventListener(end, stop);
  }

  saved(outcome, done) {
    if (outcome === 'done') this.ui.toast(done);
    if (outcome === 'not-saved') this.ui.toast(kTexts.lookNotSaved);
    if (outcome === 'full') {
      this.choosing = true;
      this.looks.classList.add('choosing');
      this.ui.toast(kTexts.chooseLookToReplace);
    }
  }

  tapLook(index) {
    if (!this.choosing) {
      this.extra('open-look', index);
      return;
    }
    this.choosing = false;
    this.looks.classList.remove('choosing');
    this.saved(this.extra('replace-look', index), kTexts.lookReplaced);
  }

  // `state`: the module's wardrova_extras() (null outside a room), placed over a canvas of the
  // given size in device pixels. Where the room's boxes are smaller than a finger's target (a
  // landscape phone: the game is a narrow column between wide bars, `bars` as GameView.bars()),
  // they take a grid of four columns at the top of the left bar, clear of the game (the rooms'
  // menus reach into the right bar; the camera badge sits lower in the left one).
  update(state, canvasWidth, canvasHeight, bars) {
    this.box.hidden = !state;
    if (!state) {
      this.looksKey = '';
      this.choosing = false;
      this.looks.classList.remove('choosing');
      return;
    }
    const small = (box) => box && (box[2] / canvasWidth) * this.box.clientWidth < kTargetPx;
    const inBar = !!bars?.wide && bars.left.width >= 4 * kTargetPx + 5 * kGapPx &&
      (state.badges.some(small) || state.portraits.some(small));
    // `slot`: the element's cell in the bar's grid, the four badges first.
    const place = (element, box, slot) => {
      element.hidden = !box;
      if (!box) return;
      if (inBar) {
        const column = slot % 4, row = Math.floor(slot / 4);
        Object.assign(element.style, {
          left: `calc(var(--bar-left) / -2 - ${2 * kTargetPx + 1.5 * kGapPx}px + ${column * (kTargetPx + kGapPx)}px)`,
          top: `calc(2% + ${row * (kTargetPx + kGapPx)}px)`, width: `${kTargetPx}px`, height: `${kTargetPx}px`,
        });
        return;
      }
      const [x, y, w, h] = box;
      Object.assign(element.style, {
        left: `${(x / canvasWidth) * 100}%`, top: `${(y / canvasHeight) * 100}%`,
        width: `${(w / canvasWidth) * 100}%`, height: `${(h / canvasHeight) * 100}%`,
      });
    };
    const key = JSON.stringify([state.badges, state.portraits, canvasWidth, canvasHeight, inBar]);
    if (key !== this.key) {
      this.key = key;
      state.badges.forEach((box, i) => place(this.badges[i], box, i));
    }
    this.badges[0].disabled = !state.canUndo;
    const looksKey = `${state.princess}/${state.looks}/${key}`;
    if (looksKey === this.looksKey) return;
    this.looksKey = looksKey;
    this.showLooks(state.portraits, place);
  }

  showLooks(boxes, place) {
    this.looks.replaceChildren();
    const blobs = this.portraits();
    boxes.forEach((box, i) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'look';
      button.setAttribute('aria-label', kTexts.savedLook(i + 1));
      const picture = document.createElement('canvas');
      if (blobs[i]) {
        createImageBitmap(blobs[i]).then((bitmap) => {
          picture.width = bitmap.width;
          picture.height = bitmap.height;
          picture.getContext('2d').drawImage(bitmap, 0, 0);
          bitmap.close();
        }).catch(() => {});
      }
      button.append(picture);
      place(button, box, this.badges.length + i);
      this.holdable(button, () => this.ui.question(kTexts.deleteLookTitle, kTexts.deleteLookText,
        () => this.extra('delete-look', i)), () => this.tapLook(i));
      this.looks.append(button);
    });
  }

  state() {
    return {
      shown: !this.box.hidden,
      canUndo: !this.badges[0].disabled,
      looks: this.looks.children.length,
      choosing: this.choosing,
    };
  }
}
