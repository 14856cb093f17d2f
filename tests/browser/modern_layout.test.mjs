// The modern page on small screens, without JavaScript, right to left, with large text and
// wide spacing, in forced colours and with reduced motion; and the text contrast of every link
// measured in the pixels Chromium paints.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { chromium } from 'playwright-core';

import { launchOptions } from './chromium.mjs';
import { DEFAULT_LINKS } from './default_menu.mjs';
import {
  focused, isShownInPage, menuModelInPage, openState, serveModernSites, waitForOpen,
} from './modern_site.mjs';

const PHONES = [{ width: 320, height: 256 }, { width: 375, height: 667 }];
const DESKTOP = { width: 1024, height: 700 };
const LAYOUTS = ['default', 'vertical'];
const toggleOf = (id) => `[aria-controls="${id}"]`;

// In the page: the boxes of every link and toggle that shows, relative to the viewport.
function shownBoxesInPage() {
  // The skip link stands out of view until it has the focus.
  return [...document.querySelectorAll('#orrelis-menu a, #orrelis-nav button')].filter((element) => element.checkVisibility())
    .map((element) => {
      const box = element.getBoundingClientRect();
      return { name: element.textContent || element.getAttribute('aria-controls'), left: box.left, right: box.right, width: box.width };
    });
}

// Every sub-menu id, outermost first within each branch.
async function subMenus(page) {
  return (await page.evaluate(menuModelInPage)).filter((entry) => entry.hasToggle).map((entry) => entry.controls);
}

async function expectEveryBoxInside(page, state) {
  const { scrollWidth, innerWidth } = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth,
  }));
  assert.equal(scrollWidth, innerWidth, `${state}: the page scrolls sideways`);
  for (const box of await page.evaluate(shownBoxesInPage)) {
    assert.ok(box.left >= 0 && box.right <= innerWidth + 0.5,
      `${state}: ${box.name} stands at ${box.left}..${box.right}, outside 0..${innerWidth}`);
  }
}

describe('the modern page on phones', () => {
  let browser;
  let sites;
  before(async () => {
    browser = await chromium.launch(launchOptions);
    sites = await serveModernSites(LAYOUTS);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  for (const layout of LAYOUTS) {
    for (const viewport of PHONES) {
      test(`${layout} at ${viewport.width} x ${viewport.height}: one menu button, no sideways scrolling, every link inside in every state`, async () => {
        const context = await browser.newContext({ viewport, isMobile: true, hasTouch: true });
        const page = await context.newPage();
        await page.goto(sites.url(layout));
        assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
        assert.equal(await page.evaluate(() => window.innerWidth), viewport.width, 'laid out at the device width');
        assert.ok(await page.locator('#orrelis-menu-button').isVisible(), 'the menu button shows');
        assert.equal(await page.locator('#orrelis-menu').isVisible(), false, 'the list waits behind the menu button');
        await expectEveryBoxInside(page, 'closed');
        await page.locator('#orrelis-menu-button').tap();
        await expectEveryBoxInside(page, 'menu open');
        const lists = await subMenus(page);
        // Each section alone, then all at once: opening one leaves the others open.
        for (const id of lists) {
          if (!(await page.locator(toggleOf(id)).isVisible())) continue;
          await page.locator(toggleOf(id)).tap();
          await expectEveryBoxInside(page, `${id} open`);
        }
        for (const id of lists) {
          if (await page.locator(toggleOf(id)).getAttribute('aria-expanded') === 'false') await page.locator(toggleOf(id)).tap();
        }
        await waitForOpen(page, lists);
        await expectEveryBoxInside(page, 'every section open');
        for (let index = 0; index < DEFAULT_LINKS.length; index += 1) {
          const link = page.locator('#orrelis-menu a').nth(index);
          await link.scrollIntoViewIfNeeded();
          const box = await link.boundingBox();
          assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
            `link ${index} scrolled into view at ${JSON.stringify(box)}`);
        }
        await context.close();
      });
    }
  }

  test('README pictures of the open menu on phones, from the real generated site', async () => {
    const target = process.env.ORRELIS_MODERN_SCREENSHOTS;
    for (const viewport of PHONES) {
      const context = await browser.newContext({ viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
      const page = await context.newPage();
      await page.goto(sites.url('default'));
      await page.locator('#orrelis-menu-button').tap();
      await page.locator(toggleOf('orrelis-s1')).tap();
      await page.locator(toggleOf('orrelis-s3')).tap();
      const file = target ? path.join(target, `modern-menu-${viewport.width}x${viewport.height}.png`) : undefined;
      if (file) mkdirSync(target, { recursive: true });
      const picture = await page.screenshot({ ...(file ? { path: file } : {}), animations: 'disabled' });
      assert.equal(picture.subarray(1, 4).toString('latin1'), 'PNG');
      await context.close();
    }
    if (target) {
      const page = await browser.newPage({ viewport: { width: 760, height: 330 } });
      await page.goto(sites.url('default'));
      for (const href of ['index.html', 'articles.html', 'menus.html']) await page.locator(`#orrelis-menu a[href="${href}"]`).hover();
      await waitForOpen(page, ['orrelis-s1', 'orrelis-s3', 'orrelis-s5']);
      await page.screenshot({ path: path.join(target, 'modern-menu-desktop.png'), animations: 'disabled' });
      await page.close();
    }
  });
});

describe('the modern page without JavaScript', () => {
  let browser;
  let sites;
  before(async () => {
    browser = await chromium.launch(launchOptions);
    sites = await serveModernSites(LAYOUTS);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  for (const layout of LAYOUTS) {
    for (const viewport of [DESKTOP, PHONES[0]]) {
      test(`${layout} at ${viewport.width} px: Tab reaches all 23 links, each shown when focused`, async () => {
        const context = await browser.newContext({ viewport, javaScriptEnabled: false });
        const page = await context.newPage();
        await page.goto(sites.url(layout));
        // The first stop is the skip link, shown while it has the focus.
        await page.keyboard.press('Tab');
        assert.deepEqual(await focused(page), { other: 'orrelis-skip' });
        assert.ok(await page.locator('#orrelis-skip').evaluate(isShownInPage), 'the focused skip link is not shown');
        const reached = [];
        for (let count = 0; count < 40 && reached.length < DEFAULT_LINKS.length; count += 1) {
          await page.keyboard.press('Tab');
          const at = await focused(page);
          assert.notEqual(at.link, undefined, `Tab ${count + 1} left the menu links: ${JSON.stringify(at)}`);
          assert.ok(await page.locator('#orrelis-menu a').nth(at.link).evaluate(isShownInPage),
            `link ${at.link} (${DEFAULT_LINKS[at.link].title}) focused but not shown`);
          reached.push(at.link);
        }
        assert.deepEqual(reached, DEFAULT_LINKS.map((entry, index) => index));
        await context.close();
      });
    }
  }
});

// The ways a sub-menu's parts stand against its entry: below it (the top-level sub-menus of a
// horizontal menu) or beside it at its reading end (everything else), the other way round on
// a right-to-left page.
async function placements(page, ids, rtl) {
  return page.evaluate(([lists, rightToLeft]) => lists.map((id) => {
    const list = document.getElementById(id);
    const item = list.closest('li').getBoundingClientRect();
    const box = list.getBoundingClientRect();
    const below = Math.abs(box.top - item.bottom) < 1.5;
    const beside = Math.abs(box.top - item.top) < 1.5
      && (rightToLeft ? Math.abs(box.right - item.left) < 1.5 : Math.abs(box.left - item.right) < 1.5);
    const flippedBeside = Math.abs(box.top - item.top) < 1.5
      && (rightToLeft ? Math.abs(box.left - item.right) < 1.5 : Math.abs(box.right - item.left) < 1.5);
    const alignedBelow = below && (Math.abs(box.left - item.left) < 1.5 || Math.abs(box.right - item.right) < 1.5);
    return {
      id, below: alignedBelow, beside, flippedBeside, left: box.left, right: box.right, inside: box.left >= 0 && box.right <= innerWidth + 0.5,
    };
  }), [ids, rtl]);
}

async function openEveryBranch(page, action) {
  const lists = await subMenus(page);
  for (const id of lists) {
    await page.goto(page.url());
    const branch = await page.evaluate((target) => {
      const ids = [];
      for (let item = document.getElementById(target).closest('li'); item; item = item.parentElement.closest('#orrelis-menu li')) {
        ids.unshift(item.querySelector(':scope > button').getAttribute('aria-controls'));
      }
      return ids;
    }, id);
    for (const opened of branch) await page.locator(toggleOf(opened)).click();
    await waitForOpen(page, branch);
    await action(branch);
  }
}

describe('sub-menus beside their entries', () => {
  let browser;
  let sites;
  before(async () => {
    browser = await chromium.launch(launchOptions);
    sites = await serveModernSites(['default', 'vertical', 'rtl', 'vertical-rtl']);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  const cases = [
    { site: 'default', rtl: false, spacing: false, viewport: DESKTOP },
    { site: 'vertical', rtl: false, spacing: false, viewport: DESKTOP },
    { site: 'rtl', rtl: true, spacing: false, viewport: DESKTOP },
    { site: 'vertical-rtl', rtl: true, spacing: false, viewport: DESKTOP },
    { site: 'default', rtl: false, spacing: true, viewport: { width: 1280, height: 900 } },
    { site: 'vertical', rtl: false, spacing: true, viewport: { width: 1280, height: 900 } },
    { site: 'rtl', rtl: true, spacing: true, viewport: { width: 1280, height: 900 } },
  ];
  for (const { site, rtl, spacing, viewport } of cases) {
    const what = spacing ? ' with 200 % text and WCAG 1.4.12 spacing' : '';
    test(`${site}${what}: every sub-menu opens ${rtl ? 'leftwards' : 'rightwards'} or below, aligned and inside the window`, async () => {
      const page = await browser.newPage({ viewport });
      await page.goto(sites.url(site));
      if (spacing) {
        await page.addStyleTag({
          content: 'html{font-size:200%}*{line-height:1.5!important;letter-spacing:.12em!important;'
            + 'word-spacing:.16em!important}p{margin-bottom:2em!important}',
        });
        assert.ok(!(await page.locator('#orrelis-menu-button').isVisible()), 'still the wide form');
      }
      const vertical = site.startsWith('vertical');
      await openEveryBranch(page, async (branch) => {
        for (const place of await placements(page, branch, rtl)) {
          const topLevel = place.id === branch[0];
          const expected = topLevel && !vertical ? place.below : place.beside || place.flippedBeside;
          assert.ok(expected, `${place.id} (branch ${branch.join(' ')}) not aligned: ${JSON.stringify(place)}`);
          assert.ok(place.inside, `${place.id} leaves the window: ${JSON.stringify(place)}`);
        }
        if (!topLevelOnly(branch)) {
          // Deeper sub-menus open to the reading end unless that would leave the window.
          const deepest = (await placements(page, [branch[branch.length - 1]], rtl))[0];
          assert.ok(deepest.beside || deepest.flippedBeside);
        }
        const clipped = await page.evaluate(() => [...document.querySelectorAll('#orrelis-nav a')]
          .filter((a) => a.checkVisibility() && (a.scrollWidth > a.clientWidth + 1 || a.scrollHeight > a.clientHeight + 1))
          .map((a) => a.textContent));
        assert.deepEqual(clipped, [], 'links whose text is cut');
      });
      if (rtl) {
        const home = await page.locator('#orrelis-menu > li').first().boundingBox();
        const company = await page.locator('#orrelis-menu > li').nth(1).boundingBox();
        assert.ok(vertical ? home.x + home.width > viewport.width / 2 : company.x < home.x,
          'the menu starts at the right');
      }
      await page.close();
    });
  }
  const topLevelOnly = (branch) => branch.length === 1;
});

// The colours of the pixels that paint an element: the commonest is its background, and the
// one furthest from it in luminance is its text. The contrast ratio of the two, as WCAG counts it.
async function measuredContrast(page, locator) {
  const picture = await locator.screenshot({ animations: 'disabled' });
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    const counts = new Map();
    for (let at = 0; at < data.length; at += 4) {
      const key = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const linear = (v) => { const c = v / 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
    const luminance = (key) => 0.2126 * linear(key >> 16) + 0.7152 * linear((key >> 8) & 255) + 0.0722 * linear(key & 255);
    const background = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0];
    let text = background;
    for (const key of counts.keys()) {
      if (Math.abs(luminance(key) - luminance(background)) > Math.abs(luminance(text) - luminance(background))) text = key;
    }
    const [light, dark] = [luminance(background), luminance(text)].sort((a, b) => b - a);
    const hex = (key) => `#${key.toString(16).padStart(6, '0')}`;
    return { ratio: (light + 0.05) / (dark + 0.05), background: hex(background), text: hex(text) };
  }, picture.toString('base64'));
}

describe('text contrast in pixels with the default colours', () => {
  let browser;
  let sites;
  before(async () => {
    browser = await chromium.launch(launchOptions);
    sites = await serveModernSites(LAYOUTS);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  for (const layout of LAYOUTS) {
    test(`${layout}: every link, closed and open, hovered too, reads at 4.5:1 or more`, async (t) => {
      const page = await browser.newPage({ viewport: DESKTOP });
      await page.goto(sites.url(layout));
      await page.mouse.move(1000, 690);
      const measured = [];
      const measure = async (index, state) => {
        const result = await measuredContrast(page, page.locator('#orrelis-menu a').nth(index));
        measured.push({ index, state, ...result });
      };
      for (let index = 0; index < DEFAULT_LINKS.length; index += 1) {
        if (DEFAULT_LINKS[index].entry === -1) await measure(index, 'closed');
      }
      await openEveryBranch(page, async (branch) => {
        const links = await page.evaluate((id) => {
          const all = [...document.querySelectorAll('#orrelis-menu a')];
          return [...document.getElementById(id).querySelectorAll(':scope > li > a')].map((a) => all.indexOf(a));
        }, branch[branch.length - 1]);
        for (const index of links) await measure(index, `open ${branch.join(' ')}`);
        await page.locator('#orrelis-menu a').nth(links[0]).hover();
        await measure(links[0], `hovered in ${branch.join(' ')}`);
      });
      const low = measured.filter((entry) => entry.ratio < 4.5);
      assert.deepEqual(low, []);
      const least = measured.reduce((a, b) => (a.ratio <= b.ratio ? a : b));
      t.diagnostic(`${measured.length} measurements, least ${least.ratio.toFixed(2)}:1 (${least.text} on ${least.background}, link ${least.index} ${least.state})`);
      await page.close();
    });
  }
});

describe('forced colours and reduced motion', () => {
  let browser;
  let sites;
  before(async () => {
    browser = await chromium.launch(launchOptions);
    sites = await serveModernSites(['default']);
  });
  after(async () => {
    await sites?.close();
    await browser?.close();
  });

  test('in forced colours the focus outline and the open state still show', async () => {
    const page = await browser.newPage({ viewport: DESKTOP });
    await page.emulateMedia({ forcedColors: 'active' });
    await page.goto(sites.url('default'));
    await page.locator(toggleOf('orrelis-s9')).focus();
    await page.keyboard.press('Enter');
    const styles = await page.evaluate(() => {
      // The arrow turns in a transition: read where it ends, not where a busy machine caught it.
      for (const animation of document.getAnimations()) animation.finish();
      const style = (element, pseudo) => getComputedStyle(element, pseudo);
      const open = document.querySelector('[aria-controls="orrelis-s9"]');
      const closed = document.querySelector('[aria-controls="orrelis-s1"]');
      return {
        focusOutline: [style(open).outlineStyle, parseFloat(style(open).outlineWidth)],
        openArrow: style(open, '::after').transform,
        closedArrow: style(closed, '::after').transform,
        openOutline: style(document.querySelector('[aria-controls="orrelis-s1"]')).outlineStyle,
        arrowBorder: style(open, '::after').borderRightStyle,
      };
    });
    assert.equal(styles.focusOutline[0], 'solid');
    assert.ok(styles.focusOutline[1] >= 2, `focus outline ${styles.focusOutline[1]} px`);
    assert.notEqual(styles.openArrow, styles.closedArrow, 'the open toggle looks like the closed one');
    assert.equal(styles.arrowBorder, 'solid', 'the arrow is drawn in a border, which forced colours keep');
    await page.locator(toggleOf('orrelis-s9')).blur();
    assert.equal(await page.locator(toggleOf('orrelis-s9')).evaluate((b) => getComputedStyle(b).outlineStyle), 'dashed',
      'the open toggle is outlined');
    await page.close();
  });

  test('with reduced motion the arrows turn without a transition', async () => {
    for (const [reducedMotion, expected] of [['no-preference', '0.2s'], ['reduce', '0s']]) {
      const page = await browser.newPage({ viewport: DESKTOP });
      await page.emulateMedia({ reducedMotion });
      await page.goto(sites.url('default'));
      const duration = await page.locator(toggleOf('orrelis-s1')).evaluate((b) => getComputedStyle(b, '::after').transitionDuration);
      assert.equal(duration, expected, reducedMotion);
      await page.close();
    }
  });
});
