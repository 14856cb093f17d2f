// The generated site in a real browser: the menu appears after load, sub-menus open on hover
// and on keyboard focus, and the vertical layout opens them to the right of its column.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { LAYOUTS, WAIT, openBrowser, openSite } from './chromium.mjs';

// The top-level list item whose own link points at `href`, and the list directly inside it.
const topItem = (page, href) => page.locator(`#menu > li:has(> div > a[href="${href}"])`);
const topLink = (page, href) => topItem(page, href).locator(':scope > div > a');
const subList = (page, href) => topItem(page, href).locator(':scope > ul');
// A nested item of the Home menu and its own sub-list.
const homeLink = (page, href) => topItem(page, 'index.html').locator(`a[href="${href}"]`).first();
const homeSubList = (page, href) =>
  topItem(page, 'index.html').locator(`li:has(> a[href="${href}"]) > ul`).first();

async function moveAway(page) {
  await page.mouse.move(1000, 690);
}

for (const layout of LAYOUTS) {
  describe(`${layout.name} menu`, () => {
    let browser;
    before(async () => { browser = await openBrowser(); });
    after(async () => { await browser?.close(); });

    test('the menu is shown after load and the list gets the class "menu"', async () => {
      const page = await openSite(browser.context, layout.vertical);
      assert.equal(await page.locator('#navi').evaluate((e) => getComputedStyle(e).display), 'block');
      assert.equal(await page.locator('#menu').getAttribute('class'), 'menu');
      assert.equal(await topItem(page, 'index.html').count(), 1);
      await subList(page, 'index.html').waitFor({ state: 'hidden', ...WAIT });
      await page.close();
    });

    test('hovering a top-level item opens its sub-list and moving away closes it', async () => {
      const page = await openSite(browser.context, layout.vertical);
      for (const href of ['index.html', 'company.html', 'links.html']) {
        await topLink(page, href).hover();
        await subList(page, href).waitFor({ state: 'visible', ...WAIT });
        await moveAway(page);
        await subList(page, href).waitFor({ state: 'hidden', ...WAIT });
      }
      await page.close();
    });

    test('the third level opens by hovering down Articles and CSS Menus', async () => {
      const page = await openSite(browser.context, layout.vertical);
      const orrelis = homeLink(page, 'orrelis.html');
      await orrelis.waitFor({ state: 'hidden', ...WAIT });
      await topLink(page, 'index.html').hover();
      await homeLink(page, 'articles.html').hover();
      await homeSubList(page, 'articles.html').waitFor({ state: 'visible', ...WAIT });
      await homeLink(page, 'menus.html').hover();
      await homeSubList(page, 'menus.html').waitFor({ state: 'visible', ...WAIT });
      await orrelis.hover();
      assert.ok(await orrelis.isVisible());
      await moveAway(page);
      await subList(page, 'index.html').waitFor({ state: 'hidden', ...WAIT });
      await page.close();
    });

    test('keyboard focus on a top-level link opens its sub-list', async () => {
      const page = await openSite(browser.context, layout.vertical);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('href')), 'index.html');
      await subList(page, 'index.html').waitFor({ state: 'visible', ...WAIT });
      await page.locator('#content').click({ position: { x: 400, y: 5 } });
      await subList(page, 'index.html').waitFor({ state: 'hidden', ...WAIT });
      await topLink(page, 'opensrc.html').focus();
      await subList(page, 'opensrc.html').waitFor({ state: 'visible', ...WAIT });
      await page.close();
    });

    test(`sub-menus open ${layout.vertical ? 'to the right of the column' : 'below the top-level row'}`, async () => {
      const page = await openSite(browser.context, layout.vertical);
      const home = await topLink(page, 'index.html').boundingBox();
      const company = await topLink(page, 'company.html').boundingBox();
      await topLink(page, 'index.html').hover();
      await subList(page, 'index.html').waitFor({ state: 'visible', ...WAIT });
      const sub = await subList(page, 'index.html').boundingBox();
      const tolerance = 4;
      if (layout.vertical) {
        assert.ok(company.y > home.y + home.height - tolerance, 'top-level items stand in a column');
        assert.ok(Math.abs(company.x - home.x) <= tolerance);
        assert.ok(sub.x >= home.x + home.width - tolerance, `sub-list at x=${sub.x}, Home ends at ${home.x + home.width}`);
        assert.ok(Math.abs(sub.y - home.y) <= home.height, `sub-list at y=${sub.y}, Home at ${home.y}`);
        const content = await page.locator('#content').boundingBox();
        assert.ok(content.x >= 180 - tolerance, `content block moved beside the column (x=${content.x})`);
      } else {
        assert.ok(company.x > home.x + home.width - tolerance, 'top-level items stand side by side');
        assert.ok(Math.abs(company.y - home.y) <= tolerance);
        assert.ok(sub.y >= home.y + home.height - tolerance, `sub-list at y=${sub.y}, Home ends at ${home.y + home.height}`);
        assert.ok(Math.abs(sub.x - home.x) <= tolerance, `sub-list at x=${sub.x}, Home at ${home.x}`);
      }
      await page.close();
    });
  });
}

describe('screenshot', () => {
  let browser;
  before(async () => { browser = await openBrowser(); });
  after(async () => { await browser?.close(); });

  // ORRELIS_SCREENSHOT names where the picture of an open sub-menu goes (docs/open-submenu.png
  // in the repository); without it the picture is only taken, not kept.
  test('an open three-level sub-menu can be photographed', async () => {
    const page = await openSite(browser.context, false);
    await topLink(page, 'index.html').hover();
    await homeLink(page, 'articles.html').hover();
    await homeLink(page, 'menus.html').hover();
    await homeLink(page, 'orrelis.html').waitFor({ state: 'visible', ...WAIT });
    const target = process.env.ORRELIS_SCREENSHOT;
    if (target) mkdirSync(path.dirname(target), { recursive: true });
    const picture = await page.screenshot({
      ...(target ? { path: target } : {}), clip: { x: 0, y: 0, width: 760, height: 330 },
    });
    assert.equal(picture.subarray(1, 4).toString('latin1'), 'PNG');
    // The hovered item carries the hover background, its neighbour the plain one.
    const backgroundOf = async (href) => page.locator(`a[href="${href}"]`).first()
      .evaluate((link) => getComputedStyle(link).backgroundImage);
    assert.match(await backgroundOf('menus.html'), /hover_bg\.png/);
    assert.match(await backgroundOf('styling.html'), /link_bg\.png/);
    await page.close();
  });
});

describe('an Opera browser below version 7', () => {
  let browser;
  before(async () => {
    browser = await openBrowser({ userAgent: 'Opera/6.05 (Windows XP; U)  [en]' });
  });
  after(async () => { await browser?.close(); });

  test('initMenu leaves the list untouched', async () => {
    const page = await openSite(browser.context, false);
    assert.equal(await page.evaluate(() => browser.isOpera && browser.versionMajor), 6);
    assert.equal(await page.locator('#menu').getAttribute('class'), null);
    // hideload still runs, so the plain lists are shown.
    assert.equal(await page.locator('#navi').evaluate((e) => getComputedStyle(e).display), 'block');
    await topLink(page, 'index.html').hover();
    await page.keyboard.press('Tab');
    await moveAway(page);
    const inlineVisibility = await page.locator('#menu ul').evaluateAll(
      (lists) => lists.map((list) => list.style.visibility).filter((value) => value !== ''));
    assert.deepEqual(inlineVisibility, [], 'no handler has changed any sub-list');
    await page.close();
  });
});
