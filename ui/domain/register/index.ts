// What views use of the register rules: the document, its companies, their details and links.
// A file whose every export is for views is exported whole; the others name what views call.
export { makeAuditEntry } from './audit';
export {
  INITIAL_COMPANY_ID,
  activeCompanyIdOf,
  stripWrapper,
  currentCompanies,
  mergeActiveCompany,
  wrapCompanies,
  replaceEmployee,
  isPlaceholderCompany,
  dropPlaceholderCompanies,
  switchCompany,
  addCompany,
  saveLinkSettings,
} from './companies';
export * from './companyDetails';
export * from './document';
export * from './ids';
export { linkEnabled, linkSyncs, linkedPairs, type LinkedPair, type SyncKind } from './links';
export { normaliseCompanyData } from './normalise';
export { isValidOib } from './oib';
export { isObject, listOf, numberOf, finiteNumber, textOf } from './values';
