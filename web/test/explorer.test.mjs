// The explorer: orders placed with the companion's classes, and what their objects report. The
// regions and classes come from the explorer module itself, the keywords, steps and descriptions
// from the golden transcript, so that a region or a kind added to the program needs no row here, and
// a kind that a shop's menu lacks is an order that gives no pizza.
import {explorerPatterns, explorerReady, focusedId, order, saveScreenshot, transcriptKeywords,
        transcriptOrders, transcriptRegions, withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import {test} from 'node:test';

const transcriptOrder = (region, keyword) =>
    transcriptOrders.find(made => made.region === region && made.keyword === keyword);

// What the explorer shows for the order it placed last.
function shown(page) {
    return page.evaluate(() => {
        const text = selector => document.querySelector(selector).textContent;
        return {
            shop: text('#shop-class'),
            factory: text('#factory-class'),
            pizza: text('#pizza-class'),
            noPizza: document.getElementById('no-pizza').hidden ? null : text('#no-pizza'),
            ingredients: Array.from(document.querySelectorAll('#ingredients tbody tr'), row => ({
                className: row.cells[0].textContent,
                kind: row.cells[1].textContent,
                text: row.cells[2].textContent,
            })),
            steps: text('#steps'),
            description: text('#description'),
            marked: Array.from(document.querySelectorAll('#picture g.current'),
                               box => box.dataset.class).sort(),
            families: Array.from(document.querySelectorAll('#families-table tr'),
                                 row => Array.from(row.cells, cell => cell.innerText)),
            familiesClasses: text('#families-classes'),
        };
    });
}

// A text the page shows for an ingredient: its own, which the region's description holds.
function assertIngredientText(text, description, message) {
    assert.ok(text !== '' && description.includes(text), `${message}: "${text}" is in "${description}"`);
}

// The families table of one keyword against the orders of that keyword that each region's own
// view showed: a column for each region, its shop, factory and pizza, then a row for each kind and
// place of an ingredient (the second veggie), "none" where a region's pizza has no such one. The
// sentence above it names the class that each shop makes.
function assertFamilies(families, familiesClasses, regions, seenByRegion, label) {
    const [header, shops, factories, pizzas, ...ingredientRows] = families;
    assert.deepEqual(header, ['', ...regions.map(region => region.name)], label);
    assert.deepEqual(shops, ['Shop', ...regions.map(region => region.shopClass)], label);
    assert.deepEqual(factories, ['Ingredient factory',
                                 ...regions.map(region => region.ingredientFactoryClass)], label);
    assert.deepEqual(pizzas, ['Pizza', ...seenByRegion.map(seen => seen.pizza)],
                     `${label}: each region's pizza class`);
    const pizzaClasses = new Set(seenByRegion.map(seen => seen.pizza));
    if (pizzaClasses.size === 1) {
        assert.equal(familiesClasses, `Every shop makes ${[...pizzaClasses][0]}.`, label);
    } else {
        for (const pizzaClass of pizzaClasses) {
            assert.ok(familiesClasses.startsWith('Not one class: ') && familiesClasses.includes(pizzaClass),
                      `${label}: "${familiesClasses}" names ${pizzaClass}`);
        }
    }
    const rowOf = new Map();
    for (const row of ingredientRows) {
        rowOf.set(`${row[0]} ${ingredientRows.filter(other => other[0] === row[0]).indexOf(row)}`, row);
    }
    seenByRegion.forEach((seen, column) => {
        const placeInKind = new Map();
        for (const ingredient of seen.ingredients) {
            const place = placeInKind.get(ingredient.kind) ?? 0;
            placeInKind.set(ingredient.kind, place + 1);
            const row = rowOf.get(`${ingredient.kind} ${place}`);
            assert.ok(row, `${label}: a row for the ${ingredient.kind} ${place + 1}`);
            assert.equal(row[column + 1], `${ingredient.className}\n${ingredient.text}`,
                         `${label}: ${regions[column].name}'s family`);
        }
        const inPizza = seen.ingredients.length;
        const none = ingredientRows.filter(row => row[column + 1] === 'none').length;
        assert.equal(inPizza + none, ingredientRows.length,
                     `${label}: ${regions[column].name} has an ingredient or "none" in every row`);
    });
}

// The next test orders at the explorer's regions alone, so it would pass without a shop that the
// run visits; and the keyword list is only the input's suggestions. Here either one fails, named.
test('the page offers every shop and keyword that the transcript orders', () => withPage(async page => {
    await explorerReady(page);
    const {regions} = await explorerPatterns(page);
    const shops = transcriptRegions.filter(shop => !regions.some(({name}) => name === shop));
    assert.deepEqual(shops, [], `the explorer's regions lack ${shops.join(', ')}, which the transcript visits`);
    const offered = await page.locator('#kinds option').evaluateAll(options => options.map(({value}) => value));
    const keywords = transcriptKeywords.filter(keyword => !offered.includes(keyword));
    assert.deepEqual(keywords, [],
                     `the page's keyword list lacks ${keywords.join(', ')}, which the transcript orders`);
}));

test('each shop and keyword shows the classes, steps and description of its objects', () =>
    withPage(async page => {
        await explorerReady(page);
        const patterns = await explorerPatterns(page);
        for (const keyword of transcriptKeywords) {
            const seenByRegion = [];
            let families;
            for (const region of patterns.regions) {
                const label = `${region.name} ${keyword}`;
                const expected = transcriptOrder(region.name, keyword);
                await order(page, region.name, keyword);
                const seen = await shown(page);
                seenByRegion.push(seen);
                families = seen;
                assert.equal(seen.shop, region.shopClass, label);
                assert.equal(seen.factory, region.ingredientFactoryClass, label);
                if (expected === undefined) {
                    // A kind that this shop's menu lacks: the run ordered it there and got none.
                    assert.equal(seen.pizza, 'no pizza', `${label}: the transcript has no such order`);
                    assert.ok(seen.noPizza?.startsWith(`${region.name}'s shop makes no ${keyword} pizza`),
                              `${label}: ${seen.noPizza}`);
                    assert.deepEqual(seen.ingredients, [], label);
                    continue;
                }
                assert.ok(patterns.pizzaKinds.includes(seen.pizza), `${label}: ${seen.pizza} is a kind`);
                assert.equal(seen.noPizza, null, label);
                assert.ok(seen.ingredients.length > 0, `${label}: the pizza is made of something`);
                for (const ingredient of seen.ingredients) {
                    const which = `${label}: ${ingredient.className}`;
                    assert.ok(patterns.ingredientKinds.includes(ingredient.kind),
                              `${which} is of a kind: ${ingredient.kind}`);
                    // The factory the page names is the one that made the pizza's ingredients.
                    assert.ok(region.ingredientFactoryProducts.includes(ingredient.className),
                              `${which} is made by ${region.ingredientFactoryClass}, which makes ` +
                                  region.ingredientFactoryProducts.join(', '));
                    assertIngredientText(ingredient.text, expected.description, which);
                }
                assert.equal(seen.steps, expected.steps, label);
                assert.equal(seen.description, expected.description, label);
                const orderClasses = new Set([seen.shop, seen.factory, seen.pizza,
                                              ...seen.ingredients.map(({kind}) => kind)]);
                assert.deepEqual(seen.marked, [...orderClasses].sort(),
                                 `${label}: the picture marks the order's classes`);
            }
            assertFamilies(families.families, families.familiesClasses, patterns.regions,
                           seenByRegion, `the families of ${keyword}`);
        }
    }));

test('a keyword that matches none exactly gives no pizza, says why, and the next one works', () =>
    withPage(async page => {
        await explorerReady(page);
        const {regions} = await explorerPatterns(page);
        const region = regions.at(-1);
        // A keyword that this region's shop makes, as the transcript has it.
        const {keyword} = transcriptOrders.find(made => made.region === region.name);
        for (const unknown of [`${keyword[0].toUpperCase()}${keyword.slice(1)}`, `${keyword} `, '']) {
            await page.getByLabel('Shop').selectOption({label: region.name});
            await page.getByLabel('Keyword').fill(unknown);
            await page.getByLabel('Keyword').press('Enter');
            const seen = await shown(page);
            const label = JSON.stringify(unknown);
            assert.equal(seen.shop, region.shopClass, label);
            assert.equal(seen.pizza, 'no pizza', label);
            assert.match(seen.noPizza, /^Keywords match exactly/, label);
            assert.ok(seen.noPizza.includes(`and ${label} is none of them`), seen.noPizza);
            assert.deepEqual(seen.ingredients, [], label);
            assert.equal(seen.steps, '', `${label}: the order printed nothing`);
            assert.equal(seen.description, '', label);
            assert.deepEqual(seen.families.slice(3), [['Pizza', ...regions.map(() => 'no pizza')]], label);
        }
        await page.getByLabel('Keyword').fill(keyword);
        await page.getByLabel('Keyword').press('Enter');
        const seen = await shown(page);
        assert.equal(seen.noPizza, null);
        assert.equal(seen.description, transcriptOrder(region.name, keyword).description);
    }));

test('the explorer is operated by keyboard alone', () => withPage(async page => {
    await explorerReady(page);
    const {regions} = await explorerPatterns(page);
    // Two keywords that the second region's shop makes, as the transcript has them.
    const [firstKeyword, secondKeyword] =
        transcriptOrders.filter(made => made.region === regions[1].name).map(made => made.keyword);
    await page.locator('#enter:enabled').waitFor();
    for (const id of ['console', 'enter', 'shop']) {
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), id);
    }
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'keyword');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type(secondKeyword);
    await page.keyboard.press('Enter');
    let seen = await shown(page);
    assert.equal(seen.shop, regions[1].shopClass, 'ArrowDown chose the next shop');
    assert.equal(seen.description, transcriptOrder(regions[1].name, secondKeyword).description);

    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type(firstKeyword);
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'order');
    await page.keyboard.press('Space');
    seen = await shown(page);
    assert.equal(seen.description, transcriptOrder(regions[1].name, firstKeyword).description);
}));

test('a screenshot of the explorer is saved with the test output', () => withPage(async page => {
    await explorerReady(page);
    const {regions} = await explorerPatterns(page);
    await order(page, regions[1].name, transcriptKeywords[0]);
    await page.locator('#explorer').evaluate(section => section.scrollIntoView());
    await saveScreenshot(page, 'explorer.png');
}));
