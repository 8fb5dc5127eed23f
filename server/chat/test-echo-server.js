// Echo peer for the engine's Socket.IO client tests. Not the game's chat server.
//
//   node test-echo-server.js PORT      (0 picks a free port)
//
// Listens on 127.0.0.1 only and prints "listening 127.0.0.1:<port>" once bound. It exits when
// its stdin closes, so a test that dies never leaves it behind. On the root namespace and on
// "/testpoint", every event comes back to its sender with the same name and arguments, except:
//   echoJson TEXT       -> "echoJson" with TEXT parsed as JSON (an object or array goes back)
//   tick N              -> N "tick" events, 50 ms apart, carrying 1..N as text
//   disconnectMe        -> the server ends this socket's namespace session
//   closeTransport      -> the server drops the whole connection
//   history             -> "history" with a JSON array of the events this socket sent so far
//   freeze              -> the whole server stops (SIGSTOP) until it gets SIGCONT: a peer gone silent
"use strict";

const http = require("http");
const { Server } = require("socket.io");

const port = Number.parseInt(process.argv[2] ?? "0", 10);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error("usage: node test-echo-server.js PORT");
  process.exit(2);
}

const httpServer = http.createServer();
const io = new Server(httpServer, { pingInterval: 1000, pingTimeout: 500, cors: { origin: false } });

function wire(nsp) {
  nsp.on("connection", (socket) => {
    const seen = [];
    const timers = [];
    socket.on("disconnect", () => timers.forEach(clearTimeout));
    socket.onAny((event, ...args) => {
      seen.push({ event, args });
      switch (event) {
        case "echoJson": {
          let value;
          try {
            value = JSON.parse(String(args[0]));
          } catch (e) {
            value = { error: "not json" };
          }
          socket.emit("echoJson", value);
          break;
        }
        case "tick": {
          const n = Math.min(Number.parseInt(String(args[0]), 10) || 1, 100);
          for (let i = 1; i <= n; i += 1) timers.push(setTimeout(() => socket.emit("tick", String(i)), 50 * i));
          break;
        }
        case "disconnectMe":
          socket.disconnect(false);
          break;
        case "closeTransport":
          socket.disconnect(true);
          break;
        case "freeze":
          process.kill(process.pid, "SIGSTOP");
          break;
        case "history":
          socket.emit("history", seen.slice(0, -1));
          break;
        default:
          socket.emit(event, ...args);
      }
    });
  });
}

wire(io.of("/"));
wire(io.of("/testpoint"));

httpServer.listen(port, "127.0.0.1", () => {
  const addr = httpServer.address();
  process.stdout.write(`listening 127.0.0.1:${addr.port}\n`);
});

process.stdin.on("end", () => process.exit(0));
process.stdin.on("close", () => process.exit(0));
process.stdin.resume();
