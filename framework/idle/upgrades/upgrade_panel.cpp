/*
 * Runs one tab of the upgrade list, from selection to the marks and locks of its rows. Initialize
 * has to come first: it records where the header rests and gathers the rows that are later asked
 * about their marks. A tap on the background leads to SetAsLastChild, which tells the controller
 * and plays the entrance; Deactivate plays the way out. Marks take two steps: IsUpgradeAvailable
 * works out and stores the answer, and TryActivateUpgradeExclamation shows it.
 */
#include "framework/idle/upgrades/upgrade_panel.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/upgrades/upgrade_panel_controller.h"

#include <limits>

namespace VornikStudio::UpgradePanelSystem {
namespace {

// The header sits on its parent's anchors, which layout may move after set-up; so it is placed by them.
Vec3 HeaderPosition(const Image& header) {
    // The three header helpers must choose alike between Rect and local position, or a header
    // would be read in one space and placed in another.
    const Rect* rect = header.GetObject().Get<Rect>();
    return rect ? Vec3(rect->AnchoredPosition(), 0) : header.GetObject().LocalPosition();
}

void PlaceHeader(Image& header, Vec3 position) {
    if (Rect* rect = header.GetObject().Get<Rect>())
        rect->SetAnchoredPosition(Vec2(position));
    else
        header.GetObject().SetLocalPosition(position);
}

Tween MoveHeader(Image& header, Vec3 position, float seconds) {
    if (Rect* rect = header.GetObject().Get<Rect>())
        return Tweens::MoveAnchored(*rect, Vec2(position), seconds);
    return Tweens::LocalMove(header.GetObject(), position, seconds);
}

} // namespace

void UpgradePanel::Describe(Fields& fields) {
    fields("scrollRect", _scrollRect)("backgroundOutline", _backgroundOutline)("headerChocolate", _headerChocolate);
    fields("background", _background)("upgradePanelController", _upgradePanelController);
    fields("upgradeViews", _upgradeViews)("exclamationMarkTransform", _exclamationMarkTransform);
    fields("isActive", _isActive)("upgradePanelType", _upgradePanelType);
    fields.Method("SetAsLastChild", [this] { SetAsLastChild(); });
}

void UpgradePanel::Initialize() {
    // A tab sits inside the pop-up whose controller holds it.
    if (!_upgradePanelController && GetObject().Parent())
        _upgradePanelController = GetObject().Parent()->GetInParents<UpgradePanelController>();
    if (_background) {
        // Initialize can run more than once, and without this each run would add another
        // subscription for the same tap.
        _background->onClick.Unsubscribe(this);
        _background->onClick.Subscribe(this, &UpgradePanel::SetAsLastChild);
    }
    // Set up again at each land's wiring, when the header of a tab not selected stands raised.
    if (_headerChocolate && !_isInitialized)
        _initialChocoPos = HeaderPosition(*_headerChocolate);
    // Inactive rows are included because they may be shown later. The list is fixed here: rows
    // added afterwards are not asked until Initialize runs again.
    _upgradeViewInterfaces = GetObject().GetAllInChildren<IUpgradeExclamation>(Search::IncludeInactive);
    // Set only after the resting place was read, and before ShowSelected, which may raise the
    // header.
    _isInitialized = true;
    // The designer's selected tab shows at once, above the others, which wait hidden for their first tap.
    ShowSelected(_isActive);
    if (_isActive)
        DrawAboveSiblings();
}

void UpgradePanel::OnEnable() {
    ScrollToStart();
}

void UpgradePanel::OnStart() {
    // The content's width is known only after the first layout.
    After(0, [this] { ScrollToStart(); });
}

void UpgradePanel::ScrollToStart() {
    if (_scrollRect)
        _scrollRect->SetHorizontalPosition(0);
}

void UpgradePanel::SetAvailability(bool isAvailable) {
    const bool hiresOpen = RemoteConfigData::Configs().isWorkerHiresOpen;
    // An available tab opens all its pieces. In an unavailable one, open worker hires still free
    // the pieces that cannot be locked, while a row answering true to CanBeLocked stays locked.
    for (IUpgradePiece* piece : GetObject().GetAllInChildren<IUpgradePiece>(Search::IncludeInactive))
        piece->SetAvailability(isAvailable || (hiresOpen && !piece->CanBeLocked()));
}

bool UpgradePanel::IsUpgradeAvailable() {
    bool any = false;
    for (IUpgradeExclamation* view : _upgradeViewInterfaces)
        if (view != this)
            any = view->IsUpgradeAvailable() || any; // Every row is asked, so that each remembers its answer.
    _isReadyToActivateCheckmark = any;
    return any;
}

// Shows the answer stored by the last IsUpgradeAvailable and does not work it out anew, so that
// has to be called first.
void UpgradePanel::TryActivateUpgradeExclamation() {
    SetExclamationMark(_isReadyToActivateCheckmark);
    for (IUpgradeExclamation* view : _upgradeViewInterfaces)
        if (view != this)
            view->TryActivateUpgradeExclamation();
}

void UpgradePanel::SetExclamationMark(bool setOpen) {
    _mark.Set(_exclamationMarkTransform.Get(), setOpen);
}

void UpgradePanel::SetAsLastChild() {
    // A tap on the selected tab must not replay the entrance.
    if (_isActive)
        return;
    // Set before the controller is told, so that IsActive already answers true for this tab while
    // the others are dealt with.
    _isActive = true;
    if (_upgradePanelController)
        _upgradePanelController->SetOtherDeactive(*this);
    DrawAboveSiblings();
    // Switches the parts on in their final state. The steps below then set each one back to its
    // starting point and animate it, so this cannot move after them.
    ShowSelected(true);
    if (_backgroundOutline) {
        _backgroundOutline->color.a = 0;
        Tweens::Fade(*_backgroundOutline, 1, kFadeSeconds);
    }
    if (_headerChocolate) {
        _headerChocolate->color.a = 0;
        Tweens::Fade(*_headerChocolate, 1, kFadeSeconds);
        // The header starts 30 units above its resting place and drops into it while it fades in.
        PlaceHeader(*_headerChocolate, _initialChocoPos + Vec3(0, kHeaderRise, 0));
        MoveHeader(*_headerChocolate, _initialChocoPos, kFadeSeconds);
    }
    for (std::size_t index = 0; index < _upgradeViews.size(); ++index) {
        if (!_upgradeViews[index])
            continue;
        _upgradeViews[index]->SetLocalScale(0);
        // Rows grow one after another: row 0 starts at once, row 3 after 0.15 seconds and is full
        // size at 0.45. An empty entry is skipped but its turn still passes.
        Tweens::Scale(_upgradeViews[index], 1, kFadeSeconds).Delay(kRowDelaySeconds * static_cast<float>(index));
    }
}

void UpgradePanel::Deactivate() {
    const bool wasActive = std::exchange(_isActive, false);
    for (const Ref<Object>& row : _upgradeViews) {
        if (row) {
            // A row may still be growing or waiting for its turn, and that tween would bring it
            // back after the scale is set to 0.
            Tweens::Kill(row);
            row->SetLocalScale(0);
        }
    }
    // A tab that was not selected has nothing to fade, so it is hidden at once.
    if (!wasActive) {
        ShowSelected(false);
        return;
    }
    if (_backgroundOutline)
        Tweens::Fade(*_backgroundOutline, 0, kFadeSeconds);
    if (_headerChocolate) {
        // The header and the outline fade to nothing but their objects stay active; ShowSelected
        // switches them on again at the next selection.
        Tweens::Fade(*_headerChocolate, 0, kFadeSeconds);
        MoveHeader(*_headerChocolate, _initialChocoPos + Vec3(0, kHeaderRise, 0), kFadeSeconds);
    }
}

void UpgradePanel::DrawAboveSiblings() {
    GetObject().SetSiblingIndex(std::numeric_limits<int>::max()); // Held to the last place.
}

// Sets the end state without animation. It places the header relative to _initialChocoPos, so that
// has to be known by then.
void UpgradePanel::ShowSelected(bool selected) {
    if (_backgroundOutline)
        _backgroundOutline->GetObject().SetActive(selected);
    if (_headerChocolate) {
        _headerChocolate->GetObject().SetActive(selected);
        PlaceHeader(*_headerChocolate, _initialChocoPos + Vec3(0, selected ? 0 : kHeaderRise, 0));
    }
    for (const Ref<Object>& row : _upgradeViews)
        if (row)
            row->SetLocalScale(selected ? 1 : 0);
}

} // namespace VornikStudio::UpgradePanelSystem
