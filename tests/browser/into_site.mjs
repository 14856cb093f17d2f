// A small site of hand-written pages, as a person who keeps plain HTML pages has one, with the
// menu written into them by `orrelis-generate --into`: three folder levels, each page with its
// own header, main, footer and styles, and the pages that a site of that kind throws at the
// writer (a byte-order mark, CRLF line ends, windows-1252, head markers, a page no entry links
// to). Served over HTTP on 127.0.0.1 only, folders and all.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';

const NAV_MARKERS = '<!-- orrelis:nav --><!-- /orrelis:nav -->';
const HEAD_MARKERS = '<!-- orrelis:head --><!-- /orrelis:head -->';

// The menu file's lines: relative links in several spellings (a folder, "./", "..", a query and
// a fragment), a link from the server root, one with a scheme and one to a fragment only.
export const MENU = [
  'Home|index.html',
  '+About us|about/',
  '+Contact|/contact.html',
  'Shop|shop/index.html',
  '+Bread|shop/bread.html',
  '+Cakes|./shop/cakes/',
  '++Tarts|shop/cakes/tarts.html?size=large#top',
  '++All cakes|shop/../shop/cakes/index.html',
  'Café|cafe.htm',
  'News|https://example.org/news',
  'Top|#top',
];

// The menu's entries: title, link as the menu file has it, and whether it is relative (read
// from the site's root and written relative to each page).
export const MENU_ENTRIES = MENU.map((line) => {
  const [title, href] = line.replace(/^\+*/, '').split('|');
  return { title, href, relative: !/^([a-z][a-z0-9+.-]*:|\/|#|\?)/i.test(href) };
});

// The pages: where they stand, how they are written, and the entry that is each one's current
// page with the entries that hold it (none for the page no entry links to).
export const PAGES = [
  { path: 'index.html', title: 'Hill Bakery', bom: true, current: 'Home', holders: [] },
  { path: 'about/index.html', title: 'About us', headMarkers: true, current: 'About us', holders: ['Home'],
    // The host's own value for one of the menu's custom properties.
    style: ':root{--orrelis-menu:#ffe4b5}' },
  { path: 'about/press.html', title: 'Press', current: null, holders: [] },
  { path: 'contact.html', title: 'Contact', current: 'Contact', holders: ['Home'] },
  { path: 'shop/index.html', title: 'Shop', current: 'Shop', holders: [] },
  { path: 'shop/bread.html', title: 'Bread', crlf: true, current: 'Bread', holders: ['Shop'] },
  { path: 'shop/cakes/index.html', title: 'Cakes', current: 'Cakes', holders: ['Shop'] },
  { path: 'shop/cakes/tarts.html', title: 'Tarts', current: 'Tarts', holders: ['Shop', 'Cakes'] },
  { path: 'cafe.htm', title: 'Café', charset: 'windows-1252', current: 'Café', holders: [] },
];

export const PRESS_PAGE = 'about/press.html';
// The host's own value of --orrelis-menu on the about page, as the browser computes it.
export const HOST_MENU_COLOUR = 'rgb(255, 228, 181)';

const HOST_STYLE = [
  'body{margin:0;font:1rem/1.5 Georgia,serif;color:#222;background:#fdfaf3}',
  'header{display:flex;flex-wrap:wrap;align-items:flex-start;gap:1rem;padding:.5rem 1rem;background:#5a3e1b;color:#fff}',
  'header a{color:#fff}',
  'main{padding:1rem;max-width:40rem}',
  'main a,footer a{color:#6b3500}',
  'footer{padding:1rem;border-top:1px solid #bbb}',
  'footer ul{display:flex;gap:1rem;list-style:none;padding:0}',
].join('\n');

// Enough of windows-1252 for the pages' text: Latin-1 and the euro sign.
function windows1252(text) {
  return Buffer.from([...text].map((character) => {
    const code = character === '€' ? 0x80 : character.codePointAt(0);
    if (code > 0xff) throw new Error(`no windows-1252 byte for ${character}`);
    return code;
  }));
}

// The page's own text: a header with a link before the menu, a main with a link right after
// it, and elements a careless menu rule would catch (nested lists, a toggle button, a link
// marked current in the footer's own navigation).
function hostPage(page) {
  const up = '../'.repeat(page.path.split('/').length - 1);
  const charset = page.charset || 'utf-8';
  const text = [
    '<!DOCTYPE html>',
    '<html lang="en">',
    '<head>',
    `<meta charset="${charset}">`,
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    `<title>${page.title} - Hill Bakery</title>`,
    '<link rel="icon" href="data:,">',
    ...(page.headMarkers ? [HEAD_MARKERS] : []),
    `<style>\n${HOST_STYLE}${page.style ? `\n${page.style}` : ''}\n</style>`,
    '</head>',
    '<body>',
    '<header>',
    `<a id="host-before" href="${up}index.html">Hill Bakery</a>`,
    NAV_MARKERS,
    '</header>',
    '<main id="main">',
    `<h1 id="top">${page.title}</h1>`,
    `<p>Fresh every morning. <a id="host-after" href="${up}shop/index.html">See the shop</a>.</p>`,
    '<ul><li>Rye<ul><li>Light rye</li><li>Dark rye</li></ul></li><li>Spelt</li></ul>',
    '<button type="button" aria-expanded="true" aria-controls="host-more">Opening hours</button>',
    '<p id="host-more">Tuesday to Saturday, 7 to 13. A loaf costs 3 € and a croissant 1 €.</p>',
    '</main>',
    '<footer>',
    '<nav aria-label="Footer">',
    `<ul><li><a href="${page.path.split('/').pop()}" aria-current="page">This page</a></li>`
      + `<li><a href="${up}contact.html">Write to us</a></li></ul>`,
    '</nav>',
    '<p>Hill Bakery, Mill Lane 3</p>',
    '</footer>',
    '</body>',
    '</html>',
    '',
  ].join('\n').replaceAll('\n', page.crlf ? '\r\n' : '\n');
  const bytes = page.charset === 'windows-1252' ? windows1252(text) : Buffer.from(text, 'utf8');
  return page.bom ? Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), bytes]) : bytes;
}

const written = [];
process.on('exit', () => {
  for (const directory of written) rmSync(directory, { recursive: true, force: true });
});

// Writes the host pages and the menu file into a new temporary folder and runs
// `orrelis-generate --into` on them with these further options; returns the site's folder.
export function writeHostSite(options = []) {
  const tool = process.env.ORRELIS_GENERATE;
  if (!tool) throw new Error('Set ORRELIS_GENERATE to the orrelis-generate program');
  const folder = mkdtempSync(path.join(tmpdir(), 'orrelis-into-'));
  written.push(folder);
  const site = path.join(folder, 'site');
  for (const page of PAGES) {
    const file = path.join(site, page.path);
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, hostPage(page));
  }
  const menu = path.join(folder, 'menu.txt');
  writeFileSync(menu, `${MENU.join('\n')}\n`);
  execFileSync(tool, ['--quiet', '--into', site, ...options, menu], { stdio: 'pipe' });
  return site;
}

// Pages go out as text/html without a charset, so each page's own declaration decides.
const TYPES = { '.html': 'text/html', '.htm': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };

function fileFor(root, pathname) {
  const name = decodeURIComponent(pathname);
  const file = path.resolve(root, `.${name}`);
  if (file !== root && !file.startsWith(`${root}${path.sep}`)) return null;
  if (!name.endsWith('/')) return statSync(file, { throwIfNoEntry: false })?.isFile() ? file : null;
  return [path.join(file, 'index.html'), path.join(file, 'index.htm')]
    .find((index) => statSync(index, { throwIfNoEntry: false })?.isFile()) ?? null;
}

// Serves the folder and its sub-folders on 127.0.0.1 at a free port; "x/" is x/index.html,
// then x/index.htm; anything else missing is not found.
export async function serveSite(root) {
  const server = createServer((request, response) => {
    const file = fileFor(root, new URL(request.url, 'http://127.0.0.1').pathname);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => { server.closeAllConnections?.(); server.close(resolve); }),
  };
}
