// SPDX-License-Identifier: MIT
// The canvas's accessible name: the screen the game shows ("Main menu", "Princess 3's dressing
// room"), so a screen reader says where the child is. During a transition the last name stays.
const kLabels = {
  SplashActivity: 'Wardrova title screen',
  HelloWorld: 'Main menu',
  levelselection: 'Choose your princess',
};

// The name for a screen's class name; null for none (a transition) or one not known here.
export function screenLabel(screen) {
  if (kLabels[screen]) return kLabels[screen];
  const room = /^level([1-9][0-9]*)$/.exec(screen);
  return room ? `Princess ${room[1]}'s dressing room` : null;
}

export class ScreenLabel {
  constructor(canvas) {
    this.canvas = canvas;
    this.screen = null;
  }

  // Called after each frame with the running screen's class name; the DOM is touched on a change only.
  update(screen) {
    if (screen === this.screen) return;
    this.screen = screen;
    const label = screenLabel(screen);
    if (label && this.canvas.getAttribute('aria-label') !== label) this.canvas.setAttribute('aria-label', label);
  }
}
