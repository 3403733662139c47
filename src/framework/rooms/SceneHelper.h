#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/rooms/SceneData.h"

namespace rt::Morvel {

/// The save folder: reads and writes the four kinds of save file, and builds rooms from room lines.
class SceneHelper {
public:
    /// The keys of the files that every room shares, beside one file for each room.
    static constexpr const char* kPlayerDataKey = "playerData";  ///< The characters and what they hold.
    static constexpr const char* kHumanDataKey = "humanData";    ///< Their outfits and rooms.
    static constexpr const char* kDrawerKey = "addPlayerViewData";

    using Lines = std::vector<std::string>;
    /// Units by template id, in the order in which they were built.
    using UnitsById = std::vector<std::pair<std::int64_t, Ref<Object>>>;

    /// The file of a key. Makes the folder when it is missing.
    static std::string GetDataPath(const std::string& key);
    /// Whether the room was saved. Settles a save that was cut short first.
    static bool HadGame(const std::string& name);
    /// Whether a room of that name would write over a shared file, or outside the folder.
    static bool IsUnfitRoomName(const std::string& name);

    /// Replaces the four files all together or not at all, and gives the room file's path. Throws when they could
    /// not be written; the old ones are then left as they were.
    static std::string SaveData(const std::string& name, const std::string& room,
                                const std::vector<PlayerItem>& characters, const std::string& drawer,
                                const std::string& playerData);

    /// Builds the room from its file when `isReload`, else from `linesFun`; then the characters that were saved,
    /// each in its place.
    static void Load(bool isReload, const std::string& name, const std::function<Lines()>& linesFun);

    /// Creates a unit for each line, in the room, and gives the units that have a `T` by template id.
    template <class T>
    static UnitsById LoadData(const Lines& lines) {
        bool damaged = false;
        return LoadData<T>(lines, damaged);
    }
    /// The same; `damaged` becomes true when a line could not be read. The others are still built.
    template <class T>
    static UnitsById LoadData(const Lines& lines, bool& damaged) {
        return Build(
            lines, [](const Object& unit) { return static_cast<bool>(unit.GetComponent<T>()); }, damaged);
    }
    /// Dresses the characters as the character file says, and gives each one's room by template id. `characters`
    /// are those restored from the same save; a line of any other character is skipped.
    static std::map<std::int64_t, std::string> LoadHumanData(const Lines& lines, const UnitsById& characters);
    /// The unit of that template id, if there is one.
    static Ref<Object> Find(const UnitsById& units, std::int64_t assetId);

    /// The unit of one line, with its surfaces given their saved ids; nothing when it cannot be made.
    static Ref<Object> Create(std::int64_t assetId, const SceneData& line);

    /// The surfaces below the unit's "Platform" part, in hierarchy order, leaving out those of what it carries.
    static std::vector<Ref<Object>> OwnSurfaces(Object& unit);
    /// The surface that the object lies on, if any: itself or its nearest ancestor that is one.
    static Ref<Object> SurfaceAtOrAbove(Object& object);
    /// The ids of the surfaces that the unit offers, as its line lists them; nothing when it offers none.
    static std::optional<std::vector<Platform>> SurfaceIds(Object& unit);

private:
    static UnitsById Build(const Lines& lines, const std::function<bool(const Object&)>& isWanted, bool& damaged);
    /// Builds the walls and sky of the room's definition `shipped` when the room holds no walls: only a damaged
    /// save lacks them, and without them the room cannot be shown. `damaged` then becomes true.
    static void KeepTheWalls(const Lines& shipped, bool& damaged);
    /// The character lines that can be read, each with its text.
    static std::vector<std::pair<PlayerItem, std::string>> ReadCharacters(const Lines& lines, bool& damaged);
    /// Called when a saved file turns out to be damaged: the next save would replace it.
    static void KeepDamagedCopy(const std::string& key);
    /// The lines of a save file; nothing when there is none.
    static std::optional<Lines> ReadSaved(const std::string& key);
    /// Puts each character that was restored in its place in the room, or else in the drawer, and gives the room's
    /// own copies of them back.
    static void PlaceCharacters(const UnitsById& restored, const UnitsById& copies,
                                const std::map<std::int64_t, std::string>& rooms);
    /// Tells a character which of its hands hold what was restored into them.
    static void TakeUpHeldThings(Object& character);
    /// The room's one drawer, under the pools' root: the one that was built, else a new one, filled with every
    /// character that `copies` lack when `fill`. Any other drawer gives what it holds to it and goes.
    static void KeepOneDrawer(const UnitsById& copies, bool fill);
    /// After any load each character is there exactly once: of several the restored one stays, and one that is
    /// nowhere is made in the drawer.
    static void KeepEveryCharacterOnce(const UnitsById& restored);
};

}  // namespace rt::Morvel
