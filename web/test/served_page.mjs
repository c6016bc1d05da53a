// The built page served on a free port of 127.0.0.1 and a Chromium to open it in, for the tests
// of one file: started before them, stopped after them.
//
//   const served = servedPage(site);   // served.baseUrl, served.browser once the tests run
import { accessSync } from 'node:fs';
import path from 'node:path';
import { after, before } from 'node:test';

import { startServer } from '../serve.mjs';
import { launchChromium } from './chromium.mjs';

export function servedPage(site) {
  const served = {};
  before(async () => {
    accessSync(path.join(site, 'index.html'));
    served.server = await startServer(site, 0);
    served.baseUrl = `http://127.0.0.1:${served.server.address().port}`;
    served.browser = await launchChromium();
  });
  after(async () => {
    await served.browser?.close();
    served.server?.close();
  });
  return served;
}
