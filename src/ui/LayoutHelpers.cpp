/*
 * Centres rows and grids of children, fits a text's font size to its rectangle, and adds a few
 * small screen helpers. Both layouts count the active children and place only those, so visibility
 * must be set before UpdateLayout is called. The text fitting remembers the heights it last
 * measured, which lets a resize event that changes nothing end early.
 */
#include "ui/LayoutHelpers.h"

#include <cmath>
#include <utility>

#include "app/ScreenManager.h"
#include "app/screens/Audio.h"
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterText.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// Looks at the child's own flag, so a strip can be laid out while its parent is hidden. Null
// children count as inactive.
bool IsActive(const engine::RectTransform* child) {
    return child && child->gameObject()->activeSelf();
}

int CountActive(const std::vector<engine::RectTransform*>& children) {
    int n = 0;
    for (const auto* child : children)
        if (IsActive(child)) ++n;
    return n;
}

// The tolerance grows with the values but never drops below 1e-5: around 1000 it is about 0.01.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}

}  // namespace

void SimpleCenterLayout::UpdateLayout(std::vector<engine::RectTransform*> newChildren) {
    children = std::move(newChildren);
    UpdateLayout();
}

void SimpleCenterLayout::UpdateLayout() {
    currentActiveCount_ = CountActive(children);
    // Centres the row on 0: with an interval of 100, 3 children sit at -100, 0 and 100, and 4 run
    // from -150 to 150.
    const float start = interval * static_cast<float>(1 - currentActiveCount_) * 0.5f;
    int k = 0;
    for (auto* child : children) {
        if (!IsActive(child)) continue;
        const engine::Vector2 pos = child->anchoredPosition();
        child->SetAnchoredPosition({start + interval * static_cast<float>(k++), pos.y});
    }
}

void SimpleGridLayout::UpdateLayout() {
    currentActiveCount_ = CountActive(children);
    // Also keeps a column count of 0 out of the divisions below.
    if (currentActiveCount_ == 0 || horizontalCount <= 0) return;
    // Rounds up, so 7 children in 3 columns take 3 rows. Columns are centred on the full column
    // count, so a short last row fills from the left.
    const int rows = (currentActiveCount_ + horizontalCount - 1) / horizontalCount;
    const float x0 = intervalX * static_cast<float>(1 - horizontalCount) * 0.5f;
    const float y0 = intervalY * static_cast<float>(rows - 1) * 0.5f;
    int k = 0;
    for (auto* child : children) {
        if (!IsActive(child)) continue;
        const int r = k / horizontalCount;
        const int c = k % horizontalCount;
        child->SetAnchoredPosition(
            {x0 + intervalX * static_cast<float>(c), y0 - intervalY * static_cast<float>(r)});
        ++k;
    }
}

AutoSizeAdjustedTextSettings::EachTextSettings AutoSizeAdjustedTextSettings::Get(
    AutoTextSizeType type) const {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(sizeType2settings.size()))
        return sizeType2settings[static_cast<size_t>(index)];
    if (!sizeType2settings.empty()) return sizeType2settings.front();
    return DefaultSettings;
}

void AutoSizeAdjustedText::SetText(const std::string& msg) {
    // An unchanged message returns early, sparing the text a new measurement.
    if (!text || text->text() == msg) return;
    text->SetText(msg);
    AdjustFontSize();
}

void AutoSizeAdjustedText::OnRectTransformDimensionsChange() {
    if (!text) return;
    if (Approximately(RectHeight(), tmpRectHeight_) &&
        Approximately(text->preferredHeight(), tmpHeight_))
        return;
    AdjustFontSize();
}

float AutoSizeAdjustedText::RectHeight() const {
    engine::RectTransform* r = rect ? rect : text->rectTransform();
    return r ? r->rect().height : 0.0f;
}

void AutoSizeAdjustedText::AdjustFontSize() {
    // Measuring starts from the Default size, so the ratio does not depend on the size chosen last
    // time.
    if (currentType_ != AutoTextSizeType::Default) {
        currentType_ = AutoTextSizeType::Default;
        text->SetFontSize(settings.Get(AutoTextSizeType::Default).fontSize);
    }
    const float rectHeight = RectHeight();
    // A rectangle without height fits nothing: the smallest size.
    const float ratio = rectHeight > 0 ? text->preferredHeight() / rectHeight : INFINITY;
    AutoTextSizeType chosen = AutoTextSizeType::VerySmall;
    // The first threshold above the ratio wins, so entries need ascending thresholds. With 1.0 and
    // 1.5, a ratio of 1.2 picks entry 1; a ratio above them all leaves VerySmall.
    for (size_t i = 0; i < settings.sizeType2settings.size(); ++i) {
        if (settings.sizeType2settings[i].threshold > ratio) {
            chosen = static_cast<AutoTextSizeType>(i);
            break;
        }
    }
    if (chosen != currentType_) {
        currentType_ = chosen;
        text->SetFontSize(settings.Get(chosen).fontSize);
    }
    // Stored after the final font size is set, since OnRectTransformDimensionsChange compares
    // against the text as it now stands.
    tmpHeight_ = text->preferredHeight();
    tmpRectHeight_ = rectHeight;
}

// --- TabletMatching, EnableOnAwake, IdButton ---------------------------------------------------

void TabletMatching::AdjustMatchWidthOrHeight() {
    if (!_canvasScaler) return;
    ScreenManager* screen = Mgr::ScreenOrNull();
    const bool tablet = screen ? screen->IsTablet() : ScreenManager::CheckTablet();
    _canvasScaler->SetMatchWidthOrHeight(tablet ? 1.0f : 0.0f);
}

void EnableOnAwake::Awake() {
    if (targetComponent) targetComponent->SetEnabled(true);
}

void IdButton::UpdateUI(const std::string& newText) {
    if (idText) idText->SetText(newText);
}

void IdButton::OnClick() {
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/system/ok");
    // Without a text object an empty string is copied, and the toast still appears.
    engine::Clipboard::SetText(idText ? idText->text() : std::string());
    if (ToastManager* toast = Mgr::ToastMiddleOrNull())
        toast->ShowMsg(MasterText::Get(copiedMessageKey), 2.0f);
}

}  // namespace solvane
