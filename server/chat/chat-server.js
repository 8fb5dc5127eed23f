// The game's chat server: seven channels, each keeping its last 40 lines, over Socket.IO.
//
//   node chat-server.js [--port N|0] [--verify-url URL] [--recheck-seconds 60] [--exit-with-stdin]
//                       [--sockets-per-address 100] [--sockets-per-identity 3] [--verify-timeout-ms 2000]
//
// Binds 127.0.0.1 and prints "listening 127.0.0.1:<port>" once bound; ends on SIGTERM (and when
// stdin closes, with --exit-with-stdin). With --verify-url, a client's claimed account number and
// backup id are checked with the game server (token from THORNWICK_SETTING_CHAT_VERIFY_TOKEN) and
// lines carry the name the game server knows; without it (chat-only tests) claims are trusted.
// At most 500 sockets in all, fewer per peer address (a new one past that is refused) and per
// identity (the oldest of the account's sockets is closed for the new one).
//
// Every client event carries exactly one string; anything else is dropped with a log line. Logs
// never hold a device id or the text of a line.
"use strict";

const http = require("http");
const { Server } = require("socket.io");

// ------------------------------------------------------------------------------------ limits

const CHANNELS = 7;
const BUFFER_LINES = 40;
const MAX_SOCKETS = 500;
const EVENTS_PER_SECOND = 20;
const EVENTS_PER_TEN_SECONDS = 200;
const LINE_MIN_BYTES = 2;
const LINE_MAX_BYTES = 136;
const LINE_MAX_CHARS = 34;
const NAME_MAX_BYTES = 30;
const DEVICE_ID_MAX_BYTES = 64;
const RESERVED_NAMES = new Set(["운영자", "Master", "ThornWick"]);

// ------------------------------------------------------------------------------------ options

function parseArgs(argv) {
  const o = {
    port: 9002, verifyUrl: "", recheckSeconds: 60, exitWithStdin: false, socketsPerAddress: 100, socketsPerIdentity: 3,
    verifyTimeoutMs: 2000,
  };
  for (let i = 0; i < argv.length; i += 1) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      i += 1;
      return argv[i];
    };
    if (a === "--port") o.port = Number(next());
    else if (a === "--verify-url") o.verifyUrl = next();
    else if (a === "--recheck-seconds") o.recheckSeconds = Number(next());
    else if (a === "--exit-with-stdin") o.exitWithStdin = true;
    else if (a === "--sockets-per-address") o.socketsPerAddress = Number(next());
    else if (a === "--sockets-per-identity") o.socketsPerIdentity = Number(next());
    else if (a === "--verify-timeout-ms") o.verifyTimeoutMs = Number(next());
    else throw new Error(`unknown argument ${a}`);
  }
  if (!Number.isInteger(o.port) || o.port < 0 || o.port > 65535) throw new Error("bad --port");
  if (!Number.isFinite(o.recheckSeconds) || o.recheckSeconds < 0) throw new Error("bad --recheck-seconds");
  if (!Number.isInteger(o.verifyTimeoutMs) || o.verifyTimeoutMs < 1 || o.verifyTimeoutMs > 60000)
    throw new Error("bad --verify-timeout-ms");
  for (const [name, v] of [["--sockets-per-address", o.socketsPerAddress], ["--sockets-per-identity", o.socketsPerIdentity]])
    if (!Number.isInteger(v) || v < 1 || v > MAX_SOCKETS) throw new Error(`bad ${name}`);
  if (o.verifyUrl && !/^http:\/\/(127\.\d+\.\d+\.\d+|localhost|\[::1\]):\d+\//.test(o.verifyUrl))
    throw new Error("--verify-url must be a loopback http address");
  return o;
}

let options;
try {
  options = parseArgs(process.argv.slice(2));
} catch (e) {
  process.stderr.write(`chat-server: ${e.message}\n`);
  process.stderr.write("usage: node chat-server.js [--port N|0] [--verify-url URL] [--recheck-seconds S] [--exit-with-stdin]" +
    " [--sockets-per-address N] [--sockets-per-identity N] [--verify-timeout-ms N]\n");
  process.exit(2);
}
const verifyToken = process.env.THORNWICK_SETTING_CHAT_VERIFY_TOKEN || "";

// name -> [min, max] of the whole-number identity values.
const NUMBER_EVENTS = {
  setUserLevel: ["level", 1, 9999],
  setUserNum: ["num", 1, 99999998],
  setUserCostumeKey: ["costume", 0, 999],
  setUserRank: ["rank", 0, 99999999],
};

function log(line) {
  process.stderr.write(`${new Date().toISOString()} ${line}\n`);
}

// ------------------------------------------------------------------------------------ text checks

// Decimal text without sign, spaces or leading zeros, within [min, max]; null otherwise.
function decimal(text, min, max) {
  if (!/^(0|[1-9][0-9]{0,9})$/.test(text)) return null;
  const n = Number(text);
  return n >= min && n <= max ? n : null;
}

// JavaScript strings hold lone surrogates where the wire had bytes that are not UTF-8 (the parser
// replaced them, or a client sent escapes); those and control characters make a text unusable.
function cleanText(text) {
  for (const ch of text) {
    const c = ch.codePointAt(0);
    if (c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0xd800 && c <= 0xdfff) || c === 0xfffd) return false;
  }
  return true;
}

function utf8Bytes(text) {
  return Buffer.byteLength(text, "utf8");
}

function chars(text) {
  return Array.from(text).length;
}

// ------------------------------------------------------------------------------------ state

const channels = [];  // index 1..7: recent lines, oldest first
for (let c = 0; c <= CHANNELS; c += 1) channels.push([]);
const lineTimes = new Map();  // account number -> times (ms) of its accepted lines, last 10 s
const room = (n) => `ch${n}`;

// The identity a socket claims and what the game server said about it.
function freshState() {
  return {
    level: 1, num: 0, costume: 0, rank: 9999, deviceId: "", nick: "",
    identity: null,        // {num, name, blockUntilMs, checkedAtMs} once it holds
    checking: null,        // the running look-up (a promise)
    nickPending: false,    // setNickName waits for the identity
    channel: 0,
    lastItemMs: -Infinity,
    events: [],            // receive times (ms), last 10 s
    droppedLogMs: 0,
  };
}

// ------------------------------------------------------------------------------------ identity

// Asks the game server about (num, backup id). Resolves to {valid, name, blockUntilMs}; any
// failure (timeout, refusal, bad answer) is invalid: the chat fails closed.
function lookUp(num, deviceId) {
  return new Promise((resolve) => {
    const invalid = { valid: false };
    let done = false;
    const finish = (v) => {
      if (!done) {
        done = true;
        resolve(v);
      }
    };
    const body = `user_num=${num}&backup_id=${encodeURIComponent(deviceId)}`;
    let req;
    try {
      req = http.request(options.verifyUrl, {
        method: "POST",
        headers: {
          "Content-Type": "application/x-www-form-urlencoded",
          "Content-Length": Buffer.byteLength(body),
          "X-Chat-Token": verifyToken,
        },
        timeout: options.verifyTimeoutMs,
      });
    } catch (e) {
      log(`identity look-up failed for user ${num}: ${e.message}`);
      finish(invalid);
      return;
    }
    req.on("timeout", () => {
      log(`identity look-up timed out for user ${num}`);
      req.destroy();
      finish(invalid);
    });
    req.on("error", (e) => {
      log(`identity look-up failed for user ${num}: ${e.code || e.message}`);
      finish(invalid);
    });
    req.on("response", (res) => {
      let text = "";
      res.setEncoding("utf8");
      res.on("data", (d) => {
        if (text.length < 4096) text += d;
      });
      res.on("end", () => {
        if (res.statusCode !== 200) {
          log(`identity look-up refused for user ${num}: status ${res.statusCode}`);
          finish(invalid);
          return;
        }
        let v;
        try {
          v = JSON.parse(text);
        } catch (e) {
          finish(invalid);
          return;
        }
        if (!v || v.valid !== true || typeof v.user_name !== "string") {
          finish(invalid);
          return;
        }
        const until = Number(v.chat_block_until) || 0;
        const serverNow = Number(v.server_time) || Math.floor(Date.now() / 1000);
        const remaining = Math.max(0, until - serverNow);
        finish({ valid: true, name: v.user_name, blockUntilMs: Date.now() + remaining * 1000 });
      });
    });
    req.end(body);
  });
}

function trusted(st) {
  const name = RESERVED_NAMES.has(st.nick) || st.nick === "" ? "Guest" : st.nick;
  return { valid: true, name, blockUntilMs: 0 };
}

// Starts (or restarts) the identity check once both the number and the id are known.
function checkIdentity(socket) {
  const st = socket.data.st;
  st.identity = null;
  if (!st.num || !st.deviceId) return null;
  const num = st.num;
  const deviceId = st.deviceId;
  const run = (options.verifyUrl ? lookUp(num, deviceId) : Promise.resolve(null)).then((r) => {
    if (!socket.connected || st.num !== num || st.deviceId !== deviceId) return;  // a newer claim won
    const answer = options.verifyUrl ? r : trusted(st);
    if (!answer.valid) {
      log(`identity refused for user ${num} (socket ${socket.id})`);
      return;
    }
    st.identity = { num, name: answer.name, blockUntilMs: answer.blockUntilMs, checkedAtMs: Date.now() };
    log(`identity holds for user ${num} (socket ${socket.id})`);
    limitIdentity(socket, num);
    if (st.nickPending) {
      st.nickPending = false;
      socket.emit("setNickName", "setNickName ok");
    }
    deviceCheck(socket);
  });
  st.checking = run;
  run.finally(() => {
    if (st.checking === run) st.checking = null;
  });
  return run;
}

// An account holds at most --sockets-per-identity checked sockets: the oldest make room for the
// newest (a client reconnecting before its old socket timed out keeps working).
function limitIdentity(socket, num) {
  const others = [];
  for (const other of io.sockets.sockets.values()) {  // in the order they connected
    const os = other.data.st;
    if (other !== socket && os && os.identity && os.identity.num === num) others.push(other);
  }
  while (others.length >= options.socketsPerIdentity) {
    const oldest = others.shift();
    log(`socket ${oldest.id} of user ${num} closed: over ${options.socketsPerIdentity} sockets for one account`);
    oldest.disconnect(true);
  }
}

// Another socket of the same account holding another id may be a stale device: its client asks
// the game server, which blocks a stale one.
function deviceCheck(socket) {
  const st = socket.data.st;
  for (const other of io.sockets.sockets.values()) {
    if (other === socket) continue;
    const os = other.data.st;
    if (os && os.num === st.num && os.deviceId !== st.deviceId) {
      other.emit("userDeviceIdCheck", JSON.stringify({ user_num: String(st.num), device_id: "" }));
      log(`device check sent to socket ${other.id} of user ${st.num}`);
    }
  }
}

// The account's block end, re-read from the game server at most every --recheck-seconds.
async function freshIdentity(socket) {
  const st = socket.data.st;
  if (!st.identity || !options.verifyUrl) return st.identity;
  if (Date.now() - st.identity.checkedAtMs < options.recheckSeconds * 1000) return st.identity;
  const num = st.num;
  const r = await lookUp(num, st.deviceId);
  if (!socket.connected || st.num !== num) return null;
  if (!r.valid) {
    log(`identity no longer holds for user ${num} (socket ${socket.id})`);
    st.identity = null;
    return null;
  }
  st.identity = { num, name: r.name, blockUntilMs: r.blockUntilMs, checkedAtMs: Date.now() };
  return st.identity;
}

// ------------------------------------------------------------------------------------ lines

// At most one line a second and five in ten seconds per account, over all its sockets.
function lineAllowed(num, now) {
  const times = (lineTimes.get(num) || []).filter((t) => now - t < 10000);
  lineTimes.set(num, times);
  if (times.length > 0 && now - times[times.length - 1] < 1000) return false;
  if (times.length >= 5) return false;
  times.push(now);
  return true;
}

// What a line and an item announcement both need before they go out: an identity that holds
// (re-read from the game server when due), a channel, and no chat block on the account. Null,
// with a log line saying which was missing, when one fails.
async function speaker(socket, what) {
  const st = socket.data.st;
  if (st.checking) await st.checking;
  const id = await freshIdentity(socket);
  if (!id) {
    log(`${what} dropped from socket ${socket.id}: no identity`);
    return null;
  }
  if (!st.channel) {
    log(`${what} dropped from user ${id.num}: in no channel`);
    return null;
  }
  if (id.blockUntilMs > Date.now()) {
    log(`${what} dropped from user ${id.num}: chat blocked`);
    return null;
  }
  return id;
}

async function say(socket, text) {
  const st = socket.data.st;
  if (!cleanText(text) || utf8Bytes(text) < LINE_MIN_BYTES || utf8Bytes(text) > LINE_MAX_BYTES ||
      chars(text) > LINE_MAX_CHARS) {
    log(`say dropped from socket ${socket.id}: not a line (${utf8Bytes(text)} bytes)`);
    return;
  }
  const id = await speaker(socket, "say");
  if (!id) return;
  const now = Date.now();
  if (!lineAllowed(id.num, now)) {
    log(`say dropped from user ${id.num}: too fast`);
    return;
  }
  const line = {
    user_num: String(id.num), level: String(st.level), user_name: id.name, user_saying: text,
    user_ranking: String(st.rank),
  };
  const lines = channels[st.channel];
  lines.push({ num: id.num, level: st.level, rank: st.rank, name: id.name, text });
  if (lines.length > BUFFER_LINES) lines.splice(0, lines.length - BUFFER_LINES);
  socket.emit("mySaying", JSON.stringify(line));
  socket.to(room(st.channel)).emit("chatMessage", JSON.stringify(line));
}

function buffer(n) {
  const out = [];
  const lines = channels[n];
  for (let i = lines.length - 1; i >= 0; i -= 1) {
    const l = lines[i];
    out.push({
      user_num: String(l.num), user_level: l.level, user_ranking: String(l.rank), user_name: l.name,
      user_message: l.text,
    });
  }
  return JSON.stringify(out);
}

async function itemPush(socket, text) {
  const st = socket.data.st;
  let v;
  try {
    v = JSON.parse(text);
  } catch (e) {
    v = null;
  }
  const inRange = (x) => Number.isInteger(x) && x >= 0 && x <= 9999;
  if (!v || typeof v !== "object" || Array.isArray(v) || !inRange(v.item_type) || !inRange(v.item_number)) {
    log(`setItemPushMessage dropped from socket ${socket.id}: bad payload`);
    return;
  }
  const id = await speaker(socket, "setItemPushMessage");
  if (!id) return;
  const now = Date.now();
  if (now - st.lastItemMs < 10000) {
    log(`setItemPushMessage dropped from user ${id.num}: too fast`);
    return;
  }
  st.lastItemMs = now;
  io.to(room(st.channel)).emit("chatItemPushMessage", JSON.stringify({
    level: String(st.level), user_num: String(id.num), user_name: id.name, item_type: v.item_type,
    item_num: v.item_number,
  }));
}

// ------------------------------------------------------------------------------------ events

function joinChannel(socket, n) {
  const st = socket.data.st;
  if (st.channel) socket.leave(room(st.channel));
  st.channel = n;
  socket.join(room(n));
}

const handlers = {
  setUserDeviceId(socket, text) {
    const st = socket.data.st;
    if (!/^[A-Za-z0-9]{1,64}$/.test(text) || text.length > DEVICE_ID_MAX_BYTES) {
      log(`setUserDeviceId dropped from socket ${socket.id}: not an id`);
      return;
    }
    st.deviceId = text;
    socket.emit("setUserDeviceId", "setUserDeviceId ok");
    checkIdentity(socket);
  },
  setNickName(socket, text) {
    const st = socket.data.st;
    if (!cleanText(text) || utf8Bytes(text) > NAME_MAX_BYTES) {
      log(`setNickName dropped from socket ${socket.id}: not a name`);
      return;
    }
    st.nick = text;
    if (st.identity && !options.verifyUrl) st.identity.name = trusted(st).name;
    if (st.identity) socket.emit("setNickName", "setNickName ok");
    else st.nickPending = true;
  },
  channel(socket, text) {
    const n = decimal(text, 1, CHANNELS);
    if (n === null) {
      log(`channel dropped from socket ${socket.id}: no such channel`);
      return;
    }
    // Only a socket in no channel joins here: a switch made before must stand.
    if (!socket.data.st.channel) joinChannel(socket, n);
    socket.emit("channel", "channel ok");
  },
  switch_channel(socket, text) {
    const n = decimal(text, 1, CHANNELS);
    if (n === null) {
      socket.emit("enterChannel", JSON.stringify({ success: "false" }));
      return;
    }
    joinChannel(socket, n);
    socket.emit("enterChannel", JSON.stringify({ success: "true", channel_number: String(n) }));
  },
  setMessageBuffer(socket, text) {
    const n = decimal(text, 1, CHANNELS);
    if (n === null) {
      log(`setMessageBuffer dropped from socket ${socket.id}: no such channel`);
      return;
    }
    socket.emit("chatMessageBuffer", buffer(n));
  },
  say(socket, text) {
    say(socket, text).catch((e) => log(`say failed: ${e.message}`));
  },
  setItemPushMessage(socket, text) {
    itemPush(socket, text).catch((e) => log(`setItemPushMessage failed: ${e.message}`));
  },
};

for (const [event, [field, min, max]] of Object.entries(NUMBER_EVENTS)) {
  handlers[event] = (socket, text) => {
    const n = decimal(text, min, max);
    if (n === null) {
      log(`${event} dropped from socket ${socket.id}: out of range`);
      return;
    }
    const st = socket.data.st;
    const changed = st[field] !== n;
    st[field] = n;
    socket.emit(event, `${event} ok`);
    if (field === "num" && changed) checkIdentity(socket);
  };
}

// Counts a socket's events: beyond 20 in a second they are dropped, 200 in ten seconds end it.
function flooding(socket) {
  const st = socket.data.st;
  const now = Date.now();
  st.events.push(now);
  while (st.events.length && now - st.events[0] >= 10000) st.events.shift();
  if (st.events.length >= EVENTS_PER_TEN_SECONDS) {
    log(`socket ${socket.id} disconnected: too many events`);
    socket.disconnect(true);
    return true;
  }
  let lastSecond = 0;
  for (let i = st.events.length - 1; i >= 0 && now - st.events[i] < 1000; i -= 1) lastSecond += 1;
  if (lastSecond > EVENTS_PER_SECOND) {
    if (now - st.droppedLogMs >= 1000) {
      st.droppedLogMs = now;
      log(`socket ${socket.id}: events dropped, over ${EVENTS_PER_SECOND} a second`);
    }
    return true;
  }
  return false;
}

// ------------------------------------------------------------------------------------ server

const httpServer = http.createServer((req, res) => {
  res.writeHead(404);
  res.end();
});
const io = new Server(httpServer, {
  transports: ["websocket"],
  serveClient: false,
  maxHttpBufferSize: 16 * 1024,
  cors: { origin: false },
  allowRequest: (req, callback) => {
    if (io.engine.clientsCount >= MAX_SOCKETS) {
      log("connection refused: server full");
      return callback(null, false);
    }
    // One peer never holds the whole server: past its share, its new sockets are refused.
    if ((socketsByAddress.get(req.socket.remoteAddress) || 0) >= options.socketsPerAddress) {
      log(`connection refused: ${options.socketsPerAddress} sockets from one address`);
      return callback(null, false);
    }
    return callback(null, true);
  },
});

// Open sockets per peer address, from the handshake to the close.
const socketsByAddress = new Map();
io.engine.on("connection", (raw) => {
  const address = raw.remoteAddress;
  socketsByAddress.set(address, (socketsByAddress.get(address) || 0) + 1);
  raw.once("close", () => {
    const left = (socketsByAddress.get(address) || 1) - 1;
    if (left > 0) socketsByAddress.set(address, left);
    else socketsByAddress.delete(address);
  });
});

io.on("connection", (socket) => {
  socket.data.st = freshState();
  socket.use((packet, next) => {
    if (flooding(socket)) return;
    const [event, ...args] = packet;
    const handler = Object.prototype.hasOwnProperty.call(handlers, event) ? handlers[event] : null;
    if (!handler) {
      log(`unknown event dropped from socket ${socket.id}`);
      return;
    }
    if (args.length !== 1 || typeof args[0] !== "string") {
      log(`${event} dropped from socket ${socket.id}: needs one text argument`);
      return;
    }
    try {
      handler(socket, args[0]);
    } catch (e) {
      log(`${event} failed on socket ${socket.id}: ${e.message}`);
    }
    // Every packet ends here: next() is never called, so no other listener sees it.
    void next;
  });
  socket.on("error", (e) => log(`socket ${socket.id} error: ${e.message}`));
  socket.on("disconnect", (reason) => log(`socket ${socket.id} gone: ${reason}`));
});

io.engine.on("connection_error", (e) => log(`connection error: ${e.message}`));

httpServer.listen(options.port, "127.0.0.1", () => {
  process.stdout.write(`listening 127.0.0.1:${httpServer.address().port}\n`);
});

function stop() {
  io.close();
  httpServer.close();
  process.exit(0);
}
process.on("SIGTERM", stop);
process.on("SIGINT", stop);
if (options.exitWithStdin) {
  process.stdin.on("end", stop);
  process.stdin.on("close", stop);
  process.stdin.resume();
}
