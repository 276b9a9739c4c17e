#pragma once
// The commands that put a story's words and faces on screen: spoken lines in the talk screen's
// bubble, captions on black or white, a message dialog, the name entry, the portrait in use with
// its face, eyes and particle, and the curse lines. They act on the run's talk screen
// (the environment's talkUI: the main one or the bar's).
#include <string>

#include "masterdata/StoryTables.h"
#include "masterdata/types/FaceType.h"
#include "story/Ev.h"

namespace solvane::events {

class Talk : public Ev {
public:
    std::string key;
    std::string voiceKey;  // may be empty: no voice
    bool noMouse = false;
    float emSize = 1.0f;

    Talk() = default;
    explicit Talk(std::string k) : key(std::move(k)) {}
    Talk(std::string k, std::string voice) : key(std::move(k)), voiceKey(std::move(voice)) {}
    // "voice/hime/" + the key, or the empty key.
    std::string VoicePath() const { return voiceKey.empty() ? "" : "voice/hime/" + voiceKey; }
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "Talk(" + key + ")"; }
};

class PlayAurDialogue : public Ev {
public:
    std::string key;
    std::string voiceKey;
    // 1.7 s + 0.14 s a text unit (UTF-16).
    static float DisplaySeconds(const std::string& text);
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "PlayAurDialogue(" + key + ")"; }
};

class ShowBlackDialogue : public Ev {
public:
    std::string textKey;
    float duration = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ShowBlackDialogue(" + textKey + ")"; }

protected:
    virtual bool isWhite() const { return false; }
};

class ShowWhiteDialogue : public ShowBlackDialogue {
public:
    std::string ToString() const override { return "ShowWhiteDialogue(" + textKey + ")"; }

protected:
    bool isWhite() const override { return true; }
};

class EvShowMessageUI : public Ev {
public:
    std::string headerKey;
    std::string bodyKey;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvShowMessageUI(" + headerKey + ")"; }
};

// Changes nothing: a shown dialog stays.
class EvHideMessage : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner&, engine::CancellationToken) override { co_return; }
    std::string ToString() const override { return "EvHideMessage"; }
};

class HideSpeechWindow : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "HideSpeechWindow"; }
};

class SetTalkInvisible : public Ev {
public:
    bool invisible = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "SetTalkInvisible"; }
};

class EvEnableTalkDark : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvEnableTalkDark"; }
};

class EvDisableTalkDark : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvDisableTalkDark"; }
};

class EvInputName : public Ev {
public:
    bool isCancellable = false;
    bool updateRestrictionDate = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvInputName"; }
};

class SetCharacter : public Ev {
public:
    // Sophie's unique master row when the player holds no record of her.
    static constexpr int32_t SophieMasterIndex = 4;
    StoryCharaType type = StoryCharaType::Elie;
    int32_t uniqueMasterIndex = -1;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "SetCharacter(" + EnumName(type) + ")"; }
};

class HideCharacter : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "HideCharacter"; }
};

// The portrait commands need a portrait in use; without one they end with an error.
class EvPlayFace : public Ev {
public:
    FaceType face = FaceType::Normal;
    AdditionalFaceType group = AdditionalFaceType::Normal;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvPlayFace(" + EnumName(face) + ")"; }
};

class OpenEye : public Ev {
public:
    bool close = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "OpenEye"; }
};

class EvPlayCharacterParticle : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvPlayCharacterParticle"; }
};

class EvStopCharacterParticle : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvStopCharacterParticle"; }
};

class PlayCurseWords : public Ev {
public:
    static constexpr int Count = 24;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "PlayCurseWords"; }
};

}  // namespace solvane::events
