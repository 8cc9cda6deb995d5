// English renderings of texts the calendar views render that no earlier row covers.
export const calendarRows: ReadonlyArray<readonly [string, string]> = [
  // the kind words of an entry's tooltip, after the name and " · "
  ['godišnji', 'annual leave'],
  ['bolovanje', 'sick leave'],
  // Longer keys win over the two words above, so these keep the renderings of the replacement chain.
  ['godišnji do', 'annual leave until'],
  ['bolovanje do', 'sick leave until'],
  ['godišnji završen', 'annual leave completed'],
  ['plaćeni dopust', 'paid leave'],
  ['neplaćeni dopust', 'unpaid leave'],
  ['neopravdani izostanak', 'unexcused absence'],
  // the tag of an entry of a departed employee
  ['ODJ', 'DEP'],
];
