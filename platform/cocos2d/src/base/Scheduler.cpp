/*
 * Runs per-frame callbacks, timers and functions handed over from other threads, all from
 * update(). The entries sit in one list, per-frame ones in front by priority and timers behind
 * them, and addEntry() keeps that order. Unscheduling only flags an entry; purgeRemoved() frees it
 * once no update() is walking the list. Only the queue of handed-over functions is guarded by a
 * mutex, so everything else belongs on the thread that runs update().
 */
#include "base/CCScheduler.h"

#include <algorithm>
#include <climits>

namespace cocos2d {

const int Scheduler::PRIORITY_SYSTEM = INT_MIN;
const int Scheduler::PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    for (Entry* e : _entries) delete e;
}

Scheduler::Entry* Scheduler::findEntry(void* target, const std::string& key, SEL_SCHEDULE selector, bool isUpdate)
{
    return const_cast<Entry*>(static_cast<const Scheduler*>(this)->findEntry(target, key, selector, isUpdate));
}

const Scheduler::Entry* Scheduler::findEntry(const void* target, const std::string& key, SEL_SCHEDULE selector,
                                             bool isUpdate) const
{
    for (const Entry* e : _entries) {
        // Flagged entries count as gone, so a target can be scheduled again inside a callback
        // while its old entry still waits for the purge.
        if (e->removed || e->target != target || e->isUpdate != isUpdate) continue;
        if (isUpdate) return e;
        // A selector lookup ignores the key, and a key lookup passes over selector entries, so the
        // two kinds of timer can't be mistaken for each other.
        if (selector ? e->selector == selector : (!e->selector && e->key == key)) return e;
    }
    return nullptr;
}

bool Scheduler::isTargetPaused(void* target) const
{
    return std::find(_pausedTargets.begin(), _pausedTargets.end(), target) != _pausedTargets.end();
}

void Scheduler::addEntry(Entry entry)
{
    // A paused target outranks the caller's flag: whatever is added for it stays still until
    // resumeTarget().
    if (isTargetPaused(entry.target)) entry.paused = true;
    auto* fresh = new Entry(std::move(entry));
    // Update entries stay in front, ordered by priority (equal ones in the order they came).
    auto pos = _entries.end();
    if (fresh->isUpdate) {
        // Stops at the first timer or higher number: with updates at 0 and 5, a new 0 lands
        // between them.
        pos = std::find_if(_entries.begin(), _entries.end(), [&](const Entry* e) {
            return !e->isUpdate || e->priority > fresh->priority;
        });
    }
    _entries.insert(pos, fresh);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    if (!callback || !target || key.empty()) return;
    // Scheduling the same key again changes only the interval; the callback, the time already
    // elapsed and the pause flag stay.
    if (Entry* existing = findEntry(target, key, nullptr, false)) {
        existing->interval = interval;
        return;
    }
    Entry e;
    e.target = target;
    e.key = key;
    e.callback = callback;
    e.interval = interval;
    e.paused = paused;
    addEntry(std::move(e));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    if (!selector || !target) return;
    if (Entry* existing = findEntry(target, std::string(), selector, false)) {
        existing->interval = interval;
        return;
    }
    Entry e;
    e.target = target;
    e.selector = selector;
    // The lambda holds the raw target pointer and takes no reference, so the target must be
    // unscheduled before it goes away.
    e.callback = [target, selector](float dt) { (target->*selector)(dt); };
    e.interval = interval;
    e.paused = paused;
    addEntry(std::move(e));
}

void Scheduler::scheduleUpdateFunc(const ccSchedulerFunc& callback, void* target, int priority, bool paused)
{
    if (!callback || !target) return;
    if (Entry* existing = findEntry(target, std::string(), nullptr, true)) {
        if (existing->priority == priority) {
            existing->paused = paused;
            return;
        }
        existing->removed = true;  // re-added below at its new place
    }
    Entry e;
    e.target = target;
    e.callback = callback;
    e.priority = priority;
    e.isUpdate = true;
    e.paused = paused;
    addEntry(std::move(e));
    purgeRemoved();
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    if (Entry* e = findEntry(target, key, nullptr, false)) e->removed = true;
    purgeRemoved();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    if (!selector) return;
    if (Entry* e = findEntry(target, std::string(), selector, false)) e->removed = true;
    purgeRemoved();
}

void Scheduler::unscheduleUpdate(void* target)
{
    if (Entry* e = findEntry(target, std::string(), nullptr, true)) e->removed = true;
    purgeRemoved();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (Entry* e : _entries) {
        if (e->target == target) e->removed = true;
    }
    // The remembered pause goes too, so a later schedule for the same target starts by its own
    // flag.
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
    purgeRemoved();
}

void Scheduler::unscheduleAll()
{
    for (Entry* e : _entries) e->removed = true;
    _pausedTargets.clear();
    purgeRemoved();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findEntry(target, key, nullptr, false) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return selector && findEntry(target, std::string(), selector, false) != nullptr;
}

void Scheduler::pauseTarget(void* target)
{
    if (!target || isTargetPaused(target)) return;
    // Remembered apart from the entries, so that ones added later start paused as well.
    _pausedTargets.push_back(target);
    for (Entry* e : _entries) {
        if (e->target == target) e->paused = true;
    }
}

void Scheduler::resumeTarget(void* target)
{
    _pausedTargets.erase(std::remove(_pausedTargets.begin(), _pausedTargets.end(), target), _pausedTargets.end());
    for (Entry* e : _entries) {
        if (e->target == target) e->paused = false;
    }
}

void Scheduler::performFunctionInCocosThread(std::function<void()> function)
{
    if (!function) return;
    std::lock_guard<std::mutex> lock(_performMutex);
    _functionsToPerform.push_back(std::move(function));
}

void Scheduler::purgeRemoved()
{
    // Entries cannot be freed while update() walks them; it purges when it is done.
    if (_updating > 0) return;
    // A stable partition keeps the priority order of the survivors and leaves the flagged pointers
    // intact at the end, ready to be deleted.
    auto keep = std::stable_partition(_entries.begin(), _entries.end(), [](const Entry* e) { return !e->removed; });
    for (auto it = keep; it != _entries.end(); ++it) delete *it;
    _entries.erase(keep, _entries.end());
}

void Scheduler::update(float dt)
{
    dt *= _timeScale;
    // A counter, not a flag: when a callback calls update() itself, only the outermost call may
    // purge.
    ++_updating;
    // Entries added during this walk wait for the next update; walking a snapshot of the
    // pointers keeps iteration valid (removed ones are only flagged until the purge below).
    std::vector<Entry*> snapshot = _entries;
    for (Entry* e : snapshot) {
        if (e->removed || e->paused) continue;
        if (e->isUpdate || e->interval <= 0.0f) {
            e->callback(dt);
            continue;
        }
        // With an interval of 0.5 and steps of 0.2 the timer stands at 0.2, 0.4, then 0.6: it
        // fires once with 0.6 and restarts at 0, dropping the surplus.
        e->elapsed += dt;
        if (e->elapsed >= e->interval) {
            float elapsed = e->elapsed;
            e->elapsed = 0.0f;
            e->callback(elapsed);
        }
    }
    --_updating;
    purgeRemoved();

    std::vector<std::function<void()>> functions;
    {
        // Swapped out under the lock and run after it: a function may queue another without
        // deadlocking, and that one waits for the next update().
        std::lock_guard<std::mutex> lock(_performMutex);
        functions.swap(_functionsToPerform);
    }
    for (auto& fn : functions) fn();
}

}  // namespace cocos2d
