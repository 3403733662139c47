#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/layout/SceneData.h"
#include "engine/scene/Object.h"

namespace rt::GameEditor {

/// The room layout files: writes the items under the room root to one, builds them again from one, and clears the
/// room. Keeps nothing between calls.
class SceneHelper {
public:
    /// The folder of the packaged data that holds each shipped room as a layout, "NAME.txt".
    static constexpr const char* kShippedFolder = "rooms";

    using Lines = std::vector<std::string>;
    /// Makes the object of a line, at the top level; nothing when it cannot.
    using Factory = std::function<Ref<Object>(std::int64_t assetId, const SceneData& line)>;
    /// True for the template ids that a load leaves out and a clear keeps.
    using Filter = std::function<bool(std::int64_t assetId)>;

    /// The layout file of `name`, whose folder is made when it is missing. A "path.txt" in the working folder gives
    /// the folder (its text without a line end, ending in a separator); else the persistent data's "sceneData", from
    /// which a load falls back to the shipped rooms. Throws for a name that would reach outside the folder.
    static std::string GetPath(const std::string& name, bool isLoad);

    /// Writes every item below the room root to the file of `name`, replacing it whole, and returns its path.
    /// Throws when it cannot be written; the old file is then as it was.
    static std::string Save(const std::string& name);

    /// The lines of the layout `name`, the saved one else the shipped one. Throws when there is neither.
    static Lines ReadLines(const std::string& name);

    /// Builds the room root again from the lines that `linesFun` gives; `func` makes each item, `filter` (when given)
    /// leaves lines out. All lines are read before anything changes: when they cannot be got or one is damaged, the
    /// room is left as it is and the message returned. Otherwise `BeginLoad(true)` is called, the room is cleared
    /// with `DeleteScene(filter)`, its items are built, and `BeginLoad(false)` is called. Returns "" on success, else
    /// the message of the failure that stopped it; what was made by then stays in the room.
    static std::string Load(const std::string& name, const Factory& func, const Filter& filter,
                            const std::function<Lines()>& linesFun, const std::function<void(bool)>& BeginLoad);

    /// Destroys, at the end of the frame, every item below the room root but those whose template id `filter`
    /// accepts (none when it is not given).
    static void DeleteScene(const Filter& filter);

private:
    /// The lines as records, without the blank ones and those that `filter` leaves out. Throws for a damaged line or
    /// a surface id that two of the records give.
    static std::vector<SceneData> ReadRecords(const std::string& name, const Lines& lines, const Filter& filter);
};

}  // namespace rt::GameEditor
