// The page in headless Chromium, opened from file:// as a reader opens it:
// an equation typed and Enter pressed gives the program's answer, the
// dialogue answers as the program does, long work runs in the worker with
// its progress and can be stopped, run() gives the native program's output
// on every case of the table, and a screenshot is saved.
//   node page_test.cjs LDESOLVE_HTML NATIVE_PROGRAM SCREENSHOT
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const assert = require('assert');
const puppeteer = require('puppeteer-core');
const cases = require('./cases.cjs');
const runNative = require('./native.cjs');

const [page_, native, screenshot] = process.argv.slice(2);
const chromium = process.env.LDESOLVE_CHROMIUM || '/usr/bin/chromium';

async function answerOf(page) {
  await page.waitForFunction(() => document.getElementById('answer').dataset.status !== undefined);
  return page.$eval('#answer', (e) => ({ text: e.textContent, status: Number(e.dataset.status) }));
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--allow-file-access-from-files'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.setViewport({ width: 1120, height: 1000 });
    await page.goto('file://' + path.resolve(page_));
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 30000 });

    // Typed and Enter: the command line's answer, and the plot.
    await page.type('#equation', '2x + 3y = 40');
    await page.keyboard.press('Enter');
    const typed = await answerOf(page);
    const expected = runNative(native, { args: ['2x + 3y = 40'] });
    assert.strictEqual(typed.text, expected.stdout);
    assert.strictEqual(typed.status, expected.status);
    const dots = await page.$$eval('#plot circle', (c) => c.length);
    assert.ok(dots > 0, 'the plot shows the integer points');

    // The options: the steps, under bounds; each change solves again.
    await page.click('#explain');
    await page.select('#bounds', '--nonnegative');
    const explained = runNative(native, { args: ['--explain', '--nonnegative', '2x + 3y = 40'] }).stdout;
    await page.waitForFunction((want) => document.getElementById('answer').textContent === want,
      { timeout: 10000 }, explained);
    await page.click('#explain');
    await page.select('#bounds', '');

    // The dialogue: three answers, the last one empty for its default.
    for (const answer of ['5', '7', '']) {
      await page.focus('#dialogue-input');
      await page.keyboard.type(answer);
      await page.keyboard.press('Enter');
    }
    const screen = await page.$eval('#dialogue-text', (e) => e.textContent);
    const dialogue = runNative(native, { args: [], stdin: '5\n7\n\n' }).stdout;
    // The native transcript with each answer echoed after its question.
    let echoed = dialogue;
    let from = 0;
    for (const answer of ['5', '7', '']) {
      const at = echoed.indexOf('] ? ', from) + 4;
      echoed = echoed.slice(0, at) + answer + '\n' + echoed.slice(at);
      from = at + answer.length + 1;
    }
    assert.strictEqual(screen, echoed);
    const colours = await page.$eval('#dialogue', (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]);
    assert.deepStrictEqual(colours, ['rgb(255, 255, 85)', 'rgb(0, 170, 0)']);

    // run() on the page against the native program, on every case.
    const got = await page.evaluate((all) => all.map((c) => window.ldesolve.run(c.args, c.stdin)), cases);
    let differ = 0;
    cases.forEach((c, i) => {
      try {
        assert.deepStrictEqual(got[i], runNative(native, c));
      } catch (e) {
        ++differ;
        console.error(`page run(${JSON.stringify(c.args)}) differs:\n${e.message.slice(0, 1500)}`);
      }
    });
    assert.strictEqual(differ, 0, `${differ} of ${cases.length} runs differ from the native program`);

    // Long work in the worker, stopped on its way: every nonnegative
    // solution of x + y + z = 10^6, some 5 * 10^11 lines.
    await page.select('#what', '--list');
    await page.select('#bounds', '--nonnegative');
    await page.$eval('#equation', (e) => { e.value = '1 1 1 1000000'; });
    await page.click('#solve');
    await page.waitForSelector('#busy:not([hidden])', { timeout: 10000 });
    const responsive = await page.evaluate(() => new Promise((resolve) => setTimeout(() => resolve(true), 100)));
    assert.ok(responsive, 'the page answers while the worker runs');
    await page.click('#stop');
    await page.waitForFunction(() => document.getElementById('answer').textContent === 'Stopped.' &&
      document.getElementById('busy').hidden);
    await page.select('#what', '');
    await page.select('#bounds', '');
    // A batch from a file: its progress shown as it is read, stopped.
    const big = path.join(os.tmpdir(), `ldesolve-page-test-${process.pid}.txt`);
    fs.writeFileSync(big, '3 5 1000\n'.repeat(4000000));
    try {
      await (await page.$('#batch-file')).uploadFile(big);
      await page.select('#what', '--count');
      await page.click('#batch-run');
      await page.waitForFunction(() => document.getElementById('progress').value > 0 &&
        !document.getElementById('busy').hidden, { timeout: 20000 });
      await page.click('#stop');
      await page.waitForFunction(() => document.getElementById('batch-answer').textContent === 'Stopped.');
    } finally {
      fs.unlinkSync(big);
    }
    await page.select('#what', '');

    // Lines typed in the box, which replace the file, solved to the end.
    await page.$eval('#batch', (e) => { e.value = ''; });
    await page.type('#batch', '172 20 1000\n2 4 5\n');
    await page.click('#batch-run');
    await page.waitForFunction(() => document.getElementById('batch-answer').dataset.status !== undefined);
    const batch = await page.$eval('#batch-answer', (e) => e.textContent);
    assert.strictEqual(batch, runNative(native, { args: ['--batch'], stdin: '172 20 1000\n2 4 5\n' }).stdout);

    // The screenshot, of the answer to a first equation.
    await page.$eval('#equation', (e) => { e.value = ''; });
    await page.type('#equation', '2x + 3y = 40');
    await page.select('#bounds', '--nonnegative');
    await page.waitForFunction(() => document.getElementById('command').textContent.includes('--nonnegative') &&
      document.getElementById('busy').hidden && document.querySelectorAll('#plot circle.in').length > 0);
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: screenshot, fullPage: true });
    assert.deepStrictEqual(errors, []);
    console.log(`page_test: the page answers as the native program (${cases.length} cases of run()), screenshot ${screenshot}`);
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
