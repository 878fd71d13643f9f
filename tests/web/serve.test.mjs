// The static server hands out the built folder and nothing else.
import { test } from "node:test";
import assert from "node:assert/strict";
import { chmodSync, mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { gunzipSync } from "node:zlib";

import { resolveInside, serve } from "./serve.mjs";

test("request paths resolve inside the served folder or not at all", () => {
  const root = "/srv/site";
  const cases = [
    ["/", "/srv/site/index.html"],
    ["/velmora.wasm", "/srv/site/velmora.wasm"],
    ["/icons/icon-192.png?v=2#x", "/srv/site/icons/icon-192.png"],
    ["/a/../velmora.js", "/srv/site/velmora.js"],
    ["/../etc/passwd", "/srv/site/etc/passwd"],  // normalised at the root, never above it
    ["/%2e%2e/%2e%2e/etc/passwd", "/srv/site/etc/passwd"],
    ["/..%2f..%2fetc%2fpasswd", "/srv/site/etc/passwd"],
    ["/x%00.html", null],
    ["/%E0%A4%A", null],  // not decodable
  ];
  for (const [url, expected] of cases) assert.equal(resolveInside(root, url), expected, url);
});

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    request(url, { headers }, (res) => {
      const chunks = [];
      res.on("data", (c) => chunks.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject).end();
  });
}

test("files come with their type, gzip when asked, and nothing outside the folder", async () => {
  const dir = mkdtempSync(path.join(tmpdir(), "velmora-serve-"));
  const outside = dir + "-secret.txt";
  mkdirSync(path.join(dir, "icons"));
  writeFileSync(path.join(dir, "index.html"), "<!doctype html><title>page</title>");
  writeFileSync(path.join(dir, "velmora.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  writeFileSync(outside, "secret");
  const { server, url, sent } = await serve(dir);
  try {
    const page = await get(url);
    assert.equal(page.status, 200);
    assert.match(page.headers["content-type"], /^text\/html/);
    assert.equal(page.body.toString(), "<!doctype html><title>page</title>");

    const wasm = await get(url + "velmora.wasm", { "Accept-Encoding": "gzip, deflate" });
    assert.equal(wasm.headers["content-type"], "application/wasm");
    assert.equal(wasm.headers["content-encoding"], "gzip");
    assert.deepEqual([...gunzipSync(wasm.body)], [0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);
    assert.equal(sent.get("/velmora.wasm"), wasm.body.length, "bytes counted as sent");

    for (const bad of ["/icons", "/missing.js", `/../${path.basename(outside)}`, `/%2e%2e/${path.basename(outside)}`]) {
      const r = await get(url.replace(/\/$/, "") + bad);
      assert.notEqual(r.status, 200, bad);
      assert.ok(!r.body.toString().includes("secret"), bad);
    }
    assert.equal(new URL(url).hostname, "127.0.0.1");
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
    rmSync(outside, { force: true });
  }
});

test("links out of the folder are refused and an unreadable file does not stop the server", async () => {
  const dir = mkdtempSync(path.join(tmpdir(), "velmora-serve-"));
  const outside = dir + "-secret.txt";
  writeFileSync(outside, "secret");
  writeFileSync(path.join(dir, "index.html"), "page");
  writeFileSync(path.join(dir, "locked.js"), "locked");
  chmodSync(path.join(dir, "locked.js"), 0o000);
  symlinkSync(outside, path.join(dir, "leak.txt"));
  symlinkSync("index.html", path.join(dir, "alias.html"));
  // Root reads every file whatever its mode, so the failing read is also played by the reader.
  const read = async (file) => {
    if (file.endsWith("broken.js")) throw Object.assign(new Error("EIO: i/o error"), { code: "EIO" });
    return readFile(file);
  };
  writeFileSync(path.join(dir, "broken.js"), "broken");
  const { server, url } = await serve(dir, { read });
  try {
    assert.equal((await get(url + "broken.js")).status, 404);
    const leak = await get(url + "leak.txt");
    assert.equal(leak.status, 403);
    assert.ok(!leak.body.toString().includes("secret"));
    assert.equal((await get(url + "alias.html")).body.toString(), "page", "a link inside the folder is fine");
    const locked = await get(url + "locked.js");
    if (process.getuid?.() !== 0) assert.equal(locked.status, 403);
    assert.equal((await get(url)).status, 200, "the server still answers");
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
    rmSync(outside, { force: true });
  }
});
