// The modern page's dark colour scheme in a browser that prefers dark: the colours it shows are
// the dark set, a page without one keeps its light colours, axe finds no violation in either
// scheme (closed, with each sub-menu open, and with the current page's branch open), and forced
// colours still win over both schemes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { launchOptions } from './chromium.mjs';
import { menuModelInPage, modernSiteFolder, serveFolder, siteBytes, waitForOpen } from './modern_site.mjs';

const require = createRequire(import.meta.url);
const AXE_SOURCE = require.resolve('axe-core/axe.min.js');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// A dark set that reads well, every colour of it given; and one with only the page's colours
// given, so that the menu, hover and border colours are the light ones.
const DARK = {
  menu: '#1E2A38', hover: '#3D5A80', background: '#121212', font: '#EEEEEE', border: '#8899AA',
};
const DARK_OPTIONS = ['--dark-menu-colour', DARK.menu, '--dark-hover-colour', DARK.hover,
  '--dark-background-colour', DARK.background, '--dark-font-colour', DARK.font, '--dark-border-colour', DARK.border];
const PAGE_ONLY_OPTIONS = ['--dark-background-colour', '#000000'];

function rgb(hex, alpha) {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  return alpha === undefined ? `rgb(${r}, ${g}, ${b})` : `rgba(${r}, ${g}, ${b}, ${alpha})`;
}

const menus = mkdtempSync(path.join(tmpdir(), 'orrelis-dark-menus-'));
process.on('exit', () => rmSync(menus, { recursive: true, force: true }));

const MOST_BYTES = 14 * 1024;

// The current page three levels down, with sub-menus of its own around it.
const CURRENT_MENU = ['Start|start.html', '+Section|section.html', '++Here|index.html', '++There|there.html',
  'Other|other.html', '+More|more.html'];

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.addScriptTag({ path: AXE_SOURCE });
  const results = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }), AXE_TAGS);
  return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// The colours of the first top-level link at rest and hovered, and of the page.
async function shownColours(page) {
  const link = page.locator('#orrelis-menu > li > a').first();
  const rest = await link.evaluate((a) => {
    const style = getComputedStyle(a);
    const body = getComputedStyle(document.body);
    return { menu: style.backgroundColor, text: style.color, border: style.borderTopColor,
      page: body.backgroundColor, pageText: body.color };
  });
  await link.hover();
  const hover = await link.evaluate((a) => getComputedStyle(a).backgroundColor);
  await page.mouse.move(1000, 690);
  return { ...rest, hover };
}

describe('the modern page in a dark colour scheme', () => {
  let browser;
  const servers = {};
  before(async () => {
    browser = await chromium.launch(launchOptions);
    const currentMenu = path.join(menus, 'current.txt');
    writeFileSync(currentMenu, `${CURRENT_MENU.join('\n')}\n`);
    const sites = {
      light: [],
      dark: DARK_OPTIONS,
      'dark-rtl': [...DARK_OPTIONS, '--dir', 'rtl', '--lang', 'ar', '--layout', 'vertical'],
      'page-only': PAGE_ONLY_OPTIONS,
      'dark-current': [...DARK_OPTIONS, currentMenu],
    };
    for (const [name, options] of Object.entries(sites)) servers[name] = await serveFolder(modernSiteFolder(options));
  });
  after(async () => {
    for (const server of Object.values(servers)) await server.close();
    await browser?.close();
  });

  // The page and the script are those of the light site (the Nu checker's verdict on them
  // holds), and the dark rule keeps the example site within its weight.
  test('a dark set changes the style sheet alone, and the site stays within 14 KiB', (t) => {
    for (const file of ['index.html', 'nav.js']) {
      assert.equal(readFileSync(path.join(modernSiteFolder(DARK_OPTIONS), file), 'utf8'),
        readFileSync(path.join(modernSiteFolder([]), file), 'utf8'), file);
    }
    const bytes = siteBytes(modernSiteFolder(DARK_OPTIONS));
    assert.ok(bytes <= MOST_BYTES, `${bytes} bytes`);
    t.diagnostic(`dark site: ${bytes} bytes, light site: ${siteBytes(modernSiteFolder([]))} bytes`);
  });

  const light = {
    menu: rgb('#B0C4DE', 0.9), hover: rgb('#FFD68C', 0.9), text: rgb('#000000'), border: rgb('#000000'),
    page: rgb('#FFFFFF'), pageText: rgb('#000000'),
  };
  const cases = [
    { site: 'dark', colorScheme: 'dark', shows: {
      menu: rgb(DARK.menu, 0.9), hover: rgb(DARK.hover, 0.9), text: rgb(DARK.font), border: rgb(DARK.border),
      page: rgb(DARK.background), pageText: rgb('#FFFFFF') } },
    { site: 'dark', colorScheme: 'light', shows: light },
    // Not given, a dark colour is its light one; the text and border follow the dark page.
    { site: 'page-only', colorScheme: 'dark', shows: { ...light, page: rgb('#000000'), pageText: rgb('#FFFFFF') } },
    { site: 'light', colorScheme: 'dark', shows: light },
  ];
  for (const { site, colorScheme, shows } of cases) {
    test(`the ${site} site in a browser preferring ${colorScheme} shows its ${colorScheme === 'dark' && site !== 'light' ? 'dark' : 'light'} colours`, async () => {
      const page = await browser.newPage({ viewport: { width: 1024, height: 700 }, colorScheme });
      await page.goto(servers[site].url);
      assert.deepEqual(await shownColours(page), shows);
      await page.close();
    });
  }

  // axe in both schemes: the menu closed and each sub-menu opened by its toggle.
  for (const site of ['dark', 'dark-rtl']) {
    for (const colorScheme of ['light', 'dark']) {
      test(`axe finds no violation on the ${site} site in the ${colorScheme} scheme, closed and with each sub-menu open`, async (t) => {
        const page = await browser.newPage({ viewport: { width: 1024, height: 700 }, colorScheme });
        await page.goto(servers[site].url);
        assert.deepEqual(await axeViolations(page), [], 'menu closed');
        const lists = (await page.evaluate(menuModelInPage)).filter((link) => link.hasToggle).map((link) => link.controls);
        assert.equal(lists.length, 9, 'the default menu has nine sub-menus');
        for (const list of lists) {
          await page.goto(servers[site].url);
          const branch = await page.evaluate((id) => {
            const ids = [];
            for (let item = document.getElementById(id).closest('li'); item; item = item.parentElement.closest('#orrelis-menu li')) {
              ids.unshift(item.querySelector(':scope > button').getAttribute('aria-controls'));
            }
            return ids;
          }, list);
          for (const id of branch) await page.click(`[aria-controls="${id}"]`);
          await waitForOpen(page, branch);
          assert.deepEqual(await axeViolations(page), [], `${list} open`);
        }
        t.diagnostic(`axe ${AXE_TAGS.join(',')}: 0 violations in ${lists.length + 1} states (${colorScheme})`);
        await page.close();
      });
    }
  }

  // The page whose current entry stands in a branch: axe with that branch open, on a wide screen
  // (opened by its toggles) and on a phone (the branch written open under the menu button).
  for (const colorScheme of ['light', 'dark']) {
    for (const width of [1024, 320]) {
      test(`axe finds no violation with the current page's branch open at ${width} px (${colorScheme})`, async () => {
        const page = await browser.newPage({ viewport: { width, height: 700 }, colorScheme });
        await page.goto(servers['dark-current'].url);
        if (await page.locator('#orrelis-menu-button').isVisible()) await page.click('#orrelis-menu-button');
        for (const title of ['Start', 'Section']) {
          const toggle = page.getByRole('button', { name: `${title} sub-menu`, exact: true });
          if ((await toggle.getAttribute('aria-expanded')) !== 'true') await toggle.click();
        }
        const current = page.locator('#orrelis-menu [aria-current=page]');
        assert.equal(await current.textContent(), 'Here');
        assert.ok(await current.isVisible(), 'the current page is shown');
        assert.deepEqual(await axeViolations(page), []);
        await page.close();
      });
    }
  }

  // Forced colours win over the dark scheme as over the light one: in either preference the
  // page with a dark set shows the very colours of a page without one (the system's, which the
  // browser picks by the preference), none of the dark set, and an open entry keeps its outline.
  for (const colorScheme of ['light', 'dark']) {
    test(`forced colours override the page's colours in a browser preferring ${colorScheme}`, async () => {
      const looks = {};
      for (const site of ['dark', 'light']) {
        const page = await browser.newPage({ viewport: { width: 1024, height: 700 }, colorScheme, forcedColors: 'active' });
        await page.goto(servers[site].url);
        const link = page.locator('#orrelis-menu > li > a').first();
        looks[site] = await link.evaluate((a) => {
          const style = getComputedStyle(a);
          return { text: style.color, background: style.backgroundColor, border: style.borderTopColor,
            page: getComputedStyle(document.body).backgroundColor };
        });
        await page.click('#orrelis-menu > li > button');
        const open = await page.locator('#orrelis-menu > li > button[aria-expanded=true]')
          .evaluate((b) => getComputedStyle(b).outlineStyle);
        assert.equal(open, 'dashed', `${site}: an open toggle's outline`);
        await page.close();
      }
      assert.deepEqual(looks.dark, looks.light);
      const darkSet = [rgb(DARK.menu, 0.9), rgb(DARK.font), rgb(DARK.border), rgb(DARK.background)];
      for (const value of Object.values(looks.dark)) assert.ok(!darkSet.includes(value), `${value} is of the dark set`);
    });
  }
});
