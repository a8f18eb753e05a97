#pragma once

#include "foundation/singletons/scene_singleton.h"

namespace spades {

enum class EPointHandDirection { Up, DiagonalLeft, DiagonalRight };

// A gloved hand that shows the player where to tap. It takes no taps itself.
class UIPointingHand final : public SceneSingleton<UIPointingHand> {
public:
    static constexpr const char* TemplateName = "PointingHand";

    // The fingertip goes to that world position plus the offset.
    void Show(Vec2 position, Vec2 offset, EPointHandDirection direction);
    void Hide();

    bool IsPlaying() const { return _IsPlaying; }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    Routine DoShow(Vec2 place, EPointHandDirection direction);

    ClipPlayer _Root = Part("Hand");
    bool _IsPlaying = false;
    RoutineSlot _ShowHandle;
};

} // namespace spades
