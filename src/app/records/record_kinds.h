#pragma once

#include "app/records/base_record.h"
#include "base/record.h"

#include <cstdint>

namespace spades {

// A boolean, a number or a string, stored as its plain text. A text that does not parse gives false or 0.
template <class T>
class PlainAppRecord final : public BaseAppRecord<T> {
public:
    using BaseAppRecord<T>::BaseAppRecord;

    void Initialize(std::string_view stored) override { this->Set(Parse(stored)); }
    void OverrideDefault(std::string_view text) override { this->SetDefault(Parse(text)); }
    std::string GetSaveData() const override;

private:
    T Parse(std::string_view text) const;
};

using BoolAppRecord = PlainAppRecord<bool>;
using IntAppRecord = PlainAppRecord<int>;
using LongAppRecord = PlainAppRecord<std::int64_t>;
using FloatAppRecord = PlainAppRecord<float>;
using StringAppRecord = PlainAppRecord<std::string>;

// A value that carries a version, so that a release can change its meaning without ever meeting an old one.
template <class T>
concept BaseRemoteConfig = requires(const T& value) {
    value.Version();
};

namespace detail {

// Hands over the text's value. False when it has none, or when `read` refuses it, which is reported.
bool ReadRecordJson(const BaseRecord& record, std::string_view text, const std::function<void(const Json&)>& read);
void LogBadDefault(const BaseRecord& record, std::string_view text);

} // namespace detail

// A plain record stored as JSON. A text without a usable value gives the default, except that a versioned record
// answers an unusable fetched text by keeping what it has.
template <class T>
class JsonAppRecord final : public BaseAppRecord<T> {
public:
    using BaseAppRecord<T>::BaseAppRecord;

    void Initialize(std::string_view stored) override {
        if (!TryTake(stored))
            this->ResetState();
    }

    void Refresh(std::string_view fetched) override {
        if (!TryTake(fetched) && !BaseRemoteConfig<T>)
            this->ResetState();
    }

    void OverrideDefault(std::string_view text) override {
        const std::optional<T> value = Parse(text);
        if (!value)
            detail::LogBadDefault(*this, text);
        this->SetDefault(value.value_or(T()));
    }

    std::string GetSaveData() const override { return ToJson(this->Value()); }
    bool IsJson() const override { return true; }

private:
    std::optional<T> Parse(std::string_view text) const {
        T value{};
        if (!detail::ReadRecordJson(*this, text, [&](const Json& in) { Read(in, value); }))
            return std::nullopt;
        return value;
    }

    bool TryTake(std::string_view text) {
        std::optional<T> value = Parse(text);
        if (!value)
            return false;
        if constexpr (BaseRemoteConfig<T>) {
            if (value->Version() != this->DefaultValue().Version())
                return false;
        }
        this->Set(std::move(*value));
        return true;
    }
};

// The kind of record that holds a T.
template <class T>
using AppRecord = std::conditional_t<Record<T>, JsonAppRecord<T>, PlainAppRecord<T>>;

} // namespace spades
