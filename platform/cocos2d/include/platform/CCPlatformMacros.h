/*
 * Shorthand macros for opening the engine's namespace, freeing, retaining and releasing objects,
 * and naming the target platform, which is fixed to Linux here.
 */
#pragma once
// Namespace and memory helpers every engine header relies on.
#include <cstdlib>
#include <new>

#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d

#define CC_DLL

// The argument is expanded twice, so it must be assignable and free of side effects: with
// list[i++], i would step twice.
#define CC_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = nullptr; } while (0)
#define CC_SAFE_FREE(p) do { if (p) { free(p); (p) = nullptr; } } while (0)
// Leaves the pointer as it was; CC_SAFE_RELEASE_NULL is the one for a pointer that may be read
// again.
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
// Has no do/while wrapper like the others, because the break would then leave the wrapper and not
// the caller's loop.
#define CC_BREAK_IF(cond) if (cond) break

#define CC_UNUSED_PARAM(unusedparam) (void)(unusedparam)

#define CC_DISALLOW_COPY_AND_ASSIGN(TypeName) \
    TypeName(const TypeName&) = delete;       \
    TypeName& operator=(const TypeName&) = delete;

// The usual create(): new, init, autorelease; null when init fails.
#define CREATE_FUNC(__TYPE__)                  \
    static __TYPE__* create()                  \
    {                                          \
        __TYPE__* pRet = new (std::nothrow) __TYPE__(); \
        if (pRet && pRet->init()) {            \
            pRet->autorelease();               \
            return pRet;                       \
        }                                      \
        delete pRet;                           \
        return nullptr;                        \
    }

#define CC_PLATFORM_UNKNOWN 0
#define CC_PLATFORM_WIN32 3
#define CC_PLATFORM_LINUX 5
#define CC_TARGET_PLATFORM CC_PLATFORM_LINUX
