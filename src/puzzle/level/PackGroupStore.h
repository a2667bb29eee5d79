// An ordered list of packs: the normal packs, or the daily-challenge packs (one per month, January first).
#pragma once

#include <memory>
#include <vector>

#include "puzzle/level/LevelDataObject.h"

namespace onestroke {

class PackGroupStore {
 public:
  std::vector<std::shared_ptr<LevelDataObject>> listPacks;

  const std::vector<std::shared_ptr<LevelDataObject>>& Packs() const { return listPacks; }
  // The pack with this id, or nullptr.
  std::shared_ptr<LevelDataObject> FindPack(const std::string& packId) const {
    for (const auto& pack : listPacks)
      if (pack->GetId() == packId) return pack;
    return nullptr;
  }
};

}  // namespace onestroke
