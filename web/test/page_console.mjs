// What a test page says on its console while it runs: the lines a test keeps, the program's
// complaints and the page's errors, until a line says the page is done.
//
//   const watch = watchConsole(page, { keep, done, timeoutMs, stalled });
//   await page.goto(...);
//   const last = await watch.finished();   // the line that said done; throws after timeoutMs
//                                          // with stalled(lines) as the message
//   watch.lines, watch.failures
export function watchConsole(page, { keep = () => false, done = () => false, timeoutMs, stalled }) {
  const lines = [];
  const failures = [];
  let finish;
  const ended = new Promise((resolve) => { finish = resolve; });
  page.on('console', (message) => {
    const text = message.text();
    if (done(text)) finish(text);
    else if (keep(text)) lines.push(text);
    // The program's complaints (not its closing line of frame statistics) and its aborts.
    else if (/^tilerunner: (?!\d+ ticks in)|^Aborted\(/.test(text)) failures.push(text);
  });
  page.on('pageerror', (error) => failures.push(String(error)));
  return {
    lines,
    failures,
    finished() {
      let timer;
      const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(stalled(lines))), timeoutMs);
      });
      return Promise.race([ended, timeout]).finally(() => clearTimeout(timer));
    },
  };
}
