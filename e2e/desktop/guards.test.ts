// The page can neither send UDP through WebRTC nor leave app:// for a blank page without the bridge.
import { createSocket, type Socket } from 'node:dgram';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { startDesktop, storageSettled, type Desktop } from '../support/desktop';
import { waitFor } from '../support/waitFor';

let desktop: Desktop;
let udp: Socket;
let udpPort: number;
const received: string[] = [];

beforeAll(async () => {
  udp = createSocket('udp4');
  udp.on('message', (message, from) => received.push(`${from.address}:${from.port} ${message.length} bytes`));
  await new Promise<void>((ok) => udp.bind(0, '127.0.0.1', ok));
  udpPort = udp.address().port;
  desktop = await startDesktop();
  await storageSettled(desktop);
});

afterAll(async () => {
  await desktop?.close();
  udp?.close();
});

it('sends no UDP through WebRTC', async () => {
  // ICE gathering sends a STUN request to the server named here, when WebRTC may use UDP at all.
  const outcome = await desktop.evaluate<{ available: boolean; state?: string; candidates?: string[] }>(`(async () => {
    if (typeof RTCPeerConnection !== 'function') return { available: false };
    const connection = new RTCPeerConnection({ iceServers: [{ urls: 'stun:127.0.0.1:${udpPort}' }] });
    const candidates = [];
    connection.onicecandidate = (e) => { if (e.candidate) candidates.push(e.candidate.candidate); };
    connection.createDataChannel('x');
    await connection.setLocalDescription(await connection.createOffer());
    window.__connection = connection;
    window.__candidates = candidates;
    return { available: true };
  })()`);
  if (outcome.available) {
    const gathered = await waitFor(
      () => desktop.evaluate<{ state: string; candidates: string[] }>(`({ state: window.__connection.iceGatheringState, candidates: window.__candidates })`),
      (seen) => seen.state === 'complete' || received.length > 0,
      'ICE gathering to end or a packet to arrive',
    );
    expect(gathered.candidates).toEqual([]);
  }
  expect(received).toEqual([]);
});

it('answers a navigation to about:blank with the page and its bridge', async () => {
  await desktop.evaluate(`(window.__before = true)`);
  await desktop.evaluate(`(location.href = 'about:blank', true)`);
  await waitFor(
    () => desktop.evaluate<string>(`typeof window.dovrikaHost === 'object' && !window.__before ? location.href : location.href + ' (before: ' + String(window.__before) + ')'`),
    (href) => href === 'app://dovrika/index.html',
    'the page after leaving app://',
  );
  expect(await desktop.evaluate<unknown>(`window.dovrikaHost.invoke('load_app_state', {}).then((d) => d !== undefined)`)).toBe(true);
  expect(desktop.output()).toContain('the page left app:// for "about" and is loaded again');
});
