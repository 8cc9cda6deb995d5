// The bridge the desktop host injects before any page script runs (absent in a plain browser),
// each of its members declared once, and the typed way to call its commands.
import type { ArgumentsOf, CallArguments, HostCommand, ResultOf } from './hostCommands';

export interface HostMessageOptions {
  title?: string;
  kind?: 'warning' | 'info' | 'error';
  okLabel?: string;
  cancelLabel?: string;
}

/** Portrait with 10 mm margins unless told otherwise. */
export interface PdfOptions {
  suggestedName: string;
  landscape?: boolean;
  marginMillimetres?: number;
}

/** What the host injects; `invoke` takes any name, so the page calls it only through `callHost`. */
export interface DovrikaHost {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  /** The same with the arguments already written as JSON, in pieces that joined give the text. */
  invokeText?(command: string, pieces: readonly string[]): Promise<unknown>;
  chooseFolder(options: { title: string }): Promise<string | null>;
  message(text: string, options?: HostMessageOptions): Promise<string>;
  /** A native save dialog, then the page printed into the chosen file; nothing when cancelled. */
  savePdf?(options: PdfOptions): Promise<string | null>;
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

/** The folder the office chose in the host's dialog; nothing when cancelled or without the host. */
export async function chooseFolder(title: string): Promise<string | null> {
  return (await pageHost()?.chooseFolder({ title })) ?? null;
}

/** The host's way to a PDF, or nothing where the page has only the print dialog. */
export function hostPdfSaver(): ((options: PdfOptions) => Promise<string | null>) | undefined {
  const host = pageHost();
  const savePdf = host?.savePdf;
  return savePdf && ((options) => savePdf.call(host, options));
}

export type HostCaller = <C extends HostCommand>(command: C, ...args: CallArguments<C>) => Promise<ResultOf<C>>;

/** Calls host commands over the given bridge; rejects with the host's failure text unchanged. */
export function hostCaller(source: () => DovrikaHost | undefined): HostCaller {
  return async <C extends HostCommand>(command: C, ...args: CallArguments<C>): Promise<ResultOf<C>> => {
    const host = source();
    if (!host) throw new Error(`Naredba ${command} nije dostupna bez aplikacije.`);
    return (await host.invoke(command, (args[0] ?? {}) as Record<string, unknown>)) as ResultOf<C>;
  };
}

export const callHost: HostCaller = hostCaller(pageHost);

/** A command whose arguments are written as JSON already; over `invoke` where the bridge lacks the text form. */
export type HostTextCaller = <C extends HostCommand>(command: C, pieces: readonly string[], args: () => ArgumentsOf<C>) => Promise<ResultOf<C>>;

export function hostTextCaller(source: () => DovrikaHost | undefined): HostTextCaller {
  return async <C extends HostCommand>(command: C, pieces: readonly string[], args: () => ArgumentsOf<C>): Promise<ResultOf<C>> => {
    const host = source();
    if (!host) throw new Error(`Naredba ${command} nije dostupna bez aplikacije.`);
    if (host.invokeText) return (await host.invokeText(command, pieces)) as ResultOf<C>;
    return (await host.invoke(command, args() as Record<string, unknown>)) as ResultOf<C>;
  };
}
