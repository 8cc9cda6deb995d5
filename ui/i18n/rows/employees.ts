// English renderings of texts the employee list and form render that no earlier row covers.
export const employeesRows: ReadonlyArray<readonly [string, string]> = [
  ['Dodatni dani upisuju se kao cijeli broj.', 'Extra days are entered as a whole number.'],
  [
    'Radnik ostaje među aktivnima do datuma odjave, a zatim će biti prikazan među odjavljenima; njegova povijest ostaje sačuvana.',
    'The employee stays among the active ones until the termination date and is then shown among the departed; their history is kept.',
  ],
];
