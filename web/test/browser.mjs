// What every browser test shares: the page opened from file:// in a headless Chromium with the
// network off, every request and every console error it makes recorded, and the golden transcript.
import {chromium} from 'playwright-core';

import assert from 'node:assert/strict';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

// ctest sets these (web/CMakeLists.txt); by hand, set them as it does.
function setting(name) {
    const value = process.env[name];
    if (!value) {
        throw new Error(`${name} is not set: run the browser tests with \`ctest --preset web\``);
    }
    return value;
}

export const sourceDir = setting('PIZZA_PARTY_SOURCE_DIR');
export const testOutput = setting('PIZZA_PARTY_TEST_OUTPUT');
export const pagePath = setting('PIZZA_PARTY_PAGE');
const pageUrl = pathToFileURL(pagePath).href;

export const transcript =
    fs.readFileSync(path.join(sourceDir, 'tests/pizza_party_transcript.txt'), 'utf8');

// The program's visits and what it asked for, as the golden transcript has it: each request's
// region (the shop's name without " Pizza Shop"), keyword, step lines and description, in the order
// of the run. A request that the shop's menu lacks has no steps and no description (null).
export const transcriptRequests = [];
{
    let region;
    const visitOrRequest =
        /walks into a (.+) Pizza Shop|   I'd like a (\w+) pizza\n((?:\t.*\n)*)(?:   Here is your ([^]*?)\n\n|   The shop made no \w+ pizza\n)/g;
    for (const [, shop, keyword, steps, description] of transcript.matchAll(visitOrRequest)) {
        if (shop !== undefined) {
            region = shop;
        } else {
            transcriptRequests.push({region, keyword, steps, description: description ?? null});
        }
    }
}
// The orders that gave a pizza.
export const transcriptOrders = transcriptRequests.filter(({description}) => description !== null);

// The keywords the run ordered, and the regions whose shops it visited, each once, in the order
// of the run.
export const transcriptKeywords = [...new Set(transcriptOrders.map(({keyword}) => keyword))];
export const transcriptRegions = [...new Set(transcriptOrders.map(({region}) => region))];

export const callTrace =
    fs.readFileSync(path.join(sourceDir, 'tests/pizza_party_call_trace.txt'), 'utf8');

// Without these, Chromium connects to Google's services at start-up, which a closed network
// refuses (and the page must not need).
const quietChromium = ['--disable-background-networking', '--disable-component-update',
                       '--disable-sync', '--disable-quic', '--no-first-run', '--disable-gpu'];

// Playwright's own waits stop at 30 s by default; the tests wait for what the page shows instead,
// however slow the machine, and ctest's TIMEOUT alone guards against a hang.
const noTimeLimit = 0;

export const deskViewport = {width: 1280, height: 800};
export const phoneViewport = {width: 390, height: 844};

// Runs check(page) on the page, seen in viewport, with initScript (a function) run in it before its
// own scripts, if given; then ends the browser, whatever happened, and checks that the page made no
// request but for itself and wrote no error to the console.
export async function withPage(check, {viewport = deskViewport, initScript} = {}) {
    const browser = await chromium.launch({
        executablePath: setting('PIZZA_PARTY_CHROMIUM'),
        headless: true,
        args: quietChromium,
    });
    const requests = [];
    const errors = [];
    try {
        const context =
            await browser.newContext({offline: true, viewport});
        // Anything but a file would need the network: such a request fails, and is reported
        // below.
        await context.route(url => url.protocol !== 'file:', route => route.abort());
        const page = await context.newPage();
        page.setDefaultTimeout(noTimeLimit);
        page.on('request', request => requests.push(request.url()));
        page.on('console', message => {
            if (message.type() === 'error') {
                errors.push(message.text());
            }
        });
        page.on('pageerror', error => errors.push(String(error)));
        if (initScript !== undefined) {
            await page.addInitScript(initScript);
        }
        await page.goto(pageUrl);
        await check(page);
    } finally {
        await browser.close();
    }
    assert.deepEqual(requests, [pageUrl], 'the page requested nothing but itself');
    assert.deepEqual(errors, [], 'the browser console shows no error');
}

// The id of the element that has the keyboard's focus.
export function focusedId(page) {
    return page.evaluate(() => document.activeElement?.id);
}

// The explorer module's own report of the patterns' classes (regions, roles and bases), from a new
// instance of it in the page, so that the tests take every class from the code that runs.
export function explorerPatterns(page) {
    return page.evaluate(async () => (await PizzaExplorer()).patterns());
}

export async function explorerReady(page) {
    await page.getByRole('button', {name: 'Order'}).and(page.locator(':enabled')).waitFor();
}

// Playwright's selectOption waits, with no time limit here, for the option to appear: a shop that
// the explorer lacks would hang the test. The list is whole once the explorer is ready, so such a
// shop fails here, named.
export async function order(page, shop, keyword) {
    const shops = await page.getByLabel('Shop').locator('option').allTextContents();
    assert.ok(shops.includes(shop), `the Shop list lacks ${shop}: it offers only ${shops.join(', ')}`);
    await page.getByLabel('Shop').selectOption({label: shop});
    await page.getByLabel('Keyword').fill(keyword);
    await page.getByRole('button', {name: 'Order'}).click();
}

// The class name without the namespace of the companion, as the classic program's trace has it.
export const shortName = className => className.replace(/^modern::/, '');

// axe-core, from web/node_modules, put into the page as a script: the page fetches nothing for it.
const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// Every rule of axe-core that applies, run over the whole page as it is now.
export async function expectNoAccessibilityViolation(page, label) {
    if (!(await page.evaluate(() => 'axe' in window))) {
        await page.addScriptTag({path: axeScript});
    }
    const {violations} = await page.evaluate(() => window.axe.run(document));
    assert.deepEqual(violations.map(({id, help, nodes}) =>
                         `${id} (${help}): ${nodes.map(node => node.target.join(' ')).join('; ')}`),
                     [], `${label}: axe-core finds no violation`);
}

// A screenshot of what the page's viewport shows, written with the test output, beside the
// committed one of the same name in web/ (HACKING: the screenshots).
export async function saveScreenshot(page, name) {
    fs.mkdirSync(testOutput, {recursive: true});
    const file = path.join(testOutput, name);
    fs.rmSync(file, {force: true});
    await page.screenshot({path: file});
    const pngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.deepEqual(fs.readFileSync(file).subarray(0, 8), pngSignature, `${file} is a PNG`);
}
