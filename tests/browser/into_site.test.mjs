// The menu that `orrelis-generate --into` writes into a site of hand-written pages, in the
// browser: every link of every block leads where the menu meant from the site's root; axe-core
// finds nothing with the current page's branch open in the small-screen form and closed in the
// wide one, nor on the page no entry links to; the current page is marked by more than colour,
// also under forced colours; the skip link, the toggles and the page without its script behave
// as on the modern page; a host's own value for a custom property reaches the menu; and no rule
// of the shared style sheet but the custom properties' own touches the host's elements.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

import { chromium } from 'playwright-core';

import { launchOptions } from './chromium.mjs';
import {
  HOST_MENU_COLOUR, MENU_ENTRIES, PAGES, PRESS_PAGE, serveSite, writeHostSite,
} from './into_site.mjs';
import { focused, isShownInPage, waitForOpen } from './modern_site.mjs';

const require = createRequire(import.meta.url);
const AXE_SOURCE = require.resolve('axe-core/axe.min.js');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

const WIDE = { width: 1024, height: 700 };
const SMALL = { width: 360, height: 700 };
const TITLES = MENU_ENTRIES.map((entry) => entry.title);
const pageAt = (where) => PAGES.find((page) => page.path === where);
const TARTS = pageAt('shop/cakes/tarts.html');

async function axeViolations(page) {
  await page.addScriptTag({ path: AXE_SOURCE });
  const results = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }), AXE_TAGS);
  return results.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// The toggles' lists of the entries marked as holding the current page, with their titles.
async function holders(page) {
  return page.evaluate(() => [...document.querySelectorAll('#orrelis-menu a.orrelis-holds-current')].map((link) => ({
    title: link.textContent,
    list: link.nextElementSibling?.getAttribute('aria-controls'),
  })));
}

describe('the menu written into a site of hand-written pages', () => {
  let browser;
  let server;
  before(async () => {
    server = await serveSite(writeHostSite());
    browser = await chromium.launch(launchOptions);
  });
  after(async () => {
    await server?.close();
    await browser?.close();
  });

  // A page of the site in a context of its own; `failed` collects every request the server
  // could not answer.
  async function open(where, { viewport = WIDE, javaScriptEnabled = true, forcedColors = 'none', site = server } = {}) {
    const context = await browser.newContext({ viewport, javaScriptEnabled });
    const page = await context.newPage();
    page.setDefaultTimeout(5000);
    const failed = [];
    page.on('response', (response) => { if (response.status() >= 400) failed.push(response.url()); });
    page.on('requestfailed', (request) => failed.push(request.url()));
    await page.emulateMedia({ forcedColors });
    await page.goto(site.url + where);
    return { page, failed, close: () => context.close() };
  }

  // The shared files at the site's root, and in a folder of their own.
  const assetFolders = [{ folder: '', options: [] }, { folder: 'static/menu/', options: ['--assets', 'static/menu'] }];
  for (const { folder, options } of assetFolders) {
    test(`every link of every block leads where the menu file's link leads from the site's root (shared files in "${folder}")`, async (t) => {
      const site = options.length ? await serveSite(writeHostSite(options)) : server;
      try {
        await checkLinks(site, folder);
      } finally {
        if (site !== server) await site.close();
      }
      t.diagnostic(`${PAGES.length} pages, ${MENU_ENTRIES.length} links each`);
    });
  }

  async function checkLinks(site, assetFolder) {
    // The files the menu means are there: the server answers each relative link from the root.
    for (const entry of MENU_ENTRIES.filter(({ relative }) => relative)) {
      const response = await fetch(new URL(entry.href, site.url));
      assert.equal(response.status, 200, `${entry.href} from the site's root`);
    }
    for (const { path } of PAGES) {
      const { page, failed, close } = await open(path, { site });
      const found = await page.evaluate(() => ({
        links: [...document.querySelectorAll('#orrelis-menu a')].map((a) => ({
          title: a.textContent, href: a.getAttribute('href'), resolved: a.href,
        })),
        styleSheets: [...document.querySelectorAll('link[rel=stylesheet]')].map((link) => link.href),
        scripts: [...document.querySelectorAll('script[src]')].map((script) => script.src),
      }));
      // Also on the windows-1252 page the titles read as the menu file has them.
      assert.deepEqual(found.links.map((link) => link.title), TITLES, `${path}: the titles`);
      for (const [index, entry] of MENU_ENTRIES.entries()) {
        const link = found.links[index];
        if (entry.relative) {
          assert.equal(link.resolved, new URL(entry.href, site.url).href, `${path}: ${entry.title} (href="${link.href}")`);
        } else {
          assert.equal(link.href, entry.href, `${path}: ${entry.title} is written as it is`);
        }
      }
      assert.deepEqual(found.styleSheets, [`${site.url}${assetFolder}orrelis-nav.css`], `${path}: the style sheet`);
      assert.deepEqual(found.scripts, [`${site.url}${assetFolder}orrelis-nav.js`], `${path}: the script`);
      assert.deepEqual(failed, [], `${path}: requests not answered`);
      await close();
    }
  }

  // Small screens get the menu button with the current page's branch open inside it; wide
  // screens start with every sub-menu closed.
  const forms = [
    { name: 'small screen, the branch of the current page open', viewport: SMALL, branchOpen: true },
    { name: 'wide, every sub-menu closed', viewport: WIDE, branchOpen: false },
  ];
  for (const form of forms) {
    test(`axe finds no violation on any page (${form.name})`, async (t) => {
      for (const { path, holders: expected } of PAGES) {
        const { page, close } = await open(path, { viewport: form.viewport });
        const marked = await holders(page);
        assert.deepEqual(marked.map((holder) => holder.title), expected, `${path}: the entries holding the page`);
        if (form.branchOpen) {
          await page.click('#orrelis-menu-button');
          await waitForOpen(page, marked.map((holder) => holder.list));
        } else {
          await waitForOpen(page, []);
        }
        assert.deepEqual(await axeViolations(page), [], path);
        await close();
      }
      t.diagnostic(`axe ${AXE_TAGS.join(',')}: 0 violations on ${PAGES.length} pages, ${PRESS_PAGE} among them`);
    });
  }

  // The current page's link differs from every other link in more than colour, and the links
  // holding it from the plain ones, with the host's own link rules around.
  for (const forcedColors of ['none', 'active']) {
    test(`each page marks its own entry and the entries holding it, forced colours ${forcedColors}`, async () => {
      for (const { path, current, holders: expected } of PAGES) {
        const { page, close } = await open(path, { forcedColors });
        const marks = await page.evaluate(() => {
          // What shows of a link apart from its colours: a line's thickness, say, only with a line.
          const look = (a) => {
            const style = getComputedStyle(a);
            const drawn = (line, ...details) => (line === 'none' ? [line] : [line, ...details]);
            return [
              ...drawn(style.textDecorationLine, style.textDecorationStyle, style.textDecorationThickness, style.textUnderlineOffset),
              ...drawn(style.outlineStyle, style.outlineWidth, style.outlineOffset),
              ...drawn(style.borderTopStyle, style.borderTopWidth), ...drawn(style.borderBottomStyle, style.borderBottomWidth),
              ...drawn(style.borderInlineStartStyle, style.borderInlineStartWidth), style.fontWeight, style.fontStyle,
            ].join(' ');
          };
          const links = [...document.querySelectorAll('#orrelis-menu a')];
          const isCurrent = (a) => a.getAttribute('aria-current') === 'page';
          const holds = (a) => a.classList.contains('orrelis-holds-current');
          return {
            current: links.filter(isCurrent).map((a) => ({ title: a.textContent, look: look(a) })),
            holders: links.filter(holds).map((a) => ({ title: a.textContent, look: look(a) })),
            plain: links.filter((a) => !isCurrent(a) && !holds(a)).map((a) => ({ title: a.textContent, look: look(a) })),
          };
        });
        assert.deepEqual(marks.current.map((link) => link.title), current ? [current] : [], `${path}: the current page`);
        assert.deepEqual(marks.holders.map((link) => link.title), expected, `${path}: its holders`);
        for (const other of [...marks.plain, ...marks.holders]) {
          for (const mark of marks.current) assert.notEqual(mark.look, other.look, `${path}: ${mark.title} looks like ${other.title}`);
        }
        for (const holder of marks.holders) {
          for (const other of marks.plain) assert.notEqual(holder.look, other.look, `${path}: ${holder.title} looks like ${other.title}`);
        }
        await close();
      }
    });
  }

  for (const javaScriptEnabled of [true, false]) {
    for (const where of [TARTS.path, PRESS_PAGE]) {
      test(`the skip link is the block's first Tab stop and leads to its end (${where}, script ${javaScriptEnabled ? 'on' : 'off'})`, async () => {
        const { page, close } = await open(where, { javaScriptEnabled });
        await page.focus('#host-before');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'orrelis-skip');
        assert.ok(await page.locator('#orrelis-skip').evaluate(isShownInPage), 'the focused skip link is hidden');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.activeElement.id === 'orrelis-end');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'host-after', 'Tab after the skip');
        await close();
      });
    }
  }

  test('wide form: Tab with Enter on every toggle on the way reaches every link in order', async () => {
    const { page, close } = await open(TARTS.path);
    await page.focus('#orrelis-skip');
    const reached = [];
    for (let count = 0; count < 40 && reached.length < TITLES.length; count += 1) {
      await page.keyboard.press('Tab');
      const at = await focused(page);
      if (at.toggle) {
        assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-expanded')), 'false',
          `the toggle of ${at.toggle} reached open`);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.activeElement.getAttribute('aria-expanded') === 'true');
      } else {
        assert.notEqual(at.link, undefined, `Tab left the menu after ${reached.join(', ')}: ${JSON.stringify(at)}`);
        assert.ok(await page.locator('#orrelis-menu a').nth(at.link).evaluate(isShownInPage), `${TITLES[at.link]} focused but hidden`);
        reached.push(TITLES[at.link]);
      }
    }
    assert.deepEqual(reached, TITLES);
    await close();
  });

  // From the deepest link of the current branch, Escape closes the innermost sub-menu and
  // returns to its toggle, then the next one out.
  const escapeForms = [
    { name: 'wide, the branch opened by Enter', viewport: WIDE, openBranch: true },
    { name: 'small screen, the branch open from the start', viewport: SMALL, openBranch: false },
  ];
  for (const form of escapeForms) {
    test(`Escape closes the current branch one sub-menu at a time (${form.name})`, async () => {
      const { page, close } = await open(TARTS.path, { viewport: form.viewport });
      const [shop, cakes] = (await holders(page)).map((holder) => holder.list);
      if (form.openBranch) {
        for (const list of [shop, cakes]) {
          await page.focus(`[aria-controls="${list}"]`);
          await page.keyboard.press('Enter');
        }
      } else {
        await page.focus('#orrelis-menu-button');
        await page.keyboard.press('Enter');
      }
      await waitForOpen(page, [shop, cakes]);
      await page.getByRole('link', { name: 'Tarts', exact: true }).focus();
      await page.keyboard.press('Escape');
      await waitForOpen(page, [shop]);
      assert.deepEqual(await focused(page), { toggle: cakes });
      await page.keyboard.press('Escape');
      await waitForOpen(page, []);
      assert.deepEqual(await focused(page), { toggle: shop });
      await close();
    });
  }

  // Without the script every list is open, no toggle or menu button stands in the way, and
  // Tab goes from the skip link through every link to the host's content.
  for (const viewport of [SMALL, WIDE]) {
    test(`without JavaScript at ${viewport.width} px every list is open and every link reached by Tab`, async () => {
      const { page, close } = await open(TARTS.path, { viewport, javaScriptEnabled: false });
      const state = await page.evaluate(() => ({
        hiddenLists: [...document.querySelectorAll('#orrelis-menu, #orrelis-menu ul')].filter((list) => !list.checkVisibility()).map((list) => list.id),
        shownButtons: [...document.querySelectorAll('#orrelis-nav button')].filter((button) => button.checkVisibility()).map((button) => button.id || button.getAttribute('aria-controls')),
      }));
      assert.deepEqual(state, { hiddenLists: [], shownButtons: [] });
      await page.focus('#orrelis-skip');
      const reached = [];
      for (let count = 0; count < TITLES.length; count += 1) {
        await page.keyboard.press('Tab');
        const at = await focused(page);
        assert.notEqual(at.link, undefined, `Tab left the menu after ${reached.join(', ')}: ${JSON.stringify(at)}`);
        assert.ok(await page.locator('#orrelis-menu a').nth(at.link).evaluate(isShownInPage), `${TITLES[at.link]} focused but hidden`);
        reached.push(TITLES[at.link]);
      }
      assert.deepEqual(reached, TITLES);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'host-after', 'Tab after the last link');
      await close();
    });
  }

  test('a host page\'s own value for --orrelis-menu colours the menu of that page and of no other', async () => {
    const background = async (where) => {
      const { page, close } = await open(where);
      const colour = await page.getByRole('link', { name: 'Shop', exact: true }).evaluate((a) => getComputedStyle(a).backgroundColor);
      await close();
      return colour;
    };
    assert.equal(await background('about/index.html'), HOST_MENU_COLOUR);
    assert.notEqual(await background('shop/index.html'), HOST_MENU_COLOUR);
  });

  test('no rule of orrelis-nav.css but the custom properties\' matches an element outside the block', async (t) => {
    let checked = 0;
    for (const { path } of PAGES) {
      const { page, close } = await open(path);
      const result = await page.evaluate(() => {
        const block = [document.getElementById('orrelis-nav'), document.getElementById('orrelis-end')];
        const elements = [...document.querySelectorAll('*')];
        const inBlock = (element) => block.some((part) => part.contains(element));
        const outside = elements.filter((element) => !inBlock(element));
        const inside = elements.filter(inBlock);
        const sheet = [...document.styleSheets].find((candidate) => candidate.href?.endsWith('/orrelis-nav.css'));
        if (!sheet) return { missing: true };
        const rules = [];
        const collect = (list) => {
          for (const rule of list) {
            if (rule instanceof CSSStyleRule) rules.push(rule);
            if (rule.cssRules) collect(rule.cssRules);
          }
        };
        collect(sheet.cssRules);
        // A rule counts whatever its media query and whatever the pointer and focus do: a
        // pseudo-element stands for the element it belongs to, and states are dropped where
        // the selector stays valid without them.
        const loosened = (selector) => {
          const candidates = [selector
            .replace(/(^|[\s>+~,(])::/g, '$1*::')
            .replace(/::?(before|after|marker|placeholder|selection|backdrop)\b/g, '')];
          candidates.push(candidates[0].replace(/:(hover|active|focus-visible|focus-within|focus)(?![\w-])/g, ''));
          return candidates.filter((candidate) => {
            try { document.querySelector(candidate); return true; } catch { return false; }
          }).pop() ?? selector;
        };
        const describe = (element) => element.tagName.toLowerCase() + (element.id ? `#${element.id}` : '')
          + [...element.classList].map((name) => `.${name}`).join('');
        const leaks = [];
        let matchedInside = 0;
        for (const rule of rules) {
          const customOnly = [...rule.style].every((property) => property.startsWith('--'));
          if (rule.selectorText === ':where(:root)' && customOnly) continue;
          const selector = loosened(rule.selectorText);
          for (const element of outside) if (element.matches(selector)) leaks.push(`${rule.selectorText} matches ${describe(element)}`);
          if (inside.some((element) => element.matches(selector))) matchedInside += 1;
        }
        return { leaks, rules: rules.length, matchedInside, outside: outside.length };
      });
      assert.ok(!result.missing, `${path}: orrelis-nav.css is not among the page's style sheets`);
      assert.deepEqual(result.leaks, [], path);
      // The walk sees the sheet's rules at work: most of them style the block itself.
      assert.ok(result.matchedInside > result.rules / 2, `${path}: only ${result.matchedInside} of ${result.rules} rules match in the block`);
      checked += result.rules;
      await close();
    }
    t.diagnostic(`${checked} style rules checked against the host elements of ${PAGES.length} pages`);
  });
});
