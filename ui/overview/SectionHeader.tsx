// The head of an overview section: its kicker, its title and the link to the whole list.
export function SectionHeader({ eyebrow, title, action, onAction }: { eyebrow: string; title: string; action: string; onAction(): void }) {
  return (
    <div className="section-header">
      <div>
        <span className="kicker">{eyebrow}</span>
        <h3>{title}</h3>
      </div>
      <button type="button" className="section-header__action" onClick={onAction}>
        {action} →
      </button>
    </div>
  );
}
