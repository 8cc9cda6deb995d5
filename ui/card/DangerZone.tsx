// The deletion of a wrongly entered employee, kept apart at the end of the card.
export function DangerZone({ busy, onDelete }: { busy: boolean; onDelete(): void }) {
  return (
    <section className="card-section card-danger" aria-label="Trajno izbriši pogrešno unesenog radnika">
      <p>Samo za radnika koji je pogrešno ili dvaput unesen. Za prestanak rada upišite datum odjave u „Uredi podatke radnika”.</p>
      <button type="button" className="button button--danger" disabled={busy} onClick={onDelete}>
        Trajno izbriši pogrešno unesenog radnika
      </button>
    </section>
  );
}
