// The default site's 23 menu links in page order, and what the page shows of them. `entry` is
// the index of the link whose sub-menu holds the link, -1 on the top level.
export const DEFAULT_LINKS = [
  { title: 'Home', href: 'index.html', entry: -1 },
  { title: 'News', href: 'news.html', entry: 0 },
  { title: 'Articles', href: 'articles.html', entry: 0 },
  { title: 'CSS Sytling', href: 'styling.html', entry: 2 },
  { title: 'CSS Menus', href: 'menus.html', entry: 2 },
  { title: 'Orrelis', href: 'orrelis.html', entry: 4 },
  { title: 'Contact', href: 'contact.html', entry: 0 },
  { title: 'About', href: 'about.html', entry: 0 },
  { title: 'Company', href: 'company.html', entry: -1 },
  { title: 'About', href: 'aboutcompany.html', entry: 8 },
  { title: 'Products', href: 'products.html', entry: 8 },
  { title: 'Software', href: 'software.html', entry: 10 },
  { title: 'Orrelis', href: 'orrelis.html', entry: 11 },
  { title: 'Open Source', href: 'opensrc.html', entry: -1 },
  { title: 'Software Patents', href: 'patents.html', entry: 13 },
  { title: 'Pro & Con', href: 'procontra.html', entry: 13 },
  { title: 'Open Source', href: 'overview1.html', entry: 15 },
  { title: 'Saved Source', href: 'overview2.html', entry: 15 },
  { title: 'Future', href: 'future.html', entry: 13 },
  { title: 'Links', href: 'links.html', entry: -1 },
  { title: 'wxWidgets', href: 'http://www.wxwidgets.org/', entry: 19 },
  { title: 'Falmore CSS Design', href: 'http://www.falmore.example.com/', entry: 19 },
  { title: 'Orrelis Homepage', href: 'http://orrelis.example.org/', entry: 19 },
];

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
