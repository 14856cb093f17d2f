// What the modern page owes every visitor beyond its menu's mechanics: the page speaks the
// page's language only, each toggle has a name of its own, the current page is marked in a
// way that does not rest on colour, a deep sub-menu never covers the lists that hold it, the
// page works by touch without its script, and a skip link leads past the menu.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { launchOptions } from './chromium.mjs';
import { isShownInPage, modernSiteFolder, serveFolder } from './modern_site.mjs';

const menus = mkdtempSync(path.join(tmpdir(), 'orrelis-menus-'));
process.on('exit', () => rmSync(menus, { recursive: true, force: true }));

// A site of this menu (lines) and these options, served on 127.0.0.1.
async function serveMenu(name, lines, options = []) {
  const file = path.join(menus, `${name}.txt`);
  writeFileSync(file, `${lines.join('\n')}\n`);
  return serveFolder(modernSiteFolder([...options, file]));
}

// Three levels under every parent.
const DEEP_MENU = ['One|one.html', '+One A|one-a.html', '++One B|one-b.html', '+++One C|one-c.html',
  'Two|two.html', '+Two A|two-a.html', '++Two B|two-b.html', '+++Two C|two-c.html',
  'Three|three.html', '+Three A|three-a.html', '++Three B|three-b.html', '+++Three C|three-c.html'];

describe('the modern page for every visitor', () => {
  let browser;
  const servers = [];
  before(async () => { browser = await chromium.launch(launchOptions); });
  after(async () => {
    for (const server of servers) await server.close();
    await browser?.close();
  });
  const serve = async (...args) => {
    const server = await serveMenu(...args);
    servers.push(server);
    return server;
  };

  // None of the page's own English words stands on a page in another language.
  for (const language of ['de', 'ar']) {
    test(`--lang ${language}: no English word of the page's own`, async () => {
      const site = await serve(`lang-${language}`, ['Start|index.html', '+Neu|neu.html'], ['--lang', language]);
      const page = await browser.newPage({ viewport: { width: 320, height: 600 } });
      await page.goto(site.url);
      const words = await page.evaluate(() => ({
        title: document.title,
        description: document.querySelector('meta[name=description]').content,
        heading: document.querySelector('h1').textContent,
        button: document.getElementById('orrelis-menu-button').textContent,
        landmark: document.getElementById('orrelis-nav').getAttribute('aria-label'),
        skip: document.getElementById('orrelis-skip').textContent,
        toggle: document.querySelector('#orrelis-menu button').getAttribute('aria-label'),
      }));
      for (const english of ['Menu', 'Main', 'sub-menu', 'Skip to content', 'Generated CSS Menu', 'drop-down']) {
        for (const [where, text] of Object.entries(words)) assert.ok(!text.includes(english), `${where} says "${text}"`);
      }
      assert.ok(words.toggle.includes('Start'), 'the toggle names its entry');
      await page.close();
    });
  }

  test('every toggle is named apart from its link, and says what it opens', async () => {
    const site = await serve('deep', DEEP_MENU);
    const page = await browser.newPage();
    await page.goto(site.url);
    const pairs = await page.evaluate(() => [...document.querySelectorAll('#orrelis-menu button')].map((button) => ({
      link: button.previousElementSibling.textContent,
      toggle: button.getAttribute('aria-label'),
    })));
    assert.equal(pairs.length, 9);
    for (const { link, toggle } of pairs) {
      assert.notEqual(toggle, link);
      assert.equal(toggle, `${link} sub-menu`);
      // The accessibility tree gives the toggle its own name too.
      const name = await page.getByRole('button', { name: toggle, exact: true, includeHidden: true }).count();
      assert.equal(name, 1, toggle);
    }
    await page.close();
  });

  // The current page's link differs from the others in more than colour, whichever spelling
  // names the page, also under forced colours; the entries that hold it are marked too.
  for (const spelling of ['index.html', './index.html', './']) {
    for (const forcedColors of ['none', 'active']) {
      test(`the current page (${spelling}) is marked, forced colours ${forcedColors}`, async () => {
        const site = await serve(`current-${spelling.replace(/\W/g, '')}`,
          ['Start|start.html', '+Section|section.html', `++Here|${spelling}`, '++There|there.html', '#Top|#top']);
        const page = await browser.newPage({ viewport: { width: 1024, height: 700 } });
        await page.emulateMedia({ forcedColors });
        await page.goto(site.url);
        const marks = await page.evaluate(() => {
          const look = (a) => {
            const style = getComputedStyle(a);
            return [style.textDecorationLine, style.textDecorationStyle, style.textDecorationThickness,
              style.outlineStyle, style.fontWeight, style.borderInlineStartWidth].join(' ');
          };
          const links = [...document.querySelectorAll('#orrelis-menu a')];
          return {
            current: links.filter((a) => a.getAttribute('aria-current') === 'page').map((a) => a.textContent),
            holders: links.filter((a) => a.classList.contains('orrelis-holds-current')).map((a) => a.textContent),
            looks: Object.fromEntries(links.map((a) => [a.textContent, look(a)])),
          };
        });
        assert.deepEqual(marks.current, ['Here']);
        assert.deepEqual(marks.holders, ['Start', 'Section']);
        assert.notEqual(marks.looks.Here, marks.looks.There, 'the current page looks like another link');
        assert.notEqual(marks.looks.Start, marks.looks.Top, 'its holders look like other links');
        assert.notEqual(marks.looks.Here, marks.looks.Start, 'the current page looks like its holders');
        await page.close();
      });
    }
  }

  test('a link only to a fragment, or from the server root, is never the current page', async () => {
    const site = await serve('not-current', ['Top|#index.html', 'Root|/index.html', 'Query|?index.html']);
    const page = await browser.newPage();
    await page.goto(site.url);
    assert.equal(await page.locator('#orrelis-menu [aria-current]').count(), 0);
    await page.close();
  });

  // Three levels under every parent at widths where the menu only just fits, and with wide
  // items: no open list covers an entry of the lists that hold it.
  for (const itemWidth of ['120', '400']) {
    for (const width of [900, 1000, 1100, 1280]) {
      test(`item width ${itemWidth} at ${width} px: no open sub-menu covers its holders`, async () => {
        const site = await serve(`deep-${itemWidth}`, DEEP_MENU, ['--item-width', itemWidth]);
        const page = await browser.newPage({ viewport: { width, height: 800 } });
        await page.goto(site.url);
        const compact = await page.locator('#orrelis-menu-button').isVisible();
        if (compact) await page.locator('#orrelis-menu-button').click();
        for (const top of ['One', 'Two', 'Three']) {
          for (const title of [top, `${top} A`, `${top} B`]) {
            const toggle = page.getByRole('button', { name: `${title} sub-menu`, exact: true });
            if ((await toggle.getAttribute('aria-expanded')) !== 'true') await toggle.click();
          }
          const covered = await page.evaluate(() => {
            const found = [];
            for (const list of document.querySelectorAll('#orrelis-menu ul')) {
              if (!list.checkVisibility()) continue;
              const box = list.getBoundingClientRect();
              for (let outer = list.parentElement.closest('ul'); outer; outer = outer.parentElement.closest('ul')) {
                for (const link of outer.querySelectorAll(':scope > li > a, :scope > li > button')) {
                  const other = link.getBoundingClientRect();
                  if (box.left < other.right - 1 && other.left < box.right - 1 && box.top < other.bottom - 1
                    && other.top < box.bottom - 1) found.push(`${list.id} covers ${link.textContent || link.getAttribute('aria-label')}`);
                }
              }
            }
            return found;
          });
          assert.deepEqual(covered, [], `${top} open`);
        }
        await page.close();
      });
    }
  }

  // Without the script a wide touch screen gets the expanded form: every link in the flow,
  // each followed by a tap.
  test('without JavaScript on a 768 px touch screen every link is reached by a tap', async () => {
    const site = await serve('touch', DEEP_MENU);
    const context = await browser.newContext({ viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true,
      javaScriptEnabled: false });
    const page = await context.newPage();
    for (const [index, line] of DEEP_MENU.entries()) {
      await page.goto(site.url);
      const href = line.split('|')[1];
      const link = page.locator('#orrelis-menu a').nth(index);
      await link.scrollIntoViewIfNeeded();
      assert.ok(await link.evaluate(isShownInPage), `${href} is not shown`);
      const navigation = page.waitForURL((url) => url.pathname.endsWith(`/${href}`));
      await link.tap();
      await navigation;
    }
    await context.close();
  });

  for (const javaScriptEnabled of [true, false]) {
    test(`the skip link is the first Tab stop and moves the focus past the menu (script ${javaScriptEnabled ? 'on' : 'off'})`, async () => {
      const site = await serve('deep', DEEP_MENU);
      const context = await browser.newContext({ viewport: { width: 1024, height: 700 }, javaScriptEnabled });
      const page = await context.newPage();
      await page.goto(site.url);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'orrelis-skip');
      assert.ok(await page.locator('#orrelis-skip').evaluate(isShownInPage), 'the focused skip link is hidden');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.activeElement.id === 'content');
      // The focus stands after the whole menu, where the next Tab goes on from.
      assert.ok(await page.evaluate(() => Boolean(document.getElementById('orrelis-nav')
        .compareDocumentPosition(document.activeElement) & Node.DOCUMENT_POSITION_FOLLOWING)));
      await context.close();
    });
  }
});
