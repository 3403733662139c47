/*
 * Wires the dialog's two buttons: `Close` only hides it, while `Yes` empties the save folder,
 * removes the folder itself and then hides the dialog.
 */
#include "framework/ui/RestControl.h"

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "engine/ui/Button.h"
#include "framework/core/SaveFolder.h"

namespace rt {
namespace {

void DeleteAndLog(const std::string& path) {
    files::Delete(path);
    log::Debug("{}", path);
}

void DeleteSaves() {
    const std::string folder = SaveFolder();
    // No folder means nothing has to be deleted, which counts as success.
    if (!files::FolderExists(folder)) return;
    for (const std::string& name : files::List(folder)) DeleteAndLog(folder + "/" + name);
    DeleteAndLog(folder);
}

}  // namespace

void RestControl::Fields(FieldVisitor& field) {
    field("Close", Close);
    field("Yes", Yes);
}

void RestControl::OnStart() {
    Close->onClick.Subscribe(this, &RestControl::Hide);
    Yes->onClick.Subscribe(this, &RestControl::Confirm);
}

void RestControl::Confirm() {
    try {
        // An exception ends the deletion where it stands: entries already removed stay removed,
        // and the dialog still closes.
        DeleteSaves();
    } catch (const std::exception& failure) {
        log::Error("The saved rooms could not be deleted: {}", failure.what());
    }
    Hide();
}

}  // namespace rt
