// What views use of the register rules: the document, its companies, their details and links.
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
export { companyDetailsOf, companyDisplayName, companyHeadingLines, companyDataProblem } from './companyDetails';
export { NEW_COMPANY_NAME, newCompanyData, newRegister, readStoredDocument, updateDocument, isImportableDocument } from './document';
export { newId } from './ids';
export { linkEnabled, linkSyncs, linkedPairs, type LinkedPair, type SyncKind } from './links';
export { normaliseCompanyData } from './normalise';
export { isValidOib } from './oib';
export { isObject, listOf, numberOf, finiteNumber, textOf } from './values';
