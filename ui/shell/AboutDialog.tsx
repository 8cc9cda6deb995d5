// The about dialog: the program's name and the build's version.
import { Modal } from '../widgets/Modal';
import { AppIcon } from './AppIcon';

/** The build's version (the CMake project's, handed over at build time). */
export const APP_VERSION: string = __DOVRIKA_VERSION__;

export function AboutDialog({ onClose }: { onClose(): void }) {
  return (
    <Modal kicker="ORVENTA Dovrika" title="O programu" onClose={onClose} size="small">
      <div className="dialog__body about">
        <AppIcon size={56} />
        <div>
          <strong className="about__product">ORVENTA Dovrika</strong>
          <p>Radna Windows aplikacija</p>
          <p>
            Verzija <span data-no-translate>{APP_VERSION}</span>
          </p>
        </div>
      </div>
      <div className="dialog__footer">
        <button type="button" className="button button--primary" onClick={onClose}>
          Zatvori
        </button>
      </div>
    </Modal>
  );
}
