// Plays the page by hand in a headless Chromium through its DevTools protocol: clicks,
// keys, waits and screenshots given on the command line, in order.
//
//   chromium --headless=new --remote-debugging-port=9333 --user-data-dir=DIR \
//       --window-size=1024,768 about:blank &
//   node --experimental-websocket tests/web/drive.mjs 9333 STEP...
//
// Steps: goto:URL  wait:MS  click:X,Y  tap:X,Y (a touch)  key:KEY (a DOM key name, e.g.
// Escape, a)  type:TEXT  shot:FILE.png  eval:EXPRESSION (prints the value)
// size:W,H (the page's viewport; a headless window's is smaller than the window)
// Coordinates are the viewport's; size:1024,768 shows the game at 1:1.
import { writeFileSync } from 'node:fs';

const [port, ...steps] = process.argv.slice(2);
const pages = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
const target = pages.find((p) => p.type === 'page');
const socket = new WebSocket(target.webSocketDebuggerUrl);
await new Promise((resolve, reject) => {
  socket.onopen = resolve;
  socket.onerror = reject;
});
let nextId = 1;
const waiting = new Map();
socket.onmessage = (event) => {
  const message = JSON.parse(event.data);
  if (message.id && waiting.has(message.id)) {
    waiting.get(message.id)(message);
    waiting.delete(message.id);
  } else if (message.method === 'Runtime.consoleAPICalled') {
    console.log('page: ' + message.params.args.map((a) => a.value ?? a.description).join(' '));
  } else if (message.method === 'Runtime.exceptionThrown') {
    const details = message.params.exceptionDetails;
    console.log('page error: ' + (details.exception?.description ?? details.text));
  }
};
function send(method, params = {}) {
  const id = nextId++;
  socket.send(JSON.stringify({ id, method, params }));
  return new Promise((resolve) => waiting.set(id, resolve));
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

await send('Runtime.enable');
for (const step of steps) {
  const colon = step.indexOf(':');
  const kind = step.slice(0, colon), arg = step.slice(colon + 1);
  if (kind === 'goto') {
    await send('Page.navigate', { url: arg });
  } else if (kind === 'size') {
    const [width, height] = arg.split(',').map(Number);
    await send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  } else if (kind === 'wait') {
    await sleep(Number(arg));
  } else if (kind === 'click') {
    const [x, y] = arg.split(',').map(Number);
    await send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await sleep(50);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
      await sleep(60);
    }
  } else if (kind === 'tap') {
    const [x, y] = arg.split(',').map(Number);
    await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(60);
    await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else if (kind === 'key') {
    const code = arg.length === 1 ? 'Key' + arg.toUpperCase() : arg;
    for (const type of ['keyDown', 'keyUp']) {
      await send('Input.dispatchKeyEvent', { type, key: arg, code,
        windowsVirtualKeyCode: arg === 'Escape' ? 27 : arg === 'Enter' ? 13 : arg.toUpperCase().charCodeAt(0),
        text: type === 'keyDown' && arg.length === 1 ? arg : undefined });
      await sleep(40);
    }
  } else if (kind === 'type') {
    await send('Input.insertText', { text: arg });
  } else if (kind === 'shot') {
    const reply = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(arg, Buffer.from(reply.result.data, 'base64'));
  } else if (kind === 'eval') {
    const reply = await send('Runtime.evaluate', { expression: arg, returnByValue: true });
    console.log(JSON.stringify(reply.result.result.value));
  } else {
    console.error('drive: unknown step ' + step);
    process.exit(2);
  }
}
socket.close();
