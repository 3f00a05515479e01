#include "game/core/SaveDataJson.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

namespace {

using Json = nlohmann::ordered_json;
// The reader looks keys up and never walks them in order, so it parses into the map-backed JSON:
// the ordered one inserts each key by a linear search, and a file of many keys took seconds.
using ReadJson = nlohmann::json;

// Bounds on what a real record holds, far above it: a name typed by the player, a route's text,
// the garage's buses and their unlock lists. Beyond them the file is not a record of this game,
// and taking it would make every later save rewrite the bulk.
constexpr size_t kMaxTextBytes = 4096;
constexpr size_t kMaxListEntries = 256;
// A text is written clipped to this, so that whatever the player types, the file loads again:
// even when each byte is not UTF-8 and is written as a three-byte replacement character.
constexpr size_t kMaxWrittenTextBytes = kMaxTextBytes / 4;

static_assert(sizeof(int) == 4, "the save file's whole numbers are 32-bit");

// The fields in declaration order with their keys. Reader and writer both walk this one list, so
// they cannot disagree about a name or the order.
template <class Record, class Visit>
void VisitSaveFields(Record& r, Visit&& visit) {
  visit("UserCoins", r.UserCoins);
  visit("LevelUnlocked", r.LevelUnlocked);
  visit("isPlayerUnlocked", r.isPlayerUnlocked);
  visit("PrivacyPolicy", r.PrivacyPolicy);
  visit("CurrentLevel", r.CurrentLevel);
  visit("avatarId", r.avatarId);
  visit("profileName", r.profileName);
  visit("CompanyName", r.CompanyName);
  visit("CurrentControlType", r.CurrentControlType);
  visit("currentPath", r.currentPath);
  visit("sat1", r.sat1);
  visit("sat2", r.sat2);
  visit("busDatas", r.busDatas);
  visit("currentLevel", r.currentLevel);
  visit("courtesyLevelUnlocked", r.courtesyLevelUnlocked);
  visit("missionModeLevels", r.missionModeLevels);
  visit("schoolBusModeLevels", r.schoolBusModeLevels);
  visit("routeReward", r.routeReward);
  visit("playedCount", r.playedCount);
  visit("currentMode", r.currentMode);
  visit("currentMission", r.currentMission);
  visit("currentSchoolBusLevel", r.currentSchoolBusLevel);
  visit("currentBus", r.currentBus);
  visit("lastMode", r.lastMode);
  visit("Player1Name", r.Player1Name);
  visit("Player2Name", r.Player2Name);
  visit("Player3Name", r.Player3Name);
  visit("Player1Avatar", r.Player1Avatar);
  visit("Player2Avatar", r.Player2Avatar);
  visit("Player3Avatar", r.Player3Avatar);
  visit("hashedSaveData", r.hashedSaveData);
}

template <class Record, class Visit>
void VisitBusFields(Record& b, Visit&& visit) {
  visit("PaintId", b.PaintId);
  visit("RimsId", b.RimsId);
  visit("wrapsId", b.wrapsId);
  visit("wrapsActive", b.wrapsActive);
  visit("unlockedRims", b.unlockedRims);
  visit("unlockedpaints", b.unlockedpaints);
  visit("unlockedWraps", b.unlockedWraps);
  visit("wifi", b.wifi);
  visit("screens", b.screens);
  visit("meals", b.meals);
  visit("seats", b.seats);
  visit("unlocked", b.unlocked);
  visit("engine", b.engine);
  visit("brakes", b.brakes);
  visit("accerlation", b.accerlation);
  visit("handling", b.handling);
}

// ---- writing

// A rating such as 0.15f is written as 0.15, not as the 0.15000000596046448 of its double: the
// shortest text that reads back as the same float. A value that is not finite (never meant to
// happen) is written as 0 so that the file stays loadable.
double FloatForJson(float value) {
  if (!std::isfinite(value)) return 0.0;
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

Json ToJson(int value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(const std::string& value) { return value.substr(0, kMaxWrittenTextBytes); }
Json ToJson(float value) { return FloatForJson(value); }

Json ToJson(const std::vector<bool>& list) {
  Json array = Json::array();
  for (const bool flag : list) array.push_back(flag);
  return array;
}

Json ToJson(const BusDataS& bus) {
  Json object = Json::object();
  VisitBusFields(bus, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
  return object;
}

Json ToJson(const std::vector<BusDataS>& buses) {
  Json array = Json::array();
  for (const BusDataS& bus : buses) array.push_back(ToJson(bus));
  return array;
}

// ---- reading: each ReadValue leaves `out` alone and says what it expected when `value` is wrong

bool Fail(std::string& problem, const std::string& place, const std::string& expected) {
  problem = place + ": expected " + expected;
  return false;
}

std::string Indexed(const std::string& place, size_t index) { return place + "[" + std::to_string(index) + "]"; }

bool FitsList(const ReadJson& list, const std::string& place, std::string& problem) {
  if (list.size() <= kMaxListEntries) return true;
  problem = place + ": expected at most " + std::to_string(kMaxListEntries) + " entries, found " +
            std::to_string(list.size());
  return false;
}

bool ReadValue(const ReadJson& value, int& out, const std::string& place, std::string& problem) {
  const char* expected = "a whole number from -2147483648 to 2147483647";
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT_MAX)) return Fail(problem, place, expected);
    out = static_cast<int>(number);
    return true;
  }
  if (!value.is_number_integer()) return Fail(problem, place, expected);
  const auto number = value.get<std::int64_t>();
  if (number < INT_MIN || number > INT_MAX) return Fail(problem, place, expected);
  out = static_cast<int>(number);
  return true;
}

bool ReadValue(const ReadJson& value, bool& out, const std::string& place, std::string& problem) {
  if (!value.is_boolean()) return Fail(problem, place, "true or false");
  out = value.get<bool>();
  return true;
}

bool ReadValue(const ReadJson& value, std::string& out, const std::string& place, std::string& problem) {
  if (!value.is_string()) return Fail(problem, place, "a string");
  if (value.get_ref<const std::string&>().size() > kMaxTextBytes)
    return Fail(problem, place, "a string of at most " + std::to_string(kMaxTextBytes) + " bytes");
  out = value.get<std::string>();
  return true;
}

bool ReadValue(const ReadJson& value, float& out, const std::string& place, std::string& problem) {
  if (!value.is_number()) return Fail(problem, place, "a number");
  const double number = value.get<double>();
  // Converting a double beyond the float range is undefined, and an infinite rating is no rating.
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return Fail(problem, place, "a 32-bit float");
  out = static_cast<float>(number);
  return true;
}

bool ReadValue(const ReadJson& value, std::vector<bool>& out, const std::string& place, std::string& problem) {
  if (!value.is_array()) return Fail(problem, place, "a list of true or false");
  if (!FitsList(value, place, problem)) return false;
  std::vector<bool> list;
  list.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_boolean()) return Fail(problem, Indexed(place, i), "true or false");
    list.push_back(value[i].get<bool>());
  }
  out = std::move(list);
  return true;
}

bool ReadValue(const ReadJson& value, std::vector<BusDataS>& out, const std::string& place, std::string& problem);

// Applies the keys of `object` over `record` through `visitFields`; false at the first bad value.
template <class Record, class VisitFields>
bool ReadObject(const ReadJson& object, Record& record, VisitFields visitFields, const std::string& place,
                std::string& problem) {
  bool ok = true;
  visitFields(record, [&](const char* key, auto& field) {
    if (!ok) return;
    const auto found = object.find(key);
    if (found == object.end()) return;
    ok = ReadValue(*found, field, place.empty() ? std::string(key) : place + "." + key, problem);
  });
  return ok;
}

bool ReadValue(const ReadJson& value, std::vector<BusDataS>& out, const std::string& place, std::string& problem) {
  if (!value.is_array()) return Fail(problem, place, "a list of bus records");
  if (!FitsList(value, place, problem)) return false;
  std::vector<BusDataS> buses;
  buses.reserve(value.size());
  const auto visitBus = [](BusDataS& bus, auto&& visit) { VisitBusFields(bus, visit); };
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_object()) return Fail(problem, Indexed(place, i), "a bus record (an object)");
    // A key the element lacks keeps the value of an untouched bus.
    BusDataS bus;
    if (!ReadObject(value[i], bus, visitBus, Indexed(place, i), problem)) return false;
    buses.push_back(std::move(bus));
  }
  out = std::move(buses);
  return true;
}

// The menus index the record's own lists by mission and player number: a shorter list would send
// them past its end, so a list of another length counts as a damaged file.
bool HasLength(const std::vector<bool>& list, size_t length, const char* key, std::string& problem) {
  if (list.size() == length) return true;
  problem =
      std::string(key) + ": expected " + std::to_string(length) + " entries, found " + std::to_string(list.size());
  return false;
}

}  // namespace

Json SaveDataJson::Write(const SaveData& record) {
  Json object = Json::object();
  VisitSaveFields(record, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
  return object;
}

std::string SaveDataJson::Text(const SaveData& record) {
  // Names typed by the player may hold bytes that are not UTF-8; they are replaced rather than
  // making the save fail.
  return Write(record).dump(4, ' ', false, Json::error_handler_t::replace);
}

bool SaveDataJson::Read(std::string_view text, SaveData& record, std::string& problem) {
  if (text.size() > kMaxBytes) {
    problem = "larger than " + std::to_string(kMaxBytes) + " bytes (" + std::to_string(text.size()) + ")";
    return false;
  }
  ReadJson json;
  try {
    json = ReadJson::parse(text);
  } catch (const ReadJson::parse_error& error) {
    problem = "not valid JSON (at byte " + std::to_string(error.byte) + ")";
    return false;
  } catch (const ReadJson::exception&) {
    problem = "not valid JSON";
    return false;
  }
  if (!json.is_object()) {
    problem = "expected one JSON object";
    return false;
  }
  SaveData candidate = record;
  const auto visitSave = [](SaveData& r, auto&& visit) { VisitSaveFields(r, visit); };
  if (!ReadObject(json, candidate, visitSave, "", problem)) return false;
  const SaveData defaults;
  if (!HasLength(candidate.isPlayerUnlocked, defaults.isPlayerUnlocked.size(), "isPlayerUnlocked", problem) ||
      !HasLength(candidate.missionModeLevels, defaults.missionModeLevels.size(), "missionModeLevels", problem))
    return false;
  record = std::move(candidate);
  return true;
}

}  // namespace game
