// Test peers for the chat server's tests: the chat server itself, a thornwick-server to check
// identities against, and Socket.IO clients with small waiting helpers.
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const http = require("http");
const { io } = require("socket.io-client");

const chatDir = path.resolve(__dirname, "..");
const repoDir = path.resolve(chatDir, "..", "..");

// A child that prints "listening <host>:<port>" first; its stderr (and later stdout) is kept.
function startChild(exe, args, env) {
  return new Promise((resolve, reject) => {
    const child = spawn(exe, args, { env: { ...process.env, ...env }, stdio: ["pipe", "pipe", "pipe"] });
    const peer = { child, port: 0, log: "", out: "" };
    child.stderr.setEncoding("utf8");
    child.stderr.on("data", (d) => {
      peer.log += d;
    });
    child.stdout.setEncoding("utf8");
    const timer = setTimeout(() => reject(new Error(`${exe} did not start: ${peer.log}`)), 30000);
    child.stdout.on("data", (d) => {
      peer.out += d;
      const m = /listening 127\.0\.0\.1:(\d+)/.exec(peer.out);
      if (m && !peer.port) {
        peer.port = Number(m[1]);
        clearTimeout(timer);
        resolve(peer);
      }
    });
    child.on("error", (e) => {
      clearTimeout(timer);
      reject(e);
    });
    child.on("exit", (code) => {
      if (!peer.port) {
        clearTimeout(timer);
        reject(new Error(`${exe} exited with ${code}: ${peer.log}`));
      }
    });
  });
}

function stopChild(peer) {
  if (!peer || peer.child.exitCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    peer.child.on("exit", () => resolve());
    peer.child.kill("SIGTERM");
    setTimeout(() => {
      if (peer.child.exitCode === null) peer.child.kill("SIGKILL");
    }, 5000).unref();
  });
}

function startChat(args = [], env = {}) {
  return startChild(process.execPath, [path.join(chatDir, "chat-server.js"), "--port", "0", "--exit-with-stdin", ...args],
    env);
}

const TOKEN = "0123456789abcdef0123456789abcdef";
const CLIENT_KEY = "abcdefgh1234";

// thornwick-server in test mode on a fresh data folder, sharing TOKEN with the chat server.
async function startGameServer() {
  const exe = process.env.THORNWICK_SERVER_EXE || path.join(repoDir, "build", "server", "thornwick-server");
  if (!fs.existsSync(exe)) throw new Error(`thornwick-server not found at ${exe} (set THORNWICK_SERVER_EXE)`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "chat-test-"));
  const overlay = path.join(dir, "overlay.json");
  fs.writeFileSync(overlay, JSON.stringify({ client_key: CLIENT_KEY, chat_verify_token: TOKEN }));
  const peer = await startChild(exe, ["--data", path.join(dir, "data"), "--port", "0", "--test-mode", "--settings", overlay],
    {});
  peer.dir = dir;
  return peer;
}

async function stopGameServer(peer) {
  await stopChild(peer);
  if (peer) fs.rmSync(peer.dir, { recursive: true, force: true });
}

function post(port, pathName, body, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: "127.0.0.1", port, path: pathName, method: "POST",
      headers: { "Content-Type": "application/x-www-form-urlencoded", "Content-Length": Buffer.byteLength(body), ...headers } },
    (res) => {
      let text = "";
      res.setEncoding("utf8");
      res.on("data", (d) => {
        text += d;
      });
      res.on("end", () => resolve({ status: res.statusCode, body: text }));
    });
    req.on("error", reject);
    req.end(body);
  });
}

// A new account on the game server: {num, name, backupId}.
async function newAccount(game) {
  const r = await post(game.port, "/thornwick/user_name_first.php?",
    `secret_key=${CLIENT_KEY}&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1`);
  const v = JSON.parse(r.body);
  return { num: Number(v.user_num), name: v.name, backupId: v.backup_id, uuid: v.uuid };
}

// A client that records every event it gets; `opts` go to the Socket.IO client (localAddress
// "127.0.0.2" makes another peer address on the loopback device).
function connect(chat, opts = {}) {
  const socket = io(`http://127.0.0.1:${chat.port}`,
    { transports: ["websocket"], forceNew: true, reconnection: false, ...opts });
  socket.seen = [];
  socket.onAny((event, ...args) => socket.seen.push({ event, args }));
  return new Promise((resolve, reject) => {
    socket.once("connect", () => resolve(socket));
    socket.once("connect_error", reject);
  });
}

// The next `event` after now (or among those seen since `from`), within ms.
function next(socket, event, ms = 3000, from = socket.seen.length) {
  return new Promise((resolve, reject) => {
    const t0 = Date.now();
    const poll = () => {
      const hit = socket.seen.slice(from).find((e) => e.event === event);
      if (hit) return resolve(hit.args[0]);
      if (Date.now() - t0 > ms) return reject(new Error(`no ${event} within ${ms} ms`));
      setTimeout(poll, 10);
    };
    poll();
  });
}

// The events named `event` that arrive within ms from now.
async function collect(socket, event, ms) {
  const from = socket.seen.length;
  await sleep(ms);
  return socket.seen.slice(from).filter((e) => e.event === event).map((e) => e.args[0]);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until the peer's log has a line matching `pattern` after its first `from` characters.
function logLine(peer, pattern, ms = 3000, from = 0) {
  return new Promise((resolve, reject) => {
    const t0 = Date.now();
    const poll = () => {
      const hit = peer.log.slice(from).split("\n").find((l) => pattern.test(l));
      if (hit) return resolve(hit);
      if (Date.now() - t0 > ms) return reject(new Error(`no log line ${pattern} within ${ms} ms`));
      setTimeout(poll, 10);
    };
    poll();
  });
}

// The client's identity step; resolves once setNickName is acknowledged (rejects when it is not).
async function identify(socket, who, { level = 10, rank = 5, channel = "1", ms = 3000 } = {}) {
  const from = socket.seen.length;
  socket.emit("setUserLevel", String(level));
  socket.emit("setUserNum", String(who.num));
  socket.emit("setUserCostumeKey", "3");
  socket.emit("setUserRank", String(rank));
  socket.emit("setUserDeviceId", who.backupId);
  socket.emit("setNickName", who.name);
  socket.emit("channel", channel);
  await next(socket, "channel", ms, from);
  return next(socket, "setNickName", ms, from);
}

module.exports = {
  startChat, stopChild, startGameServer, stopGameServer, post, newAccount, connect, next, collect, sleep, identify,
  logLine, TOKEN,
};
