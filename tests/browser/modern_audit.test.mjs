// The modern page style audited as a site published today must be: axe-core finds no
// violation of WCAG 2.0 to 2.2 A and AA or of its best practices, with the menu closed and
// with each sub-menu opened by hover, by keyboard and by its toggle; Lighthouse scores 100
// for accessibility, best practices and SEO on a phone and on a desktop; the W3C Nu checker
// reports no error; and the whole site stays within 14 KiB. The figures (Lighthouse's
// performance score among them, which depends on the machine's load) are printed as
// diagnostics for the record.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import path from 'node:path';

import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { chromium } from 'playwright-core';

import { launchOptions } from './chromium.mjs';
import {
  MODERN_SITES, menuModelInPage, modernSiteFolder, serveModernSites, siteBytes, waitForOpen,
} from './modern_site.mjs';

const require = createRequire(import.meta.url);
const AXE_SOURCE = require.resolve('axe-core/axe.min.js');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const AUDITED = ['default', 'vertical'];
const MOST_BYTES = 14 * 1024;

async function freePort() {
  return new Promise((resolve) => {
    const probe = createServer();
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.addScriptTag({ path: AXE_SOURCE });
  const results = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }), AXE_TAGS);
  return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// The toggles from the outermost to the one of `list`.
async function toggleBranch(page, list) {
  return page.evaluate((id) => {
    const ids = [];
    for (let item = document.getElementById(id).closest('li'); item; item = item.parentElement.closest('#orrelis-menu li')) {
      ids.unshift(item.querySelector(':scope > button').getAttribute('aria-controls'));
    }
    return ids;
  }, list);
}

// Ways to open the sub-menu `list` and the ones that hold it, from a freshly loaded page.
const OPENERS = {
  hover: async (page, branch) => {
    for (const id of branch) await page.hover(`#orrelis-menu li:has(> [aria-controls="${id}"]) > a`);
  },
  keyboard: async (page, branch) => {
    for (const id of branch) {
      await page.focus(`[aria-controls="${id}"]`);
      await page.keyboard.press('Enter');
    }
  },
  toggle: async (page, branch) => {
    for (const id of branch) await page.click(`[aria-controls="${id}"]`);
  },
};

describe('modern page audits', () => {
  let browser;
  let sites;
  before(async () => {
    browser = await chromium.launch(launchOptions);
    sites = await serveModernSites(AUDITED);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  for (const name of AUDITED) {
    test(`axe finds no violation on the ${name} site, closed and with each sub-menu open`, async (t) => {
      const page = await browser.newPage({ viewport: { width: 1024, height: 700 } });
      await page.goto(sites.url(name));
      assert.deepEqual(await axeViolations(page), [], 'menu closed');
      const lists = (await page.evaluate(menuModelInPage)).filter((link) => link.hasToggle).map((link) => link.controls);
      assert.equal(lists.length, 9, 'the default menu has nine sub-menus');
      let runs = 1;
      for (const list of lists) {
        for (const [how, openBy] of Object.entries(OPENERS)) {
          await t.test(`${list} opened by ${how}`, async () => {
            await page.goto(sites.url(name));
            await page.mouse.move(1000, 690);
            const branch = await toggleBranch(page, list);
            await openBy(page, branch);
            await waitForOpen(page, branch);
            assert.deepEqual(await axeViolations(page), [], `${list} opened by ${how}`);
            runs += 1;
          });
        }
      }
      t.diagnostic(`axe ${AXE_TAGS.join(',')}: 0 violations in ${runs} states`);
      await page.close();
    });
  }

  test('the Nu checker reports no error on any modern page', (t) => {
    const vnu = require.resolve('vnu-jar/build/dist/vnu.jar');
    const pages = Object.values(MODERN_SITES).map((options) => path.join(modernSiteFolder(options), 'index.html'));
    // vnu writes its JSON report to standard error and exits 1 when it found an error.
    const run = spawnSync('java', ['-jar', vnu, '--format', 'json', ...pages], { encoding: 'utf8' });
    assert.ok(run.status === 0 || run.status === 1, `vnu exited with ${run.status}: ${run.error || run.stdout}`);
    const report = JSON.parse(run.stderr);
    const errors = report.messages.filter((message) => message.type === 'error' || message.subType === 'fatal');
    assert.deepEqual(errors.map((error) => `${error.url}:${error.lastLine}: ${error.message}`), []);
    t.diagnostic(`vnu: ${pages.length} pages, 0 errors, ${report.messages.length} messages in all`);
  });

  test('the whole modern site is no heavier than 14 KiB', (t) => {
    for (const name of AUDITED) {
      const bytes = siteBytes(modernSiteFolder(MODERN_SITES[name]));
      assert.ok(bytes <= MOST_BYTES, `${name} site: ${bytes} bytes`);
      t.diagnostic(`${name} site: ${bytes} bytes`);
    }
  });
});

// Lighthouse's report must hold no runtime error and score 100 for accessibility, best practices
// and SEO, with no weighted audit of those below full marks; the scores go to the diagnostics.
function assertFullMarks(t, lhr, label) {
  assert.equal(lhr.runtimeError, undefined, JSON.stringify(lhr.runtimeError));
  const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, Math.round(category.score * 100)]));
  const failing = ['accessibility', 'best-practices', 'seo'].flatMap((id) => lhr.categories[id].auditRefs
    .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
    .map((ref) => `${id}/${ref.id}`));
  t.diagnostic(`${label}: ${JSON.stringify(scores)}`);
  assert.deepEqual(failing, []);
  for (const id of ['accessibility', 'best-practices', 'seo']) assert.equal(scores[id], 100, id);
}

describe('Lighthouse', () => {
  let browser;
  let sites;
  let port;
  before(async () => {
    port = await freePort();
    browser = await chromium.launch({ ...launchOptions, args: [...launchOptions.args, `--remote-debugging-port=${port}`] });
    sites = await serveModernSites(AUDITED);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  const formFactors = { mobile: undefined, desktop: desktopConfig };
  for (const name of AUDITED) {
    for (const [formFactor, config] of Object.entries(formFactors)) {
      test(`${formFactor}: the ${name} site scores 100 for accessibility, best practices and SEO`, async (t) => {
        const result = await lighthouse(sites.url(name), {
          port, output: 'json', logLevel: 'error',
          onlyCategories: ['accessibility', 'best-practices', 'seo', 'performance'],
        }, config);
        assertFullMarks(t, result.lhr, `${name} ${formFactor}`);
      });
    }
  }
});

// The dark site in a browser that prefers dark (Chromium's own preference, as a visitor's
// desktop sets it: Lighthouse opens its page itself, past any emulation): one mobile run.
describe('Lighthouse in the dark colour scheme', () => {
  let browser;
  let sites;
  let port;
  before(async () => {
    port = await freePort();
    browser = await chromium.launch({
      ...launchOptions, args: [...launchOptions.args, '--force-dark-mode', `--remote-debugging-port=${port}`],
    });
    sites = await serveModernSites(['dark']);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  test('mobile: the dark site scores 100 for accessibility, best practices and SEO in dark', async (t) => {
    const probe = await browser.newPage({ colorScheme: null });
    await probe.goto(sites.url('dark'));
    assert.equal(await probe.evaluate(() => matchMedia('(prefers-color-scheme: dark)').matches), true);
    const background = await probe.locator('#orrelis-menu > li > a').first()
      .evaluate((link) => getComputedStyle(link).backgroundColor);
    await probe.close();
    assert.match(background, /^rgba?\(30, 42, 56/, 'the page shows its dark menu colour');
    const { lhr } = await lighthouse(sites.url('dark'), {
      port, output: 'json', logLevel: 'error', onlyCategories: ['accessibility', 'best-practices', 'seo'],
    });
    assertFullMarks(t, lhr, 'dark mobile');
  });
});
