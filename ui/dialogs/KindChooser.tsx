// "Odaberite vrstu odsutnosti": one button per kind, the switched-off categories dimmed.
import type { EnabledModules } from '../domain';
import { CloseButton } from '../widgets/DialogButtons';
import { Modal } from '../widgets/Modal';
import { chooserItems, type ChooserItem } from './chooser';

export function KindChooser({ modules, onChoose, onClose }: { modules: Partial<EnabledModules> | undefined; onChoose(item: ChooserItem): void; onClose(): void }) {
  return (
    <Modal kicker="Novi zapis" title="Odaberite vrstu odsutnosti" onClose={onClose}>
      <div className="dialog__body">
        <div className="kind-chooser">
          {chooserItems(modules).map((item) => (
            <button
              key={item.title}
              type="button"
              className={`kind-chooser__item kind-chooser__item--${item.kind}${item.disabled ? ' is-disabled' : ''}`}
              disabled={item.disabled}
              onClick={() => onChoose(item)}
            >
              <span className="kind-chooser__symbol" aria-hidden="true">
                {item.symbol}
              </span>
              <span className="kind-chooser__text">
                <strong>{item.title}</strong>
                <span>{item.help}</span>
              </span>
            </button>
          ))}
        </div>
      </div>
      <CloseButton label="Odustani" focused={false} onClose={onClose} />
    </Modal>
  );
}
