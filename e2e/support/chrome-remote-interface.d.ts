// The package ships no types; the harness uses a small part of it.
declare module 'chrome-remote-interface' {
  interface Target {
    id: string;
    type: string;
    url: string;
    title: string;
  }
  interface Options {
    host?: string;
    port?: number;
    target?: string | ((targets: Target[]) => Target);
  }
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  type Client = any;
  interface CDP {
    (options?: Options): Promise<Client>;
    List(options?: Options): Promise<Target[]>;
    Version(options?: Options): Promise<{ webSocketDebuggerUrl: string }>;
  }
  const CDP: CDP;
  export default CDP;
}
