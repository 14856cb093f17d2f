// The modern page style's sites for the browser tests: written on the spot by orrelis-generate
// (default entries and settings, the vertical layout, right to left), served over HTTP on
// 127.0.0.1 only, and what the tests ask of their menus.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';

const written = [];
process.on('exit', () => {
  for (const directory of written) rmSync(directory, { recursive: true, force: true });
});

// The sites the tests use, by name, with the options that make them.
export const MODERN_SITES = {
  default: [],
  vertical: ['--layout', 'vertical'],
  rtl: ['--dir', 'rtl', '--lang', 'ar'],
  'vertical-rtl': ['--layout', 'vertical', '--dir', 'rtl', '--lang', 'he'],
  // A dark colour scheme that reads well, every colour of it given.
  dark: ['--dark-menu-colour', '#1E2A38', '--dark-hover-colour', '#3D5A80', '--dark-background-colour', '#121212',
    '--dark-font-colour', '#EEEEEE', '--dark-border-colour', '#8899AA'],
};

const folders = new Map();

// Writes the site with these options (once per set of options) and returns its folder.
export function modernSiteFolder(options = []) {
  const key = JSON.stringify(options);
  if (!folders.has(key)) {
    const tool = process.env.ORRELIS_GENERATE;
    if (!tool) throw new Error('Set ORRELIS_GENERATE to the orrelis-generate program');
    const directory = mkdtempSync(path.join(tmpdir(), 'orrelis-modern-'));
    written.push(directory);
    execFileSync(tool, ['--quiet', '--page-style', 'modern', '--output', directory, ...options], { stdio: 'pipe' });
    folders.set(key, directory);
  }
  return folders.get(key);
}

export function siteBytes(folder) {
  return readdirSync(folder).reduce((sum, name) => sum + statSync(path.join(folder, name)).size, 0);
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript' };

// Serves the folder on 127.0.0.1 at a free port; a page that the site links to but does not
// hold (news.html …) is a small page of its own, so following a link lands somewhere real;
// any other missing file is not found.
export async function serveFolder(folder) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(folder, path.basename(name));
    let body;
    try {
      body = readFileSync(file);
    } catch {
      if (path.extname(name) !== '.html') {
        response.writeHead(404, { 'Content-Type': 'text/plain' });
        response.end('not found');
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES['.html'] });
      response.end(`<!DOCTYPE html><html lang="en"><title>${path.basename(name)}</title><h1>${path.basename(name)}</h1></html>`);
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => { server.closeAllConnections?.(); server.close(resolve); }),
  };
}

// Serves every site of MODERN_SITES; `sites[name]` is its address.
export async function serveModernSites(names = Object.keys(MODERN_SITES)) {
  const servers = {};
  for (const name of names) servers[name] = await serveFolder(modernSiteFolder(MODERN_SITES[name]));
  return {
    url: (name) => servers[name].url,
    close: async () => { for (const server of Object.values(servers)) await server.close(); },
  };
}

// In the page: every menu link with its toggle (if any), the list it opens, its own list and
// its depth, in page order.
export function menuModelInPage() {
  return [...document.querySelectorAll('#orrelis-menu a')].map((link) => {
    const item = link.closest('li');
    const toggle = item.querySelector(':scope > button');
    let depth = 0;
    for (let list = item.parentElement; list.id !== 'orrelis-menu'; list = list.parentElement.closest('ul')) depth += 1;
    return {
      title: link.textContent,
      href: link.getAttribute('href'),
      depth,
      hasToggle: Boolean(toggle),
      controls: toggle ? toggle.getAttribute('aria-controls') : null,
    };
  });
}

// In the page: the ids of the sub-menus whose toggle says they are open, and of those that show.
export function openStateInPage() {
  const toggles = [...document.querySelectorAll('#orrelis-menu button')];
  return {
    expanded: toggles.filter((b) => b.getAttribute('aria-expanded') === 'true').map((b) => b.getAttribute('aria-controls')),
    shown: toggles.map((b) => document.getElementById(b.getAttribute('aria-controls')))
      .filter((list) => list.checkVisibility()).map((list) => list.id),
  };
}

export async function openState(page) {
  return page.evaluate(openStateInPage);
}

// Waits until exactly these sub-menus are open and shown; fails with what is.
export async function waitForOpen(page, expected, timeout = 3000) {
  const wanted = JSON.stringify([...expected].sort());
  try {
    await page.waitForFunction(`(() => { const s = (${openStateInPage})();
      return JSON.stringify([...s.expanded].sort()) === ${JSON.stringify(wanted)}
        && JSON.stringify([...s.shown].sort()) === ${JSON.stringify(wanted)}; })()`, undefined, { timeout });
  } catch {
    const state = await openState(page).catch(() => 'unknown');
    throw new Error(`open sub-menus: expected ${wanted}, found ${JSON.stringify(state)}`);
  }
}

// What has the focus: a menu link (its index), a toggle (the list it controls), or other.
export async function focused(page) {
  return page.evaluate(() => {
    const active = document.activeElement;
    const links = [...document.querySelectorAll('#orrelis-menu a')];
    if (links.includes(active)) return { link: links.indexOf(active) };
    if (active.matches('#orrelis-menu button')) return { toggle: active.getAttribute('aria-controls') };
    return { other: active.id || active.tagName };
  });
}

// Whether the element is shown where it stands: inside the viewport and the topmost element
// at its centre.
export function isShownInPage(element) {
  const box = element.getBoundingClientRect();
  if (box.width === 0 || box.height === 0) return false;
  const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
  return Boolean(hit) && element.contains(hit) && getComputedStyle(element).visibility === 'visible'
    && box.left >= -0.5 && box.top >= -0.5 && box.right <= innerWidth + 0.5;
}
