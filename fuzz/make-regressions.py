#!/usr/bin/env python3
"""Writes the kept fuzz reproducers into fuzz/regressions/<target>/ (run from anywhere).

Each is an input that once crashed or misbehaved; the normal test run replays them through the
fuzz targets built without libFuzzer. Findings of scripts/fuzz.sh are copied in by hand once mended.
"""
import json
import os
import sqlite3
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions")
DEEP = "[" * 100000 + "]" * 100000      # deep enough to exhaust the stack of a recursive reader
SHALLOW = "[" * 1000 + "]" * 1000       # past the nesting bound, cheap to replay
US = "\x1f"                             # splits the stored-record texts of one input


def write(target, name, data):
    os.makedirs(os.path.join(HERE, target), exist_ok=True)
    with open(os.path.join(HERE, target, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def stored_records():
    # Player record, settings record, services model.
    write("stored_records", "nested-member",
          '{"CurNormalPlayLevel":"9-True","Coins":' + DEEP + ',"NonIapCoin":50}' + US + US + '{"b_play":' + DEEP + "}")
    top = 2147483647
    write("stored_records", "counters-at-int-max",
          json.dumps({"GapDays": top, "Coins": top, "NonIapCoin": top, "LevelCoinIndex": top, "LevelCoinProgress": top,
                      "PlayFortuneWheelTimer": top, "FortuneWheelCount": -top - 1, "MergeTubeData": True,
                      "FortuneWheelOpen": True})
          + US + '{"Sound":true}' + US + json.dumps({"uid": "u", "b_level": top, "b_play": top}))
    write("stored_records", "numbers-past-int",
          '{"Coins":1e300,"GapDays":4294967297,"LevelCoinIndex":-1e30,"CurNormalPlayLevel":"99999999999999999999-True"}'
          + US + '{"Sound":2}' + US + '{"b_level":1e16}')


def remote_config():
    write("remote_config", "nested-value", '{"luckyspin_config":' + DEEP + ',"music_config":"{\\"enable\\":true}"}')
    write("remote_config", "sums-and-edges", json.dumps({
        "luckyspin_config": {"enable": True, "times": [2147483647, 1]},
        "specified_level_config": {"enable": True, "start": -2147483648, "offset": 1},
        "getcoins_config": {"enable": True, "wintimes": [2147483647]}}))
    write("remote_config", "floats-for-ints", json.dumps({
        "specified_level_config": {"offset": 1e10}, "zelko_services": {"version": 1e30},
        "bomb_config": {"start": 1e300}, "luckyspin_config": {"times": [1e10]}}))
    write("remote_config", "wraps",
          '{"specified_level_config":{"enable":true,"start":4294967301,"offset":5},'
          '"custom_ad_tube_num":{"value":18446744073709551615}}')


def others():
    write("services_config", "version-1e30", '{"version":1e30,"parameters":{"tch_020":1e300,"token_vaild_time":4294967297}}')
    write("services_config", "nested", '{"app_settings":' + SHALLOW + "}")
    write("level_files", "steps-1e16", '{"tubes":[[1,1],[0,0]],"steps":[[1e16,1]]}')
    write("level_files", "tubes-1e10", '{"tubes":[[1e10]]}')
    write("level_files", "colour-wraps", '{"tubes":[[4294967297,1],[0,0]]}')
    write("level_files", "level-count-wraps",
          '{"update_at":"1","stages":[{"stage_id":"a","level_count":4294967297,"url":"u"}]}')
    write("level_files", "nested-stage", '{"stage_id":"s","levels":' + SHALLOW + "}")
    write("skins", "avg-space-1e10", '{"AvgSpaceCount":1e10,"RowWrapCount":1e300,"TubeHeight":1e300}')
    write("skins", "nested", '{"BallTemplate":' + SHALLOW + "}")
    write("skins", "colours", '{"colors":["#+12345","# 12345","#FF000080",1],"coin_index":1e10}')
    paths = ["../../etc/passwd", "config/../../CMakeLists.txt", "/etc/passwd", "config/Skins", "CONFIG/skins.JSON",
             "data/../../README.md", "config/\x00Skins", "..", "./config/./Skins"]
    for i, p in enumerate(paths):
        write("resource_paths", "path-%d" % i, p)
    scripts = {"waits-past-the-bound": "wait 8e48\n", "wait-1e300": "wait 1e300\n", "wait-1e6": "wait 1e6\n",
               "frames-2147483648": "frames 2147483648\n", "long-token": "frames x" + "7" * 5000 + "\n",
               "doubled-prefix": "echo fail echo: echo: boom\n",
               "mixed": "frames 2\nwait 0.5\nnums 1 2 3\nnums 1e400 0x1p99999\ndump\npress A/B\nkey back\ntap 10 20\n"}
    for name, text in scripts.items():
        write("script_driver", name, text)
    # Solver boards: byte 0 tube count and capacity, byte 1 colours, then slots top first.
    write("solver", "two-colours", bytes([2 + 5 * 3, 1, 1, 2, 1, 2, 2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0]))
    write("solver", "unsolvable-full", bytes([0 + 5 * 1, 1, 1, 2, 2, 1]))


def pref_store():
    path = os.path.join(HERE, "pref_store", "store")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")
    db.executemany("INSERT INTO prefs VALUES (?,?,?)",
                   [("Level", 0, 9), ("Volume", 1, 0.5), ("UserData_RELEASE", 2, '{"Coins":50}'), ("odd", 7, "x")])
    db.commit()
    db.close()
    with open(path, "rb") as f:
        whole = f.read()
    write("pref_store", "truncated", whole[: len(whole) // 2])
    write("pref_store", "not-a-store", b"SQLite format 3\x00" + b"\xff" * 200)


def png(width, height, chunks_after_header=()):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    rows = b"".join(b"\x00" + b"\x00\xff\x00\xff" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + header + b"".join(chunk(k, b) for k, b in chunks_after_header)
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pictures_and_templates():
    # A 44-byte PNG whose cHRM chunk claims 1.7 GB: the reader skipped through it a read at a time.
    good = png(3, 2)
    write("pictures", "chrm-claims-1.7gb", good[:33] + struct.pack(">I", 0x66666666) + b"cHRM" + b"\0" * 3)
    write("pictures", "small-png", good)
    write("pictures", "idat-past-the-end", good[:37] + b"IDAT" + good[41:60])
    write("pictures", "svg-gradient",
          '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><defs><linearGradient id="g" x1="0" '
          'y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f00"/></linearGradient></defs>'
          '<rect width="20" height="10" fill="url(#g)"/></svg>')
    # Numbers past their field's range: undefined to convert before they were clamped.
    write("panel_templates", "out-of-range-numbers", json.dumps({
        "name": "P", "rect": {"size": [600, 600]}, "canvas": {"order": 1e10},
        "children": [{"name": "F", "rect": {}, "image": {"type": "filled", "origin": 3e9}},
                     {"name": "S", "position": [0, 0], "sprite": {"layer": 1e10, "order": -1e300}},
                     {"name": "G", "rect": {"size": [600, 200]}, "layout": {"kind": "grid", "columns": 1e10},
                      "children": [{"name": "A", "rect": {}}]},
                     {"name": "Z", "rect": {"size": [600, 200]}, "layout": {"kind": "grid", "cell": [0, 0]},
                      "children": [{"name": "A", "rect": {}}]}]}))
    write("panel_templates", "nested", '{"name":"N","children":' + SHALLOW + "}")


def content():
    # A served stage whose second level has no legal pour and a colour of one ball; the stored copy read
    # back at the next start lacks its tubes. Both were played.
    level = {"puzzle_id": "ok", "tubes": [[0, 1], [0, 1]], "steps": [[1, 0]]}
    bad = {"puzzle_id": "bad", "tubes": [[1, 1, 1, 2], [2, 2, 2, 9]], "steps": [[0, 1]]}
    m = json.dumps({"update_at": "200", "stages": [{"stage_id": "d0", "level_count": 2, "url": "http://h/d0.json"}]})
    write("downloads", "unwinnable-served-stage",
          m + US + json.dumps({"stage_id": "d0", "levels": [level, bad]}) + US + "{}")
    write("downloads", "stored-stage-without-tubes",
          m + US + "" + US + json.dumps({"stage_id": "d0", "levels": [level, {"puzzle_id": "x"}]}))
    write("level_tool", "colour-short", json.dumps({"stage_id": "b", "levels": [bad]}))
    write("level_tool", "level", json.dumps({"tubes": [[0, 1, 2], [2, 1, 1], [0, 0, 2]]}))
    write("localization", "not-only-texts", json.dumps({"70001": "  Level  ", "n": 1, "rtl": "\u0645 12", "e": ""}))
    write("theme_tables", "numbers-past-int",
          "ID\tLevel\tCoin\nTHEME_1\t0\t0\nTHEME_2\t99999999999\t-1\nBALL_3\t5.5\t2147483648\nTUBE_4\t5\tx\nTUBE_5\t5\t1\n")
    write("theme_tables", "coins-sum-past-int",
          "ID\tLevel\tCoin\nTHEME_1\t0\t0\nBALL_3\t5\t2117483648\nTUBE_4\t6\t2103243269\nBALL_5\t7\t2103243269\n")
    write("config_files", "skin-entry-of-the-wrong-kind", bytes([7]) + b'{"Data":[{"id":"SKIN_1","TubeHeight":{"x":1}}]}')
    for i, (name, text) in enumerate([("ThemeConfig", '{"ADCoins":1e300,"conduits":[1,{"id":2}]}'),
                                      ("RemoteConfigData", '{"LevelKey":5,"LevelValue":"x"}'),
                                      ("UIData", '{"Data":[null,"ui/prefabs/GameView",3]}'),
                                      ("Gem", '{"Gems":["a"],"EmptyGems":7}'),
                                      ("default_cdn_config", '{"replace":["a"],"main":"http://m/","retry":1e300}')]):
        write("config_files", name, bytes([i]) + text.encode())
    answers = {
        "chunked-past-the-cap": "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFF\r\n" + "x" * 5000,
        "redirect-to-itself": "HTTP/1.1 302 Found\r\nLocation: /normal/mapdata.json\r\nContent-Length: 0\r\n\r\n",
        "length-past-the-body": "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n{}",
        "no-status-line": "\r\n\r\n",
    }
    for name, text in answers.items():
        write("http_answer", name, text)
    write("game_script", "commands",
          "frames 2\ndump\nset-level 4\ntap-tube 0\ntap-tube 1\nkey back\nshow-panel Setting\nkey back\n"
          "set-remote luckyspin_config {\"times\":[-6]}\nadd-coins 2147483647\nshow-pictures no/such\n"
          "set-date 2027-02-30\ntype hello\napply-theme THEME_99\nplay-effect 99\nset-network off\ndump\n")


if __name__ == "__main__":
    stored_records()
    remote_config()
    others()
    pref_store()
    pictures_and_templates()
    content()
