// Finds the generated sites for the browser tests: folders named by the environment, or
// folders written on the spot by orrelis-generate (default entries and settings).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const written = new Map();

// Sites written here are removed when the test process ends.
process.on('exit', () => {
  for (const directory of written.values()) rmSync(directory, { recursive: true, force: true });
});

function writeSite(vertical) {
  const tool = process.env.ORRELIS_GENERATE;
  if (!tool) {
    throw new Error('Set ORRELIS_SITE_DIR and ORRELIS_VERTICAL_SITE_DIR to generated sites, '
      + 'or ORRELIS_GENERATE to the orrelis-generate program');
  }
  const directory = mkdtempSync(path.join(tmpdir(), vertical ? 'orrelis-vertical-' : 'orrelis-site-'));
  const layout = vertical ? ['--layout', 'vertical'] : [];
  execFileSync(tool, ['--quiet', '--output', directory, ...layout], { stdio: 'pipe' });
  return directory;
}

// The folder of the horizontal (default) or the vertical site.
export function siteDirectory(vertical = false) {
  const fromEnvironment = vertical ? process.env.ORRELIS_VERTICAL_SITE_DIR : process.env.ORRELIS_SITE_DIR;
  if (fromEnvironment) return fromEnvironment;
  if (!written.has(vertical)) written.set(vertical, writeSite(vertical));
  return written.get(vertical);
}

export function siteFile(name, vertical = false) {
  return path.join(siteDirectory(vertical), name);
}

export function siteText(name, vertical = false) {
  return readFileSync(siteFile(name, vertical), 'latin1');
}
