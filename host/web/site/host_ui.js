// SPDX-License-Identifier: MIT
// The host's own things over the game, as plain HTML: the leave and delete questions and message
// boxes, the "More games" badge, the house card, short notes (toasts) and the camera badge (the
// room's other badges are in room_extras.js). While a dialog or
// the card is up, the game gets no touches.
const kComingSoon = 'More games are coming soon!';
const kCardLockMs = 1000; // the house card can be closed after one second
const kToastMs = 3000;

export class HostUi {
  constructor(root) {
    this.dialog = root.querySelector('#dialog');
    this.card = root.querySelector('#house-card');
    this.more = root.querySelector('#more-games');
    this.toastBox = root.querySelector('#toast');
    this.camera = root.querySelector('#camera');
    this.queue = []; // dialogs waiting: { kind: 'leave' | 'delete' | 'message', title, text }
    this.homePopup = false;
    this.onLeave = () => {};
    this.onDialogClosed = () => {};
    this.dialog.querySelector('.yes').addEventListener('click', () => this.answer('yes'));
    this.dialog.querySelector('.no').addEventListener('click', () => this.answer('no'));
    this.dialog.querySelector('.ok').addEventListener('click', () => this.answer('ok'));
    this.card.querySelector('.close').addEventListener('click', () => this.closeCard());
    this.more.addEventListener('click', () => {
      if (this.homePopup) this.message('More games', kComingSoon);
      else this.toast(kComingSoon);
    });
  }

  modal() {
    return !this.dialog.hidden || !this.card.hidden;
  }

  askLeave() {
    if (this.queue.some((d) => d.kind === 'leave')) return;
    this.push({ kind: 'leave', title: 'Leave Wardrova?', text: 'Your outfits will not be kept.' });
  }

  message(title, text) {
    this.push({ kind: 'message', title, text });
  }

  // A Yes / No question; `onYes` runs only on Yes.
  ask(title, text, onYes) {
    this.push({ kind: 'delete', title, text, onYes });
  }

  push(dialog) {
    this.queue.push(dialog);
    if (this.queue.length === 1) this.showDialog();
  }

  showDialog() {
    const d = this.queue[0];
    this.dialog.querySelector('.title').textContent = d.title;
    this.dialog.querySelector('.text').textContent = d.text;
    const asks = d.kind !== 'message';
    this.dialog.querySelector('.yes').hidden = !asks;
    this.dialog.querySelector('.no').hidden = !asks;
    this.dialog.querySelector('.ok').hidden = asks;
    this.dialog.hidden = false;
    this.dialog.querySelector(asks ? '.no' : '.ok').focus();
  }

  answer(button) {
    const d = this.queue.shift();
    if (!d) return;
    this.dialog.hidden = true;
    if (this.queue.length > 0) this.showDialog();
    if (d.kind === 'leave' && button === 'yes') this.onLeave();
    if (d.kind === 'delete' && button === 'yes') d.onYes();
    this.onDialogClosed(d, button);
  }

  // The back key: a dialog is answered "No" / "OK", an open card is closed once it may be.
  // True when the host used the key.
  backKey() {
    if (!this.dialog.hidden) {
      this.answer(this.queue[0].kind !== 'message' ? 'no' : 'ok');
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
    if (!this.dialog.hidden) this.answer(this.queue[0].kind !== 'message' ? 'yes' : 'ok');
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
    setTimeout(() => { close.disabled = false; }, kCardLockMs);
  }

  closeCard() {
    this.card.hidden = true;
  }

  toast(text) {
    this.toastBox.textContent = text;
    this.toastBox.hidden = false;
    clearTimeout(this.toastTimer);
    this.toastTimer = setTimeout(() => { this.toastBox.hidden = true; }, kToastMs);
  }

  // The camera badge at [x, y, width, height] of the canvas's pixels, or hidden (null). Where a bar
  // beside the game is large (bars: GameView.bars()), the badge moves out of the game into it,
  // level with the corner the room keeps for it.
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
      top: place === 'tall' ? `calc(100% + (var(--bar-bottom) - ${height}%) / 2)` : `${top}%`,
      width: `${width}%`, height: `${height}%`,
    });
  }

  state() {
    return {
      dialog: this.dialog.hidden ? null : { ...this.queue[0] },
      houseCard: !this.card.hidden,
      moreGames: !this.more.hidden,
      camera: !this.camera.hidden,
      toast: this.toastBox.hidden ? '' : this.toastBox.textContent,
    };
  }
}
