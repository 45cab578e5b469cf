#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>
#include "base/CCRef.h"

NS_CC_BEGIN

typedef std::function<void(float)> ccSchedulerFunc;

// Per-frame and interval callbacks, run by the director once per frame on the main thread.
// Callbacks are identified by (target, key) or (target, selector); scheduling one that exists
// only changes its interval. A callback may schedule or unschedule anything, itself included.
// Targets are not retained.
class Scheduler : public Ref {
public:
    static const int PRIORITY_SYSTEM;
    static const int PRIORITY_NON_SYSTEM_MIN;

    Scheduler();
    ~Scheduler() override;

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float timeScale) { _timeScale = timeScale; }

    // Runs the update callbacks (by priority, lower first), then the other callbacks whose
    // interval has elapsed, then the functions posted from other threads.
    void update(float dt);

    // interval 0: every frame.
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

    // target->update(dt) every frame, ordered by priority.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdateFunc([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdateFunc(const ccSchedulerFunc& callback, void* target, int priority, bool paused);

    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Thread-safe: runs the function on the main thread during the next update.
    void performFunctionInCocosThread(std::function<void()> function);

private:
    struct Entry {
        void* target = nullptr;
        std::string key;               // empty for selector entries
        SEL_SCHEDULE selector = nullptr;
        ccSchedulerFunc callback;
        float interval = 0.0f;
        float elapsed = 0.0f;
        int priority = 0;
        bool isUpdate = false;
        bool paused = false;
        bool removed = false;
    };

    Entry* findEntry(void* target, const std::string& key, SEL_SCHEDULE selector, bool isUpdate);
    const Entry* findEntry(const void* target, const std::string& key, SEL_SCHEDULE selector,
                           bool isUpdate) const;
    void addEntry(Entry entry);
    void purgeRemoved();

    std::vector<Entry*> _entries;  // update entries first (sorted by priority), then the others
    std::vector<void*> _pausedTargets;
    float _timeScale = 1.0f;
    int _updating = 0;

    std::mutex _performMutex;
    std::vector<std::function<void()>> _functionsToPerform;
};

NS_CC_END
