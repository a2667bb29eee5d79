// A DataDict as an MS-NRBF object graph, the way .NET's serialiser writes the game's storage files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "progress/nrbf/NrbfGraph.h"
#include "progress/storage/DataDict.h"

namespace onestroke {

// Type names the graph records for the game's classes and for the .NET collections.
namespace storage_names {
inline constexpr std::string_view kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kGameLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kDataDict = "Packs.DataManager.BaseDataStorage.DataDict";
inline constexpr std::string_view kSerializedColor = "Packs.DataManager.BaseDataStorage.SerializedColor";
inline constexpr std::string_view kSerializedDate = "Packs.DataManager.BaseDataStorage.SerializedDate";
inline constexpr std::string_view kSessionData = "Packs.Notification.NotificationDailySchedule+SessionData";
}  // namespace storage_names

struct DataDictResult {
  std::unique_ptr<DataDict> dict;  // none when the input is not a valid storage
  std::string error;
};

// The whole file: header, DataDict root, its map and values, message end.
std::string EncodeBinary(const DataDict& dict);
// Reads a stream that .NET (or EncodeBinary) wrote for a DataDict graph.
DataDictResult DecodeBinary(std::string_view bytes);
// The DataDict of an already decoded graph; an error when the root is another class or a value is
// of a kind a storage cannot hold.
DataDictResult DataDictFromGraph(const nrbf::Graph& graph);

// .NET DateTime ticks of a local date-time, and back (nullopt when out of DateTime's range).
int64_t TicksOf(const DateTime& time);
std::optional<DateTime> DateTimeOfTicks(int64_t ticks);

// The type names inside a generic type name's brackets, without their assemblies:
// "Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]" -> {"System.String", "System.Int32"}.
std::vector<std::string> GenericArguments(std::string_view typeName);
// The class name after its namespace and outer classes: "A.B+C" -> "C"; generic arguments are cut off.
std::string_view ShortClassName(std::string_view typeName);

}  // namespace onestroke
