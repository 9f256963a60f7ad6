// The class and the type of a pointer to member, so that a table row can name a setting as
// &Group::field and the code that stores it knows the field's width.
#pragma once

namespace qarix {

template <typename T>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
  using Class = C;
  using Member = M;
};

template <auto Pointer>
using ClassOf = typename MemberOf<decltype(Pointer)>::Class;
template <auto Pointer>
using MemberTypeOf = typename MemberOf<decltype(Pointer)>::Member;

}  // namespace qarix
