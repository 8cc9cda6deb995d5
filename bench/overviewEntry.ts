// What the overview benchmark runs inside Chromium: the shell's figures and the overview's lists.
export { computeEntitlement } from '../ui/domain/leave/entitlement';
export { computeOverview } from '../ui/overview/overviewData';
export { monthView } from '../ui/calendar/monthRecords';
