#pragma once

namespace game {

/// In a record's member list: the load gives this member, when an older stored record
/// lacks it (null), an empty value (an empty list or map, an all-zero record).
struct EmptyWhenMissing {};

}  // namespace game
