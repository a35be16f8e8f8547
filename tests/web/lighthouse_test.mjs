// SPDX-License-Identifier: MIT
// Lighthouse (pinned in package-lock.json) against the site as `make serve` serves it, in Debian's
// chromium, with its mobile and desktop presets and a cold cache. Accessibility, best practices,
// SEO and the text-compression audit must score 1; performance is a figure for the report (a
// measurement, never a timed check), written with every failing audit so a drop says where to look.
// usage: node lighthouse_test.mjs SITE_DIR [REPORT_FILE]
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import test from 'node:test';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { useBrowser } from './support/browser.mjs';

const [siteDir, reportFile] = process.argv.slice(2);
const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];
const kTargets = { performance: 0.95, accessibility: 1, 'best-practices': 1, seo: 1 };
const kPresets = [['mobile', undefined], ['desktop', desktopConfig]];

const env = useBrowser(siteDir);

// The audits of a category that did not pass, with their scores.
function misses(lhr, category) {
  return lhr.categories[category].auditRefs
    .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
    .map((ref) => `${ref.id} (${lhr.audits[ref.id].score})`);
}

test('Lighthouse, mobile and desktop: accessibility, best practices and SEO 1, performance in the report', async () => {
  const port = Number(new URL(env.browser.wsEndpoint()).port);
  const lines = ['## Lighthouse 12.2.3 (the web app report)', '',
                 '| preset | performance | accessibility | best practices | SEO | first contentful paint | largest contentful paint | total blocking time |',
                 '|---|---:|---:|---:|---:|---:|---:|---:|'];
  const failures = [];
  const notes = [];
  for (const [preset, config] of kPresets) {
    const result = await lighthouse(env.url, { port, logLevel: 'error', output: 'json', onlyCategories: kCategories },
                                    config);
    const { lhr } = result;
    assert.equal(lhr.runtimeError, undefined, `${preset}: ${lhr.runtimeError?.message}`);
    const score = (c) => lhr.categories[c].score;
    const ms = (id) => `${Math.round(lhr.audits[id].numericValue)} ms`;
    lines.push(`| ${preset} | ${kCategories.map((c) => score(c).toFixed(2)).join(' | ')} | ${ms('first-contentful-paint')} `
               + `| ${ms('largest-contentful-paint')} | ${ms('total-blocking-time')} |`);
    // Text and the module go gzipped: nothing left for Lighthouse to save.
    const compression = lhr.audits['uses-text-compression'];
    notes.push(`- ${preset}: uses-text-compression ${compression.score}${compression.displayValue ? ` (${compression.displayValue})` : ''}`);
    if (compression.score !== 1) failures.push(`${preset} uses-text-compression ${compression.score}`);
    for (const c of kCategories) {
      const missed = misses(lhr, c);
      if (missed.length > 0) notes.push(`- ${preset}, ${c} (target ${kTargets[c].toFixed(2)}): ${missed.join(', ')}`);
      if (c !== 'performance' && score(c) < kTargets[c]) failures.push(`${preset} ${c} ${score(c)}: ${missed.join(', ')}`);
    }
  }
  lines.push('', ...notes, '', `Targets: performance ${kTargets.performance}, the other three 1.00 (audits below 1 listed).`);
  const text = `${lines.join('\n')}\n`;
  console.log(text);
  if (reportFile) writeFileSync(reportFile, text);
  assert.deepEqual(failures, []);
});
