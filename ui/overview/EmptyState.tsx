// What an overview list says when it has nobody to show.
export function EmptyState({ text }: { text: string }) {
  return (
    <p className="empty-state">
      <span className="empty-state__tick" aria-hidden="true">
        ✓
      </span>
      <span>{text}</span>
    </p>
  );
}
