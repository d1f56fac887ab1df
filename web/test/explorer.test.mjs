// The explorer: orders placed with the companion's classes, and what their objects report.
import {focusedId, sourceDir, testOutput, transcript, withPage} from './browser.mjs';

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

// The classes each region's shop, factory and ingredients have in the code.
const regions = [
    {name: 'New York', shop: 'NYPizzaShop', factory: 'NYPizzaIngredientFactory',
     crust: 'ThinCrust', sauce: 'MarinaraSauce', cheese: 'ReggianoCheese',
     veggies: ['Mushrooms', 'Onions', 'RedPeppers'], pepperoni: 'ThinSlicedPepperoni',
     clams: 'FreshClams'},
    {name: 'Chicago', shop: 'ChicagoPizzaShop', factory: 'ChicagoPizzaIngredientFactory',
     crust: 'ThickCrust', sauce: 'PlumTomatoSauce', cheese: 'MozzarellaCheese',
     veggies: ['Eggplant', 'Spinach', 'BlackOlives'], pepperoni: 'ThickSlicedPepperoni',
     clams: 'FrozenClams'},
    {name: 'California', shop: 'CaliforniaPizzaShop', factory: 'CaliforniaPizzaIngredientFactory',
     crust: 'VeryThinCrust', sauce: 'BruschettaSauce', cheese: 'GoatCheese',
     veggies: ['Mushrooms', 'Spinach', 'BlackOlives'], pepperoni: 'ChoppedPepperoni',
     clams: 'Calamari'},
];

// Each keyword's pizza class, and what it holds beyond crust, sauce and cheese, as
// [kind, class] pairs in the order prepare fetches them.
const kinds = {
    cheese: {pizza: 'CheesePizza', toppings: () => []},
    clam: {pizza: 'ClamPizza', toppings: region => [['Clams', region.clams]]},
    pepperoni: {pizza: 'PepperoniPizza', toppings: region => [['Pepperoni', region.pepperoni]]},
    veggie: {pizza: 'VeggiePizza', toppings: region => region.veggies.map(v => ['Veggie', v])},
};

const modern = name => `modern::${name}`;

function expectedIngredients(region, kind) {
    return [['Crust', region.crust], ['Sauce', region.sauce], ['Cheese', region.cheese],
            ...kinds[kind].toppings(region)].map(([abstract, concrete]) =>
        ({kind: modern(abstract), className: modern(concrete)}));
}

// Each order's step lines and description, as the golden transcript has them, by region and kind.
const transcriptOrders = new Map();
{
    let region;
    const visitOrOrder = /walks into a (.+) Pizza Shop|   I'd like a (\w+) pizza\n((?:\t.*\n)+)   Here is your ([^]*?)\n\n/g;
    for (const [, shop, kind, steps, description] of transcript.matchAll(visitOrOrder)) {
        if (shop !== undefined) {
            region = shop;
        } else {
            transcriptOrders.set(`${region} ${kind}`, {steps, description});
        }
    }
}

async function explorerReady(page) {
    await page.getByRole('button', {name: 'Order'}).and(page.locator(':enabled')).waitFor();
}

async function order(page, shop, keyword) {
    await page.getByLabel('Shop').selectOption({label: shop});
    await page.getByLabel('Keyword').fill(keyword);
    await page.getByRole('button', {name: 'Order'}).click();
}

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
        };
    });
}

// A text the page shows for an ingredient: its own, which the region's description holds.
function assertIngredientText(text, description, message) {
    assert.ok(text !== '' && description.includes(text), `${message}: "${text}" is in "${description}"`);
}

function assertFamilies(families, kind, label) {
    const [header, shops, factories, pizzas, ...ingredientRows] = families;
    assert.deepEqual(header, ['', ...regions.map(region => region.name)], label);
    assert.deepEqual(shops, ['Shop', ...regions.map(region => modern(region.shop))], label);
    assert.deepEqual(factories,
                     ['Ingredient factory', ...regions.map(region => modern(region.factory))], label);
    assert.deepEqual(pizzas, ['Pizza', ...regions.map(() => modern(kinds[kind].pizza))],
                     `${label}: one pizza class`);
    assert.deepEqual(ingredientRows.map(row => row[0]),
                     expectedIngredients(regions[0], kind).map(ingredient => ingredient.kind), label);
    regions.forEach((region, column) => {
        const {description} = transcriptOrders.get(`${region.name} ${kind}`);
        expectedIngredients(region, kind).forEach((ingredient, index) => {
            const [className, text] = ingredientRows[index][column + 1].split('\n');
            assert.equal(className, ingredient.className, `${label}: ${region.name}'s family`);
            assertIngredientText(text, description, `${label}: ${region.name}'s family`);
        });
    });
}

test('each shop and keyword shows the classes, steps and description of its objects', () =>
    withPage(async page => {
        await explorerReady(page);
        for (const region of regions) {
            for (const kind of Object.keys(kinds)) {
                const label = `${region.name} ${kind}`;
                const expected = transcriptOrders.get(label);
                assert.ok(expected, `the transcript has the order ${label}`);
                await order(page, region.name, kind);
                const seen = await shown(page);
                assert.equal(seen.shop, modern(region.shop), label);
                assert.equal(seen.factory, modern(region.factory), label);
                assert.equal(seen.pizza, modern(kinds[kind].pizza), label);
                assert.equal(seen.noPizza, null, label);
                const ingredients = expectedIngredients(region, kind);
                assert.deepEqual(seen.ingredients.map(({className, kind}) => ({kind, className})),
                                 ingredients, label);
                for (const ingredient of seen.ingredients) {
                    assertIngredientText(ingredient.text, expected.description,
                                         `${label}: ${ingredient.className}`);
                }
                assert.equal(seen.steps, expected.steps, label);
                assert.equal(seen.description, expected.description, label);
                const orderClasses = new Set([region.shop, region.factory, kinds[kind].pizza]
                                                 .map(modern)
                                                 .concat(ingredients.map(({kind}) => kind)));
                assert.deepEqual(seen.marked, [...orderClasses].sort(),
                                 `${label}: the picture marks the order's classes`);
                assertFamilies(seen.families, kind, label);
            }
        }
    }));

test('a keyword that matches none exactly gives no pizza, says why, and the next one works', () =>
    withPage(async page => {
        await explorerReady(page);
        for (const keyword of ['Cheese', 'cheese ', '']) {
            await page.getByLabel('Shop').selectOption({label: 'Chicago'});
            await page.getByLabel('Keyword').fill(keyword);
            await page.getByLabel('Keyword').press('Enter');
            const seen = await shown(page);
            const label = JSON.stringify(keyword);
            assert.equal(seen.shop, modern('ChicagoPizzaShop'), label);
            assert.equal(seen.pizza, 'no pizza', label);
            assert.match(seen.noPizza, /^Keywords match exactly/, label);
            assert.ok(seen.noPizza.includes(`and ${label} is none of them`), seen.noPizza);
            assert.deepEqual(seen.ingredients, [], label);
            assert.equal(seen.steps, '', `${label}: the order printed nothing`);
            assert.equal(seen.description, '', label);
            assert.deepEqual(seen.families.slice(3),
                             [['Pizza', 'no pizza', 'no pizza', 'no pizza']], label);
        }
        await page.getByLabel('Keyword').fill('cheese');
        await page.getByLabel('Keyword').press('Enter');
        const seen = await shown(page);
        assert.equal(seen.pizza, modern('CheesePizza'));
        assert.equal(seen.noPizza, null);
        assert.equal(seen.description, transcriptOrders.get('Chicago cheese').description);
    }));

test('the explorer is operated by keyboard alone', () => withPage(async page => {
    await explorerReady(page);
    await page.locator('#enter:enabled').waitFor();
    for (const id of ['console', 'enter', 'shop']) {
        await page.keyboard.press('Tab');
        assert.equal(await focusedId(page), id);
    }
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'keyword');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('clam');
    await page.keyboard.press('Enter');
    let seen = await shown(page);
    assert.equal(seen.shop, modern('ChicagoPizzaShop'), 'ArrowDown chose the next shop');
    assert.equal(seen.description, transcriptOrders.get('Chicago clam').description);

    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('veggie');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'order');
    await page.keyboard.press('Space');
    seen = await shown(page);
    assert.equal(seen.description, transcriptOrders.get('Chicago veggie').description);
}));

test('the factory the page names is the one that each region\'s makePizza creates', () => {
    for (const region of regions) {
        const source = fs.readFileSync(path.join(sourceDir, `modern/ordering/${region.shop}.cpp`),
                                       'utf8');
        assert.ok(source.includes(`std::make_unique<${region.factory}>()`),
                  `${region.shop}::makePizza creates a ${region.factory}`);
    }
});

test('a screenshot of the explorer is saved with the test output', () => withPage(async page => {
    await explorerReady(page);
    await order(page, 'Chicago', 'cheese');
    fs.mkdirSync(testOutput, {recursive: true});
    const file = path.join(testOutput, 'explorer.png');
    fs.rmSync(file, {force: true});
    await page.locator('#explorer').screenshot({path: file});
    const pngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.deepEqual(fs.readFileSync(file).subarray(0, 8), pngSignature, `${file} is a PNG`);
}));
