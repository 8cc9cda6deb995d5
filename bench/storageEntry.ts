// What the storage benchmark loads into the page.
export { createLocalCopy } from '../ui/data/browser/localCopy';
export { createBrowserStorage } from '../ui/data/browser/browserStorage';
export { createRegisterTexts } from '../ui/data/registerText';
