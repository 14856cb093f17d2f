// Opens the generated site in Debian's chromium through playwright-core; shared by the browser
// test files. No browser is ever downloaded: the executable is the system one.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

import { siteFile } from './site.mjs';

export const launchOptions = {
  executablePath: process.env.ORRELIS_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  viewport: { width: 1024, height: 700 },
};

export const WAIT = { timeout: 5000 };

// Each suite gets its own browser profile, removed afterwards. `extraOptions` are further
// context options (a user agent, touch emulation).
export async function openBrowser(extraOptions = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'orrelis-profile-'));
  const context = await chromium.launchPersistentContext(profile, { ...launchOptions, ...extraOptions });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export async function openSite(context, vertical) {
  const page = await context.newPage();
  await page.goto(pathToFileURL(siteFile('index.html', vertical)).href);
  await page.waitForLoadState('load');
  return page;
}

export const LAYOUTS = [{ name: 'horizontal', vertical: false }, { name: 'vertical', vertical: true }];
