// The generated scripts outside a browser: browserdetect.js classifies a table of user agents
// in node's vm with a stand-in navigator and document, and dynMenu.js's hideload copes with a
// page that has no menu.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import vm from 'node:vm';

import { siteText } from './site.mjs';

const detectScript = siteText('browserdetect.js');
const menuScript = siteText('dynMenu.js');

function fakeDocument({ dom = true, compatMode } = {}) {
  const document = {};
  if (dom) {
    document.getElementById = () => null;
    document.addEventListener = () => {};
    document.removeEventListener = () => {};
  }
  if (compatMode) document.compatMode = compatMode;
  return document;
}

function detect(userAgent, documentOptions) {
  // Browsers report the user agent without its leading "Mozilla/" as the app version.
  const appVersion = userAgent.replace(/^[^/]*\//, '');
  const sandbox = { navigator: { userAgent, appVersion }, document: fakeDocument(documentOptions) };
  vm.createContext(sandbox);
  vm.runInContext(detectScript, sandbox, { filename: 'browserdetect.js' });
  return sandbox.browser;
}

const agents = [
  {
    name: 'current Chromium on Linux',
    ua: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36',
    expect: {
      isGecko: false, isMozilla: false, isNS: true, isIE: false, isSafari: true, isOpera: false,
      isKonqueror: false, isIcab: false, isIECompatible: false, isNSCompatible: false,
      versionMinor: 537.36, versionMajor: 537, geckoVersion: -1,
      isWin: false, isMac: false, isUnix: true, isLinux: true, isNS6up: true, isIE5up: false,
    },
  },
  {
    name: 'current Firefox on Linux',
    ua: 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0',
    expect: {
      isGecko: true, isMozilla: false, isNS: false, isIE: false, isSafari: false, isOpera: false,
      isKonqueror: false, isNSCompatible: true, versionMinor: 5, versionMajor: 5,
      geckoVersion: '20100101', isUnix: true, isLinux: true, isWin: false,
    },
  },
  {
    name: 'Mozilla 1.7 whose agent ends in the Gecko build date',
    ua: 'Mozilla/5.0 (X11; U; Linux i686; en-US; rv:1.7.12) Gecko/20050915',
    expect: {
      isGecko: true, isMozilla: true, isNS: false, isNSCompatible: false,
      versionMinor: 1.7, versionMajor: 1, geckoVersion: '20050915',
    },
  },
  {
    name: 'Netscape 7.2',
    ua: 'Mozilla/5.0 (Windows; U; Windows NT 5.1; en-US; rv:1.7.2) Gecko/20040804 Netscape/7.2 (ax)',
    expect: {
      isGecko: true, isMozilla: false, isNS: true, isIE: false, versionMinor: 7.2, versionMajor: 7,
      isNS7x: true, isNS7up: true, isNS6x: false, isNS6up: true, isNS4x: false, isNS4up: true,
      isWin: true, isWin32: true, geckoVersion: '20040804',
    },
  },
  {
    name: 'Netscape 4.7',
    ua: 'Mozilla/4.7 [en] (WinNT; I)',
    expect: {
      isGecko: false, isNS: true, isIE: false, versionMinor: 4.7, versionMajor: 4,
      isNS4x: true, isNS40x: false, isNS47x: true, isNS4up: true, isNS6up: false, isWin32: true,
    },
  },
  {
    name: 'current Safari on a Mac',
    ua: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15',
    expect: {
      isGecko: false, isSafari: true, isKonqueror: false, isIE: false, versionMinor: 605.1,
      versionMajor: 605, isMac: true, isWin: false, isUnix: false, isIE4xMac: false,
    },
  },
  {
    name: 'Internet Explorer 5.5',
    ua: 'Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 5.0)',
    expect: {
      isIE: true, isNS: false, isGecko: false, isOpera: false, isIECompatible: false,
      isNSCompatible: true, versionMinor: 5.5, versionMajor: 5, isIE55: true, isIE5x: true,
      isIE5up: true, isIE4x: false, isIE4up: true, isIE6x: false, isIE6up: false, isWin32: true,
    },
  },
  {
    name: 'Internet Explorer 6',
    ua: 'Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)',
    expect: {
      isIE: true, versionMinor: 6, versionMajor: 6, isIE55: false, isIE5x: false, isIE6x: true,
      isIE6up: true, isIE5up: true, isNS4up: false,
    },
  },
  {
    name: 'Internet Explorer 4.5 on a Mac',
    ua: 'Mozilla/4.0 (compatible; MSIE 4.5; Mac_PowerPC)',
    expect: { isIE: true, versionMinor: 4.5, versionMajor: 4, isIE4x: true, isMac: true, isIE4xMac: true },
  },
  {
    name: 'Opera 6 posing as Internet Explorer',
    ua: 'Mozilla/4.0 (compatible; MSIE 5.0; Windows 2000) Opera 6.03  [en]',
    expect: {
      isOpera: true, isIE: false, isIECompatible: true, isNS: false, versionMinor: 6.03,
      versionMajor: 6, isIE5up: false,
    },
  },
  {
    name: 'Opera 6 under its own name',
    ua: 'Opera/6.05 (Windows XP; U)  [en]',
    expect: { isOpera: true, isIE: false, isNS: false, versionMinor: 6.05, versionMajor: 6, isWin32: true },
  },
  {
    name: 'Opera 9',
    ua: 'Opera/9.27 (Windows NT 5.1; U; en)',
    expect: { isOpera: true, isIE: false, versionMinor: 9.27, versionMajor: 9, isWin: true },
  },
  {
    name: 'Konqueror 3.5',
    ua: 'Mozilla/5.0 (compatible; Konqueror/3.5; Linux) KHTML/3.5.10 (like Gecko)',
    expect: {
      isKonqueror: true, isSafari: false, isGecko: true, isNS: false, isIE: false,
      versionMinor: 3.5, versionMajor: 3, isLinux: true,
    },
  },
  {
    name: 'iCab 2.9',
    ua: 'iCab/2.9 (Macintosh; U; PPC)',
    expect: { isIcab: true, isNS: false, isIE: false, versionMinor: 2.9, versionMajor: 2, isMac: true },
  },
  {
    name: 'iCab naming itself after a blank',
    ua: 'Mozilla/4.5 (compatible; iCab 2.5.3; Macintosh; I; PPC)',
    expect: { isIcab: true, isNS: false, versionMinor: 2.5, versionMajor: 2 },
  },
  {
    name: 'AOL on Internet Explorer',
    ua: 'Mozilla/4.0 (compatible; MSIE 6.0; AOL 9.0; Windows NT 5.1)',
    expect: { isAol: true, isIE: true, versionMajor: 6 },
  },
];

describe('browserdetect.js classifies user agents', () => {
  for (const agent of agents) {
    test(agent.name, () => {
      const browser = detect(agent.ua);
      for (const [property, expected] of Object.entries(agent.expect)) {
        if (typeof expected === 'boolean') {
          assert.equal(Boolean(browser[property]), expected, property);
        } else {
          assert.equal(browser[property], expected, property);
        }
      }
    });
  }
});

describe('browserdetect.js reads the document', () => {
  const ua = 'Mozilla/5.0 (X11; Linux x86_64; rv:128.0) Gecko/20100101 Firefox/128.0';

  test('DOM support follows the document functions', () => {
    const modern = detect(ua);
    assert.equal(typeof modern.isDOM1, 'function');
    assert.ok(modern.isDOM2Event);
    const bare = detect(ua, { dom: false });
    assert.ok(!bare.isDOM1);
    assert.ok(!bare.isDOM2Event);
  });

  test('compatibility mode comes from the document or defaults to BackCompat', () => {
    assert.equal(detect(ua, { compatMode: 'CSS1Compat' }).mode, 'CSS1Compat');
    assert.equal(detect(ua).mode, 'BackCompat');
  });

  test('the global browser is an instance of BrowserDetectLite', () => {
    const sandbox = { navigator: { userAgent: ua, appVersion: '5.0' }, document: fakeDocument() };
    vm.createContext(sandbox);
    vm.runInContext(detectScript, sandbox);
    assert.ok(sandbox.browser instanceof sandbox.BrowserDetectLite);
  });
});

describe('dynMenu.js on its own', () => {
  function runMenuScript(elements) {
    const sandbox = {
      window: {},
      browser: { isDOM1: true, isMac: false, isIE: false, isOpera: false, versionMajor: 120 },
      document: { getElementById: (id) => elements[id] ?? null },
    };
    vm.createContext(sandbox);
    vm.runInContext(menuScript, sandbox, { filename: 'dynMenu.js' });
    return sandbox;
  }

  test('hideload without a navi element returns true and changes nothing', () => {
    const sandbox = runMenuScript({});
    assert.equal(sandbox.hideload(), true);
  });

  test('hideload shows the navi element', () => {
    const navi = { style: { display: 'none' } };
    const sandbox = runMenuScript({ navi });
    assert.equal(sandbox.hideload(), true);
    assert.equal(navi.style.display, 'block');
  });

  test('the script hooks initMenu to the window load', () => {
    const sandbox = runMenuScript({});
    assert.equal(sandbox.window.onload, sandbox.initMenu);
  });

  test('Internet Explorer handlers go to the on-properties', () => {
    const sandbox = runMenuScript({});
    sandbox.browser.isIE = true;
    const target = {};
    const handler = () => {};
    sandbox.addAnEvent(target, 'mouseover', handler);
    assert.equal(target.onmouseover, handler);
  });

  test('other browsers register the handler for the capture phase', () => {
    const sandbox = runMenuScript({});
    const calls = [];
    const target = { addEventListener: (...args) => calls.push(args) };
    const handler = () => {};
    sandbox.addAnEvent(target, 'focus', handler);
    assert.deepEqual(calls, [['focus', handler, true]]);
  });
});
