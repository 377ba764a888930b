// What the HUD's panels ask of whoever owns them.
#pragma once

namespace VornikStudio {

class GamePanel;
class LevelFailedPanel;
class LevelSucceededPanel;
class Panel;
class SettingsPanel;

class IGamePanel {
public:
    virtual ~IGamePanel() = default;
    virtual void GamePanelSettingsButtonTapped(GamePanel& panel) = 0;
    virtual void GamePanelEditorButtonTapped(GamePanel& panel) = 0;
};

class ISettingsPanel {
public:
    virtual ~ISettingsPanel() = default;
    virtual void SettingsPanelCloseButtonTapped(SettingsPanel& panel) = 0;
};

class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
};

// The editor panel belongs to the testers' tools, so here it is only a Panel.
class IEditorPanel {
public:
    virtual ~IEditorPanel() = default;
    virtual void EditorPanelLoadLevelButtonTapped(Panel& panel, int levelIndex) = 0;
    virtual void EditorPanelCloseButtonTapped(Panel& panel) = 0;
    virtual void EditorPanelClearSavedDataClick(Panel& panel) = 0;
};

class ILevelFailedPanel {
public:
    virtual ~ILevelFailedPanel() = default;
    virtual void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel& panel) = 0;
};

class ILevelSucceededPanel {
public:
    virtual ~ILevelSucceededPanel() = default;
    virtual void LevelSucceededPanelReplayButtonTapped(LevelSucceededPanel& panel) = 0;
    virtual void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel& panel) = 0;
};

} // namespace VornikStudio
