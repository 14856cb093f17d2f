// The generated menu by keyboard: Tab reaches every link in page order, Shift+Tab walks back
// over the links that are shown, focus leaving the menu closes it, and Escape leaves a sub-menu.
// Each page gets a link before and one after the menu, as a page that embeds the menu has: at
// the document's edges headless Chromium sometimes drops the focus and sometimes wraps around.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { LAYOUTS, openBrowser, openSite } from './chromium.mjs';
import {
  DEFAULT_LINKS, describeLink, entriesHolding, focusState, openEntries, pageLinks,
} from './default_menu.mjs';

const BEFORE = 'before-menu';
const AFTER = 'after-menu';

async function addLinksAroundMenu(page) {
  await page.evaluate(([before, after]) => {
    const link = (id) => Object.assign(document.createElement('a'), { id, href: `#${id}`, textContent: id });
    document.body.prepend(link(before));
    document.body.append(link(after));
  }, [BEFORE, AFTER]);
}

// Presses `key` and checks that the focus is on the shown link `index`.
async function pressAndExpectFocus(page, key, index, step) {
  await page.keyboard.press(key);
  const state = await focusState(page);
  assert.equal(state.index, index,
    `${step}: focus on ${describeLink(state.index)} (${state.tag}), expected ${describeLink(index)}`);
  assert.ok(state.shown, `${step}: ${describeLink(index)} has the focus but is not shown`);
}

async function expectFocusOutsideWithMenuClosed(page, step, id) {
  const state = await focusState(page);
  assert.equal(state.index, -1, `${step}: focus on ${describeLink(state.index)}`);
  assert.equal(await page.evaluate(() => document.activeElement.id), id, `${step}: focus on ${state.tag}`);
  assert.deepEqual(await openEntries(page), [], `${step}: sub-menus left open`);
}

// From the page start, Tab over the link before the menu and on until link `index` has the focus.
async function tabTo(page, index) {
  await page.keyboard.press('Tab');
  await expectFocusOutsideWithMenuClosed(page, 'Tab from the page start', BEFORE);
  for (let i = 0; i <= index; i++) await pressAndExpectFocus(page, 'Tab', i, `Tab ${i + 2}`);
}

for (const layout of LAYOUTS) {
  describe(`keyboard on the ${layout.name} menu`, () => {
    let browser;
    let page;
    before(async () => {
      browser = await openBrowser();
      page = await openSite(browser.context, layout.vertical);
    });
    after(async () => { await browser?.close(); });

    // Every test starts from a freshly loaded page with nothing focused.
    async function reload() {
      await page.reload({ waitUntil: 'load' });
      await addLinksAroundMenu(page);
    }

    test('the page holds the 23 default links in the order the tests expect', async () => {
      await reload();
      assert.deepEqual(await pageLinks(page),
        DEFAULT_LINKS.map(({ title, href }) => ({ title, href })));
    });

    test('Tab from the page start visits every link in page order, each shown when focused', async () => {
      await reload();
      await tabTo(page, DEFAULT_LINKS.length - 1);
      await page.keyboard.press('Tab');
      await expectFocusOutsideWithMenuClosed(page, 'Tab past the last link', AFTER);
    });

    // Walking back from a link that was reached by Tab: closed sub-menus are passed over.
    const walksBack = [
      { from: 5, back: [4, 3, 2, 1, 0], why: 'up from the fourth level through open sub-menus' },
      { from: 6, back: [2, 1, 0], why: 'past the closed sub-menu of Articles' },
      { from: 12, back: [11, 10, 9, 8, 0], why: 'up from the fourth level, then past closed Home' },
      { from: 22, back: [21, 20, 19, 13, 8, 0], why: 'from the last link over every closed entry' },
    ];
    for (const { from, back, why } of walksBack) {
      test(`Shift+Tab from ${describeLink(from)} walks ${why} and leaves the menu closed`, async () => {
        await reload();
        await tabTo(page, from);
        for (const index of back) await pressAndExpectFocus(page, 'Shift+Tab', index, 'Shift+Tab');
        await page.keyboard.press('Shift+Tab');
        await expectFocusOutsideWithMenuClosed(page, 'Shift+Tab before the first link', BEFORE);
      });
    }

    // Second-level links with and without an open sub-menu of their own, under each top entry,
    // and links deeper down, where only the innermost sub-menu closes.
    const escapes = [1, 2, 7, 10, 14, 18, 22, 5, 11, 12, 16];
    test('Escape closes the sub-menu that holds the focus and focuses its entry', async (t) => {
      for (const index of escapes) {
        await t.test(describeLink(index), async () => {
          await reload();
          await tabTo(page, index);
          const entry = DEFAULT_LINKS[index].entry;
          await pressAndExpectFocus(page, 'Escape', entry, 'Escape');
          assert.deepEqual(await openEntries(page), entriesHolding(entry),
            'only the sub-menus that hold the entry stay open');
        });
      }
    });

    // Browsers that do not say where the focus goes (no related target, or Internet Explorer's
    // handlers called without an event) still close the sub-menu on blur.
    test('a blur that does not say where the focus goes closes the sub-menu as before', async () => {
      const blurs = {
        'a blur event without a related target': (news) =>
          news.dispatchEvent(new FocusEvent('blur', { relatedTarget: null })),
        'hidden() called without an event': (news) => hidden.call(news.closest('#menu > li')),
      };
      for (const [name, blur] of Object.entries(blurs)) {
        await reload();
        await tabTo(page, 1);
        assert.deepEqual(await openEntries(page), [0], name);
        await page.locator('#menu a').nth(1).evaluate(blur);
        assert.deepEqual(await openEntries(page), [], name);
      }
    });
  });
}
