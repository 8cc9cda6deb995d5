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

export function pageHost(): DovrikaHost | undefined {
  return typeof window === 'undefined' ? undefined : window.dovrikaHost;
}

export function isHostPresent(): boolean {
  return pageHost() !== undefined;
}

export type HostCaller = <T>(command: string, args?: Record<string, unknown>) => Promise<T>;

/** Calls host commands over the given bridge; rejects with the host's failure text unchanged. */
export function hostCaller(source: () => DovrikaHost | undefined): HostCaller {
  return async <T>(command: string, args: Record<string, unknown> = {}): Promise<T> => {
    const host = source();
    if (!host) throw new Error(`Naredba ${command} nije dostupna bez aplikacije.`);
    return (await host.invoke(command, args)) as T;
  };
}

export const callHost: HostCaller = hostCaller(pageHost);
