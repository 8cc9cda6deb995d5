// Drawn rather than typed: flag emoji show as two letters on Windows and as boxes without an emoji font.
export function CroatianFlag() {
  return (
    <svg className="flag" viewBox="0 0 18 12" aria-hidden="true" focusable="false">
      <rect width="18" height="4" fill="#ff0000" />
      <rect y="4" width="18" height="4" fill="#ffffff" />
      <rect y="8" width="18" height="4" fill="#171796" />
      <rect x="7" y="3" width="4" height="5" fill="#ffffff" stroke="#ff0000" strokeWidth="0.5" />
      <rect x="7" y="3" width="1.33" height="1.25" fill="#ff0000" />
      <rect x="9.67" y="3" width="1.33" height="1.25" fill="#ff0000" />
      <rect x="8.33" y="4.25" width="1.34" height="1.25" fill="#ff0000" />
      <rect x="7" y="5.5" width="1.33" height="1.25" fill="#ff0000" />
      <rect x="9.67" y="5.5" width="1.33" height="1.25" fill="#ff0000" />
    </svg>
  );
}

export function BritishFlag() {
  return (
    <svg className="flag" viewBox="0 0 60 40" aria-hidden="true" focusable="false" preserveAspectRatio="none">
      <rect width="60" height="40" fill="#012169" />
      <path d="M0 0L60 40M60 0L0 40" stroke="#ffffff" strokeWidth="8" />
      <path d="M0 0L60 40M60 0L0 40" stroke="#c8102e" strokeWidth="3" />
      <path d="M30 0V40M0 20H60" stroke="#ffffff" strokeWidth="12" />
      <path d="M30 0V40M0 20H60" stroke="#c8102e" strokeWidth="7" />
    </svg>
  );
}
