// SPDX-License-Identifier: MIT
// The grown-ups' gate before anything leaves the game: a number from 100 to 999 written in words,
// typed on a keypad. Only exactly that number followed by OK passes; a wrong answer, Cancel or the
// back key ends the question, and every question asks a different number.
const kSmall = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
                'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen',
                'eighteen', 'nineteen'];
const kTens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
const kMaxDigits = 4; // a longer entry could only be wrong

function belowHundred(n) {
  if (n < 20) return kSmall[n];
  return kTens[Math.floor(n / 10)] + (n % 10 ? `-${kSmall[n % 10]}` : '');
}

// 0 to 999 in British English words: 724 is "seven hundred and twenty-four".
export function numberInWords(n) {
  if (n < 100) return belowHundred(n);
  const hundreds = `${kSmall[Math.floor(n / 100)]} hundred`;
  return n % 100 ? `${hundreds} and ${belowHundred(n % 100)}` : hundreds;
}

// A uniform whole number in [100, 999] from the browser's cryptographic source.
function pickNumber() {
  const word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return 100 + (word[0] % 900);
}

export class GrownUpGate {
  constructor(root, log) {
    this.box = root.querySelector('#gate');
    this.log = log;
    this.on = true;
    this.number = 0;
    this.entry = '';
    this.finish = null; // resolves the question's promise
    this.passed = 0; // questions answered right, for tests
    for (const key of this.box.querySelectorAll('[data-key]')) {
      key.addEventListener('click', () => this.press(key.dataset.key));
    }
  }

  shown() {
    return !this.box.hidden;
  }

  // Resolves true when a grown-up answered right (at once while the gate is off), false when the
  // question was cancelled or answered wrong. One question at a time: asking while one is up
  // refuses the new request.
  ask() {
    if (!this.on) return Promise.resolve(true);
    if (this.finish) return Promise.resolve(false);
    let next = pickNumber();
    while (next === this.number) next = pickNumber();
    this.number = next;
    this.entry = '';
    this.box.querySelector('.question').textContent = numberInWords(next);
    this.showEntry();
    this.box.hidden = false;
    this.box.querySelector('[data-key="cancel"]').focus();
    return new Promise((resolve) => { this.finish = resolve; });
  }

  // A key: '0'-'9', 'delete', 'ok' or 'cancel'.
  press(key) {
    if (!this.finish) return;
    if (key === 'cancel') this.close(false);
    else if (key === 'ok') this.close(this.entry === String(this.number));
    else if (key === 'delete') this.entry = this.entry.slice(0, -1);
    else if (/^[0-9]$/.test(key) && this.entry.length < kMaxDigits) this.entry += key;
    this.showEntry();
  }

  showEntry() {
    this.box.querySelector('.entry').textContent = this.entry;
  }

  close(passed) {
    const finish = this.finish;
    this.finish = null;
    this.box.hidden = true;
    if (passed) this.passed += 1;
    else this.log('gate: not answered; nothing left the game');
    finish(passed);
  }

  state() {
    return { on: this.on, passed: this.passed,
             question: this.shown() ? numberInWords(this.number) : null, entry: this.entry };
  }
}
