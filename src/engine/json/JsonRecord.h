#pragma once

#include <string_view>

namespace engine {

/// Accepts any member call; recognises a record type by its member list.
struct AnyMemberVisitor {
  template <class Field, class... Extras>
  void operator()(std::string_view /*name*/, Field& /*field*/, const Extras&... /*extras*/) const {}
};

/// A stored record type. It lists its stored members once, in stored order:
///   template <class Self, class Visit> static void Members(Self& self, Visit&& member)
/// calls member("json_name", self.Field, extras...) per member, Self being T or const T.
/// The writer, the reader and the owner's repairs all walk that one list; the reader and
/// the writer ignore the extras.
template <class T>
concept JsonRecord = requires(T& record, const T& constRecord, AnyMemberVisitor visit) {
  T::Members(record, visit);
  T::Members(constRecord, visit);
};

}  // namespace engine
