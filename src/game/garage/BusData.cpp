/*
 * Binds the fields of a catalogue entry to names in the registry. The component has no behaviour
 * of its own: the garage code reads its fields directly and picks the paints, wraps and rims by
 * index.
 */
#include "game/garage/BusData.h"

#include "engine/assets/AssetCodecs.h"
#include "engine/core/Registry.h"
#include "engine/render/MaterialCodec.h"

namespace game {

void BusData::Register(engine::Registry& registry) {
  registry.Add<BusData>("BusData")
      .Field("Bus", &BusData::Bus)
      .Field("rims", &BusData::rims)
      .Field("paints", &BusData::paints)
      .Field("wraps", &BusData::wraps)
      .Field("White", &BusData::White)
      .Field("BusMats", &BusData::BusMats)
      .Field("Unlocked", &BusData::Unlocked)
      .Field("price", &BusData::price)
      .Field("WrapList", &BusData::WrapList);
}

}  // namespace game
