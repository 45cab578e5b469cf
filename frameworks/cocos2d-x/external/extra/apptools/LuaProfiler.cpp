#include "LuaProfiler.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "HelperFunc.h"

namespace {

struct ProfilerData {
    std::string source;
    std::string name;
    int line = 0;
    int count = 0;
    int uTime = 0;
    int average = 0;
    int maximum = 0;
};

// One call in progress. The frames mirror the Lua call stack exactly, C functions included
// (without a record: they are not measured), so that every measured call is closed once: by its
// return, by the tail return of a function that tail-called, or, when an error unwound it
// without any event, by the first event that shows it is gone.
struct ProfilerFrame {
    int depth;  // its call-stack level; a tail-called function moves one level down when it runs
    int start;
    ProfilerData* record;
};

constexpr size_t kLineSize = 512;

// Where a call's source and name texts live in the Lua state: a quick way back to the call's
// record without formatting its key. Lua may reuse the memory for other texts, so a record found
// this way is checked against the call's texts.
struct CallSite {
    const char* source;
    const char* name;
    int line;
    bool operator==(const CallSite& other) const
    {
        return source == other.source && name == other.name && line == other.line;
    }
};

struct CallSiteHash {
    size_t operator()(const CallSite& site) const
    {
        const size_t h = std::hash<const void*>()(site.source) ^ (std::hash<const void*>()(site.name) * 31);
        return h ^ (static_cast<size_t>(site.line) * 0x9E3779B97F4A7C15ull);
    }
};

std::map<std::string, std::unique_ptr<ProfilerData>, std::less<>> profilerRecords;
std::vector<ProfilerFrame> profilerFrames;
int profilerTotalTime = 0;
int profilerStartTime = 0;

lua_State* profiledState = nullptr;  // null when off; events of other Lua threads (coroutines) are not seen
int openMeasuredCalls = 0;
int lastEventTime = 0;
int lastReturnDepth = -1;
int (*profilerClock)() = nullptr;
std::unordered_map<CallSite, ProfilerData*, CallSiteHash> callSites;

bool isCFunction(const lua_Debug& ar)
{
    return std::strcmp(ar.short_src, "[C]") == 0;
}

void luaprofiler_reset()
{
    profilerTotalTime = 0;
    profilerStartTime = 0;
    profilerFrames.clear();
    profilerRecords.clear();
    callSites.clear();
    openMeasuredCalls = 0;
    lastEventTime = 0;
    lastReturnDepth = -1;
}

ProfilerData* findRecord(const char* source, const char* name, int line)
{
    char key[kLineSize];
    const int length = std::snprintf(key, sizeof key, "%s %s (%d)", source, name, line);
    const std::string_view keyText(key, std::min(static_cast<size_t>(std::max(length, 0)), sizeof key - 1));
    auto found = profilerRecords.find(keyText);
    if (found != profilerRecords.end()) return found->second.get();
    auto record = std::make_unique<ProfilerData>();
    record->source = source;
    record->name = name;
    record->line = line;
    ProfilerData* raw = record.get();
    profilerRecords.emplace(std::string(keyText), std::move(record));
    return raw;
}

void closeFrame(const ProfilerFrame& frame, int end)
{
    if (frame.record == nullptr) return;
    // A clock set back (tests) never makes a call's time negative.
    const int elapsed = std::max(end - frame.start, 0);
    frame.record->uTime += elapsed;
    frame.record->maximum = std::max(frame.record->maximum, elapsed);
    if (--openMeasuredCalls == 0) profilerTotalTime += end - profilerStartTime;
}

// Closes the frames above the live stack top `liveTop`. A frame just above it is either gone
// (unwound by an error: then the live top is the C function that caught it) or the live top
// itself, moved down by a tail call (then the live top is a Lua function).
template <class LiveTopIsLua>
void closeFramesAbove(int liveTop, int end, LiveTopIsLua liveTopIsLua)
{
    while (!profilerFrames.empty() && profilerFrames.back().depth > liveTop) {
        ProfilerFrame& top = profilerFrames.back();
        if (top.depth == liveTop + 1 && top.record != nullptr && liveTopIsLua()) {
            top.depth = liveTop;
            return;
        }
        closeFrame(top, end);
        profilerFrames.pop_back();
    }
}

void luaprofiler_onCall(lua_State* L, lua_Debug* ar, int now)
{
    const int depth = ar->i_ci;
    lua_getinfo(L, "S", ar);
    // Calls gone by an error are closed when last seen running, not when native code calls
    // into Lua again, perhaps much later.
    closeFramesAbove(depth - 1, lastEventTime, [L] {
        lua_Debug caller;
        return lua_getstack(L, 1, &caller) && lua_getinfo(L, "S", &caller) && !isCFunction(caller);
    });
    if (isCFunction(*ar)) {
        profilerFrames.push_back({depth, now, nullptr});
        return;
    }
    lua_getinfo(L, "n", ar);
    const char* name = ar->name ? ar->name : "NULL";
    ProfilerData*& site = callSites[CallSite{ar->source, name, ar->linedefined}];
    if (site == nullptr || site->line != ar->linedefined || site->name != name || site->source != ar->short_src) {
        site = findRecord(ar->short_src, name, ar->linedefined);
    }
    ProfilerData* record = site;
    ++record->count;
    if (openMeasuredCalls++ == 0) profilerStartTime = now;
    profilerFrames.push_back({depth, now, record});
}

void luaprofiler_onReturn(lua_State* L, lua_Debug* ar, int now)
{
    const int depth = ar->i_ci;
    closeFramesAbove(depth, now, [L, ar] { return lua_getinfo(L, "S", ar) && !isCFunction(*ar); });
    // A lower frame is a call begun before the hook was installed: nothing to close.
    if (!profilerFrames.empty() && profilerFrames.back().depth == depth) {
        closeFrame(profilerFrames.back(), now);
        profilerFrames.pop_back();
    }
    lastReturnDepth = depth;
}

// One per tail call of the function that just returned: closes the function that tail-called.
void luaprofiler_onTailReturn(int now)
{
    if (!profilerFrames.empty() && profilerFrames.back().depth == lastReturnDepth) {
        closeFrame(profilerFrames.back(), now);
        profilerFrames.pop_back();
    }
}

void luaprofiler_hook(lua_State* L, lua_Debug* ar)
{
    if (L != profiledState) return;
    const int now = luaprofiler_getTime();
    switch (ar->event) {
    case LUA_HOOKCALL:
        luaprofiler_onCall(L, ar, now);
        break;
    case LUA_HOOKRET:
        luaprofiler_onReturn(L, ar, now);
        break;
    case LUA_HOOKTAILRET:
        luaprofiler_onTailReturn(now);
        break;
    default:
        break;
    }
    lastEventTime = now;
}

bool luaprofiler_compareRecords(const ProfilerData* a, const ProfilerData* b)
{
    if (a->uTime != b->uTime) return a->uTime > b->uTime;
    if (a->count != b->count) return a->count > b->count;
    if (a->maximum != b->maximum) return a->maximum > b->maximum;
    return a->average > b->average;
}

// Formats one report line into the line buffer's size (a longer line is cut) and writes it.
template <class... Values>
void writeLine(FILE* file, const char* format, Values... values)
{
    char line[kLineSize];
    const int length = std::snprintf(line, sizeof line, format, values...);
    if (length < 0) return;
    std::fwrite(line, 1, std::min(static_cast<size_t>(length), sizeof line - 1), file);
}

}  // namespace

int luaprofiler_getTime()
{
    return profilerClock ? profilerClock() : static_cast<int>(timeGetTime());
}

void luaprofiler_setClock(int (*clock)())
{
    profilerClock = clock;
}

int luaprofiler_enable(lua_State* L)
{
    const bool enable = lua_toboolean(L, 2) != 0;
    if (enable) {
        luaprofiler_reset();
        profiledState = L;
        lua_sethook(L, luaprofiler_hook, LUA_MASKCALL | LUA_MASKRET, 0);
    } else {
        // Calls still running are measured up to now, so that the report counts them whole.
        const int now = luaprofiler_getTime();
        while (!profilerFrames.empty()) {
            closeFrame(profilerFrames.back(), now);
            profilerFrames.pop_back();
        }
        profiledState = nullptr;
        lua_sethook(L, nullptr, 0, 0);
    }
    return 0;
}

int luaprofiler_isEnabled(lua_State* L)
{
    lua_pushboolean(L, profiledState != nullptr);
    return 1;
}

int luaprofiler_dump(lua_State* L)
{
    const char* path = lua_tostring(L, 2);
    if (path == nullptr || *path == '\0') return 0;
    FILE* file = std::fopen(path, "w");
    if (file == nullptr) return 0;

    std::vector<ProfilerData*> records;
    records.reserve(profilerRecords.size());
    for (auto& entry : profilerRecords) {
        ProfilerData* record = entry.second.get();
        record->average = record->count < 1 ? 0 : record->uTime / record->count;
        records.push_back(record);
    }
    std::sort(records.begin(), records.end(), luaprofiler_compareRecords);

    writeLine(file, "%s\t(%s)%s\t%s\t%s\t(    %%)\t%s\t%s\n", "File Name", "Line", "Funciont Name", "Count", "SumT",
              "MaxT", "AvgT");
    for (const ProfilerData* record : records) {
        const float share =
            profilerTotalTime < 1 ? 0.0f : static_cast<float>(record->uTime) * 100.0f / static_cast<float>(profilerTotalTime);
        writeLine(file, "%s\t(%4d)%s\t%8d\t%8ld\t(%4.1f%%)\t%4ld\t%-4ld\n", record->source.c_str(), record->line,
                  record->name.c_str(), record->count, static_cast<long>(record->uTime), static_cast<double>(share),
                  static_cast<long>(record->maximum), static_cast<long>(record->average));
    }
    std::fclose(file);
    lua_pushboolean(L, 1);
    return 1;
}

int HelperFunc::enableProfiler(lua_State* L)
{
    return luaprofiler_enable(L);
}

int HelperFunc::isEnableProfiler(lua_State* L)
{
    return luaprofiler_isEnabled(L);
}

int HelperFunc::profilerDump(lua_State* L)
{
    return luaprofiler_dump(L);
}
