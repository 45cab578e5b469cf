#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (corpus/<target>/). Run again after a format change;
the seeds are small hand-made examples of each input, checked in as they come out."""
import io, os, struct, zipfile, zlib

HERE = os.path.dirname(os.path.abspath(__file__))
KEY = b"0123456789abcdef"  # the fuzz targets' own key and sign, not the build's
SIGN = b"TESTSIGN"


def xxtea_encrypt(data, key):
    key = (key + b"\0" * 16)[:16]
    k = struct.unpack("<4I", key)
    padded = data + b"\0" * (-len(data) % 4)
    v = list(struct.unpack("<%dI" % (len(padded) // 4), padded)) + [len(data)]
    n = len(v)
    if n < 2:
        return struct.pack("<%dI" % n, *v)
    delta, total, z = 0x9E3779B9, 0, v[n - 1]
    for _ in range(6 + 52 // n):
        total = (total + delta) & 0xFFFFFFFF
        e = (total >> 2) & 3
        for p in range(n):
            y = v[(p + 1) % n]
            mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((total ^ y) + (k[(p & 3) ^ e] ^ z))
            v[p] = (v[p] + mx) & 0xFFFFFFFF
            z = v[p]
    return struct.pack("<%dI" % n, *v)


def container(content):
    return b"zipzip48" + struct.pack("<I", len(content)) + zlib.compress(content)


def archive(entries, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, data in entries:
            z.writestr(name, data)
    return out.getvalue()


def utf16(text):
    return text.encode("utf-16-le")


def wire(msg, flags, lparam, data, handle=4242, piece=7):
    header = b"SWM1" + struct.pack("<IIIQQQI", handle, msg, flags, 0, lparam, 2, len(data))
    return bytes([piece]) + header + data


LUA = b"local t = {}\nfunction t.run() return 'ok' end\nreturn t\n"
CHUNKS = [("a/b.lua", LUA), ("c.luac", b"return 2"), ("bad.lua", b"return ("), ("x/readme.txt", b"text")]
SEEDS = {
    "xxtea": [bytes([16]) + KEY + xxtea_encrypt(LUA, KEY), bytes([16]) + KEY + xxtea_encrypt(container(LUA), KEY),
              bytes([8]) + KEY[:8] + b"some script text", bytes([0]) + b"zipzip48 = 1\n", bytes([20]) + KEY + b"WXYZ" + b"12345"],
    "zip_container": [container(LUA), container(b"\0" * 4096), container(b"")[:14], b"zipzip48" + b"\xff" * 8],
    "signed_content": [SIGN + xxtea_encrypt(LUA, KEY), SIGN + xxtea_encrypt(container(LUA), KEY), LUA, SIGN, container(LUA)],
    "chunk_archive": [archive(CHUNKS), archive(CHUNKS, zipfile.ZIP_STORED), SIGN + xxtea_encrypt(archive(CHUNKS), KEY),
                      archive([("d/e.lua", SIGN + xxtea_encrypt(LUA, KEY))])],
    "config_json": [b'{"init_cfg":{"isLandscape":true,"width":960,"height":640,"entry":"src/main.lua","name":"demo",'
                    b'"consolePort":6010,"uploadPort":6020,"debugPort":1024,"isWindowTop":false},'
                    b'"simulator_screen_size":[{"title":"Phone","width":640,"height":960}]}',
                    b'{"init_cfg":{"width":4294967295,"height":-1,"consolePort":70000}}', b"[[[[[[[[[[]]]]]]]]]]", b"{"],
    "version_json": [b'{"winSdkChannel":102}', b'{"winSdkChannel":"102","version":"1.0.3"}', b"[102]", b'{"winSdkChannel":2147483648}'],
    "language_data": [b'{"start":"\xe5\xbc\x80\xe5\xa7\x8b","quit":"Quit","n":3}',
                      struct.pack("<I", 5) + b"start" + struct.pack("<I", 6) + "开始".encode() + struct.pack("<I", 4) + b"quit"],
    "project_config": [b"\0".join(words) for words in [
        [b"-workdir", b"/home/u/game", b"-writable-path", b"/home/u/save", b"-resolution", b"1280x720", b"-scale", b"0.5"],
        [b"-landscape", b"-portrait", b"-position", b"100,50", b"-console", b"enable", b"-debugger", b"codeide", b"-port", b"6010"],
        [b"-listen", b"key=abc", b"-search-path", b"a;b;", b"-first-search-path", b";x", b"-write-debug-log", b"d.log"],
        [b"--token=T0k", b"-entry", b"src/main.lua", b"-app-menu", b"-resize-window", b"-retina-display", b"-workdir"]]],
    "command_line": [utf16('"C:\\Program Files\\game\\stonewake.exe" --winid=12 --token=abc --source=x --serverid=3'),
                     utf16('stonewake.exe id=1 key=9f8e "pfkey:a b" port=8000 uid=7 auth_key=s extraInfo="x\\"y"'),
                     utf16('"a b" c\\\\"d e" \\"f\tg\\\\\\"h'), utf16("x") + b"\0\0" + utf16("y")],
    "code_pages": ["本机IP地址：127.0.0.1".encode(), "本机IP地址".encode("gbk"), utf16("游戏 été \U0001F600"),
                   b"\xed\xa0\x80\xc0\xaf\xff\x81"],
    "launcher_request": [wire(0x4A, 1, 0, struct.pack("<i", 2) + utf16("token") + b"\0" * (2052 - 10)),
                         wire(0x400, 2, 7, b""), wire(0x4A, 1, 0, b"")[:30], wire(0x4A, 1, 0, b"abc", piece=1)],
    "base64": [b"U3RvbmV3YWtlPz4=", b"YQ==", b"YWI=", b"YWJj", b"!!notbase64", b"YW\nJj"],
    "qr_encoder": [bytes([0, 0, 0xFF]) + b"0123456789", bytes([1, 5, 0x83]) + b"HELLO WORLD $%*+-./:",
                   bytes([2, 0, 0x8F]) + "https://example.com/?q=石".encode(), bytes([3, 1, 0x80]) + b"\x93\xfa\x96\x7b\x8c\xea",
                   bytes([0, 40, 0x0F]) + b"x" * 100],
}

SEEDS.update(__import__("asset_seeds").SEEDS)  # maps, images, skeletons, update files

for target, seeds in SEEDS.items():
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    for i, seed in enumerate(seeds):
        with open(os.path.join(folder, "seed-%02d" % i), "wb") as f:
            f.write(seed)
