// What the storage benchmark loads into the page.
export { createLocalCopy } from '../ui/data/localCopy';
export { createBrowserStorage } from '../ui/data/browserStorage';
export { createRegisterTexts } from '../ui/data/registerText';
