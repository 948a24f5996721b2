#!/usr/bin/env python3
"""A Wayland compositor's stand-in for window activation (xdg_activation_v1),
for a compositor that has none (Debian 12's weston): it sits between the
game and the compositor, passes everything on, offers the activation global
as well, hands out tokens, and writes each activation the game asks for as
a line "activate TOKEN" to its log. The compositor itself never sees the
stand-in's objects: where the game creates one, the compositor is sent a
wl_display.sync with the same id instead, so both sides keep the same ids.

Usage: activation_proxy.py LISTEN_SOCKET COMPOSITOR_SOCKET LOG
"""
import array
import os
import socket
import struct
import sys
import threading

DISPLAY_ID = 1
# Requests of wl_display and wl_registry, events of wl_display and wl_registry.
SYNC, GET_REGISTRY = 0, 1
BIND = 0
DELETE_ID = 1
GLOBAL = 0
# The stand-in's global, by a name the compositor does not use.
ACTIVATION_NAME = 0x7FFF0001
ACTIVATION_INTERFACE = "xdg_activation_v1"
# Requests of xdg_activation_v1 and xdg_activation_token_v1.
ACTIVATION_DESTROY, GET_TOKEN, ACTIVATE = 0, 1, 2
TOKEN_COMMIT, TOKEN_DESTROY = 3, 4
TOKEN_DONE = 0
MAX_FDS = 28


def message(object_id, opcode, payload):
    return struct.pack("<II", object_id, ((8 + len(payload)) << 16) | opcode) + payload


def string_arg(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def read_string(payload, at):
    (length,) = struct.unpack_from("<I", payload, at)
    text = payload[at + 4:at + 4 + length - 1].decode(errors="replace")
    return text, at + 4 + length + (-length % 4)


class Connection:
    def __init__(self, client, compositor, log):
        self.client = client
        self.compositor = compositor
        self.log = log
        self.registries = set()
        self.announced = set()
        self.stand_ins = {}  # id -> "activation" or "token"
        self.tokens = 0
        self.lock = threading.Lock()  # the client socket, written by both sides

    def send(self, sock, data, fds=()):
        with self.lock if sock is self.client else NO_LOCK:
            if fds:
                sock.sendmsg([data], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))])
            elif data:
                sock.sendall(data)

    def pump(self, source, sink, rewrite):
        buffered = b""
        fds = []
        try:
            while True:
                data, ancillary, _, _ = source.recvmsg(65536, socket.CMSG_SPACE(MAX_FDS * 4))
                for level, kind, item in ancillary:
                    if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                        received = array.array("i")
                        received.frombytes(item[:len(item) - len(item) % 4])
                        fds.extend(received)
                if not data:
                    break
                buffered += data
                out = b""
                while len(buffered) >= 8:
                    object_id, word = struct.unpack_from("<II", buffered)
                    size, opcode = word >> 16, word & 0xFFFF
                    if size < 8 or len(buffered) < size:
                        break
                    whole, payload = buffered[:size], buffered[8:size]
                    buffered = buffered[size:]
                    out += rewrite(object_id, opcode, payload, whole)
                if out or fds:
                    # File descriptors go with the bytes of their message or earlier.
                    self.send(sink, out, fds[:MAX_FDS])
                    for fd in fds[:MAX_FDS]:
                        os.close(fd)
                    fds = fds[MAX_FDS:]
        except OSError:
            pass
        for s in (self.client, self.compositor):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def request(self, object_id, opcode, payload, whole):
        """A request of the game's, on its way to the compositor."""
        if object_id == DISPLAY_ID and opcode == GET_REGISTRY:
            self.registries.add(struct.unpack_from("<I", payload)[0])
        elif object_id in self.registries and opcode == BIND:
            (name,) = struct.unpack_from("<I", payload)
            if name == ACTIVATION_NAME:
                _, at = read_string(payload, 4)
                new_id = struct.unpack_from("<I", payload, at + 4)[0]
                self.stand_ins[new_id] = "activation"
                return message(DISPLAY_ID, SYNC, struct.pack("<I", new_id))
        elif self.stand_ins.get(object_id) == "activation":
            if opcode == GET_TOKEN:
                (new_id,) = struct.unpack_from("<I", payload)
                self.stand_ins[new_id] = "token"
                return message(DISPLAY_ID, SYNC, struct.pack("<I", new_id))
            if opcode == ACTIVATE:
                token, _ = read_string(payload, 0)
                self.log.write("activate %s\n" % token)
                self.log.flush()
            elif opcode == ACTIVATION_DESTROY:
                del self.stand_ins[object_id]  # its id is the game's to use again
            return b""
        elif self.stand_ins.get(object_id) == "token":
            if opcode == TOKEN_COMMIT:
                self.tokens += 1
                done = message(object_id, TOKEN_DONE, string_arg("stand-in-token-%d" % self.tokens))
                self.send(self.client, done)
            elif opcode == TOKEN_DESTROY:
                del self.stand_ins[object_id]
            return b""
        return whole

    def event(self, object_id, opcode, payload, whole):
        """An event of the compositor's, on its way to the game."""
        if object_id in self.stand_ins:
            return b""  # the answer to the sync put in its place
        if object_id in self.registries and opcode == GLOBAL and object_id not in self.announced:
            self.announced.add(object_id)
            offer = message(object_id, GLOBAL,
                            struct.pack("<I", ACTIVATION_NAME) + string_arg(ACTIVATION_INTERFACE) + struct.pack("<I", 1))
            return whole + offer
        return whole


class _NoLock:
    def __enter__(self):
        return self

    def __exit__(self, *_):
        return False


NO_LOCK = _NoLock()


def main():
    listen_path, compositor_path, log_path = sys.argv[1:4]
    log = open(log_path, "a")
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(listen_path)
    server.listen(8)
    while True:
        client, _ = server.accept()
        compositor = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        compositor.connect(compositor_path)
        connection = Connection(client, compositor, log)
        threading.Thread(target=connection.pump, args=(client, compositor, connection.request), daemon=True).start()
        threading.Thread(target=connection.pump, args=(compositor, client, connection.event), daemon=True).start()


if __name__ == "__main__":
    main()
