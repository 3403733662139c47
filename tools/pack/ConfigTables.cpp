/*
 * Turns declared rows into the texts of the game's configuration tables, one JSON object to a
 * line. `BuildConfigTables` resolves the marks in a row, checks its cells against the column kinds
 * in `kTables`, and collects the rows by table. `Table::Text` then numbers the rows that came
 * without an id and writes them all out. The checks look up units, dress parts, sprites and
 * sounds, so these must be in `content` beforehand, and the finished texts must be added before
 * `Content::Close` turns the tables into bundles.
 */
#include "pack/ConfigTables.h"

#include <fmt/format.h>

#include <algorithm>

namespace rt::pack {
namespace {

enum class Column {
    kNumber,
    kFlag,
    kText,
    kUnit,        ///< By id or name; 0 for none.
    kUnits,       ///< Ids joined by '&'.
    kDressPart,   ///< A key of the "DressManager" table; 0 for none.
    kClips,       ///< Names below "music/", joined by ',' and '&'; "0" for none.
    kHairPicture  ///< A name below "Hair/".
};
using enum Column;
using Columns = std::map<std::string, Column>;

// The tables and columns that a row may use. A name missing here is refused, and the column's kind
// decides both the check and the stored form. A table listed here is written even when it has no
// rows.
const std::map<std::string, Columns> kTables = {
    {"DressConfig",
     {{"Id", kNumber},
      {"hitch", kUnit},
      {"fold", kUnit},
      {"body", kDressPart},
      {"hand", kDressPart},
      {"foot", kDressPart},
      {"curveHand", kDressPart},
      {"curveFoot", kDressPart}}},
    {"FixedConfig", {{"Id", kUnit}, {"type", kText}, {"music", kClips}, {"casetype", kText}}},
    {"GiftConfig", {{"Id", kNumber}, {"unitA", kUnit}, {"unitB", kUnits}}},
    {"HairConfig", {{"Id", kNumber}, {"num", kNumber}, {"img", kHairPicture}, {"order", kNumber}}},
    {"ReplaceConfig", {{"Id", kNumber}, {"unit", kUnit}, {"createUnit", kUnit}}},
    {"Stock2FinishedProduct", {{"Id", kNumber}, {"source", kUnit}, {"result", kUnit}}},
    {"SynthesisConfig", {{"Id", kNumber}, {"unitA", kUnit}, {"unitB", kUnit}, {"result", kUnit}}},
    {"UnitConfig",
     {{"Id", kUnit},
      {"size", kNumber},
      {"type", kNumber},
      {"isMount", kFlag},
      {"platformAngle", kText},
      {"inType", kText},
      {"pType", kNumber},
      {"isInplatform", kFlag}}},
};

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// The cell as it is stored.
Json CheckCell(const Content& content, Column column, const Json& cell) {
    // Stores the id even when the row gives a name, so "table" becomes 7 if that is unit 7. Zero
    // means no unit and is not looked up.
    if (column == kUnit) return cell == 0 ? 0 : content.FindUnit(cell);
    if (column == kFlag) {
        Require(cell.is_boolean(), "true or false was expected");
        return cell;
    }
    if (column == kNumber || column == kDressPart) {
        Require(cell.is_number_integer(), "a whole number was expected");
        // Dress parts are numbers in the row but text keys in the table, so 12 is looked up as
        // "12".
        Require(column == kNumber || cell == 0 || content.tables.at(Content::kDressTable).contains(cell.dump()),
                "missing picture: there is no dress part " + cell.dump());
        return cell;
    }

    Require(cell.is_string() || cell.is_number_integer(), "a text was expected");
    // A whole number is accepted for a text and stored as one: 5 becomes "5".
    const std::string text = cell.is_string() ? cell.get<std::string>() : cell.dump();
    Require(column != kHairPicture || content.HasResource("Hair/" + text, "sprite"), "missing picture Hair/" + text);
    // Both separators are made one in a copy, so "ding,0" is checked as "ding" and "0" while the
    // stored text keeps its commas. Plain text columns pass through the loop without a check.
    std::string list = text;
    std::ranges::replace(list, ',', '&');
    for (const std::string& item : Split(list, '&')) {
        if (item.empty() || item == "0") continue;
        // Called for its exception alone: in "1&9" the 1 is found and the 9 is refused if there is
        // no such unit.
        if (column == kUnits) content.FindUnit(int64_t(ParseNumbers(item).at(0)));
        Require(column != kClips || content.HasResource("music/" + item, "sound"), "missing sound music/" + item);
    }
    return text;
}

Json CheckRow(const Content& content, const Columns& columns, const Json& row) {
    // A null Id marks the row as not yet numbered until a cell replaces it.
    Json stored = {{"Id", nullptr}};
    for (const auto& [name, cell] : row.items()) {
        Require(columns.contains(name), "unknown field " + name);
        try {
            stored[name] = CheckCell(content, columns.at(name), cell);
        } catch (const std::exception& failure) {
            // Puts the column's name before the message, as in "result: missing template".
            throw std::runtime_error(fmt::format("{}: {}", name, failure.what()));
        }
    }
    // Where the Id is a unit, no number can be made up for it. Elsewhere a missing Id is allowed
    // and filled in later.
    Require(!stored["Id"].is_null() || columns.at("Id") == kNumber, "the row needs the Id of its unit");
    return stored;
}

struct Table {
    std::map<int64_t, Declaration> rows;
    std::vector<Json> unnumbered;

    // Numbers the waiting rows upwards from the largest id, so after 5 comes 6, and an empty table
    // starts at 1. Call it once, after all rows are in: the waiting rows stay in their list and a
    // second call would add them again.
    std::string Text() {
        for (Json& row : unnumbered) {
            row["Id"] = rows.empty() ? 1 : rows.rbegin()->first + 1;
            rows[row["Id"]] = {row, {}};
        }
        std::string text;
        for (const auto& [id, row] : rows) text += row.value.dump() + "\n";
        return text;
    }
};

}  // namespace

void BuildConfigTables(Content& content, Mistakes& mistakes) {
    std::map<std::string, Table> tables;
    for (auto& [declaration, origin] : content.rows) {
        mistakes.Guard(origin, [&] {
            const std::string name = declaration.at("table");
            Require(kTables.contains(name), "unknown table");
            // Comes before the check, since it turns names into the ids that the columns expect
            // and makes the sounds named by clip marks into the resources that the check looks
            // for.
            content.ResolveMarks(declaration, origin);
            const Json row = CheckRow(content, kTables.at(name), declaration.at("row"));
            if (row["Id"].is_null()) return tables[name].unnumbered.push_back(row);
            // `emplace` keeps the first row when the id is taken, so `first` can still tell where
            // that one was declared.
            const auto [first, isNew] = tables[name].rows.emplace(row["Id"], Declaration{row, origin});
            Require(isNew, "repeated id; first in " + first->second.origin.file);
        });
    }
    for (const auto& [name, columns] : kTables) {
        const Origin origin{"(the packer)", name};
        const std::string text = content.AddAsset("text", "config/" + name, {{"text", tables[name].Text()}}, origin);
        content.AddEntry(Content::kConfigTable, name, {text, origin});
    }
}

}  // namespace rt::pack
