// The modern menu by keyboard, mouse, touch and pen, as tables of cases like the classic
// style's tests: toggles follow the disclosure pattern, every link is reached by Tab with Enter
// on the toggles on the way, Tab and Shift+Tab stop on the same controls, Escape closes only
// the innermost sub-menu (with the focus elsewhere, those hover opened, keeping the focus), the
// focus never falls to the page when a sub-menu closes, a sub-menu stays open for the close
// delay so a diagonal move reaches it, a click keeps a sub-menu that hover has just opened,
// touch and pen never open by hover, and every link navigates on the first tap or click.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { chromium } from 'playwright-core';

import { WAIT, launchOptions } from './chromium.mjs';
import { DEFAULT_LINKS } from './default_menu.mjs';
import {
  focused, isShownInPage, menuModelInPage, openState, openStateInPage, serveModernSites, waitForOpen,
} from './modern_site.mjs';

const LAYOUTS = ['default', 'vertical'];
const DESKTOP = { width: 1024, height: 700 };
const OUTSIDE = { x: 1000, y: 690 };

// Sub-menus of the default menu by the index of the link whose toggle opens them.
const HOME = 0;
const ARTICLES = 2;
const CSS_MENUS = 4;
const ORRELIS_UNDER_CSS_MENUS = 5;
const CONTACT = 6;
const COMPANY = 8;
const PRODUCTS = 10;
const SOFTWARE = 11;
const ORRELIS_UNDER_SOFTWARE = 12;
const OPEN_SOURCE = 13;
const PRO_AND_CON = 15;
const OPEN_SOURCE_OVERVIEW = 16;
const FUTURE = 18;
const LINKS = 19;
const list = (index) => `orrelis-s${index + 1}`;
const link = (page, index) => page.locator('#orrelis-menu a').nth(index);
const toggle = (page, index) => page.locator(`[aria-controls="${list(index)}"]`);
const describeLink = (index) => `${DEFAULT_LINKS[index].title} (link ${index})`;

// Presses keys with a link before and one after the menu, as a page that embeds the menu has.
async function addLinksAroundMenu(page) {
  await page.evaluate(() => {
    const make = (id) => Object.assign(document.createElement('a'), { id, href: `#${id}`, textContent: id });
    document.body.prepend(make('before-menu'));
    document.body.append(make('after-menu'));
  });
}

// Each Tab stop, from the link before the menu to the one after it, as text.
async function stopName(page) {
  const at = await focused(page);
  if (at.link !== undefined) return `link ${at.link}`;
  if (at.toggle) return `toggle ${at.toggle}`;
  return at.other;
}

async function collectStops(page, key, last) {
  const stops = [];
  for (let count = 0; count < 80; count += 1) {
    await page.keyboard.press(key);
    const name = await stopName(page);
    stops.push(name);
    if (name === last) return stops;
  }
  throw new Error(`${key} never reached ${last}: ${stops.join(', ')}`);
}

// The sub-menus open and shown right now, without waiting.
async function expectOpenNow(page, ids, what) {
  const state = await openState(page);
  assert.deepEqual({ expanded: [...state.expanded].sort(), shown: [...state.shown].sort() },
    { expanded: [...ids].sort(), shown: [...ids].sort() }, what);
}

async function hoverPath(page, indexes) {
  for (const index of indexes) await link(page, index).hover();
}

for (const layout of LAYOUTS) {
  describe(`the ${layout} modern menu by keyboard`, () => {
    let browser;
    let sites;
    let page;
    before(async () => {
      browser = await chromium.launch(launchOptions);
      sites = await serveModernSites([layout]);
      page = await browser.newPage({ viewport: DESKTOP });
      page.setDefaultTimeout(5000);
    });
    after(async () => {
      await sites?.close();
      await browser?.close();
    });

    async function reload() {
      await page.goto(sites.url(layout));
      await page.mouse.move(OUTSIDE.x, OUTSIDE.y);
      await addLinksAroundMenu(page);
    }

    test('the page holds the 23 default links, each entry with a sub-menu with its own toggle', async () => {
      await reload();
      const model = await page.evaluate(menuModelInPage);
      assert.deepEqual(model.map(({ title, href }) => ({ title, href })),
        DEFAULT_LINKS.map(({ title, href }) => ({ title, href })));
      const parents = DEFAULT_LINKS.map((entry, index) => index).filter((index) => DEFAULT_LINKS.some((other) => other.entry === index));
      assert.deepEqual(model.flatMap((entry, index) => (entry.hasToggle ? [index] : [])), parents);
      const current = await page.locator('#orrelis-menu a[aria-current="page"]').evaluateAll((links) => links.map((a) => a.getAttribute('href')));
      assert.deepEqual(current, ['index.html']);
    });

    test('Tab with Enter on every toggle on the way reaches every link in page order, each shown', async () => {
      await reload();
      await page.keyboard.press('Tab');
      assert.equal(await stopName(page), 'before-menu');
      // The menu's first stop is its skip link.
      await page.keyboard.press('Tab');
      assert.equal(await stopName(page), 'orrelis-skip');
      const reached = [];
      for (let count = 0; count < 80 && reached.length < DEFAULT_LINKS.length; count += 1) {
        await page.keyboard.press('Tab');
        const at = await focused(page);
        if (at.toggle) {
          assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-expanded')), 'false',
            `toggle of ${at.toggle} reached with its sub-menu open`);
          await page.keyboard.press('Enter');
          assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-expanded')), 'true',
            `Enter did not open ${at.toggle}`);
        } else {
          assert.notEqual(at.link, undefined, `Tab left the menu after ${reached.length} links (${JSON.stringify(at)})`);
          assert.ok(await link(page, at.link).evaluate(isShownInPage), `${describeLink(at.link)} focused but not shown`);
          reached.push(at.link);
        }
      }
      assert.deepEqual(reached, DEFAULT_LINKS.map((entry, index) => index));
    });

    // Space opens like Enter, and a second press closes.
    test('Space on a toggle opens its sub-menu and Tab goes on into it; again closes it', async () => {
      await reload();
      await toggle(page, COMPANY).focus();
      await page.keyboard.press('Space');
      await waitForOpen(page, [list(COMPANY)]);
      await page.keyboard.press('Tab');
      assert.deepEqual(await focused(page), { link: COMPANY + 1 });
      await toggle(page, COMPANY).focus();
      await page.keyboard.press('Space');
      await waitForOpen(page, []);
    });

    // Sub-menus opened before walking: Shift+Tab from after the menu stops where Tab does.
    const openings = {
      'all closed': [],
      'Home and Articles open': [HOME, ARTICLES],
      'Company, Products and Software open': [COMPANY, PRODUCTS, SOFTWARE],
      'Open Source and Pro & Con open': [OPEN_SOURCE, PRO_AND_CON],
    };
    for (const [name, opened] of Object.entries(openings)) {
      test(`Shift+Tab stops on the same controls as Tab (${name})`, async () => {
        await reload();
        for (const index of opened) await toggle(page, index).click();
        await page.mouse.move(OUTSIDE.x, OUTSIDE.y);
        await waitForOpen(page, opened.map(list));
        await page.locator('#before-menu').focus();
        const forward = await collectStops(page, 'Tab', 'after-menu');
        const backward = await collectStops(page, 'Shift+Tab', 'before-menu');
        assert.deepEqual(backward.slice(0, -1).reverse(), forward.slice(0, -1));
        assert.deepEqual(await openState(page), { expanded: [], shown: [] }, 'leaving the menu closes its sub-menus');
      });
    }

    // From a link inside open sub-menus, Escape closes only the innermost one and focuses its
    // toggle; the outer ones stay open.
    const escapes = [
      { from: ORRELIS_UNDER_CSS_MENUS, branch: [HOME, ARTICLES, CSS_MENUS] },
      { from: ORRELIS_UNDER_SOFTWARE, branch: [COMPANY, PRODUCTS, SOFTWARE] },
      { from: OPEN_SOURCE_OVERVIEW, branch: [OPEN_SOURCE, PRO_AND_CON] },
      { from: CONTACT, branch: [HOME] },
      { from: FUTURE, branch: [OPEN_SOURCE] },
    ];
    for (const { from, branch } of escapes) {
      test(`Escape from ${describeLink(from)} closes only the innermost sub-menu`, async () => {
        await reload();
        for (const index of branch) {
          await toggle(page, index).focus();
          await page.keyboard.press('Enter');
        }
        await link(page, from).focus();
        await page.keyboard.press('Escape');
        const innermost = branch[branch.length - 1];
        await waitForOpen(page, branch.slice(0, -1).map(list));
        assert.deepEqual(await focused(page), { toggle: list(innermost) });
        await page.keyboard.press('Escape');
        await waitForOpen(page, branch.slice(0, -2).map(list));
      });
    }

    // With the focus in the page's content, Escape closes what hover opened and leaves the
    // focus where it is.
    test('Escape closes sub-menus that hover opened and keeps the focus in the content', async () => {
      await reload();
      await page.locator('main').focus();
      await hoverPath(page, [HOME, ARTICLES, CSS_MENUS]);
      await waitForOpen(page, [list(HOME), list(ARTICLES), list(CSS_MENUS)]);
      await page.keyboard.press('Escape');
      await waitForOpen(page, []);
      assert.deepEqual(await focused(page), { other: 'content' });
    });

    test('Enter on a link follows it at once', async () => {
      await reload();
      await toggle(page, COMPANY).focus();
      await page.keyboard.press('Enter');
      const navigation = page.waitForRequest((request) => request.isNavigationRequest()
        && request.url().endsWith('/products.html'), WAIT);
      await link(page, PRODUCTS).focus();
      await page.keyboard.press('Enter');
      await navigation;
    });
  });

  describe(`the ${layout} modern menu with a mouse`, () => {
    let browser;
    let sites;
    let page;
    before(async () => {
      browser = await chromium.launch(launchOptions);
      sites = await serveModernSites([layout]);
      page = await browser.newPage({ viewport: DESKTOP });
      page.setDefaultTimeout(5000);
    });
    after(async () => {
      await sites?.close();
      await browser?.close();
    });

    async function reload() {
      await page.goto(sites.url(layout));
      await page.mouse.move(OUTSIDE.x, OUTSIDE.y);
    }

    test('hover opens at once and the sub-menu stays open for the close delay after the pointer leaves', async () => {
      await reload();
      for (const index of [HOME, COMPANY, OPEN_SOURCE, LINKS]) {
        await link(page, index).hover();
        await expectOpenNow(page, [list(index)]);
        await page.mouse.move(OUTSIDE.x, OUTSIDE.y);
        assert.deepEqual((await openState(page)).shown, [list(index)], 'closed before the delay');
        await waitForOpen(page, []);
      }
    });

    test('hover down three levels opens each sub-menu on the way', async () => {
      await reload();
      await hoverPath(page, [HOME, ARTICLES, CSS_MENUS, ORRELIS_UNDER_CSS_MENUS]);
      await waitForOpen(page, [list(HOME), list(ARTICLES), list(CSS_MENUS)]);
      assert.ok(await link(page, ORRELIS_UNDER_CSS_MENUS).evaluate(isShownInPage));
    });

    // From an entry straight towards the far end of its sub-menu: the pointer crosses other
    // entries on the way, and the sub-menu must not close under it.
    const diagonals = [
      { name: 'Articles to the last item of its sub-menu', branch: [HOME, ARTICLES], start: ARTICLES, end: CSS_MENUS },
      { name: 'Products to Software', branch: [COMPANY, PRODUCTS], start: PRODUCTS, end: SOFTWARE },
      { name: 'Pro & Con to Saved Source', branch: [OPEN_SOURCE, PRO_AND_CON], start: PRO_AND_CON, end: OPEN_SOURCE_OVERVIEW + 1 },
    ];
    for (const { name, branch, start, end } of diagonals) {
      test(`a diagonal move from ${name} keeps the sub-menu open`, async () => {
        await reload();
        await hoverPath(page, branch);
        await waitForOpen(page, branch.map(list));
        const from = await link(page, start).boundingBox();
        const to = await link(page, end).boundingBox();
        // From the entry's far bottom corner to the target's far side, below the straight line.
        const startPoint = { x: from.x + from.width * 0.6, y: from.y + from.height - 2 };
        const endPoint = { x: to.x + to.width * 0.8, y: to.y + to.height / 2 };
        // The page itself checks the sub-menu at every pointer move, so a slow test machine
        // (a round trip per step) cannot stretch the move beyond the close delay.
        await page.evaluate(`(() => {
          window.closedDuringMove = [];
          document.addEventListener('pointermove', (event) => {
            const state = (${openStateInPage})();
            if (!state.shown.includes(${JSON.stringify(list(start))}))
              window.closedDuringMove.push(Math.round(event.clientX) + ',' + Math.round(event.clientY));
          }, true);
        })()`);
        for (let step = 1; step <= 12; step += 1) {
          const x = startPoint.x + ((endPoint.x - startPoint.x) * step) / 12;
          const y = startPoint.y + ((endPoint.y - startPoint.y) * step) / 12 + (step < 12 ? from.height : 0);
          await page.mouse.move(x, y);
        }
        assert.deepEqual(await page.evaluate(() => window.closedDuringMove), [], 'closed during the move at');
        await page.waitForTimeout(600);
        assert.ok((await openState(page)).shown.includes(list(start)), 'closed after the move');
        assert.ok(await link(page, end).evaluate((element) => element.matches(':hover')));
      });
    }

    test('a click on a toggle whose sub-menu hover has just opened keeps it open', async () => {
      await reload();
      await toggle(page, COMPANY).hover();
      await expectOpenNow(page, [list(COMPANY)]);
      await toggle(page, COMPANY).click();
      await page.mouse.move(OUTSIDE.x, OUTSIDE.y);
      await page.waitForTimeout(800);
      await expectOpenNow(page, [list(COMPANY)]);
      assert.equal(await toggle(page, COMPANY).getAttribute('aria-expanded'), 'true');
      await toggle(page, COMPANY).click();
      await waitForOpen(page, []);
    });

    test('moving to another entry switches sub-menus after the delay; a click elsewhere closes them', async () => {
      await reload();
      await link(page, HOME).hover();
      await expectOpenNow(page, [list(HOME)]);
      await link(page, LINKS).hover();
      await waitForOpen(page, [list(LINKS)]);
      await toggle(page, OPEN_SOURCE).click();
      await waitForOpen(page, [list(OPEN_SOURCE)]);
      await page.mouse.click(OUTSIDE.x, OUTSIDE.y);
      await waitForOpen(page, []);
    });

    // Keyboard focus in an open sub-menu, then the pointer crosses another top entry: the
    // sub-menu may close, but the focus goes to its toggle, never to the page.
    test('the focus stays on a visible control when the pointer closes the sub-menu that holds it', async () => {
      await reload();
      await toggle(page, HOME).focus();
      await page.keyboard.press('Enter');
      await page.keyboard.press('Tab');
      assert.deepEqual(await focused(page), { link: HOME + 1 });
      await link(page, COMPANY).hover();
      await waitForOpen(page, [list(COMPANY)]);
      const at = await focused(page);
      assert.notEqual(at.other, 'BODY', 'the focus fell to the page');
      assert.ok(await page.evaluate(() => document.activeElement.checkVisibility()), `focused ${JSON.stringify(at)} is hidden`);
      assert.deepEqual(at, { toggle: list(HOME) });
    });

    test('each link follows on the first click', async () => {
      for (const { index, branch } of [{ index: HOME, branch: [] }, { index: PRODUCTS, branch: [COMPANY] },
        { index: ORRELIS_UNDER_SOFTWARE, branch: [COMPANY, PRODUCTS, SOFTWARE] }]) {
        await reload();
        await hoverPath(page, branch);
        const href = DEFAULT_LINKS[index].href;
        const navigation = page.waitForRequest((request) => request.isNavigationRequest()
          && request.url().endsWith(`/${href}`), WAIT);
        await link(page, index).click();
        await navigation;
      }
    });
  });

  describe(`the ${layout} modern menu on a touch screen and with a pen`, () => {
    let browser;
    let sites;
    let page;
    before(async () => {
      browser = await chromium.launch(launchOptions);
      const context = await browser.newContext({ viewport: DESKTOP, hasTouch: true, isMobile: true });
      page = await context.newPage();
      page.setDefaultTimeout(5000);
      sites = await serveModernSites([layout]);
    });
    after(async () => {
      await sites?.close();
      await browser?.close();
    });

    // Taps on toggles, then the first tap on the link follows it.
    const taps = [
      { index: HOME, toggles: [] },
      { index: COMPANY, toggles: [] },
      { index: PRODUCTS, toggles: [COMPANY] },
      { index: ORRELIS_UNDER_SOFTWARE, toggles: [COMPANY, PRODUCTS, SOFTWARE] },
      { index: OPEN_SOURCE_OVERVIEW, toggles: [OPEN_SOURCE, PRO_AND_CON] },
      { index: FUTURE, toggles: [OPEN_SOURCE] },
    ];
    for (const { index, toggles } of taps) {
      test(`the first tap on ${describeLink(index)} follows its link`, async () => {
          page.setDefaultTimeout(5000);
        await page.goto(sites.url(layout));
        for (const opener of toggles) await toggle(page, opener).tap();
        await waitForOpen(page, toggles.map(list));
        const href = DEFAULT_LINKS[index].href;
        const navigation = page.waitForRequest((request) => request.isNavigationRequest()
          && request.url().endsWith(`/${href}`), WAIT);
        await link(page, index).tap();
        await navigation;
        await page.waitForURL(`**/${href}`);
      });
    }

    test('a tap on a toggle opens its sub-menu and a second tap closes it', async () => {
      await page.goto(sites.url(layout));
      await toggle(page, COMPANY).tap();
      await waitForOpen(page, [list(COMPANY)]);
      await page.waitForTimeout(600);
      await expectOpenNow(page, [list(COMPANY)]);
      await toggle(page, COMPANY).tap();
      await waitForOpen(page, []);
    });

    // A pointer over an entry opens its sub-menu only when it is a mouse.
    for (const [pointerType, opens] of [['touch', false], ['pen', false], ['mouse', true]]) {
      test(`a ${pointerType} pointer over Company ${opens ? 'opens' : 'does not open'} its sub-menu`, async () => {
          page.setDefaultTimeout(5000);
        await page.goto(sites.url(layout));
        await link(page, COMPANY).evaluate((element, type) => {
          element.dispatchEvent(new PointerEvent('pointerover', { pointerType: type, bubbles: true }));
        }, pointerType);
        await page.waitForTimeout(100);
        assert.deepEqual((await openState(page)).expanded, opens ? [list(COMPANY)] : []);
      });
    }
  });
}
