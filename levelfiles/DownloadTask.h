#pragma once
// One download request and its result, carried by "download_data" (to the downloader) and back by
// "data_downloaded" with `Result` filled. Consumers ignore tasks whose `Key` is not theirs.
#include <string>
#include <utility>

enum class DataType { MapData = 0, StageData = 1 };

struct DownloadTask {
  std::string Key;        // tag of the requester, e.g. "【LevelMgr】"
  std::string URL;        // address to fetch (already rewritten for the content host)
  std::string CarryData;  // handed back unchanged: the stage id of a stage file
  std::string Result;     // the response body, filled by the downloader (empty on failure)
  DataType Type = DataType::MapData;

  DownloadTask() = default;
  DownloadTask(std::string key, std::string url, DataType type)
      : Key(std::move(key)), URL(std::move(url)), Type(type) {}
  DownloadTask(std::string key, std::string url, std::string carryData, DataType type)
      : Key(std::move(key)), URL(std::move(url)), CarryData(std::move(carryData)), Type(type) {}

  bool operator==(const DownloadTask&) const = default;
};
