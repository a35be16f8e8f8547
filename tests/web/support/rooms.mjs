// SPDX-License-Identifier: MIT
// The dressing rooms as the browser tests walk them, read from the site's own index: one room per
// opening pack ("room1", "room2" ...), which the build names from the game's registry of the
// princesses, so a new princess is walked without a line here. Carousel order is the packs' numbers.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { dump, run } from './browser.mjs';

// The carousel's controls, design points: the right arrow brings the next princess (the carousel
// starts at princess 1 on every entry), the card in the middle opens her room.
export const kCard = [384, 512];
const kNextPrincess = 'tap 650 150\nwait 1\n';
const kOpenCard = `tap ${kCard[0]} ${kCard[1]}\n`;
const kOpeningPack = /^room([1-9][0-9]*)$/;

// The steps from the carousel (princess 1 on show) to princess n's card.
export function toPrincess(n) {
  return kNextPrincess.repeat(n - 1);
}

// The site's index (site.json) in `siteDir`.
export function siteIndex(siteDir) {
  return JSON.parse(readFileSync(join(siteDir, 'site.json'), 'utf8'));
}

// One row per princess, in carousel order: her number, her room's screen (`levelN`), her opening
// pack (also the name of her room's gallery script), every pack of her room in the site's order
// (the opening one, her panels', her rest) and the steps from the carousel into her room.
export function roomsOf(index) {
  const names = index.packs.map((p) => p.name);
  const numbers = names.map((name) => kOpeningPack.exec(name)?.[1]).filter(Boolean).map(Number);
  numbers.forEach((n, i) => {
    if (n !== i + 1) throw new Error(`the site's rooms are not numbered 1, 2, 3 ...: ${numbers.join(', ')}`);
  });
  return numbers.map((n) => ({
    number: n,
    screen: `level${n}`,
    pack: `room${n}`,
    packs: names.filter((name) => name === `room${n}` || name.startsWith(`room${n}-`)),
    fromCarousel: `${toPrincess(n)}${kOpenCard}`,
  }));
}

// Walks every room from the carousel on `page`: in through her card, `settle` seconds of game time,
// her room on show, then `visit(room)`, then the back key and the carousel on show again.
export async function eachRoom(page, rooms, visit = async () => {}, { settle = 2 } = {}) {
  for (const room of rooms) {
    await run(page, `${room.fromCarousel}wait ${settle}\n`);
    assert.equal((await dump(page)).screen, room.screen, `princess ${room.number}'s card opens her room`);
    await visit(room);
    await run(page, `wait 1\nback\nwait ${settle}\n`);
    assert.equal((await dump(page)).screen, 'levelselection', `back from room ${room.number}: the carousel`);
  }
}
