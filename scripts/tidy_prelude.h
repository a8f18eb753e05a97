// What clang-tidy reads before every file, in place of the precompiled headers of g++.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <utility>

// Debian 12's clang is older than this class.
#if !__has_builtin(__builtin_source_location)
#include <experimental/source_location>
namespace std {
using experimental::source_location;
}
#endif
