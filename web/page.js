'use strict';

// The party: the classic program in the console pane, a fresh instance of its module for each run.
const consolePane = document.getElementById('console');
const consoleErrors = document.getElementById('console-errors');
const enterButton = document.getElementById('enter');
const runAgainButton = document.getElementById('run-again');
const exitStatus = document.getElementById('exit-status');

// While the program waits at its prompt: hands it the line that Enter ends.
let answerPrompt = null;

// Keeps the end of a pane in view, as a terminal follows its output.
function showEnd(element) {
    element.scrollTop = element.scrollHeight;
}

// An output callback for FS.init, which Emscripten calls with each byte as the program writes it
// (and with null where it flushes), so the pane shows every write as it happens, and each line's
// end as it is written.
function byteWriter(element) {
    const decoder = new TextDecoder();
    const text = element.appendChild(document.createTextNode(''));
    const newline = 0x0a;
    return byte => {
        if (byte !== null) {
            text.appendData(decoder.decode(Uint8Array.of(byte), {stream: true}));
            element.hidden = false;
            if (byte === newline) {
                showEnd(element);
            }
        }
    };
}

async function playParty() {
    consolePane.replaceChildren();
    consoleErrors.replaceChildren();
    consoleErrors.hidden = true;
    exitStatus.value = '';
    runAgainButton.disabled = true;
    const party = await PizzaParty({
        preRun: [module => module.FS.init(null, byteWriter(consolePane), byteWriter(consoleErrors))],
        readStandardInput: () => new Promise(resolve => {
            answerPrompt = () => {
                answerPrompt = null;
                // A disabled button would leave the keyboard's focus nowhere.
                if (document.activeElement === enterButton) {
                    consolePane.focus();
                }
                enterButton.disabled = true;
                resolve(new TextEncoder().encode('\n'));
            };
            enterButton.disabled = false;
            // The prompt ends with no newline: the pane shows it, where the program waits.
            showEnd(consolePane);
        }),
    });
    const status = await party.ccall('main', 'number', [], [], {async: true});
    exitStatus.value = `Exit status: ${status}`;
    runAgainButton.disabled = false;
}

consolePane.addEventListener('keydown', event => {
    if (event.key === 'Enter' && answerPrompt !== null) {
        event.preventDefault();
        answerPrompt();
    }
});
enterButton.addEventListener('click', () => answerPrompt?.());
// The button is disabled while the party plays: the console, where Enter ends it, takes the focus.
runAgainButton.addEventListener('click', () => {
    consolePane.focus();
    playParty();
});

// The explorer: orders placed with the companion's classes, as the explorer module reports them.
const shopSelect = document.getElementById('shop');
const keywordInput = document.getElementById('keyword');
const keywords = Array.from(document.querySelectorAll('#kinds option'), option => option.value);

// The class name without the namespace that every class of the companion shares.
const shortName = className => className.replace(/^modern::/, '');

function element(tag, properties = {}, ...children) {
    const made = document.createElement(tag);
    Object.assign(made, properties);
    made.append(...children);
    return made;
}

// A name as code, which a narrow column may break after any "::" in it.
function nameParts(name) {
    return name.split(/(?<=::)/).flatMap((part, index) => index === 0 ? [part] : [element('wbr'), part]);
}

function code(text) {
    return element('code', {}, ...nameParts(text));
}

// "a", "a and b", "a, b and c".
function listed(words) {
    return words.length < 2 ? words.join('') : `${words.slice(0, -1).join(', ')} and ${words.at(-1)}`;
}

const svgNamespace = 'http://www.w3.org/2000/svg';

function svgElement(tag, attributes, text) {
    const made = document.createElementNS(svgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) {
        made.setAttribute(name, value);
    }
    if (text !== undefined) {
        made.textContent = text;
    }
    return made;
}

const picture = document.getElementById('picture');

// A class's stereotype: its roles (rolesOf), or, for a kind of ingredient that only the
// companion has, the role of the classic program's std::string, which stands for every kind there.
function stereotypeOf(name, patterns) {
    const role = rolesOf(shortName(name)) ??
                 (patterns.ingredientKinds.includes(name) ? roles.get('std::string') : undefined);
    if (role === undefined) {
        return '';
    }
    return `«${[role.factoryMethod, role.abstractFactory].filter(played => played !== null).join(', ')}»`;
}

// The two patterns, drawn from the classes the explorer module names: each pattern's base, the
// regions' classes that derive from it, and below them what those create, each kind of ingredient
// with the classes of that kind (concreteOf: each kind's, as the regions' orders made them); every
// box with its role. The drawing is as wide as the figure, at the size of the page's text, so that
// a phone shows the same picture, taller: classes derived from a base that do not fit on one line
// go under it as a tree, and any other row goes on over as many lines as it needs.
function drawPicture(patterns, concreteOf) {
    const boxHeight = 36;
    const gap = 10;
    const characterWidth = 7.3;
    const boxWidth = name => Math.max(shortName(name).length * characterWidth,
                                      stereotypeOf(name, patterns).length * characterWidth * 0.85) + 16;
    const allClasses = [patterns.shopBase, patterns.ingredientFactoryBase, patterns.pizzaBase,
                        patterns.pizzaKinds, patterns.ingredientKinds, [...concreteOf.values()],
                        patterns.regions.map(region => [region.shopClass, region.ingredientFactoryClass])]
                           .flat(2);
    const width = Math.max(picture.clientWidth, ...allClasses.map(boxWidth));
    const rows = [
        {title: 'Factory Method'},
        {classes: [patterns.shopBase], base: true},
        {classes: patterns.regions.map(region => region.shopClass), inherits: true},
        {caption: 'makePizza creates one of'},
        {classes: [patterns.pizzaBase], base: true},
        {classes: patterns.pizzaKinds, inherits: true},
        {title: 'Abstract Factory'},
        {classes: [patterns.ingredientFactoryBase], base: true},
        {classes: patterns.regions.map(region => region.ingredientFactoryClass), inherits: true},
        {caption: 'each makes one of each kind'},
        ...patterns.ingredientKinds.flatMap(kind => [{classes: [kind], base: true},
                                                     {classes: concreteOf.get(kind) ?? [], inherits: true}]),
    ];
    const svg = svgElement('svg', {role: 'img', 'aria-label': 'The two patterns'});
    // A hollow triangle at the base's end of each line: "derives from", as class diagrams draw it.
    const marker = svgElement('marker', {id: 'derives-from', viewBox: '0 0 10 10', refX: 10, refY: 5,
                                         markerWidth: 9, markerHeight: 9, orient: 'auto'});
    marker.append(svgElement('path', {d: 'M0,0 L10,5 L0,10 z'}));
    svg.append(svgElement('defs', {}));
    svg.firstChild.append(marker);
    // The lines go under the boxes, where a line to the base crosses a line of boxes above it.
    const lines = svgElement('g', {});
    svg.append(lines);
    const drawBox = (name, x, y, base) => {
        const box = svgElement('g', {'data-class': name, class: base ? 'base' : ''});
        box.append(svgElement('rect', {x, y, width: boxWidth(name), height: boxHeight, rx: 3}),
                   svgElement('text', {x: x + boxWidth(name) / 2, y: y + 14, class: 'stereotype'},
                              stereotypeOf(name, patterns)),
                   svgElement('text', {x: x + boxWidth(name) / 2, y: y + 29}, shortName(name)));
        svg.append(box);
    };
    const derivesFrom = (x1, y1, x2, y2) =>
        lines.append(svgElement('line', {x1, y1, x2, y2, 'marker-end': 'url(#derives-from)'}));
    const rowWidth = classes => classes.reduce((sum, name) => sum + boxWidth(name) + gap, -gap);
    const treeIndent = 24;
    const spineX = 10;
    let y = 0;
    // Where the lines from the classes derived from the last base end, and whether they are drawn
    // as a tree: a base whose derived classes do not fit on one line stands at the left, and they
    // go under it one a line, each joined to one line down from the base.
    let baseBox = null;
    rows.forEach((row, index) => {
        if (row.title !== undefined || row.caption !== undefined) {
            y += row.title !== undefined ? 22 : 16;
            svg.append(svgElement('text', {x: row.title !== undefined ? 0 : width / 2, y,
                                           class: row.title !== undefined ? 'title' : 'caption'},
                                  row.title ?? row.caption));
            y += 6;
            return;
        }
        const tree = row.base ? rowWidth(rows[index + 1].classes) > width : row.inherits && baseBox.tree;
        if (tree) {
            let joinY = y;
            for (const name of row.classes) {
                drawBox(name, row.base ? 0 : treeIndent, y, row.base);
                joinY = y + boxHeight / 2;
                if (row.base) {
                    baseBox = {x: spineX, y: y + boxHeight, tree};
                } else {
                    lines.append(svgElement('line', {x1: spineX, y1: joinY, x2: treeIndent, y2: joinY}));
                }
                y += boxHeight + 8;
            }
            if (row.inherits) {
                derivesFrom(spineX, joinY, baseBox.x, baseBox.y);
            }
            y += 4;
            return;
        }
        // The row's classes, line by line, each line as many as fit.
        const rowLines = [[]];
        for (const name of row.classes) {
            if (rowLines.at(-1).length > 0 && rowWidth([...rowLines.at(-1), name]) > width) {
                rowLines.push([]);
            }
            rowLines.at(-1).push(name);
        }
        for (const line of rowLines) {
            let x = (width - rowWidth(line)) / 2;
            for (const name of line) {
                drawBox(name, x, y, row.base);
                if (row.inherits) {
                    derivesFrom(x + boxWidth(name) / 2, y, baseBox.x, baseBox.y);
                }
                if (row.base) {
                    baseBox = {x: x + boxWidth(name) / 2, y: y + boxHeight, tree};
                }
                x += boxWidth(name) + gap;
            }
            y += boxHeight + 12;
        }
    });
    svg.setAttribute('viewBox', `-4 0 ${width + 8} ${y}`);
    picture.querySelector('svg')?.remove();
    picture.prepend(svg);
    markPicture();
}

// What the picture marks: the classes of the order shown, and while stepping through it, the
// classes of the call's object and of its caller's.
const pictureMarks = {order: new Set(), callee: null, caller: null};

function markPicture() {
    for (const box of picture.querySelectorAll('g[data-class]')) {
        const name = box.dataset.class;
        box.classList.toggle('current', pictureMarks.order.has(name));
        // The step mode names the classic program's classes: the companion's without "modern::".
        box.classList.toggle('callee', pictureMarks.callee === shortName(name));
        box.classList.toggle('caller', pictureMarks.caller === shortName(name) &&
                                       pictureMarks.callee !== shortName(name));
    }
}

// Why an order gave no pizza: a keyword of the visit that this shop's menu lacks, or a keyword that
// is none of the visit's.
function noPizzaReason(keyword, regionName) {
    if (keywords.includes(keyword)) {
        return `${regionName}'s shop makes no ${keyword} pizza: its makePizza gives none for ` +
               `${JSON.stringify(keyword)}, so orderPizza returns no pizza.`;
    }
    const known = keywords.map(kind => JSON.stringify(kind)).join(', ');
    return `Keywords match exactly, letter for letter: makePizza compares the keyword with ${known},` +
           ` and ${JSON.stringify(keyword)} is none of them, so orderPizza returns no pizza.`;
}

function showOrder(order, keyword, regionName) {
    document.getElementById('shop-class').replaceChildren(...nameParts(order.shopClass));
    document.getElementById('factory-class').replaceChildren(...nameParts(order.ingredientFactoryClass));
    document.getElementById('pizza-class').replaceChildren(...nameParts(order.pizzaClass ?? 'no pizza'));
    const noPizza = document.getElementById('no-pizza');
    noPizza.hidden = order.pizzaClass !== null;
    noPizza.textContent = order.pizzaClass === null ? noPizzaReason(keyword, regionName) : '';
    document.querySelector('#ingredients tbody').replaceChildren(
        ...order.ingredients.map(ingredient => element('tr', {},
            element('td', {}, code(ingredient.className)),
            element('td', {}, code(ingredient.kind)),
            element('td', {}, ingredient.text))));
    document.getElementById('steps').textContent = order.steps;
    document.getElementById('description').textContent = order.description ?? '';
    pictureMarks.order = new Set([order.shopClass, order.ingredientFactoryClass, order.pizzaClass,
                                  ...order.ingredients.map(ingredient => ingredient.kind)]);
    markPicture();
}

// The ingredients of an order by kind, each kind's in the order prepare fetched them: one row of
// the families table for each kind and place, such as the second veggie.
function ingredientsByKind(order) {
    const byKind = new Map();
    for (const ingredient of order.ingredients) {
        byKind.set(ingredient.kind, [...(byKind.get(ingredient.kind) ?? []), ingredient]);
    }
    return byKind;
}

// One column for each region: the pizza class its shop makes for the keyword, and its family of
// ingredients. A shop may make a class of its own for a keyword, and its pizza may hold other
// ingredients: the view says which shops make which class, and a region without an ingredient of
// a row has none in that row.
function showFamilies(orders) {
    const row = (heading, cells) => element('tr', {}, element('th', {scope: 'row'}, heading),
                                            ...cells.map(cell => element('td', {}, cell)));
    const rows = [
        element('tr', {}, element('td'),
                ...orders.map(({region}) => element('th', {scope: 'col'}, region.name))),
        row('Shop', orders.map(({order}) => code(order.shopClass))),
        row('Ingredient factory', orders.map(({order}) => code(order.ingredientFactoryClass))),
        row('Pizza', orders.map(({order}) => code(order.pizzaClass ?? 'no pizza'))),
    ];
    const families = orders.map(({order}) => ingredientsByKind(order));
    const places = new Map();
    for (const family of families) {
        for (const [kind, ingredients] of family) {
            places.set(kind, Math.max(places.get(kind) ?? 0, ingredients.length));
        }
    }
    for (const [kind, count] of places) {
        for (let place = 0; place < count; place++) {
            rows.push(row(code(kind), families.map(family => {
                const made = family.get(kind)?.[place];
                return made === undefined ? 'none'
                                          : element('span', {}, code(made.className), element('br'), made.text);
            })));
        }
    }
    document.getElementById('families-table').replaceChildren(...rows);

    const shopsByClass = new Map();
    for (const {region, order} of orders) {
        const made = order.pizzaClass ?? 'no pizza';
        shopsByClass.set(made, [...(shopsByClass.get(made) ?? []), region.name]);
    }
    const classes = [...shopsByClass.keys()];
    document.getElementById('families-classes').textContent =
        classes.length === 1 ? `Every shop makes ${classes[0]}.`
                             : `Not one class: ${classes.map(made => `${listed(shopsByClass.get(made))} ` +
                                                 `${shopsByClass.get(made).length === 1 ? 'makes' : 'make'} ${made}`).join('; ')}.`;
}

// The golden call record of the classic program, as the build embeds it (tests/CallTrace.cmake
// writes it): one call a line inside its caller's braces, "NAME(ARGUMENTS)", "= RETURNED", and the
// source line in a comment; "std::operator<<" lines are the texts the call writes.
// Its calls as a tree: each with its name, arguments, return, source line, the calls it made and
// what it wrote itself.
function readCallRecord(text) {
    const run = {name: null, calls: [], writes: []};
    const open = [run];
    const callLine = /^((?:\(anonymous namespace\)::)?[^(]+)\((.*)\)(?: = (.*))?( \{|;)(?: \/\* (.+):(\d+) \*\/)?$/;
    const endLine = /^\}(?: = (.*);)? \/\* (.+) \*\/$/;
    text.split('\n').forEach((line, index) => {
        const trimmed = line.trim();
        const call = callLine.exec(trimmed);
        const end = endLine.exec(trimmed);
        if (trimmed === '' || trimmed.startsWith('#')) {
            return;
        }
        if (end !== null && open.length > 1 && end[2] === open.at(-1).name) {
            open.pop().returned = end[1] ?? null;
        } else if (call !== null && call[1] === 'std::operator<<') {
            open.at(-1).writes.push(recordedText(call[2]));
        } else if (call !== null && call[1] === 'std::ostream::operator<<') {
            open.at(-1).writes.push(call[2] === 'std::endl' ? '\n' : '');
        } else if (call !== null) {
            const made = {name: call[1], args: recordedArguments(call[2]), returned: call[3] ?? null,
                          source: call[5] === undefined ? null : {path: call[5], line: Number(call[6])},
                          caller: open.at(-1), calls: [], writes: [], recordLine: index + 1};
            open.at(-1).calls.push(made);
            if (call[4] === ' {') {
                open.push(made);
            }
        } else {
            throw new Error(`The call record's line ${index + 1} is neither a call nor an end: ${trimmed}`);
        }
    });
    if (open.length > 1) {
        throw new Error(`The call record ends inside ${open.at(-1).name}`);
    }
    return run;
}

// A text as uftrace quotes it: "..." for a char*, "..."s for a std::string, a newline as \n.
function recordedText(quoted) {
    return quoted.replace(/^"/, '').replace(/"s?$/, '').replace(/\\n/g, '\n');
}

// The arguments of a call: each an object ("#3 CheesePizza") or a text, split at the commas
// between them.
function recordedArguments(text) {
    return Array.from(text.matchAll(/#\d+(?: [A-Za-z_]\w*)?|"(?:[^"\\]|\\.)*"s?|[^,\s][^,]*/g), ([argument]) => argument);
}

// An object of the record: "#3 CheesePizza" as its number and class (null where the record names
// none: an array of std::string that no constructor of the program made).
function objectOf(argument) {
    const match = /^#(\d+)(?: (\w+))?$/.exec(argument ?? '');
    return match === null ? null : {number: Number(match[1]), className: match[2] ?? null};
}

const qualifierOf = name => name.includes('::') ? name.slice(0, name.lastIndexOf('::')) : '';
const functionOf = name => name.includes('::') ? name.slice(name.lastIndexOf('::') + 2) : name;
const isConstructor = name => functionOf(name) === functionOf(qualifierOf(name));
const isDestructor = name => functionOf(name) === `~${functionOf(qualifierOf(name))}`;

function* everyCall(calls) {
    for (const call of calls) {
        yield call;
        yield* everyCall(call.calls);
    }
}

// The classic sources, embedded by the build: each file's text by its path from the root.
const sources = new Map(Array.from(document.querySelectorAll('script[data-source]'),
                                   script => [script.dataset.source, script.textContent]));

// The roles table (tests/pizza_party_roles.tsv): each class's role in Factory Method and in
// Abstract Factory, null for none.
const roles = new Map();
for (const line of document.getElementById('roles').textContent.split('\n')) {
    if (line.trim() !== '' && !line.startsWith('#')) {
        const [className, factoryMethod, abstractFactory] = line.split('\t');
        const role = value => value === '-' ? null : value;
        roles.set(className, {factoryMethod: role(factoryMethod), abstractFactory: role(abstractFactory)});
    }
}

// The class that plays a role: classOfRole('abstractFactory', 'AbstractFactory').
const classOfRole = (pattern, role) => [...roles].find(([, played]) => played[pattern] === role)?.[0] ?? role;

// The header that declares a class: the file CLASS.h in any of the sources' folders.
const headerOf = className => [...sources.keys()].find(path => path.endsWith(`/${className}.h`)) ?? null;

// The class a class derives from, as its header declares it: "class ThinCrust final : public
// std::string" gives std::string.
function baseOf(className) {
    const header = headerOf(className);
    const declared = header === null ? null
        : new RegExp(`^class ${className}\\b[^:{;]*:\\s*public\\s+([\\w:]+)`, 'm').exec(sources.get(header));
    return declared?.[1] ?? null;
}

// What an abstract role's concrete classes play.
const concreteRole = {Creator: 'ConcreteCreator', Product: 'ConcreteProduct', AbstractFactory: 'ConcreteFactory',
                      AbstractProduct: 'ConcreteProduct'};

// A class's roles: the table's, or, for a class that the table does not list (one that a change
// added), from the code: the concrete role of what its base plays, and Abstract Factory's Client
// where the class keeps a pointer to the AbstractFactory, as a pizza keeps its ingredient factory.
function rolesOf(className) {
    const listed = roles.get(className);
    const base = baseOf(className);
    if (listed !== undefined || base === null) {
        return listed;
    }
    const inherited = rolesOf(base) ?? {factoryMethod: null, abstractFactory: null};
    const concrete = role => role === null ? null : concreteRole[role] ?? role;
    const keepsFactory = new RegExp(`^\\s*${classOfRole('abstractFactory', 'AbstractFactory')}\\* \\w+;`, 'm')
                             .test(sources.get(headerOf(className)));
    return {factoryMethod: concrete(inherited.factoryMethod),
            abstractFactory: keepsFactory ? 'Client' : concrete(inherited.abstractFactory)};
}

// "ConcreteCreator", "ConcreteProduct and Client": a class's roles, as the table names them.
function roleNames(className) {
    const role = rolesOf(className);
    if (role === undefined) {
        return '';
    }
    const named = [];
    if (role.factoryMethod !== null) {
        named.push(`${role.factoryMethod} (Factory Method)`);
    }
    if (role.abstractFactory !== null) {
        named.push(`${role.abstractFactory} (Abstract Factory)`);
    }
    return named.join(', ');
}

// Whether the code declares a member function static, in its class's header: the record cannot
// tell (uftrace reads a static function's first register as if it were `this`).
function isStatic(name) {
    const header = headerOf(qualifierOf(name));
    return header !== null &&
           new RegExp(`^\\s*static\\b[^;]*\\b${functionOf(name)}\\(`, 'm').test(sources.get(header));
}

// A function's lines in its file: from its recorded line to the brace that closes its body.
function functionLines(source) {
    const lines = (sources.get(source.path) ?? '').split('\n');
    let depth = 0;
    let opened = false;
    for (let at = source.line - 1; at < lines.length; at++) {
        for (const character of lines[at]) {
            depth += character === '{' ? 1 : character === '}' ? -1 : 0;
            opened ||= character === '{';
        }
        if (opened && depth === 0) {
            return {first: source.line, lines: lines.slice(source.line - 1, at + 1)};
        }
    }
    return {first: source.line, lines: lines.slice(source.line - 1, source.line)};
}

// The record's orders: each from a call of orderPizza to the calls its caller makes before its
// next one (describe), with the shop it ran on and its keyword.
function recordedOrders(run) {
    const orders = [];
    for (const call of everyCall(run.calls)) {
        if (functionOf(call.name) === 'orderPizza') {
            const siblings = call.caller.calls;
            const from = siblings.indexOf(call);
            const next = siblings.findIndex((sibling, index) => index > from && sibling.name === call.name);
            orders.push({shop: objectOf(call.args[0]), keyword: recordedText(call.args[1] ?? ''),
                         calls: siblings.slice(from, next === -1 ? undefined : next)});
        }
    }
    return orders;
}

const callRecord = readCallRecord(document.getElementById('call-record').textContent);
const runOrders = recordedOrders(callRecord);

// Every object of the run by its number, with the step-independent facts: its class, the call
// that made it (its outermost constructor, or the call that returned it first), and the call that
// destroyed it, if any.
const runObjects = new Map();
for (const call of everyCall(callRecord.calls)) {
    for (const argument of [...call.args, call.returned]) {
        const object = objectOf(argument);
        if (object !== null && !runObjects.has(object.number)) {
            runObjects.set(object.number, {...object, madeBy: call, destroyedBy: null});
        }
    }
    if (isDestructor(call.name)) {
        const object = objectOf(call.args[0]);
        if (object !== null && runObjects.get(object.number).destroyedBy === null) {
            runObjects.get(object.number).destroyedBy = call;
        }
    }
}

// Each call of an order, caller first, with what the step mode shows of it.
function orderSteps(recorded) {
    const steps = [];
    const stepOf = new Map();
    for (const call of everyCall(recorded.calls)) {
        const callerStep = stepOf.get(call.caller) ?? null;
        const staticFunction = isStatic(call.name);
        const object = staticFunction ? null : objectOf(call.args[0]);
        const step = {call, callerStep, depth: callerStep === null ? 0 : callerStep.depth + 1, object,
                      staticFunction,
                      arguments: staticFunction || object === null ? call.args : call.args.slice(1),
                      printed: call.writes.join(''),
                      printedWithin: [...everyCall(call.calls)].flatMap(inner => inner.writes).join('')};
        stepOf.set(call, step);
        steps.push(step);
    }
    return steps;
}

const objectLabel = object => object.className === null ? `#${object.number}` : `#${object.number} ${object.className}`;

// What a call runs on: "#3 CheesePizza", "the Pizza part of #3 CheesePizza" for a base's
// constructor, nothing for a static or free function.
function objectText(step) {
    if (step.staticFunction) {
        return 'no object: a static function';
    }
    if (step.object === null) {
        return 'no object: a free function';
    }
    const className = qualifierOf(step.call.name);
    if (isConstructor(step.call.name) && className !== step.object.className) {
        return `the ${className} part of ${objectLabel(step.object)}`;
    }
    return objectLabel(step.object);
}

function argumentText(argument) {
    return objectOf(argument) === null ? argument : objectLabel(objectOf(argument));
}

// The class a function returns a pointer to, as its recorded line declares it: "Pizza" for
// "Pizza* PizzaShop::orderPizza(std::string kind) const {"; null for any other function.
function pointedClass(call) {
    if (call.source === null) {
        return null;
    }
    const line = (sources.get(call.source.path) ?? '').split('\n')[call.source.line - 1] ?? '';
    return /^\s*(?:const\s+)?([\w:]+)\s*\*\s*[\w:]+\(/.exec(line)?.[1] ?? null;
}

// How the record writes a null pointer that a function returned.
const nullPointer = '0';

// What a call returned: "nothing" where the record has no value; a null pointer is no object at all.
function returnedText(call) {
    if (call.returned === null) {
        return 'nothing';
    }
    const pointed = pointedClass(call);
    return call.returned === nullPointer && pointed !== null ? `no ${pointed}: a null pointer, no object at all`
                                                     : argumentText(call.returned);
}

// The call's role in the two patterns, in one line, from the classes' roles (rolesOf).
function callRole(step) {
    const name = step.call.name;
    const className = qualifierOf(name);
    const role = rolesOf(className) ?? {factoryMethod: null, abstractFactory: null};
    const objectRole = rolesOf(step.object?.className) ?? role;
    const made = objectOf(step.call.returned);
    if (functionOf(name) === 'makePizza') {
        const chosen = made === null
            ? `; for ${JSON.stringify(recordedText(step.arguments[0] ?? ''))} its menu has none: there is no pizza`
            : ` (here ${made.className})`;
        return `Factory Method: the factory method, where the ConcreteCreator ${className} chooses the ` +
               `ConcreteProduct and makes it${chosen}.`;
    }
    if (functionOf(name) === 'orderPizza') {
        return `Factory Method: the Creator ${className}'s fixed steps (a Template Method): ` +
               'makePizza, then prepare, bake, cut and box, the same in every shop' +
               (step.call.returned === nullPointer ? '; here makePizza made no pizza, so there is none to prepare.' : '.');
    }
    if (isConstructor(name) && className !== step.object?.className && step.object !== null) {
        return `Its base ${className} (${roleNames(className)}) is made first: for now the object is only a ${className}.`;
    }
    if (isConstructor(name) && role.abstractFactory === 'ConcreteFactory') {
        return `Abstract Factory: a ConcreteFactory is made, a new one for this pizza.`;
    }
    if (isConstructor(name) && role.factoryMethod === 'ConcreteProduct') {
        return `Factory Method: the ConcreteProduct ${className} is made; as Abstract Factory's Client, ` +
               `it keeps the factory ${step.arguments.map(argumentText).join(', ')} that it receives.`;
    }
    if (isConstructor(name) && role.abstractFactory === 'ConcreteProduct') {
        return `Abstract Factory: a ConcreteProduct, ${className}, is made by the ConcreteFactory.`;
    }
    if (role.abstractFactory === 'ConcreteFactory') {
        return `Abstract Factory: an AbstractFactory operation (${classOfRole('abstractFactory', 'AbstractFactory')}::` +
               `${functionOf(name)}), answered by the ConcreteFactory ${className}.`;
    }
    if (functionOf(name) === 'prepare' && objectRole.abstractFactory === 'Client') {
        return 'Abstract Factory: the Client asks the factory it received for each ingredient.';
    }
    if (isDestructor(name)) {
        return `A temporary ends, with ${step.callerStep?.call.name ?? 'its caller'}, which copied it into what it returns.`;
    }
    if (step.staticFunction) {
        return `A static function of ${className}, ${roleNames(className)}: it runs on no object.`;
    }
    const whose = roleNames(step.object?.className ?? className);
    return `A step of ${step.object === null ? className : objectLabel(step.object)}${whose === '' ? '' : `, ${whose}`}.`;
}

// The field of a pizza that keeps what a call of its returned: "crust" where the calling function's
// code says "crust = ingredientFactory->makeCrust();".
function fieldKeeping(step) {
    if (step.callerStep === null || step.callerStep.call.source === null) {
        return null;
    }
    const {lines} = functionLines(step.callerStep.call.source);
    const match = new RegExp(`(\\w+) = \\w+->${functionOf(step.call.name)}\\(`).exec(lines.join('\n'));
    return match?.[1] ?? null;
}

// What a constructor keeps of the objects it receives: each with the field that its code sets from
// that parameter, "ingredientFactory" where it says "CheesePizza(PizzaIngredientFactory* factory) :
// ingredientFactory(factory)" (or "ingredientFactory = factory;" in its body).
function constructorKeeps(step) {
    if (step.call.source === null) {
        return [];
    }
    const code = functionLines(step.call.source).lines.join('\n');
    const parameters = (/\(([^)]*)\)/.exec(code)?.[1] ?? '').split(',')
                           .map(parameter => /(\w+)\s*$/.exec(parameter)?.[1]);
    return step.arguments.flatMap((argument, index) => {
        const object = objectOf(argument);
        const field = parameters[index] === undefined ? null
            : new RegExp(`\\b(\\w+)\\(${parameters[index]}\\)|\\b(\\w+) = ${parameters[index]};`).exec(code);
        return object === null || field === null ? [] : [{field: field[1] ?? field[2], object}];
    });
}

// The order's objects alive after the step at `current`: each with its class, its roles, and what
// it holds. The shop was made before the order; a temporary is gone once its destructor ran.
function objectsAlive(steps, current, shop) {
    const done = new Set(steps.slice(0, current + 1).map(step => step.call));
    const alive = new Map([[shop.number, {...runObjects.get(shop.number), holds: []}]]);
    for (const step of steps.slice(0, current + 1)) {
        for (const argument of [...step.call.args, step.call.returned]) {
            const object = objectOf(argument);
            const known = object === null ? null : runObjects.get(object.number);
            if (known !== null && done.has(known.madeBy) && !alive.has(object.number) &&
                (known.destroyedBy === null || !done.has(known.destroyedBy))) {
                alive.set(object.number, {...known, holds: []});
            }
        }
        if (isDestructor(step.call.name)) {
            alive.delete(objectOf(step.call.args[0])?.number);
        }
        const made = objectOf(step.call.returned);
        const keeper = step.callerStep?.object;
        if (isConstructor(step.call.name) && step.object !== null) {
            for (const kept of constructorKeeps(step)) {
                alive.get(step.object.number)?.holds.push(kept);
            }
        }
        if (made !== null && keeper && alive.has(keeper.number) && fieldKeeping(step) !== null) {
            alive.get(keeper.number).holds.push({field: fieldKeeping(step), object: made});
        }
    }
    return [...alive.values()];
}

// How many objects of the earlier orders are alive when this order starts: nothing is released.
function earlierObjects(recorded, shop) {
    const first = recorded.calls[0];
    let count = 0;
    for (const object of runObjects.values()) {
        const before = object.madeBy.recordLine < first.recordLine;
        const ended = object.destroyedBy !== null && object.destroyedBy.recordLine < first.recordLine;
        if (before && !ended && object.number !== shop.number) {
            count++;
        }
    }
    return count;
}

const stepButton = document.getElementById('step');
const previousButton = document.getElementById('step-previous');
const restartButton = document.getElementById('step-restart');
const stepStatus = document.getElementById('step-status');
const stepPosition = document.getElementById('step-position');
const stage = document.getElementById('stage');

// The order being stepped through, and the index of its current call: -1 before the first.
const stepping = {label: '', recorded: null, steps: [], current: -1};

// The order's calls as nested lists, each call in the list of its caller's calls.
function drawSequence() {
    const listOf = new Map();
    const top = element('ol', {id: 'call-sequence'});
    stepping.steps.forEach((step, index) => {
        const line = element('div', {className: 'call-line'}, code(step.call.name), ' ',
                             element('span', {className: 'object'}, `on ${objectText(step)}`));
        const item = element('li', {}, line);
        item.dataset.step = index;
        (step.callerStep === null ? top : listOf.get(step.callerStep)).append(item);
        const calls = element('ol');
        item.append(calls);
        listOf.set(step, calls);
    });
    for (const empty of top.querySelectorAll('ol:empty')) {
        empty.remove();
    }
    document.getElementById('call-sequence').replaceWith(top);
}

// The code pane: the function's own lines with its recorded line marked, or, for a function with
// no line of its own (a constructor that the compiler wrote), its class's header and why.
function showCode(step) {
    const caption = document.getElementById('code-caption');
    const pane = document.getElementById('code-lines');
    if (step === undefined) {
        caption.textContent = 'The code of each call shows here.';
        pane.replaceChildren();
        return;
    }
    const source = step.call.source;
    let first = 1;
    let lines = [];
    let marked = null;
    if (source !== null) {
        ({first, lines} = functionLines(source));
        marked = source.line;
        caption.replaceChildren(code(`${source.path}:${source.line}`),
                                step.staticFunction ? ', a static function: it runs on no object' : '');
    } else {
        const header = headerOf(qualifierOf(step.call.name));
        lines = header === null ? [] : sources.get(header).trimEnd().split('\n');
        caption.replaceChildren(`${step.call.name} has no line of its own: the compiler wrote it. `,
                                ...(header === null ? [] : ['Its class, in ', code(header), ':']));
    }
    pane.replaceChildren(...lines.map((text, index) => {
        const number = first + index;
        const line = element('span', {className: number === marked ? 'code-line recorded' : 'code-line'},
                             element('span', {className: 'line-number', ariaHidden: 'true'}, String(number)),
                             text === '' ? ' ' : text);
        return line;
    }));
    const recordedLine = pane.querySelector('.recorded');
    pane.scrollTop = recordedLine === null ? 0 : recordedLine.offsetTop - pane.offsetTop;
}

function showObjects(step) {
    const list = document.getElementById('objects-list');
    const earlier = document.getElementById('objects-earlier');
    if (stepping.recorded === null) {
        list.replaceChildren();
        earlier.textContent = '';
        return;
    }
    const shop = stepping.recorded.shop;
    const alive = objectsAlive(stepping.steps, stepping.current, shop);
    const callObject = step?.object?.number;
    list.replaceChildren(...alive.map(object => {
        const made = object.className === null
            ? `made by ${object.madeBy.name}` : roleNames(object.className);
        const item = element('li', {className: object.number === callObject ? 'object-card this-object' : 'object-card'},
                             element('strong', {}, objectLabel(object)), ' ',
                             element('span', {className: 'role'}, made));
        item.dataset.object = object.number;
        if (object.holds.length > 0) {
            item.append(element('ul', {className: 'holds'}, ...object.holds.map(held =>
                element('li', {}, `${held.field} → ${objectLabel(held.object)}`))));
        }
        return item;
    }));
    const count = earlierObjects(stepping.recorded, shop);
    earlier.textContent = count === 0 ? 'No earlier order: this is the run\'s first.'
                                      : `And ${count} objects of the earlier orders, still alive: the program releases nothing.`;
}

function showStep() {
    const {steps, current, label} = stepping;
    const step = steps[current];
    for (const item of document.querySelectorAll('#call-sequence li')) {
        if (Number(item.dataset.step) === current) {
            item.setAttribute('aria-current', 'step');
        } else {
            item.removeAttribute('aria-current');
        }
    }
    const field = (id, text) => {
        document.getElementById(id).textContent = step === undefined ? '' : text;
    };
    field('step-caller', step === undefined ? '' :
          step.callerStep === null ? step.call.caller.name : `${step.callerStep.call.name}, on ${objectText(step.callerStep)}`);
    field('step-callee', step?.call.name);
    field('step-object', step === undefined ? '' : objectText(step));
    field('step-arguments', step === undefined ? '' :
          step.arguments.length === 0 ? 'none' : step.arguments.map(argumentText).join(', '));
    field('step-returned', step === undefined ? '' : returnedText(step.call));
    field('step-role', step === undefined ? '' : callRole(step));
    field('step-printed', step?.printed);
    document.getElementById('step-printed').hidden = step === undefined || step.printed === '';
    const within = document.getElementById('step-printed-within');
    within.hidden = step === undefined || step.printedWithin === '';
    within.querySelector('pre').textContent = step?.printedWithin ?? '';
    document.getElementById('step-printed-none').hidden = step === undefined || step.printed !== '';
    showCode(step);
    showObjects(step);
    if (steps.length === 0) {
        stepPosition.textContent = '';
        stepStatus.textContent = `The recorded run made no ${label} order: there are no calls to step through.`;
    } else if (step === undefined) {
        stepPosition.textContent = `The ${label} order: ${steps.length} calls`;
        stepStatus.textContent = `The ${label} order: ${steps.length} calls. Step goes to the first.`;
    } else {
        stepPosition.textContent = `The ${label} order: call ${current + 1} of ${steps.length}`;
        const printedLines = step.printed === '' ? '' : ` It printed: ${step.printed.trim().split(/\s*\n\s*/).join(' ')}`;
        const last = current === steps.length - 1 ? ' That is the order\'s last call.' : '';
        stepStatus.textContent = `Call ${current + 1} of ${steps.length}: ${step.call.name} on ${objectText(step)}.` +
                                 `${printedLines}${last}`;
    }
    pictureMarks.callee = step?.object?.className ?? null;
    pictureMarks.caller = step?.callerStep?.object?.className ?? null;
    markPicture();
    // A disabled button would leave the keyboard's focus nowhere: the nearest enabled one takes it.
    const atEnd = current === steps.length - 1;
    const atStart = current === -1;
    const focused = document.activeElement;
    stepButton.disabled = atEnd;
    previousButton.disabled = atStart;
    restartButton.disabled = atStart;
    if (focused?.disabled) {
        (atEnd && !atStart ? previousButton : stepButton).focus();
    }
    // The current call, its code and its lines stay in view as the page grows or the call moves.
    if (step !== undefined) {
        const box = stage.getBoundingClientRect();
        if (box.top < 0 || box.bottom > window.innerHeight) {
            window.scrollBy(0, box.top);
        }
    }
}

function startStepping(label, recorded) {
    Object.assign(stepping, {label, recorded, steps: recorded === null ? [] : orderSteps(recorded), current: -1});
    drawSequence();
    showStep();
}

function moveTo(index) {
    stepping.current = Math.max(-1, Math.min(index, stepping.steps.length - 1));
    showStep();
}

stepButton.addEventListener('click', () => moveTo(stepping.current + 1));
previousButton.addEventListener('click', () => moveTo(stepping.current - 1));
restartButton.addEventListener('click', () => moveTo(-1));

async function openExplorer() {
    const explorer = await PizzaExplorer();
    const patterns = explorer.patterns();
    patterns.regions.forEach((region, index) => shopSelect.add(new Option(region.name, index)));
    // The classes of each kind of ingredient, as every region's orders make them.
    const concreteOf = new Map();
    patterns.regions.forEach((region, index) => {
        for (const keyword of keywords) {
            for (const {kind, className} of explorer.order(index, keyword).ingredients) {
                concreteOf.set(kind, [...new Set([...(concreteOf.get(kind) ?? []), className])]);
            }
        }
    });
    drawPicture(patterns, concreteOf);
    // The drawing fits the figure's width: a new width draws it anew.
    let drawnWidth = picture.clientWidth;
    new ResizeObserver(() => {
        if (picture.clientWidth !== drawnWidth) {
            drawnWidth = picture.clientWidth;
            drawPicture(patterns, concreteOf);
        }
    }).observe(picture);
    const placeOrder = () => {
        const keyword = keywordInput.value;
        const regionIndex = Number(shopSelect.value);
        // One order at every shop: the chosen one's in full, and all of them side by side.
        const orders = patterns.regions.map((region, index) =>
            ({region, order: explorer.order(index, keyword)}));
        const chosen = orders[regionIndex];
        showOrder(chosen.order, keyword, chosen.region.name);
        showFamilies(orders);
        const shopClass = shortName(chosen.region.shopClass);
        startStepping(`${chosen.region.name} ${JSON.stringify(keyword)}`,
                      runOrders.find(recorded => recorded.shop.className === shopClass &&
                                                 recorded.keyword === keyword) ?? null);
    };
    document.getElementById('order-form').addEventListener('submit', event => {
        event.preventDefault();
        placeOrder();
    });
    placeOrder();
    // Until now, the form had nothing to order with.
    document.getElementById('order').disabled = false;
}

playParty();
openExplorer();
