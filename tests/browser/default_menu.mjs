import { execFileSync } from 'node:child_process';

// The default site's menu links in page order, read from the entry lines that
// `orrelis-generate --print-menu` gives for the default menu: the title, the link, and `entry`,
// the index of the link whose sub-menu holds the link (-1 on the top level).
function readDefaultLinks() {
  const tool = process.env.ORRELIS_GENERATE;
  if (!tool) throw new Error('Set ORRELIS_GENERATE to the orrelis-generate program');
  const lines = execFileSync(tool, ['--print-menu'], { encoding: 'utf8' }).split('\n').filter((line) => line !== '');
  const lastAtDepth = [];
  return lines.map((line, index) => {
    const depth = line.match(/^\+*/)[0].length;
    const [title, href] = line.slice(depth).split('|');
    lastAtDepth[depth] = index;
    return { title, href, entry: depth === 0 ? -1 : lastAtDepth[depth - 1] };
  });
}

export const DEFAULT_LINKS = readDefaultLinks();

// "Company (company.html)", for messages.
export const describeLink = (index) => (index < 0 ? 'no menu link'
  : `${DEFAULT_LINKS[index].title} (${DEFAULT_LINKS[index].href}, link ${index})`);

// The entries that hold the link at `index`, outermost first.
export function entriesHolding(index) {
  const entries = [];
  for (let entry = DEFAULT_LINKS[index].entry; entry >= 0; entry = DEFAULT_LINKS[entry].entry) {
    entries.unshift(entry);
  }
  return entries;
}

// The titles and hrefs of the menu links as the page has them.
export async function pageLinks(page) {
  return page.locator('#menu a').evaluateAll((links) => links.map((link) => ({
    title: link.textContent, href: link.getAttribute('href'),
  })));
}

// Which menu link has the focus (its index, -1 for anything else, and the focused tag), and
// whether it is shown: not hidden, and the topmost element at its centre.
export async function focusState(page) {
  return page.evaluate(() => {
    const links = [...document.querySelectorAll('#menu a')];
    const active = document.activeElement;
    const index = links.indexOf(active);
    let shown = false;
    if (index >= 0) {
      const box = active.getBoundingClientRect();
      const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
      shown = getComputedStyle(active).visibility === 'visible' && box.width > 0 && active.contains(hit);
    }
    return { index, tag: active ? active.tagName : null, shown };
  });
}

// In the page: the indexes of the links whose own sub-menu is visible, in page order.
function openEntriesInPage() {
  return [...document.querySelectorAll('#menu a')].flatMap((link, index) => {
    const list = link.closest('li').querySelector(':scope > ul');
    return list && getComputedStyle(list).visibility === 'visible' ? [index] : [];
  });
}

export async function openEntries(page) {
  return page.evaluate(openEntriesInPage);
}

// Waits until exactly the entries `expected` have their sub-menu open; fails with what is open.
export async function waitForOpenEntries(page, expected, timeout = 5000) {
  const wanted = JSON.stringify(expected);
  try {
    await page.waitForFunction(
      `JSON.stringify((${openEntriesInPage})()) === ${JSON.stringify(wanted)}`, undefined, { timeout });
  } catch {
    const open = await openEntries(page).catch(() => 'unknown (the page is gone)');
    throw new Error(`open sub-menus: expected ${wanted}, found ${JSON.stringify(open)}`);
  }
}
