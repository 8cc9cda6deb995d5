import { Modal } from '../widgets/Modal';
import { AppIcon } from './AppIcon';

export const APP_VERSION = '1.0.19';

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
