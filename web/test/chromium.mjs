// Debian's Chromium as the browser tests start it: found on PATH (or $CHROMIUM), headless, with
// everything that would reach outside this machine turned off.
import { accessSync, constants } from 'node:fs';
import path from 'node:path';

import { chromium } from 'playwright-core';

export const chromiumFlags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function chromiumOnPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('no chromium on PATH (tools/install-deps.sh browser installs it)');
}

export function launchChromium() {
  return chromium.launch({ executablePath: chromiumOnPath(), args: chromiumFlags });
}
