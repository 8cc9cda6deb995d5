// The initials of an employee's avatar.
import { describe, expect, it } from 'vitest';
import { initials } from './initials';

describe('initials', () => {
  it.each([
    ['KOVAČ ANA', 'KA'],
    ['KOVAČ  ANA', 'KA'],
    ['MARIĆ ANA MARIJA', 'MA'],
    ['ĐURO', 'Đ'],
    ['😀 Emoji Ana', '😀E'],
    ['👩‍💻 KOVAČ', '👩‍💻K'],
    ['', ''],
  ])('initials of "%s" are "%s"', (name, expected) => {
    expect(initials(name)).toBe(expected);
  });

  it('reads a damaged name as the register reads any text', () => {
    expect(initials(undefined)).toBe('');
    expect(initials({ first: 'ANA' })).toBe('');
    expect(initials(42)).toBe('4');
  });
});
