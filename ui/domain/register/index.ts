// What views use of the register rules: the document, its companies, their details and links.
// A file whose every export is for views is exported whole; the others name what views call.
export { makeAuditEntry } from './audit';
export {
  INITIAL_COMPANY_ID,
  activeCompanyIdOf,
  currentCompanies,
  mergeActiveCompany,
  wrapCompanies,
  replaceEmployee,
  dropPlaceholderCompanies,
  switchCompany,
  addCompany,
  saveLinkSettings,
} from './companies';
export * from './companyDetails';
export * from './document';
export * from './fileProblems';
export * from './formatVersion';
export * from './wellFormed';
export * from './ids';
export { linkEnabled, linkedPairs, type LinkedPair } from './links';
export { isValidOib } from './oib';
export { listOf, finiteNumber, textOf } from './values';
