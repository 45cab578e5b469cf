#pragma once
// Whole binding functions for the common case, so that a binding reads as its table row:
//
//   int lua_AppHepler_AppHepler_base_decode(lua_State* L)
//   {
//       return callStatic(L, {"AppHepler", "AppHepler:base_decode", __func__}, &AppHepler::base_decode);
//   }
//
// The argument conversions and the result push follow from the native signature; a binding whose
// native call is more than the method itself passes a function (a lambda with a leading +). Bindings
// that depart from the common shape use the steps (LuaBindingChecks.h, Arguments, pushResult)
// directly.

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "binding/LuaBindingChecks.h"
#include "binding/LuaBindingConvert.h"
#include "binding/LuaBindingPush.h"

namespace stonewake::binding {

namespace detail {

// How a native parameter is held between conversion and call: by value (a string parameter
// taken by value gets a copy), a C string as the std::string it came from.
template <class P>
struct Parameter {
    using Stored = std::remove_cv_t<std::remove_reference_t<P>>;
    static P pass(Stored& stored) { return stored; }
};

template <>
struct Parameter<const char*> {
    using Stored = std::string;
    static const char* pass(Stored& stored) { return stored.c_str(); }
};

template <class P>
using Stored = typename Parameter<P>::Stored;

template <class R, class... P, class Native, std::size_t... I>
int callWith(lua_State* L, Native&& native, std::tuple<Stored<P>...>& values, std::index_sequence<I...>)
{
    if constexpr (std::is_void_v<R>) {
        native(Parameter<P>::pass(std::get<I>(values))...);
        return returnFirst(L);
    } else {
        return pushResult(L, native(Parameter<P>::pass(std::get<I>(values))...));
    }
}

// Converts every argument (all of them, even after a failure), raises "invalid arguments" when
// one failed, calls and pushes.
template <class R, class... P, class Native, std::size_t... I>
int convertAndCall(lua_State* L, const Method& method, Native&& native, std::index_sequence<I...> order)
{
    Arguments arguments(L, method);
    // Braced initialisation converts in argument order.
    std::tuple<Stored<P>...> values{arguments.take<Stored<P>>(static_cast<int>(I) + 2)...};
    arguments.check();
    return callWith<R, P...>(L, native, values, order);
}

// One candidate of an overload: called when the count matches and every conversion succeeds.
template <class R, class... P, class Native>
bool tryCandidate(lua_State* L, const Method& method, int given, Native&& native, int& results)
{
    if (given != static_cast<int>(sizeof...(P))) return false;
    std::tuple<Stored<P>...> values;
    const bool converted = std::apply([&](auto&... value) { return convertAll(L, method, value...); }, values);
    if (!converted) return false;
    results = callWith<R, P...>(L, native, values, std::index_sequence_for<P...>{});
    return true;
}

template <class C, class R, class... P>
auto boundTo(C* self, R (C::*native)(P...))
{
    return [self, native](auto&&... values) -> R { return (self->*native)(std::forward<decltype(values)>(values)...); };
}

template <class C, class R, class... P>
auto boundTo(C* self, R (C::*native)(P...) const)
{
    return [self, native](auto&&... values) -> R { return (self->*native)(std::forward<decltype(values)>(values)...); };
}

template <class R, class... P>
bool tryStatic(lua_State* L, const Method& method, int given, R (*native)(P...), int& results)
{
    return tryCandidate<R, P...>(L, method, given, native, results);
}

template <class C, class R, class... P>
bool tryMethod(lua_State* L, const Method& method, int given, C* self, R (C::*native)(P...), int& results)
{
    return tryCandidate<R, P...>(L, method, given, boundTo(self, native), results);
}

template <class C, class R, class... P>
bool tryMethod(lua_State* L, const Method& method, int given, C* self, R (C::*native)(P...) const, int& results)
{
    return tryCandidate<R, P...>(L, method, given, boundTo(self, native), results);
}

template <class MemberPointer>
struct MemberClass;

template <class C, class R, class... P>
struct MemberClass<R (C::*)(P...)> {
    using type = C;
};

template <class C, class R, class... P>
struct MemberClass<R (C::*)(P...) const> {
    using type = C;
};

}  // namespace detail

// A static method called on the class table: class-table test, exact count, conversions, call.
template <class R, class... P>
int callStatic(lua_State* L, const Method& method, R (*native)(P...))
{
    checkClassTable(L, method);
    checkArgumentCount(L, kStaticArity, method, static_cast<int>(sizeof...(P)));
    return detail::convertAndCall<R, P...>(L, method, native, std::index_sequence_for<P...>{});
}

// An instance method called on an object: receiver test, exact count, conversions, call.
template <class C, class R, class... P>
int callMethod(lua_State* L, const Method& method, R (C::*native)(P...))
{
    C* self = receiver<C>(L, method);
    checkArgumentCount(L, kInstanceArity, method, static_cast<int>(sizeof...(P)));
    return detail::convertAndCall<R, P...>(L, method, detail::boundTo(self, native), std::index_sequence_for<P...>{});
}

template <class C, class R, class... P>
int callMethod(lua_State* L, const Method& method, R (C::*native)(P...) const)
{
    C* self = receiver<C>(L, method);
    checkArgumentCount(L, kInstanceArity, method, static_cast<int>(sizeof...(P)));
    return detail::convertAndCall<R, P...>(L, method, detail::boundTo(self, native), std::index_sequence_for<P...>{});
}

// An instance method whose native call the binding writes out (a guard, a default argument, a
// different native name): `native` takes the object first, then the converted arguments.
//
//   return callMethod(L, {"cc.Director", "cc.Director:runWithScene", __func__},
//                     +[](Director* self, Scene* scene) { if (scene) self->runWithScene(scene); });
template <class C, class R, class... P>
int callMethod(lua_State* L, const Method& method, R (*native)(C*, P...))
{
    C* self = receiver<C>(L, method);
    checkArgumentCount(L, kInstanceArity, method, static_cast<int>(sizeof...(P)));
    auto bound = [self, native](auto&&... values) -> R { return native(self, std::forward<decltype(values)>(values)...); };
    return detail::convertAndCall<R, P...>(L, method, bound, std::index_sequence_for<P...>{});
}

// An overloaded static method: the candidates in the order given, each guarded by its count;
// inside one the conversions stop at the first failure and the next candidate is tried. When
// none is called, the wrong-count text in `format` is raised with `expected`. Name a candidate
// of an overload set with a cast: static_cast<void (*)(std::string)>(&Analytics::track).
template <class... Natives>
int callStaticOverloads(lua_State* L, const Method& method, const char* format, int expected, Natives... natives)
{
    checkClassTable(L, method);
    const int given = argumentCount(L);
    int results = 0;
    const bool called = (detail::tryStatic(L, method, given, natives, results) || ...);
    if (!called) raiseWrongCount(L, format, method, given, expected);
    return results;
}

// The same for an instance method, after the receiver test.
template <class First, class... Rest>
int callMethodOverloads(lua_State* L, const Method& method, const char* format, int expected, First first,
                        Rest... rest)
{
    using C = typename detail::MemberClass<First>::type;
    C* self = receiver<C>(L, method);
    const int given = argumentCount(L);
    int results = 0;
    const bool called = detail::tryMethod(L, method, given, self, first, results) ||
                        (detail::tryMethod(L, method, given, self, rest, results) || ...);
    if (!called) raiseWrongCount(L, format, method, given, expected);
    return results;
}

}  // namespace stonewake::binding
