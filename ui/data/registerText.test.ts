// The register's JSON text, written in pieces and kept for the parts that did not change.
import { describe, expect, it } from 'vitest';
import { generateRegister } from '../../bench/generator';
import { readStoredDocument, replaceEmployee, updateDocument, wellFormedValue, type AppState } from '../domain';
import { PIECE_CHARS, createRegisterTexts, joinedPieces, type RegisterTexts } from './registerText';

const textOf = (texts: RegisterTexts, value: unknown): string => joinedPieces(texts.now(value));

/**
 * JSON.stringify's text, but with every character beyond ASCII escaped: the same value, read back,
 * its lone surrogates as U+FFFD.
 */
function expectJsonOf(text: string, value: unknown): void {
  expect(text).toMatch(/^\p{ASCII}*$/u);
  expect(JSON.stringify(JSON.parse(text))).toBe(JSON.stringify(wellFormedValue(value)));
}

const TODAY = '2026-03-02';

function register(): AppState {
  return readStoredDocument(JSON.parse(JSON.stringify(generateRegister({ employees: 8, years: 2, companies: 2, seed: 5, workTimeYears: 1 }))), TODAY);
}

describe('the register text', () => {
  it.each([
    ['a plain nested document', { a: 1, b: [1, 'x', null, true, { c: [] }], d: {} }],
    ['members JSON leaves out, and nulls in arrays', { a: undefined, f: () => 1, s: Symbol('s'), list: [undefined, () => 1, Symbol('t'), 2] }],
    ['numbers JSON cannot hold', { n: [Number.NaN, Infinity, -Infinity, -0, 1e21, 0.1] }],
    ['texts that need escaping', { t: 'navodnik " kosa \\ crta\n\u2028\u0007 čćžšđ 😀 \ud800', ['ključ "x"']: 'ž' }],
    ['integer-like keys, which come first', { b: 1, 2: 'two', a: { 10: [], 1: {} } }],
    ['a date and an object with toJSON', { at: new Date(Date.UTC(2026, 0, 2)), own: { toJSON: () => ({ only: 'this' }), hidden: 1 } }],
    ['an object without a prototype', Object.assign(Object.create(null) as object, { x: [Object.assign(Object.create(null) as object, { y: 1 })] })],
    ['a sparse array', [1, , 3]], // eslint-disable-line no-sparse-arrays
    ['a value at the top that is not an object', 'tekst'],
  ])('is the JSON text of %s', (_, value) => {
    const texts = createRegisterTexts();
    expectJsonOf(textOf(texts, value), value);
  });

  it('is the JSON text of a register, and again after changes that reuse most of it', () => {
    const texts = createRegisterTexts();
    let document = register();
    expectJsonOf(textOf(texts, document), document);
    const now = new Date('2026-03-02T10:00:00Z');
    const first = document.employees[0];
    document = updateDocument(document, (d) => replaceEmployee(d, { ...first, name: 'Ana Novak-Čović' }), { action: 'Izmjena' }, now);
    expectJsonOf(textOf(texts, document), document);
    document = updateDocument(document, (d) => ({ ...d, employees: d.employees.slice(1) }), null, now);
    expectJsonOf(textOf(texts, document), document);
  });

  it('is JSON.stringify\'s very text where that is ASCII, and escapes only what is not', () => {
    const texts = createRegisterTexts();
    expect(textOf(texts, { a: [1, 'b "c"', null], d: { e: true } })).toBe('{"a":[1,"b \\"c\\"",null],"d":{"e":true}}');
    expect(textOf(texts, { ime: 'Đurđa 😀', 'ključ': 1 })).toBe('{"ime":"\\u0110ur\\u0111a \\ud83d\\ude00","klju\\u010d":1}');
  });

  it.each([
    ['a cut emoji in a name', { name: 'ANA \ud83d' }, '{"name":"ANA \\ufffd"}'],
    ['a lone low half', { name: '\ude00' }, '{"name":"\\ufffd"}'],
    ['a backslash text that looks like an escape', { path: 'C:\\ud83d' }, '{"path":"C:\\\\ud83d"}'],
  ])('never writes a lone surrogate, which the host refuses: %s', (_, value, expected) => {
    expect(textOf(createRegisterTexts(), value)).toBe(expected);
    expect(textOf(createRegisterTexts(), [value])).toBe(`[${expected}]`);
  });

  it('keeps a long text in pieces of bounded length', () => {
    const pieces = createRegisterTexts().now(register());
    expect(pieces.length).toBeGreaterThan(10);
    // A piece is short texts joined up to the bound, plus the last one that crossed it.
    for (const piece of pieces) expect(piece.length).toBeLessThan(2 * PIECE_CHARS);
  });

  it('writes a part shared by two places once, under both', () => {
    const shared = { list: [1, 2, 3] };
    const value = { one: shared, two: shared, three: [shared] };
    expect(textOf(createRegisterTexts(), value)).toBe(JSON.stringify(value));
  });

  it('freezes what it wrote, so that a change in place cannot leave an old text behind', () => {
    const texts = createRegisterTexts();
    const document = register();
    texts.now(document);
    const employee = document.employees[0];
    expect(() => {
      (employee as { name: string }).name = 'Promijenjeno';
    }).toThrow(TypeError);
    expect(() => document.employees.push(employee)).toThrow(TypeError);
    expectJsonOf(textOf(texts, document), document);
  });

  it('refuses a structure that holds itself, as JSON does', () => {
    const looped: Record<string, unknown> = { a: { b: [] } };
    ((looped.a as Record<string, unknown>).b as unknown[]).push(looped);
    expect(() => createRegisterTexts().now(looped)).toThrow(TypeError);
  });

  it('writes in slices when asked for soon, the same text, joined by a second request', async () => {
    let ticks = 0;
    // Every reading of the clock is a millisecond later: a slice ends after a few containers.
    const texts = createRegisterTexts(() => ticks++);
    const document = register();
    const first = texts.soon(document);
    const second = texts.soon(document);
    expect(second).toBe(first);
    expectJsonOf(joinedPieces(await first), document);
    expect(ticks).toBeGreaterThan(10);
  });

  it('lets other tasks run between slices', async () => {
    let ticks = 0;
    const texts = createRegisterTexts(() => ticks++);
    let ranBetween = false;
    setTimeout(() => {
      ranBetween = true;
    }, 0);
    const text = texts.soon(register());
    await text;
    expect(ranBetween).toBe(true);
  });
});
