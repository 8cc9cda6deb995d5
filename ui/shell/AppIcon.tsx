/** The application's mark: a calendar leaf with a tick, drawn inline so the bundle stays one script. */
export function AppIcon({ size = 32 }: { size?: number }) {
  return (
    <svg className="app-icon" width={size} height={size} viewBox="0 0 32 32" aria-hidden="true" focusable="false">
      <rect x="2" y="4" width="28" height="26" rx="6" fill="#1f6f78" />
      <rect x="2" y="4" width="28" height="8" rx="4" fill="#17565d" />
      <rect x="8" y="1.5" width="3" height="6" rx="1.5" fill="#9fd3d8" />
      <rect x="21" y="1.5" width="3" height="6" rx="1.5" fill="#9fd3d8" />
      <path d="M10 20.5l4 4 8-9" fill="none" stroke="#ffffff" strokeWidth="2.6" strokeLinecap="round" strokeLinejoin="round" />
    </svg>
  );
}
