#!/usr/bin/env python3
"""An X display of its own in front of the one in DISPLAY, passing every
connection through, file descriptors included. On SIGUSR1 it stops reading
what its clients send, so that their next request finds the connection
closed for writing while the events still arrive: the moment after a
display dies and before its clients have read the end of the connection.

    deaf-display.py: prints its display's name (":N") once it listens
"""
import os
import signal
import socket
import sys
import threading

SOCKETS = "/tmp/.X11-unix"
clients = []


def upstream_path():
    name = os.environ.get("DISPLAY", "")
    number = name.rpartition(":")[2].split(".")[0]
    if not name.startswith(":") or not number.isdigit():
        sys.exit(f"deaf-display: DISPLAY must name a local display, not \"{name}\"")
    return f"{SOCKETS}/X{number}"


def take_display():
    """A display number nobody holds: its lock file, made the X servers'
    way, keeps a server that starts later off it."""
    for number in range(600, 700):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, b"%10d\n" % os.getpid())
        os.close(fd)
        path = f"{SOCKETS}/X{number}"
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind(path)
        except OSError:
            os.unlink(lock)
            continue
        return number, lock, path, listener
    sys.exit("deaf-display: no free display number")


def pump(source, sink):
    try:
        while True:
            data, fds, _, _ = socket.recv_fds(source, 65536, 16)
            if not data:
                break
            socket.send_fds(sink, [data], fds)
            for fd in fds:
                os.close(fd)
    except OSError:
        pass


def serve(listener, upstream):
    while True:
        client, _ = listener.accept()
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.connect(upstream)
        clients.append(client)
        # Once the client can no longer send, its events still come.
        threading.Thread(target=pump, args=(client, server), daemon=True).start()
        threading.Thread(target=pump, args=(server, client), daemon=True).start()


def deafen(*_):
    for client in clients:
        try:
            client.shutdown(socket.SHUT_RD)
        except OSError:
            pass


def main():
    upstream = upstream_path()
    number, lock, path, listener = take_display()

    def end(*_):
        for leftover in (path, lock):
            try:
                os.unlink(leftover)
            except OSError:
                pass
        os._exit(0)

    signal.signal(signal.SIGUSR1, deafen)
    signal.signal(signal.SIGTERM, end)
    listener.listen(8)
    print(f":{number}", flush=True)
    threading.Thread(target=serve, args=(listener, upstream), daemon=True).start()
    while True:
        signal.pause()


if __name__ == "__main__":
    main()
