#pragma once

#include "engine/recycling_list.h"

namespace spades {

// One thing that a picker offers.
struct PickerEntry {
    std::string ID;
    Sprite Picture;
    // In diamonds, or in adverts.
    int Cost = 0;
    bool Unlocked = false;
    // It is the one in use.
    bool Selected = false;
};

// The base of the avatar and theme lists: a RecyclingList of the template PickerCell, each named "Cell_" and its id.
// A tap never marks a cell by itself; the marks follow what the app store has decided, through Reload.
class APicker : public Component {
public:
    // Reads the entries again and refills the cells in view. The list stays where it was scrolled to.
    void Reload();
    // Brings the entry in use into view, if this list has it.
    void JumpToSelected();

    // Empty while that entry is out of view.
    Node CellOf(std::string_view id) const;
    // Where the diamonds of its purchase start or land; empty likewise.
    Node CoinPointOf(std::string_view id) const;

protected:
    virtual std::vector<PickerEntry> ReadEntries() const = 0;
    // Shows what the cells of this list have beyond picture, price and marks.
    virtual void Decorate(const Node& /*cell*/, const PickerEntry& /*entry*/) const {}
    virtual void Select(const PickerEntry& entry) = 0;

private:
    void Fill(const Button& cell, const PickerEntry& entry);

    RecyclingList& _List = Self().Add<RecyclingList>();
    std::vector<PickerEntry> _Entries;
};

} // namespace spades
