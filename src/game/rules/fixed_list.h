#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace spades {

// A list of at most Capacity small values, held in place. Hands, tricks and piles have known limits, so dealing,
// choosing a card and copying them never allocate.
template <typename T, int Capacity>
class FixedList {
public:
    FixedList() = default;
    FixedList(std::initializer_list<T> items) : FixedList(std::span<const T>(items)) {}
    explicit FixedList(std::span<const T> items) {
        for (const T& item : items)
            push_back(item);
    }

    int size() const { return _Size; }
    bool empty() const { return _Size == 0; }
    const T* begin() const { return _Items; }
    const T* end() const { return _Items + _Size; }
    T* begin() { return _Items; }
    T* end() { return _Items + _Size; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[_Size - 1]; }

    const T& operator[](int index) const {
        if (index < 0 || index >= _Size)
            throw std::out_of_range("The position is outside the list.");
        return _Items[index];
    }

    void push_back(const T& item) {
        if (_Size == Capacity)
            throw std::length_error("The list is full.");
        _Items[_Size++] = item;
    }

    void erase(T* first, T* last) { _Size = static_cast<int>(std::copy(last, end(), first) - begin()); }
    void clear() { _Size = 0; }

    bool operator==(const FixedList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    T _Items[Capacity]{};
    int _Size = 0;
};

} // namespace spades
