// SPDX-License-Identifier: MIT
// How soon a child on a phone's connection plays: with Chromium's network and CPU throttling and a
// cold cache, a visit that touches every button at the first moment it shows (play, start, princess
// 1's card, her eye colour button), timed in the page. Figures for the report, not checks: the
// median of a few runs per profile, with the bytes fetched before each moment.
import { freshPage, tapDesign } from './browser.mjs';

export const kProfiles = [
  { name: 'slow mobile', down: 1.6e6, up: 750e3, latency: 150, cpu: 4 },
  { name: '4G', down: 9e6, up: 9e6, latency: 60, cpu: 4 },
];

// Design points of the buttons tapped (768 x 1024, origin bottom left).
const kPlay = [398, 236];
const kStart = [110, 195];
const kCard = [384, 512];
const kEyeColour = [688, 800];

// Resolves once `predicate` (run in the page) holds, polled every 50 ms; its page time.
async function when(page, predicate, timeout = 120000) {
  await page.waitForFunction(predicate, { timeout, polling: 50 });
  return page.evaluate(() => performance.now());
}

const screenIs = (name) => `window.wardrova.module.ccall('wardrova_screen', 'string', [], []) === '${name}'`
  + " && !window.wardrova.module._wardrova_in_transition()";
// The eye colour panel is open once its first thumbnail shows, slid into the window.
const kPanelOpen = `(() => { const t = window.wardrova.dump().nodes.find((n) => n.image === 'l1_sideview_eyecolor1.png');
  return t !== undefined && t.visible && t.box[0] >= 0 && t.box[2] <= 768 && window.wardrova.host().roomWait.pack === null; })()`;

async function oneVisit(browser, url, profile) {
  const game = await freshPage(browser);
  const { page, cdp } = game;
  // The service worker's own fetches escape the page's throttling: a first visit as a phone has it.
  await page.setBypassServiceWorker(true);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: profile.latency, downloadThroughput: profile.down / 8, uploadThroughput: profile.up / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const t = {};
  // Every wardrova call but `started` throws until the game has started.
  await page.waitForFunction(() => window.wardrova?.started && window.wardrova.host().firstFrameMs != null,
                             { timeout: 120000, polling: 50 });
  t.splash = await page.evaluate(() => window.wardrova.host().firstFrameMs);
  t.loadingView = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null);
  await tapDesign(game, ...kPlay);
  t.menu = await when(page, screenIs('HelloWorld'));
  await tapDesign(game, ...kStart);
  await when(page, screenIs('levelselection'));
  await page.evaluate(() => { document.querySelector('#house-card').hidden = true; });
  t.cardTap = await page.evaluate(() => performance.now());
  await tapDesign(game, ...kCard);
  t.room = await when(page, screenIs('level1'));
  t.panelTap = await page.evaluate(() => performance.now());
  await tapDesign(game, ...kEyeColour);
  t.panel = await when(page, kPanelOpen);
  // The bytes that had arrived by each moment.
  const bytes = await page.evaluate((moments) => {
    const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
    const by = (ms) => entries.filter((e) => e.responseEnd <= ms).reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0);
    return Object.fromEntries(Object.entries(moments).map(([k, ms]) => [k, by(ms)]));
  }, { splash: t.splash, menu: t.menu, room: t.room, panel: t.panel });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await game.context.close();
  return { ...t, bytes };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The report's lines: per profile, the median of `runs` visits for each moment.
export async function loadingFigures(browser, url, runs = 3) {
  const lines = [
    '| moment (median of ' + runs + ' cold visits) | ' + kProfiles.map((p) => p.name).join(' | ') + ' |',
    '|---|' + kProfiles.map(() => '---:|').join(''),
  ];
  const results = [];
  for (const profile of kProfiles) {
    const visits = [];
    for (let i = 0; i < runs; i += 1) visits.push(await oneVisit(browser, url, profile));
    results.push(visits);
  }
  const s = (ms) => `${(ms / 1000).toFixed(2)} s`;
  const mb = (b) => `${(b / 1048576).toFixed(2)} MB`;
  const row = (label, f) => lines.push(`| ${label} | ${results.map((v) => f(v)).join(' | ')} |`);
  row('loading view painted', (v) => s(median(v.map((x) => x.loadingView))));
  row('splash\'s first frame', (v) => `${s(median(v.map((x) => x.splash)))} (${mb(median(v.map((x) => x.bytes.splash)))} before)`);
  row('main menu touchable (play tapped at the first frame)', (v) => `${s(median(v.map((x) => x.menu)))} (${mb(median(v.map((x) => x.bytes.menu)))})`);
  row('room 1 entered, after its card\'s tap', (v) => `${s(median(v.map((x) => x.room - x.cardTap)))} (${mb(median(v.map((x) => x.bytes.room)))})`);
  row('first panel opened, after its tap', (v) => `${s(median(v.map((x) => x.panel - x.panelTap)))} (${mb(median(v.map((x) => x.bytes.panel)))})`);
  lines.push('', 'Times from navigation (the splash, the menu) or from the tap (the room, the panel); in brackets'
             + ' the bytes that had arrived by then, every file of the page counted.');
  return lines;
}
