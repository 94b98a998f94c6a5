"""A static host for the benchmark, in a process of its own: the folder's
files read into memory once, each response written in one go over a
kept-alive HTTP/1.1 connection, as a static host's server does it. The
tests' server (a Python thread per connection, in the driver's process,
reading each file in pieces) took some 7 ms to the first byte and 10 more
to the last of the module, a cost of that server, not of the page.

bench/static_host.py FOLDER  (prints "PORT\\n" once it listens)"""

import asyncio
import mimetypes
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png"}


def load(root):
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            url = "/" + os.path.relpath(path, root).replace(os.sep, "/")
            kind = TYPES.get(os.path.splitext(name)[1]) or mimetypes.guess_type(name)[0] or "application/octet-stream"
            with open(path, "rb") as f:
                body = f.read()
            head = ("HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Length: %d\r\nCache-Control: no-cache\r\n\r\n"
                    % (kind, len(body))).encode()
            files[url] = head + body
    if "/index.html" in files:
        files["/"] = files["/index.html"]
    return files


MISSING = b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"


async def serve(files, reader, writer):
    try:
        while True:
            request = await reader.readuntil(b"\r\n\r\n")
            target = request.split(b" ", 2)[1].decode("latin-1").split("?")[0]
            writer.write(files.get(target, MISSING))
            await writer.drain()
    except (asyncio.IncompleteReadError, ConnectionError, IndexError):
        pass
    finally:
        writer.close()


async def main(root):
    files = load(root)
    server = await asyncio.start_server(lambda r, w: serve(files, r, w), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1]))
