// The console pane: the classic pizza_party, compiled as it is, plays the golden transcript.
import {focusedId, pagePath, transcript, withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import fs from 'node:fs';
import {test} from 'node:test';

const consoleText = page => page.locator('#console').evaluate(pane => pane.textContent);

// The program waits at its prompt once it has asked for standard input: the Enter button is
// enabled then, and only then. Run again is enabled once it has ended.
async function expectWaitingAtPrompt(page) {
    await page.locator('#enter:enabled, #run-again:enabled').first().waitFor();
    assert.equal(await page.locator('#enter').isEnabled(), true, 'the program waits for Enter');
    assert.equal(await consoleText(page), transcript,
                 'while it waits, the pane holds the whole transcript, ending with the prompt');
    assert.equal(await page.locator('#exit-status').textContent(), '',
                 'no exit status while the program waits');
}

async function expectEndedWithStatusZero(page) {
    await page.locator('#run-again:enabled').waitFor();
    assert.equal(await page.locator('#exit-status').textContent(), 'Exit status: 0');
    assert.equal(await consoleText(page), transcript, 'Enter adds nothing to standard output');
    assert.equal(await page.locator('#console-errors').isHidden(), true, 'nothing on standard error');
}

test('the page is one file of at most 1 MB', () => {
    const megabyte = 1000 * 1000;
    assert.ok(fs.statSync(pagePath).size <= megabyte, `${pagePath}: ${fs.statSync(pagePath).size} bytes`);
});

test('the pane plays the transcript, waits at the prompt, ends on Enter, and runs again', () => withPage(async page => {
    await expectWaitingAtPrompt(page);
    await page.locator('#console').press('Enter');
    await expectEndedWithStatusZero(page);

    await page.getByRole('button', {name: 'Run again'}).click();
    await expectWaitingAtPrompt(page);
    await page.getByRole('button', {name: 'Enter'}).click();
    await expectEndedWithStatusZero(page);
}));

// Notes, before each byte that follows a newline in the console pane, whether the pane showed its
// end: the line just written, as a terminal follows its output.
function watchTheConsoleFollow() {
    window.linesNotFollowed = [];
    const appendData = CharacterData.prototype.appendData;
    CharacterData.prototype.appendData = function(data) {
        const pane = document.getElementById('console');
        if (this.parentNode === pane && this.data.endsWith('\n')) {
            const atEnd = pane.scrollTop + pane.clientHeight >= pane.scrollHeight - 1;
            if (!atEnd) {
                window.linesNotFollowed.push(this.data.split('\n').at(-2));
            }
        }
        appendData.call(this, data);
    };
}

// Whether the last line the pane holds, the prompt while the program waits, lies inside the
// pane's visible box.
function promptInView(page) {
    return page.locator('#console').evaluate(pane => {
        const text = pane.lastChild;
        const lastLine = document.createRange();
        lastLine.setStart(text, text.data.lastIndexOf('\n') + 1);
        lastLine.setEnd(text, text.data.length);
        const line = lastLine.getBoundingClientRect();
        const box = pane.getBoundingClientRect();
        return line.height > 0 && line.top >= box.top && line.bottom <= box.bottom;
    });
}

test('the pane keeps its end in view while the program writes and while it waits at its prompt',
     () => withPage(async page => {
         for (const run of ['first run', 'run again']) {
             await expectWaitingAtPrompt(page);
             assert.deepEqual(await page.evaluate(() => window.linesNotFollowed), [],
                              `${run}: each line is in view as it is written`);
             assert.ok(await page.locator('#console').evaluate(pane => pane.scrollHeight > pane.clientHeight),
                       `${run}: the transcript is longer than the pane`);
             assert.equal(await promptInView(page), true, `${run}: the prompt is in view at the wait`);
             await page.locator('#console').press('Enter');
             await expectEndedWithStatusZero(page);
             await page.getByRole('button', {name: 'Run again'}).click();
         }
     }, {initScript: watchTheConsoleFollow}));

test('the party is played by keyboard alone', () => withPage(async page => {
    await expectWaitingAtPrompt(page);
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'console', 'the first Tab reaches the console');
    await page.keyboard.press('Enter');
    await expectEndedWithStatusZero(page);
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'run-again', 'the disabled Enter button is passed over');
    await page.keyboard.press('Enter');
    await expectWaitingAtPrompt(page);
    assert.equal(await focusedId(page), 'console', 'the console takes the focus for the new run');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'enter', 'the Enter button is reached while it waits');
    await page.keyboard.press('Space');
    await expectEndedWithStatusZero(page);
    assert.equal(await focusedId(page), 'console', 'the focus moves on from the disabled button');
}));
