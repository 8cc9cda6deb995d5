// Today's absences in five columns; an employee may stand in several, a special absence in none.
import { compareNames, isDeparted } from '../domain';
import type { AbsenceKind } from '../domain';
import type { OverviewData } from './overviewData';
import { PersonRow } from './PersonRow';

const TODAY_COLUMNS: ReadonlyArray<{ title: string; description: string; icon: string; kind: AbsenceKind }> = [
  { title: 'Godišnji odmor', description: 'Radnici koji danas koriste godišnji odmor.', icon: '○', kind: 'leave' },
  { title: 'Bolovanje', description: 'Radnici koji su danas evidentirani na bolovanju.', icon: '+', kind: 'sick' },
  {
    title: 'Rodiljni / obiteljski dopust',
    description: 'Radnici na rodiljnom, roditeljskom, očinskom ili posvojiteljskom dopustu.',
    icon: '◌',
    kind: 'family',
  },
  { title: 'Plaćeni / neplaćeni dopust', description: 'Radnici na odobrenom plaćenom ili neplaćenom dopustu.', icon: '✓', kind: 'approved' },
  { title: 'Neopravdani izostanak', description: 'Radnici s evidentiranim neopravdanim izostankom.', icon: '!', kind: 'unexcused' },
];

export function TodayColumns({ data, onOpen }: { data: OverviewData; onOpen(id: string): void }) {
  return (
    <div className="today-columns">
      {TODAY_COLUMNS.map((column) => {
        const people = data.absentees
          .filter((a) => a.kinds.has(column.kind))
          .sort((a, b) => compareNames(a.employee.name ?? '', b.employee.name ?? ''));
        return (
          <section key={column.title} className="today-column">
            <h3>
              <span className="today-column__icon" aria-hidden="true">
                {column.icon}
              </span>
              {column.title}
            </h3>
            <p className="today-column__description">{column.description}</p>
            {people.length === 0 ? (
              <p className="today-column__empty">Nema radnika u ovoj skupini.</p>
            ) : (
              <div className="person-list">
                {people.map(({ employee }) => (
                  <PersonRow key={employee.id} name={employee.name} detail={column.title} departed={isDeparted(employee, data.today)} onPress={() => onOpen(employee.id)} />
                ))}
              </div>
            )}
          </section>
        );
      })}
    </div>
  );
}
