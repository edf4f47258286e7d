#!/usr/bin/env python3
"""Writes the kept fuzz reproducers into fuzz/regressions/<target>/ (run from anywhere).

Each is an input that once crashed or misbehaved; the normal test run replays them through the
fuzz targets built without libFuzzer. Findings of scripts/fuzz.sh are copied in by hand once mended.
"""
import json
import os
import sqlite3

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


if __name__ == "__main__":
    stored_records()
    remote_config()
    others()
    pref_store()
