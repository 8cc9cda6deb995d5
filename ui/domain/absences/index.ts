// What views use of the absence rules: kinds and labels, presence, the month list, saving and deleting.
// A file whose every export is for views is exported whole; the others name what views call.
export {
  confirmDelete,
  replaceAbsenceWithWork,
  type ReplaceWithWorkInput,
} from './delete';
export * from './month';
export * from './records';
export {
  saveAbsence,
  saveFamilyLeave,
  saveApprovedLeave,
  saveSpecialAbsence,
} from './save';
export * from './placeable';
