/*
 * Turns a failed start into a report that the player can see. The text goes to the log, the crash
 * report and a failure window, which also shows the player's id line. When the error names the
 * user or play save file, that record is dumped first and the dump's name joins the text. The
 * game's own objects are switched off at the end, after the window has been tried.
 */
#include "app/usecases/UseCase_HandleFatalError.h"

#include <typeinfo>

#include "app/BootFailureWindow.h"
#include "app/FontManager.h"
#include "app/Inquiry.h"
#include "app/Main.h"
#include "app/MainParts.h"
#include "app/SessionManager.h"
#include "app/UseCases.h"
#include "battle/World.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/GeneralUtils.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneStringUtils.h"
#include "foundation/scene/LocalizationManager.h"
#include "platform/CrashReportManager.h"
#include "platform/SideFile.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UserData.h"

namespace solvane {

namespace {

// Throws instead of returning an empty path, so that HandleFatalError can add the reason to its
// text.
std::filesystem::path RecordFile(SaveRecordSlot slot) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save) throw std::runtime_error("the save records are not set up");
    return save->Record(slot).FullFilePath();
}

// Dumps the named record's stored (encrypted) file as Base64 into the dump file; its name. The
// record is read as save files are (no link followed, bounded) and the dump written as the other
// side files of the folder (temporary file, then rename).
std::string DumpRecord(SaveRecordSlot slot) {
    const std::string base64 = GeneralUtils::FileToString(RecordFile(slot));
    const std::filesystem::path dump =
        engine::Application::persistentDataPath() / UseCase_HandleFatalError::kDumpFileName;
    try {
        platform::SideFile::Replace(dump, base64);
    } catch (const platform::SideFileError& e) {
        // Rethrown with a prefix, so the report tells a failed dump from the error that stopped
        // the start.
        throw std::runtime_error(std::string("the save data dump could not be written: ") +
                                 e.what());
    }
    return dump.filename().string();
}

// Switches an object off and skips null, since a start can fail before the parts exist.
void SetActive(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void UseCase_HandleFatalError::OnStartGameFailed(const std::exception& exception) {
    // The type name of the exception takes the place of a stack trace.
    HandleFatalError(exception.what(), typeid(exception).name());
}

// A start can fail before the managers exist, so they are looked up in a form that may give null,
// and a missing one costs just its own part of the report.
void UseCase_HandleFatalError::HandleFatalError(const std::string& errorMessage,
                                                const std::string& stackTrace) {
    std::string text = errorMessage;
    try {
        std::string dump;
        // The user file is tested first, so a message that names both files dumps the user record
        // alone.
        if (errorMessage.find("user.es3") != std::string::npos)
            dump = DumpRecord(SaveRecordSlot::user);
        else if (errorMessage.find("play.es3") != std::string::npos)
            dump = DumpRecord(SaveRecordSlot::play);
        if (!dump.empty()) text += "\nSaveData(((" + dump + ")))";
    } catch (const std::exception& e) {
        // The text is built again from the original message, so a failed dump adds its reason
        // without hiding the first error.
        text = errorMessage + "\n" + e.what() + "\n" + typeid(e).name();
    }
    const std::string message = "An error occurred while start the app.\n\nExceptionMessage:\n { " +
                                text + " }\n\nStackTrace:\n{ " + stackTrace + " }";
    engine::Log::Error(message);
    if (CrashReportManager* crash = Mgr::CrashReportOrNull()) crash->WriteReport("fatal", message);
    // The listener gets the original message, without the dump name or the frame around it.
    if (auto* listener = engine::Service<StartFailureListener>::Find())
        listener->OnStartFailed(errorMessage);

    // The system language is used because the options record may be the one that cannot be read.
    const std::string lang = SolvaneStringUtils::GetSystemLanguageCode();
    if (SaveManager* save = Mgr::SaveOrNull()) {
        try {
            save->Get<ConfigData>(SaveRecordSlot::config).lang = lang;
        } catch (const std::exception&) {
            // The options record is what failed to load; the window still shows.
        }
    }
    LocalizationManager* local = Mgr::LocalOrNull();
    if (local) local->SetLanguage(lang);
    if (FontManager* font = Mgr::FontOrNull()) font->SetLanguage(lang);

    const std::string playerId =
        Mgr::SessionOrNull() ? Mgr::Session().data.backendPlayerId : std::string();
    // Without the localization manager a fixed label is used, so the id line can still be built.
    const std::string idLabel = local ? local->Get("option-user-id") : std::string("ID: ");
    lastIdLine = idLabel + Inquiry::PlayerLabel(playerId);
    lastMessage = message;

    // Stays false when the prefab, its instance or the window component is missing, and the log
    // then tells so.
    bool shown = false;
    if (BootFailureCanvasObj) {
        if (engine::GameObject* canvas = engine::Object::Instantiate(BootFailureCanvasObj)) {
            if (auto* ui = canvas->GetComponentInChildren<BootFailureUI>()) {
                ui->ShowWindow(message, lastIdLine);
                shown = true;
            }
        }
    }
    if (!shown) engine::Log::Error("the boot-failure window could not be shown");

    if (main) {
        if (main->world) SetActive(main->world->gameObject());
        SetActive(main->uiObject);
        SetActive(main->bgmCtrlObject);
        SetActive(main->stageCheckerObject);
        SetActive(main->storyObject);
        SetActive(main->depthCheckerObject);
        if (main->useCase) SetActive(main->useCase->gameObject());
        // Main's own object goes last, after the parts that are reached through it.
        SetActive(main->gameObject());
    }
}

}  // namespace solvane
