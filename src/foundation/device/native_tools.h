#pragma once

#include <string>

// What the device says about itself, in the forms that the records and the back-end expect.
namespace spades::NativeTools {

// Lower case with its region, as "pt-br", and with the retired codes for Hebrew and Indonesian brought up to date.
std::string GetLanguageCode();
// Lower case.
std::string GetCountryCode();
std::string GetUDIDCode();

void OpenAppRater(const std::string& storePage);

} // namespace spades::NativeTools
