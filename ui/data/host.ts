// The bridge the desktop host injects before any page script runs. Absent in a plain browser.
export interface HostMessageOptions {
  title?: string;
  kind?: 'warning' | 'info' | 'error';
  okLabel?: string;
  cancelLabel?: string;
}

export interface DovrikaHost {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  chooseFolder(options: { title: string }): Promise<string | null>;
  message(text: string, options?: HostMessageOptions): Promise<string>;
}

declare global {
  interface Window {
    dovrikaHost?: DovrikaHost;
  }
}

function hostBridge(): DovrikaHost | undefined {
  return typeof window === 'undefined' ? undefined : window.dovrikaHost;
}

export function isHostPresent(): boolean {
  return hostBridge() !== undefined;
}

/** Calls a host command; rejects with the host's failure text unchanged. */
export async function callHost<T>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const host = hostBridge();
  if (!host) throw new Error(`Naredba ${command} nije dostupna bez aplikacije.`);
  return (await host.invoke(command, args)) as T;
}
