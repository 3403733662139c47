#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/rooms/SceneData.h"

namespace rt {

/// Writes the room being played to the save folder when it is left.
class GameDataControl {
public:
    /// The room being played, or the last one; "" before the first.
    static const std::string& NowScene();
    /// Makes `name` the room being played, and tells whether it was saved before.
    static bool IsSaveScene(const std::string& name);

    /// Writes the four save files for `NowScene()`. The room must be back at the origin, without its camera and sun.
    /// Throws when the files could not be written. The next start then finds the old ones, or the new ones when the
    /// failure came only after they were all on the disk.
    static void SaveData();
    /// The room line of one unit.
    static Morvel::SceneData ChangeToItem(Object& object);

    /// Puts the units that hang loose under the pools' root into the room where they are, so that they are saved.
    static void PutLooseUnitsInRoom();

private:
    /// Takes down the theatre's stage sets, when there is a theatre, so that their pieces are never saved.
    static void ResetStage();
    /// The character file's line of every live character, and the room lines of each one's subtree. Those in the
    /// drawer go back to their pools.
    static void SaveCharacters(std::vector<PlayerItem>& characters, std::string& playerData);
    /// The room lines of the drawer and what lies in it, once its characters are out; then the drawer goes.
    static std::string SaveDrawer();
    /// The keys of the unit's function state, when it has one.
    static void SaveCaseState(Object& object, Morvel::SceneData& line);
};

}  // namespace rt
