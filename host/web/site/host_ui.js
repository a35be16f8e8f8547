// SPDX-License-Identifier: MIT
// The host's own things over the game, as plain HTML: the leave and delete questions and message
// boxes, the "More games" badge (behind the grown-ups' gate), the house card, short notes (toasts)
// and the camera badge (the room's other badges are in room_extras.js). While a dialog, the gate or
// the card is up, the game gets no touches.
import { GrownUpGate } from './gate.js';
import { kTexts, kTimingsMs } from './texts.js';

const kCardLockMs = kTimingsMs.houseCardLockMs; // before the house card can be closed
const kToastMs = kTimingsMs.toastMs;

export class HostUi {
  constructor(root, log = () => {}) {
    // The page's own words come from texts.js: `data-text` names an element's text, `data-label`
    // its accessible name.
    for (const el of root.querySelectorAll('[data-text]')) el.textContent = kTexts[el.dataset.text];
    for (const el of root.querySelectorAll('[data-label]')) el.setAttribute('aria-label', kTexts[el.dataset.label]);
    this.gate = new GrownUpGate(root, log);
    this.dialog = root.querySelector('#dialog');
    this.card = root.querySelector('#house-card');
    this.more = root.querySelector('#more-games');
    this.toastBox = root.querySelector('#toast');
    this.camera = root.querySelector('#camera');
    this.queue = []; // dialogs waiting: { kind: 'leave' | 'question' | 'message', title, text, yes }
    this.homePopup = false;
    this.cornerShown = () => false; // the grown-ups' corner, which main.js sets up
    this.onLeave = () => {};
    this.onDialogClosed = () => {};
    this.dialog.querySelector('.yes').addEventListener('click', () => this.answer('yes'));
    this.dialog.querySelector('.no').addEventListener('click', () => this.answer('no'));
    this.dialog.querySelector('.ok').addEventListener('click', () => this.answer('ok'));
    this.card.querySelector('.close').addEventListener('click', () => this.closeCard());
    this.more.addEventListener('click', async () => {
      if (!(await this.gate.ask())) return;
      if (this.homePopup) this.message(kTexts.moreGamesTitle, kTexts.comingSoon);
      else this.toast(kTexts.comingSoon);
    });
  }

  modal() {
    return !this.dialog.hidden || !this.card.hidden || this.gate.shown() || this.cornerShown();
  }

  askLeave() {
    if (this.queue.some((d) => d.kind === 'leave')) return;
    this.push({ kind: 'leave', title: kTexts.leaveTitle, text: kTexts.leaveText });
  }

  message(title, text) {
    this.push({ kind: 'message', title, text });
  }

  // A No / Yes question; `yes` runs on Yes.
  question(title, text, yes) {
    this.push({ kind: 'question', title, text, yes });
  }

  push(dialog) {
    this.queue.push(dialog);
    if (this.queue.length === 1) this.showDialog();
  }

  showDialog() {
    const d = this.queue[0];
    this.dialog.querySelector('.title').textContent = d.title;
    this.dialog.querySelector('.text').textContent = d.text;
    const question = d.kind !== 'message';
    this.dialog.querySelector('.yes').hidden = !question;
    this.dialog.querySelector('.no').hidden = !question;
    this.dialog.querySelector('.ok').hidden = question;
    this.dialog.hidden = false;
    this.dialog.querySelector(question ? '.no' : '.ok').focus();
  }

  answer(button) {
    const d = this.queue.shift();
    if (!d) return;
    this.dialog.hidden = true;
    if (this.queue.length > 0) this.showDialog();
    if (d.kind === 'leave' && button === 'yes') this.onLeave();
    if (d.kind === 'question' && button === 'yes') d.yes();
    this.onDialogClosed(d, button);
  }

  // The back key: the gate is cancelled, a dialog is answered "No" / "OK", an open card is closed
  // once it may be.
  // True when the host used the key.
  backKey() {
    if (this.gate.shown()) {
      this.gate.press('cancel');
      return true;
    }
    if (!this.dialog.hidden) {
      this.answer(this.queue[0].kind === 'message' ? 'ok' : 'no');
      return true;
    }
    if (!this.card.hidden) {
      if (!this.card.querySelector('.close').disabled) this.closeCard();
      return true;
    }
    return false;
  }

  // Enter: "Yes" / "OK".
  confirmKey() {
    if (this.gate.shown()) this.gate.press('ok');
    else if (!this.dialog.hidden) this.answer(this.queue[0].kind === 'message' ? 'ok' : 'yes');
    else if (!this.card.hidden && !this.card.querySelector('.close').disabled) this.closeCard();
  }

  setMoreGames(shown) {
    this.more.hidden = !shown;
  }

  houseAd() {
    if (!this.card.hidden) return; // one card at a time
    const close = this.card.querySelector('.close');
    close.disabled = true;
    this.card.hidden = false;
    this.card.querySelector('.card').focus();
    setTimeout(() => {
      close.disabled = false;
      if (!this.card.hidden) close.focus();
    }, kCardLockMs);
  }

  closeCard() {
    this.card.hidden = true;
  }

  // `small` goes under the text in small print (a file's name for a computer's user).
  toast(text, small = '') {
    this.toastBox.querySelector('.text').textContent = text;
    this.toastBox.querySelector('.small').textContent = small;
    this.toastBox.hidden = false;
    clearTimeout(this.toastTimer);
    this.toastTimer = setTimeout(() => { this.toastBox.hidden = true; }, kToastMs);
  }

  // The camera badge at [x, y, width, height] of the canvas's pixels, or hidden (null). Where a bar
  // beside the game is large (bars: GameView.bars()), the badge moves out of the game into it,
  // level with the corner the room keeps for it. In the game it is held by its bottom left corner, so
  // a badge grown to a finger's size grows away from the edges.
  setCamera(badge, canvasWidth, canvasHeight, bars) {
    const place = bars?.tall ? 'tall' : bars?.wide ? 'wide' : 'game';
    const key = badge ? `${badge.join(',')} ${place}` : '';
    if (key === this.cameraKey) return;
    this.cameraKey = key;
    this.camera.hidden = !badge;
    if (!badge) return;
    const [x, y, w, h] = badge;
    const left = (x / canvasWidth) * 100, top = (y / canvasHeight) * 100;
    const width = (w / canvasWidth) * 100, height = (h / canvasHeight) * 100;
    Object.assign(this.camera.style, {
      left: place === 'wide' ? `calc((var(--bar-left) + ${width}%) / -2)` : `${left}%`,
      top: place === 'tall' ? `calc(100% + (var(--bar-bottom) - ${height}%) / 2)`
        : `calc(${top + height}% - max(${height}%, 48px))`,
      width: `${width}%`, height: `${height}%`,
    });
  }

  state() {
    return {
      dialog: this.dialog.hidden ? null : { kind: this.queue[0].kind, title: this.queue[0].title, text: this.queue[0].text },
      houseCard: !this.card.hidden,
      moreGames: !this.more.hidden,
      camera: !this.camera.hidden,
      toast: this.toastBox.hidden ? '' : this.toastBox.querySelector('.text').textContent,
      toastSmall: this.toastBox.hidden ? '' : this.toastBox.querySelector('.small').textContent,
      gate: this.gate.state(),
    };
  }
}
