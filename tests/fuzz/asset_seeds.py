"""The seeds of the fuzz targets for maps, images, atlases, skeletons and update files, written by
make_seeds.py with the others."""
import base64, gzip, io, json, struct, zipfile, zlib


# ---- TMX maps ----
def tile_values(width, height):
    return [((i % 5) + 1) | (0x80000000 if i == 3 else 0) for i in range(width * height)]


def data_element(values, encoding, compression=""):
    if encoding == "":
        return "<data>" + "".join('<tile gid="%d"/>' % v for v in values) + "</data>"
    if encoding == "csv":
        return '<data encoding="csv">\n' + ",".join(str(v) for v in values) + "\n</data>"
    raw = struct.pack("<%dI" % len(values), *values)
    if compression == "zlib":
        raw = zlib.compress(raw)
    elif compression == "gzip":
        raw = gzip.compress(raw, mtime=0)
    attr = ' compression="%s"' % compression if compression else ""
    return '<data encoding="base64"%s>\n   %s\n  </data>' % (attr, base64.b64encode(raw).decode())


TILESET = ('<tileset firstgid="1" name="ground" tilewidth="16" tileheight="16" spacing="1" margin="2" tilecount="8" '
           'columns="4">\n  <tileoffset x="2" y="-3"/>\n  <image source="ground.png" width="70" height="36"/>\n'
           '  <tile id="0"><properties><property name="solid" type="bool" value="true"/>'
           '<property name="cost" type="int" value="3"/></properties></tile>\n'
           '  <tile id="5"><properties><property name="speed" type="float" value="0.25"/>'
           '<property name="kind" value="water"/></properties></tile>\n </tileset>')
TSX = ('<?xml version="1.0" encoding="UTF-8"?>\n<tileset name="more" tilewidth="16" tileheight="16" tilecount="4" '
       'columns="2">\n <image source="more.png" width="32" height="32"/>\n <tile id="1"><properties>'
       '<property name="door" type="bool" value="1"/></properties></tile>\n</tileset>\n')


def tmx(encoding, compression="", orientation="orthogonal", extra="", tilesets=TILESET, layers=None):
    w, h = 4, 3
    if layers is None:
        layers = ('<layer name="ground" width="%d" height="%d" opacity="0.5" visible="1" offsetx="3" offsety="4">\n'
                  '  <properties><property name="z" type="int" value="2"/></properties>\n  %s\n </layer>\n'
                  % (w, h, data_element(tile_values(w, h), encoding, compression)))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<map version="1.2" orientation="%s" renderorder="right-down" '
            'width="%d" height="%d" tilewidth="16" tileheight="16" infinite="0"%s>\n <properties>\n'
            '  <property name="level" type="int" value="7"/>\n  <property name="name" value="start"/>\n'
            '  <property name="gravity" type="float" value="9.8"/>\n  <property name="dark" type="bool" value="false"/>\n'
            ' </properties>\n %s\n %s</map>\n' % (orientation, w, h, extra, tilesets, layers)).encode()


def group_layers():
    inner = '<layer name="deep" width="4" height="3">%s</layer>' % data_element(tile_values(4, 3), "csv")
    return ('<group name="g"><group name="h">%s</group></group>\n<objectgroup name="things"/>\n'
            '<layer name="empty" width="4" height="3"/>\n<imagelayer name="sky"/>\n' % inner)


# ---- PNG images ----
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(width, height, color_type, depth, rows, extra=b"", interlace=0):
    header = struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, interlace)
    raw = b"".join(b"\0" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def rows(width, height, bytes_per_pixel):
    return [bytes((x * 37 + y * 11 + c * 53) & 0xFF for x in range(width) for c in range(bytes_per_pixel))
            for y in range(height)]


PALETTE = chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255]))
PNGS = [
    png(5, 4, 6, 8, rows(5, 4, 4)),                                           # RGBA
    png(3, 3, 2, 8, rows(3, 3, 3), chunk(b"gAMA", struct.pack(">I", 45455))),  # RGB with gamma
    png(4, 2, 0, 8, rows(4, 2, 1)),                                           # grey
    png(2, 2, 4, 8, rows(2, 2, 2)),                                           # grey + alpha
    png(4, 4, 3, 2, [bytes([0b00011011]) for _ in range(4)], PALETTE + chunk(b"tRNS", bytes([0, 128]))),
    png(2, 3, 2, 16, rows(2, 3, 6), chunk(b"sRGB", b"\0")),                   # 16-bit RGB
    png(8, 1, 0, 1, [bytes([0b10110010])], chunk(b"tRNS", struct.pack(">H", 1))),
]


# ---- Skeleton atlases and JSON ----
ATLAS = ("\nhero.png\nsize: 128,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
         "head\n  rotate: false\n  xy: 2, 2\n  size: 40, 38\n  orig: 44, 40\n  offset: 2, 1\n  index: -1\n"
         "arm\n  rotate: true\n  xy: 44, 2\n  size: 20, 60\n  split: 4, 4, 5, 5\n  pad: 1, 1, 1, 1\n"
         "  orig: 20, 60\n  offset: 0, 0\n  index: 3\n"
         "\nfx.png\nsize: 32,32\nformat: RGB565\nfilter: MipMapLinearLinear,Nearest\nrepeat: xy\n"
         "spark\n  rotate: 90\n  xy: 0, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: 0\n")
SKELETON = {
    "skeleton": {"hash": "abc", "spine": "3.6.53", "width": 120, "height": 200},
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "length": 40, "x": 1, "y": 2, "rotation": 90},
              {"name": "arm", "parent": "body", "scaleX": 1.5, "shearY": 3, "transform": "noScale"}],
    "slots": [{"name": "head", "bone": "body", "attachment": "head", "color": "ff8000c0"},
              {"name": "arm", "bone": "arm", "attachment": "arm", "blend": "additive"},
              {"name": "fx", "bone": "root", "blend": "screen"}],
    "skins": {"default": {"head": {"head": {"x": 3, "y": 4, "width": 40, "height": 38, "rotation": -10}},
                          "arm": {"arm": {"type": "region", "color": "ffffff"}, "box": {"type": "boundingbox",
                                  "vertexCount": 2, "vertices": [0, 0, 1, 1]}}},
              "red": {"fx": {"spark": {"name": "spark", "path": "spark"}, "m": {"type": "mesh"}}}},
    "events": {"hit": {"int": 3, "float": 0.5, "string": "boom"}, "step": {}},
    "animations": {"walk": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}],
                                               "translate": [{"time": 1, "x": 2}]}},
                            "slots": {"head": {"color": [{"time": 0.2, "color": "ffffffff"}],
                                               "attachment": [{"time": 0, "name": None}]}},
                            "events": [{"time": 0.4, "name": "hit"}],
                            "drawOrder": [{"time": 0.3, "offsets": [{"slot": "arm", "offset": 1}]}],
                            "ik": {"aim": [{"time": 0}]}, "transform": {"t": []},
                            "paths": {"p": {"position": [{"time": 2}]}},
                            "deform": {"default": {"arm": {"arm": [{"time": 0.1}]}}}},
                   "idle": {}},
}
SKINS_ARRAY = dict(SKELETON, skins=[{"name": "default", "attachments": SKELETON["skins"]["default"]},
                                    {"name": "red"}])


def skeleton_input(atlas, skeleton):
    return atlas.encode() + b"\0" + json.dumps(skeleton).encode()


# ---- Update files ----
def archive(entries, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, data in entries:
            # A fixed time, so the seeds come out the same each run.
            z.writestr(zipfile.ZipInfo(name, (2020, 1, 1, 0, 0, 0)), data, compress_type=method)
    return out.getvalue()


CHAIN = {"version": "1.2", "packages": [{"version": "1.0", "url": "patch-1.0.zip"},
                                        {"version": "1.1", "url": "patch-1.1.zip"},
                                        {"version": "1.2", "url": "http://127.0.0.1:1/patch-1.2.zip"}]}
SEEDS = {
    "tmx_map": [tmx("csv"), tmx(""), tmx("base64"), tmx("base64", "zlib"), tmx("base64", "gzip", "isometric"),
                tmx("csv", orientation="hexagonal",
                    extra=' staggeraxis="x" staggerindex="even" hexsidelength="6"'),
                tmx("csv", orientation="staggered",
                    tilesets=TILESET + '\n <tileset firstgid="9" source="tiles.tsx"/>') + b"\0" + TSX.encode(),
                tmx("csv", layers=group_layers())],
    "png_image": PNGS,
    "skeleton_atlas": [ATLAS.encode(), b"page.png\nformat: Alpha\nr\n  xy: 1,1\n  size: 1,1\n", b"solo.png\n"],
    "skeleton_json": [skeleton_input(ATLAS, SKELETON), skeleton_input(ATLAS, SKINS_ARRAY),
                      json.dumps({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root",
                                  "attachment": "head"}], "skins": {"default": {"s": {"head": {}}}}}).encode(),
                      b'{"bones":[{"name":"a","parent":"missing"}]}'],
    "update_version": [b"1.0.3\n", b"1.0.2\0 1.0.3 ", b"1.1\0" + json.dumps(CHAIN).encode(),
                       b"\0" + json.dumps(CHAIN).encode(), b"0.9\0" + json.dumps(CHAIN).encode(),
                       b"1.2\0" + json.dumps(CHAIN).encode(), b'{"version":"2","packages":[{"version":"1"}]}'],
    "update_package": [archive([("src/", b""), ("src/main.lua", b"print('v2')\n"), ("res/a/b.png", PNGS[0])]),
                       archive([("version.txt", b"1.0.3"), ("dir\\sub\\file.txt", b"x" * 300)], zipfile.ZIP_STORED),
                       archive([("ok.txt", b"fine"), ("../escape.txt", b"no")]),
                       archive([("/abs/path.txt", b"no")]), archive([("C:evil.txt", b"no")]),
                       archive([("a", b"file"), ("a/b", b"under a file")])],
}
