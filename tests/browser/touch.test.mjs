// The generated menu on a touch screen (Chromium's mobile emulation and real taps): the first tap
// on an entry with a closed sub-menu opens it and stays on the page, a second tap follows the
// link, an entry without a sub-menu follows its link at once, and a tap elsewhere closes the open
// sub-menus. Without touch, the first click or Enter still follows the link.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { LAYOUTS, WAIT, openBrowser, openSite } from './chromium.mjs';
import { DEFAULT_LINKS, describeLink, waitForOpenEntries } from './default_menu.mjs';

const PAGE_BODY = -1;

const COMPANY = 8;
const ABOUT_COMPANY = 9;
const PRODUCTS = 10;
const SOFTWARE = 11;
const ORRELIS_UNDER_SOFTWARE = 12;
const OPEN_SOURCE = 13;

// Each step taps a link (or the page body) and then either expects exactly the entries `open`
// to show their sub-menu, with no navigation, or expects the tap to follow the link.
const scenarios = [
  {
    name: 'entries open on the first tap, close on a tap elsewhere and follow on the second tap',
    steps: [
      { tap: COMPANY, open: [COMPANY] },
      { tap: PRODUCTS, open: [COMPANY, PRODUCTS] },
      { tap: OPEN_SOURCE, open: [OPEN_SOURCE] },
      { tap: PAGE_BODY, open: [] },
      { tap: COMPANY, open: [COMPANY] },
      { tap: COMPANY, follows: true },
    ],
  },
  {
    name: 'a second-level entry without a sub-menu follows its link on the first tap',
    steps: [
      { tap: COMPANY, open: [COMPANY] },
      { tap: ABOUT_COMPANY, follows: true },
    ],
  },
  {
    name: 'an entry at the fourth level follows its link on the first tap',
    steps: [
      { tap: COMPANY, open: [COMPANY] },
      { tap: PRODUCTS, open: [COMPANY, PRODUCTS] },
      { tap: SOFTWARE, open: [COMPANY, PRODUCTS, SOFTWARE] },
      { tap: ORRELIS_UNDER_SOFTWARE, follows: true },
    ],
  },
];

const describeTarget = (index) => (index === PAGE_BODY ? 'the page body' : describeLink(index));

// The page body is tapped at the bottom right of the text, away from every sub-menu.
async function tap(page, index) {
  if (index !== PAGE_BODY) {
    await page.locator('#menu a').nth(index).tap();
    return;
  }
  const content = page.locator('#content');
  const box = await content.boundingBox();
  await content.tap({ position: { x: box.width - 10, y: box.height - 10 } });
}

const isNavigationTo = (href) => (request) =>
  request.isNavigationRequest() && request.url().endsWith(`/${href}`);

async function runSteps(page, steps) {
  const navigations = [];
  page.on('request', (request) => {
    if (request.isNavigationRequest()) navigations.push(request.url());
  });
  for (const [number, step] of steps.entries()) {
    const what = `step ${number + 1}, tap on ${describeTarget(step.tap)}`;
    if (step.follows) {
      const href = DEFAULT_LINKS[step.tap].href;
      const navigation = page.waitForRequest(isNavigationTo(href), WAIT);
      await tap(page, step.tap);
      await navigation;
      assert.equal(navigations.length, 1, `${what}: navigations ${navigations.join(', ')}`);
    } else {
      await tap(page, step.tap);
      await waitForOpenEntries(page, step.open).catch((error) => {
        throw new Error(`${what}: ${error.message}; navigations: ${navigations.join(', ') || 'none'}`);
      });
      assert.deepEqual(navigations, [], `${what} followed a link`);
    }
  }
}

for (const layout of LAYOUTS) {
  describe(`touch on the ${layout.name} menu`, () => {
    let browser;
    before(async () => { browser = await openBrowser({ hasTouch: true, isMobile: true }); });
    after(async () => { await browser?.close(); });

    for (const { name, steps } of scenarios) {
      test(name, async () => {
        const page = await openSite(browser.context, layout.vertical);
        await runSteps(page, steps);
        await page.close();
      });
    }
  });
}

describe('without touch', () => {
  let browser;
  before(async () => { browser = await openBrowser(); });
  after(async () => { await browser?.close(); });

  const activations = {
    'a mouse click': (link) => link.click(),
    'Enter on the focused link': async (link) => {
      await link.focus();
      await link.press('Enter');
    },
  };
  for (const [name, activate] of Object.entries(activations)) {
    test(`${name} on Company follows its link at once`, async () => {
      const page = await openSite(browser.context, false);
      const navigation = page.waitForRequest(isNavigationTo(DEFAULT_LINKS[COMPANY].href), WAIT);
      await activate(page.locator('#menu a').nth(COMPANY));
      await navigation;
      await page.close();
    });
  }
});
