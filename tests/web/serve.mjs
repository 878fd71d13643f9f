// A small static server for the built page: 127.0.0.1 only, the right MIME types (the browser
// compiles .wasm while it downloads only when it is served as application/wasm), gzip for the
// clients that ask for it, no directory listings and nothing outside the served folder.
//
//   node tests/web/serve.mjs [DIR] [--port N]     (DIR defaults to web-dist; port 0 picks one)
import { createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};
const COMPRESSIBLE = new Set([".html", ".js", ".mjs", ".wasm", ".data", ".json", ".webmanifest", ".txt"]);

// Resolves a request path inside `root`, or null when it would leave it (.., encoded slashes,
// NUL bytes) or cannot be decoded.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split("?")[0].split("#")[0]);
  } catch {
    return null;
  }
  if (decoded.includes("\0")) return null;
  if (decoded.endsWith("/")) decoded += "index.html";
  const full = path.resolve(root, "." + path.posix.normalize("/" + decoded));
  const rel = path.relative(root, full);
  if (rel.startsWith("..") || path.isAbsolute(rel)) return null;
  return full;
}

// True when `full` is `root` itself or lies below it.
function isInside(root, full) {
  const rel = path.relative(root, full);
  return !rel.startsWith("..") && !path.isAbsolute(rel);
}

// Starts serving `dir`; resolves to { server, url, port, sent } once listening. `sent` counts the
// bytes of every response body by path, as sent (compressed when the client asked for gzip).
// `read` reads a file's bytes (tests pass a failing one).
export function serve(dir, { port = 0, host = "127.0.0.1", quiet = true, read = readFile } = {}) {
  const root = path.resolve(dir);
  let realRoot = null;  // the folder with its own links resolved, found on the first request
  const gzipCache = new Map();  // path -> { mtimeMs, body }
  const sent = new Map();
  const server = createServer(async (req, res) => {
    const send = (status, body, headers = {}) => {
      res.writeHead(status, headers);
      res.end(body);
    };
    if (req.method !== "GET" && req.method !== "HEAD") return send(405, "method not allowed\n", { Allow: "GET, HEAD" });
    const file = resolveInside(root, req.url || "/");
    if (!file) return send(400, "bad path\n");
    // Links are followed only while they stay inside the folder; only regular files are served,
    // and a file that cannot be read answers for itself without stopping the server.
    let info, body;
    try {
      realRoot ??= await realpath(root);
      const real = await realpath(file);
      if (!isInside(realRoot, real)) return send(403, "forbidden\n");
      info = await stat(real);
      if (!info.isFile()) return send(404, "not found\n");
      body = await read(real);
    } catch (err) {
      if (err && (err.code === "EACCES" || err.code === "EPERM")) return send(403, "forbidden\n");
      return send(404, "not found\n");
    }
    const ext = path.extname(file).toLowerCase();
    const headers = {
      "Content-Type": TYPES[ext] || "application/octet-stream",
      // The service worker decides what is fresh; the HTTP cache must not keep an old build.
      "Cache-Control": "no-cache",
      "X-Content-Type-Options": "nosniff",
    };
    if (COMPRESSIBLE.has(ext) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      let cached = gzipCache.get(file);
      if (!cached || cached.mtimeMs !== info.mtimeMs) {
        cached = { mtimeMs: info.mtimeMs, body: gzipSync(body, { level: 9 }) };
        gzipCache.set(file, cached);
      }
      body = cached.body;
      headers["Content-Encoding"] = "gzip";
      headers["Vary"] = "Accept-Encoding";
    }
    headers["Content-Length"] = body.length;
    const rel = "/" + path.relative(root, file).split(path.sep).join("/");
    sent.set(rel, (sent.get(rel) || 0) + body.length);
    if (!quiet) console.log(`${req.method} ${req.url} ${body.length} B`);
    send(200, req.method === "HEAD" ? undefined : body, headers);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const actual = server.address().port;
      resolve({ server, port: actual, url: `http://${host}:${actual}/`, sent });
    });
  });
}

// Run directly: serve until stopped.
if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = process.argv.slice(2);
  let dir = "web-dist";
  let port = 8080;
  for (let i = 0; i < args.length; i++) {
    if (args[i] === "--port") port = Number(args[++i]);
    else dir = args[i];
  }
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("serve: bad port");
    process.exit(2);
  }
  const { url } = await serve(dir, { port, quiet: false });
  console.log(`serving ${path.resolve(dir)} at ${url} (Ctrl+C stops)`);
}
