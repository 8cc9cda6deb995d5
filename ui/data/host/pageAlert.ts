// The page's alerts as the host's message box, with its one button labelled in the interface language.
import { getInterfaceLanguage, translateText } from '../../i18n';
import { pageHost, type DovrikaHost } from './hostBridge';

const ALERT_OK_LABEL = 'U redu';

/**
 * Routes `alert` to the native message box with the button label translated; installed before
 * the interface language wraps `alert` with its translation. The returned function undoes it.
 */
export function routeAlertsToHost(
  host: () => DovrikaHost | undefined = pageHost,
  label: () => string = () => translateText(ALERT_OK_LABEL, getInterfaceLanguage()),
  target: Window = window,
): () => void {
  if (!host()) return () => undefined;
  const previous = target.alert;
  const hostAlert = (message?: unknown): void => {
    const bridge = host();
    if (!bridge) {
      previous.call(target, message);
      return;
    }
    // The box answers later; the page's alert returns at once, as the host's own routing does.
    void bridge.message(message === undefined ? '' : String(message), { okLabel: label() }).catch(() => undefined);
  };
  target.alert = hostAlert;
  return () => {
    if (target.alert === hostAlert) target.alert = previous;
  };
}
