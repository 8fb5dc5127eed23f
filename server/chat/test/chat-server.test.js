// The chat server against real Socket.IO clients; the identity tests also against thornwick-server.
"use strict";

const { describe, test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const {
  startChat, stopChild, startGameServer, stopGameServer, post, newAccount, connect, next, collect, sleep, identify, logLine,
  TOKEN,
} = require("./peers");

// Claims the trusted server takes as they stand.
let nextNum = 2000000;
const claim = (name = "Tester") => {
  nextNum += 1;
  return { num: nextNum, name, backupId: `dev${nextNum}` };
};

// Opens clients on the suite's chat server and remembers them for the suite's end.
function clients(getChat) {
  const sockets = [];
  const open = async (opts) => {
    const s = await connect(getChat(), opts);
    sockets.push(s);
    return s;
  };
  return { sockets, open };
}

describe("trusted chat server", () => {
  let chat;
  const { sockets, open } = clients(() => chat);
  before(async () => {
    chat = await startChat();
  });
  after(async () => {
    sockets.forEach((s) => s.disconnect());
    await stopChild(chat);
  });

  test("acknowledges with the event's name and ok, never the value", async () => {
    const s = await open();
    const who = claim("Acker");
    await identify(s, who, { level: 77, rank: 1234 });
    const acks = Object.fromEntries(s.seen.map((e) => [e.event, e.args]));
    for (const ev of ["setUserLevel", "setUserNum", "setUserCostumeKey", "setUserRank", "setUserDeviceId", "setNickName",
      "channel"]) {
      assert.deepEqual(acks[ev], [`${ev} ok`], ev);
    }
    assert.ok(!JSON.stringify(s.seen).includes(who.backupId), "the id is never echoed");
  });

  test("out-of-range identity values are dropped without an ack", async () => {
    const s = await open();
    const cases = [["setUserLevel", "0"], ["setUserLevel", "10000"], ["setUserNum", "99999999"], ["setUserNum", "-1"],
      ["setUserCostumeKey", "1000"], ["setUserRank", "x"], ["setUserDeviceId", "a-b"], ["setUserDeviceId", "a".repeat(65)],
      ["setNickName", "a".repeat(31)], ["setNickName", "a\nb"]];
    for (const [ev, v] of cases) s.emit(ev, v);
    s.emit("setUserLevel", "5");
    await next(s, "setUserLevel");
    assert.deepEqual(s.seen.map((e) => e.event), ["setUserLevel"]);
  });

  test("switch_channel answers for 1..7 only; a non-text argument gets no answer", async () => {
    const s = await open();
    for (const n of [1, 2, 3, 4, 5, 6, 7]) {
      s.emit("switch_channel", String(n));
      assert.deepEqual(JSON.parse(await next(s, "enterChannel")), { success: "true", channel_number: String(n) });
    }
    for (const bad of ["0", "8", "x", "03"]) {
      s.emit("switch_channel", bad);
      assert.deepEqual(JSON.parse(await next(s, "enterChannel")), { success: "false" }, bad);
    }
    s.emit("switch_channel", {});
    assert.deepEqual(await collect(s, "enterChannel", 300), []);
  });

  test("lines stay in their room, and channel after a switch keeps the switch", async () => {
    const [a, b, c] = [await open(), await open(), await open()];
    const [wa, wb, wc] = [claim("RoomA"), claim("RoomB"), claim("RoomC")];
    // b switches to 3 before its identity step's "channel 1" arrives: 3 must stand.
    b.emit("switch_channel", "3");
    await identify(a, wa, { channel: "3" });
    await identify(b, wb, { channel: "1" });
    await identify(c, wc, { channel: "1" });
    a.emit("say", "hello three");
    const line = JSON.parse(await next(b, "chatMessage"));
    assert.deepEqual(line, { user_num: String(wa.num), level: "10", user_name: "RoomA", user_saying: "hello three",
      user_ranking: "5" });
    assert.equal(JSON.parse(await next(a, "mySaying", 3000, 0)).user_saying, "hello three");
    assert.deepEqual(await collect(c, "chatMessage", 300), []);
    assert.deepEqual(a.seen.filter((e) => e.event === "chatMessage"), [], "the sender gets mySaying only");
  });

  test("say takes 2..136 bytes of clean text up to 34 characters", async () => {
    const cases = [["a", false], ["ab", true], ["가", true], ["x".repeat(34), true], ["x".repeat(35), false],
      ["a".repeat(137), false], ["가".repeat(35), false], ["ok\uD800", false], ["a\nb", false], ["tab\there", false]];
    for (const [text, ok] of cases) {
      const s = await open();
      await identify(s, claim("Sayer"));
      s.emit("say", text);
      const got = await collect(s, "mySaying", 250);
      assert.equal(got.length, ok ? 1 : 0, JSON.stringify(text));
      if (ok) assert.equal(JSON.parse(got[0]).user_saying, text);
    }
  });

  test("reserved operator names are shown as Guest", async () => {
    for (const name of ["운영자", "Master", "ThornWick"]) {
      const s = await open();
      await identify(s, claim(name));
      s.emit("say", "hi all");
      assert.equal(JSON.parse(await next(s, "mySaying")).user_name, "Guest", name);
    }
  });

  test("one line a second and five in ten seconds per account, over all its sockets", async () => {
    const who = claim("Fast");
    const [a, b] = [await open(), await open()];
    await identify(a, who, { channel: "6" });
    await identify(b, { ...who }, { channel: "6" });
    const watcher = await open();
    await identify(watcher, claim("Watcher"), { channel: "6" });
    const from = watcher.seen.length;
    a.emit("say", "line 1");
    b.emit("say", "line 2");  // within the second: dropped
    for (let i = 3; i <= 7; i += 1) {
      await sleep(1100);
      (i % 2 ? a : b).emit("say", `line ${i}`);
    }
    await sleep(300);
    const heard = watcher.seen.slice(from).filter((e) => e.event === "chatMessage").map((e) => JSON.parse(e.args[0]).user_saying);
    assert.deepEqual(heard, ["line 1", "line 3", "line 4", "line 5", "line 6"]);
  });

  test("a channel keeps its last 40 lines, newest first", async () => {
    const talkers = [];
    for (let i = 0; i < 9; i += 1) {
      const s = await open();
      const who = claim(`Talker${i}`);
      await identify(s, who, { level: 20 + i, rank: 100 + i, channel: "5" });
      talkers.push(s);
    }
    let n = 0;
    for (let round = 0; round < 5; round += 1) {
      for (const s of talkers) {
        n += 1;
        s.emit("say", `msg ${n}`);
        await next(s, "mySaying", 3000, s.seen.length - 0);
      }
      if (round < 4) await sleep(1000);
    }
    const reader = await open();
    reader.emit("setMessageBuffer", "5");
    const buffer = JSON.parse(await next(reader, "chatMessageBuffer"));
    assert.equal(buffer.length, 40);
    assert.equal(buffer[0].user_message, "msg 45");
    assert.equal(buffer[39].user_message, "msg 6");
    assert.deepEqual(Object.keys(buffer[0]).sort(), ["user_level", "user_message", "user_name", "user_num", "user_ranking"]);
    assert.equal(buffer[0].user_level, 28);
    assert.equal(buffer[0].user_ranking, "108");
    reader.emit("setMessageBuffer", "4");
    assert.deepEqual(JSON.parse(await next(reader, "chatMessageBuffer")), []);
  });

  test("a second device of an account makes the older socket check its id", async () => {
    const who = claim("Twice");
    const older = await open();
    await identify(older, who);
    const newer = await open();
    await identify(newer, { ...who, backupId: "otherdevice1" });
    assert.deepEqual(JSON.parse(await next(older, "userDeviceIdCheck", 3000, 0)), { user_num: String(who.num), device_id: "" });
    assert.deepEqual(await collect(newer, "userDeviceIdCheck", 200), []);
  });

  test("item announcements go to the channel, one per ten seconds", async () => {
    const s = await open();
    const who = claim("Lucky");
    await identify(s, who, { level: 42, channel: "7" });
    s.emit("setItemPushMessage", '{"item_type":1, "item_number":1}');
    assert.deepEqual(JSON.parse(await next(s, "chatItemPushMessage")),
      { level: "42", user_num: String(who.num), user_name: "Lucky", item_type: 1, item_num: 1 });
    s.emit("setItemPushMessage", '{"item_type":2, "item_number":3}');
    s.emit("setItemPushMessage", '{"item_type":10000, "item_number":3}');
    assert.deepEqual(await collect(s, "chatItemPushMessage", 300), []);
  });

  test("floods, bad arguments and oversized frames never stop it serving", async () => {
    const flood = await open();
    const gone = new Promise((r) => flood.once("disconnect", r));
    for (let i = 0; i < 1000; i += 1) flood.emit("setUserLevel", "5");
    await gone;
    const junk = await open();
    junk.emit("say", { text: "object" });
    junk.emit("say");
    junk.emit("say", "a", "b");
    junk.emit("no_such_event", "x");
    junk.emit("say", Buffer.from("binary"));
    junk.emit("setMessageBuffer", "1", () => {});
    const closed = new Promise((r) => junk.once("disconnect", r));
    junk.emit("say", "x".repeat(20 * 1024));
    await closed;
    const fresh = await open();
    await identify(fresh, claim("Survivor"));
    fresh.emit("say", "still here");
    assert.equal(JSON.parse(await next(fresh, "mySaying")).user_saying, "still here");
  });

  test("its log names no device id and no line text", async () => {
    assert.ok(chat.log.length > 0);
    assert.ok(!/dev2\d{6}/.test(chat.log), "no device id");
    assert.ok(!chat.log.includes("still here") && !chat.log.includes("hello three"), "no line text");
  });
});

describe("chat server checking identities with the game server", () => {
  let game;
  let chat;
  const { sockets, open } = clients(() => chat);
  before(async () => {
    game = await startGameServer();
    chat = await startChat(["--verify-url", `http://127.0.0.1:${game.port}/internal/chat_identity`, "--recheck-seconds", "0"],
      { THORNWICK_SETTING_CHAT_VERIFY_TOKEN: TOKEN });
  });
  after(async () => {
    sockets.forEach((s) => s.disconnect());
    await stopChild(chat);
    await stopGameServer(game);
  });

  test("setNickName is acknowledged for the current id only", async () => {
    const acc = await newAccount(game);
    for (const backupId of ["stale0000000000x", acc.backupId.split("").reverse().join("")]) {
      const s = await open();
      await assert.rejects(identify(s, { ...acc, backupId }, { ms: 2500 }), /no setNickName/);
      s.emit("say", "let me in");
      assert.deepEqual(await collect(s, "mySaying", 300), [], "no identity, no line");
    }
    const unknown = await open();
    await assert.rejects(identify(unknown, { num: 9999999, name: "Nobody", backupId: "abcdef1234567890" }, { ms: 2500 }));
    const s = await open();
    await identify(s, acc);
    s.emit("say", "I am me");
    const line = JSON.parse(await next(s, "mySaying"));
    assert.equal(line.user_name, acc.name, "the game server's name, whatever the client claimed");
  });

  test("lines carry the game server's name, not the claimed one", async () => {
    const acc = await newAccount(game);
    const s = await open();
    await identify(s, { ...acc, name: "Master" });
    s.emit("say", "who am I");
    assert.equal(JSON.parse(await next(s, "mySaying")).user_name, acc.name);
  });

  test("a chat block drops lines until it is lifted and re-read", async () => {
    const acc = await newAccount(game);
    const s = await open();
    await identify(s, acc);
    await post(game.port, "/__test/moderation", `user_num=${acc.num}&chat_block_seconds=600`);
    s.emit("say", "blocked line");
    assert.deepEqual(await collect(s, "mySaying", 500), []);
    await sleep(1000);
    await post(game.port, "/__test/moderation", `user_num=${acc.num}&lift=chat`);
    s.emit("say", "free again");
    assert.equal(JSON.parse(await next(s, "mySaying")).user_saying, "free again");
  });

  test("a chat block holds item announcements back as it holds lines", async () => {
    const acc = await newAccount(game);
    const s = await open();
    await identify(s, acc, { channel: "4" });
    const listener = await open();
    await identify(listener, await newAccount(game), { channel: "4" });
    await post(game.port, "/__test/moderation", `user_num=${acc.num}&chat_block_seconds=600`);
    const from = chat.log.length;
    s.emit("setItemPushMessage", '{"item_type":1, "item_number":2}');
    await logLine(chat, new RegExp(`setItemPushMessage dropped from user ${acc.num}: chat blocked`), 3000, from);
    assert.deepEqual(listener.seen.filter((e) => e.event === "chatItemPushMessage"), []);
    await post(game.port, "/__test/moderation", `user_num=${acc.num}&lift=chat`);
    s.emit("setItemPushMessage", '{"item_type":1, "item_number":3}');
    assert.equal(JSON.parse(await next(listener, "chatItemPushMessage")).item_num, 3);
  });

  test("an identity that stops holding announces nothing", async () => {
    const acc = await newAccount(game);
    const s = await open();
    await identify(s, acc, { channel: "2" });
    await post(game.port, "/__test/moderation", `user_num=${acc.num}&forever=1`);
    const from = chat.log.length;
    s.emit("setItemPushMessage", '{"item_type":1, "item_number":2}');
    await logLine(chat, /setItemPushMessage dropped from socket .*: no identity/, 3000, from);
    assert.deepEqual(s.seen.filter((e) => e.event === "chatItemPushMessage"), []);
  });

  test("an account banned for good gets no identity", async () => {
    const acc = await newAccount(game);
    await post(game.port, "/__test/moderation", `user_num=${acc.num}&forever=1`);
    const s = await open();
    await assert.rejects(identify(s, acc, { ms: 2500 }));
  });

  test("the identity route refuses a wrong or missing token", async () => {
    const acc = await newAccount(game);
    const body = `user_num=${acc.num}&backup_id=${acc.backupId}`;
    assert.equal((await post(game.port, "/internal/chat_identity", body)).status, 403);
    assert.equal((await post(game.port, "/internal/chat_identity", body, { "X-Chat-Token": `${TOKEN.slice(1)}0` })).status, 403);
    const ok = await post(game.port, "/internal/chat_identity", body, { "X-Chat-Token": TOKEN });
    assert.equal(ok.status, 200);
    assert.equal(JSON.parse(ok.body).valid, true);
  });

  test("no log of either server holds a backup id", async () => {
    const acc = await newAccount(game);
    const s = await open();
    await identify(s, acc);
    await sleep(200);
    for (const text of [chat.log, game.out, game.log]) assert.ok(!text.includes(acc.backupId));
  });
});

describe("chat server socket caps", () => {
  let chat;
  const { sockets, open } = clients(() => chat);
  before(async () => {
    chat = await startChat(["--sockets-per-address", "4", "--sockets-per-identity", "2"]);
  });
  after(async () => {
    sockets.forEach((s) => s.disconnect());
    await stopChild(chat);
  });

  test("one peer address holds its share of sockets, never the whole server", async () => {
    for (let i = 0; i < 4; i += 1) await open({ localAddress: "127.0.0.2" });
    await assert.rejects(open({ localAddress: "127.0.0.2" }));
    await logLine(chat, /connection refused: 4 sockets from one address/);
    const other = await open({ localAddress: "127.0.0.3" });
    await identify(other, claim("OtherPeer"));
    other.emit("say", "still open");
    assert.equal(JSON.parse(await next(other, "mySaying")).user_saying, "still open");
  });

  test("an account's oldest sockets make room for its newest", async () => {
    const who = claim("Many");
    const [first, second, third] = [await open({ localAddress: "127.0.0.4" }), await open({ localAddress: "127.0.0.4" }),
      await open({ localAddress: "127.0.0.5" })];
    const firstGone = new Promise((r) => first.once("disconnect", r));
    await identify(first, who);
    await identify(second, { ...who });
    await identify(third, { ...who });
    await firstGone;
    assert.equal(second.connected && third.connected, true);
    third.emit("say", "newest speaks");
    assert.equal(JSON.parse(await next(third, "mySaying")).user_saying, "newest speaks");
  });
});
