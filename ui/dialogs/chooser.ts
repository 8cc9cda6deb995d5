// The absence-kind chooser's buttons, with the company's category switches applied.
import type { AbsenceKind, ApprovedLeaveKind, EnabledModules } from '../domain';

export interface ChooserItem {
  symbol: string;
  title: string;
  help: string;
  kind: AbsenceKind;
  approvedKind?: ApprovedLeaveKind;
  disabled: boolean;
}

export const SWITCHED_OFF_HELP = 'Kategorija je isključena u Postavkama.';

export function chooserItems(modules: Partial<EnabledModules> | undefined): ChooserItem[] {
  const leaveOff = modules?.leave === false;
  const sickOff = modules?.sick === false;
  return [
    { symbol: '○', title: 'Godišnji odmor', help: leaveOff ? SWITCHED_OFF_HELP : 'Troši raspoložive dane godišnjeg odmora.', kind: 'leave', disabled: leaveOff },
    { symbol: '+', title: 'Bolovanje', help: sickOff ? SWITCHED_OFF_HELP : 'Zasebna evidencija koja ne troši godišnji.', kind: 'sick', disabled: sickOff },
    { symbol: '◌', title: 'Rodiljni i obiteljski dopusti', help: 'Rodiljni, roditeljski, očinski ili posvojiteljski dopust.', kind: 'family', disabled: false },
    { symbol: '✓', title: 'Plaćeni dopust', help: 'Odobrena odsutnost uz naknadu plaće; ne troši GO.', kind: 'approved', approvedKind: 'paid', disabled: false },
    { symbol: '−', title: 'Neplaćeni dopust', help: 'Odobrena odsutnost bez naknade plaće; ne troši GO.', kind: 'approved', approvedKind: 'unpaid', disabled: false },
    { symbol: '!', title: 'Neopravdani izostanak', help: 'Evidencija dana ili sati bez opravdanja.', kind: 'unexcused', disabled: false },
    { symbol: '◇', title: 'Posebni izostanak', help: 'Štrajk, vojna obveza i ostale posebne odsutnosti.', kind: 'special', disabled: false },
  ];
}
