// SPDX-License-Identifier: MIT
// The README's picture of the web build: the page in a phone-sized viewport, princess 3's room,
// with the bars above and below the game continuing it.
// usage: node screenshot.mjs SITE_DIR OUT.png
import { openGame, startBrowser, Steps, sleep } from './support/browser.mjs';

const [siteDir, out] = process.argv.slice(2);
const env = await startBrowser(siteDir);
try {
  const game = await openGame(env.browser, env.url);
  const steps = new Steps(game);
  // Her room's pictures first: a card touched before they are in waits for them.
  await game.page.evaluate(() => window.wardrova.loadAllPacks());
  await steps.wait(1);
  await steps.tap(398, 236);
  await steps.wait(1.5);
  await steps.tap(110, 195);
  await steps.wait(2);
  await game.page.evaluate(() => document.querySelector('#house-card').hidden = true);
  for (let i = 0; i < 2; i += 1) {
    await steps.tap(650, 150);
    await steps.wait(1);
  }
  await steps.tap(384, 512);
  await steps.wait(2);
  await sleep(200);
  await game.page.screenshot({ path: out });
} finally {
  await env.browser.close();
  env.server.close();
}
