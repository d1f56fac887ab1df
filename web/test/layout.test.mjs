// The page on a phone as on a desk, for every reader: nothing scrolls sideways at a phone's width,
// axe-core finds no violation after an order and in step mode, and the screenshots of both widths
// are written with the test output, to be seen beside the committed ones in web/.
import {deskViewport, expectNoAccessibilityViolation, explorerPatterns, explorerReady, order,
        phoneViewport, saveScreenshot, transcriptOrders, withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import {test} from 'node:test';

async function expectNoSidewaysScroll(page, label) {
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= phoneViewport.width, `${label}: the page is ${width} px wide, in a viewport of ${phoneViewport.width}`);
}

async function stepTimes(page, count) {
    for (let step = 0; step < count; step++) {
        await page.getByRole('button', {name: 'Step'}).click();
    }
}

test('at a phone\'s width nothing scrolls sideways, whatever the order and its step', () => withPage(async page => {
    await explorerReady(page);
    await page.locator('#enter:enabled').waitFor();
    await expectNoSidewaysScroll(page, 'the party waiting at its prompt');
    for (const {region, keyword} of transcriptOrders) {
        await order(page, region, keyword);
        await expectNoSidewaysScroll(page, `${region} ${keyword}`);
    }
    const callCount = await page.locator('#call-sequence li').count();
    for (let step = 1; step <= callCount; step++) {
        await stepTimes(page, 1);
        await expectNoSidewaysScroll(page, `call ${step} of the last order`);
    }
}, {viewport: phoneViewport}));

for (const [width, viewport] of [['a desk', deskViewport], ['a phone', phoneViewport]]) {
    test(`at ${width}'s width, axe-core finds no violation after an order and in step mode`, () =>
        withPage(async page => {
            await explorerReady(page);
            await page.locator('#enter:enabled').waitFor();
            const {regions} = await explorerPatterns(page);
            const {keyword} = transcriptOrders.at(-1);
            await order(page, regions.at(-1).name, keyword);
            await expectNoAccessibilityViolation(page, `after an order at ${width}'s width`);
            await stepTimes(page, 3);
            await expectNoAccessibilityViolation(page, `in step mode at ${width}'s width`);
        }, {viewport}));
}

test('the screenshots of the step mode at a desk and of the page at a phone are saved with the test output',
     async () => {
         const [first] = transcriptOrders;
         // The step at prepare: its line printed, the pizza marked as the call's object and the shop
         // as its caller's.
         const prepare = `::prepare`;
         await withPage(async page => {
             await explorerReady(page);
             await order(page, first.region, first.keyword);
             const names = await page.locator('#call-sequence code').allTextContents();
             const prepareAt = names.findIndex(name => name.endsWith(prepare));
             assert.ok(prepareAt >= 0, `the order calls ${prepare}`);
             await stepTimes(page, prepareAt + 1);
             await page.locator('#call-by-call').evaluate(section => section.scrollIntoView());
             await saveScreenshot(page, 'step-mode.png');
         }, {viewport: deskViewport});
         await withPage(async page => {
             await explorerReady(page);
             await page.locator('#enter:enabled').waitFor();
             await saveScreenshot(page, 'phone.png');
         }, {viewport: phoneViewport});
     });
