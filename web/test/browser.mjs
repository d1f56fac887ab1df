// What every browser test shares: the page opened from file:// in a headless Chromium with the
// network off, every request and every console error it makes recorded, and the golden transcript.
import {chromium} from 'playwright-core';

import assert from 'node:assert/strict';
import fs from 'node:fs';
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

// Without these, Chromium connects to Google's services at start-up, which a closed network
// refuses (and the page must not need).
const quietChromium = ['--disable-background-networking', '--disable-component-update',
                       '--disable-sync', '--disable-quic', '--no-first-run', '--disable-gpu'];

// Playwright's own waits stop at 30 s by default; the tests wait for what the page shows instead,
// however slow the machine, and ctest's TIMEOUT alone guards against a hang.
const noTimeLimit = 0;

// Runs check(page) on the page, then ends the browser, whatever happened, and checks that the
// page made no request but for itself and wrote no error to the console.
export async function withPage(check) {
    const browser = await chromium.launch({
        executablePath: setting('PIZZA_PARTY_CHROMIUM'),
        headless: true,
        args: quietChromium,
    });
    const requests = [];
    const errors = [];
    try {
        const context =
            await browser.newContext({offline: true, viewport: {width: 1280, height: 900}});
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
