#pragma once

#include "table/pools/object_pool.h"

namespace spades {

// A badge on its way to the collection.
class UIBadgePoolObject : public PoolObject {
public:
    const spades::Image Image = Part("Image");
};

// The behaviour of the kit's `WeeklyBar`: it counts up the week's wins and, when they are enough, flies the badge into
// the collection, which claims it.
class UIWeeklyBarRenderer : public Component {
public:
    bool IsAnimating() const { return _Animation.IsRunning(); }

    void ConfigureLayer(int baseLayer) { _BaseLayer = baseLayer; }
    void SetCollectibleSprite(const Sprite& sprite) { _Collectible.SetSprite(sprite); }
    void SetProgress(int winsRequired, float progress);
    // Ignored while an animation runs.
    void Play(int winsRequired, int lastProgress, int currentProgress);

private:
    void OnDisable() override { _Animation.Stop(); }
    Routine CountUp(int winsRequired, int from, int to);
    Routine UnlockBadge();

    Animator _Animator = Self();
    Label _VictoriesTxt = Part("Victories");
    Image _Collectible = Part("Collectible");
    Node _CollectTarget = Part("CollectTarget");

    int _BaseLayer = 0;
    RoutineSlot _Animation;
};

} // namespace spades
