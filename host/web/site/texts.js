// SPDX-License-Identifier: MIT
// Every text the page shows over the game, and the host's timings: host/host_ui.json, the one
// table the desktop host reads too (bundled into the page's script), with its {name} gaps filled.
import kHostUi from './host_ui.json' with { type: 'json' };

// The ribbons of the carousel's six cards (the pictures' painter has the same table; the browser
// test holds the two together).
export const kPrincessTitles = ['Cello Performer', 'Citrus Hues', 'Colorful Couture', 'Girl in Frills',
                                'Keep It Simple', 'Knit Cardigans'];

const kTable = { ...kHostUi.texts, ...kHostUi.page };
const fill = (text, values) => text.replace(/\{(\w+)\}/g, (gap, name) => String(values[name]));

export const kTexts = {
  ...kTable,
  // The records of the browser's storage, as a parent reads them.
  storedNames: { 'settings.json': kTable.storedSettings, 'looks.json': kTable.storedLooks },
  storedOther: (key) => fill(kTable.storedOther, { key }),
  savedLook: (n) => fill(kTable.savedLook, { n }),
  loadingPrincesses: (percent) => fill(kTable.loadingPrincesses, { percent }),
  loadFailed: (why) => fill(kTable.loadFailed, { why }),
  // The princess as her card on the carousel shows her: her number and the name on her ribbon.
  roomFailed: (princess) => fill(kTable.roomFailed, { princess, title: kPrincessTitles[princess - 1] }),
};

// Milliseconds, as the page's timers take them.
export const kTimingsMs = Object.fromEntries(
  Object.entries(kHostUi.timings).map(([name, seconds]) => [name.replace(/Seconds$/, 'Ms'), seconds * 1000]));

// The smallest side of a host control, in CSS pixels.
export const kMinTargetPx = kHostUi.minTargetPoints;
