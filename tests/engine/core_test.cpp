// Ref counting, autorelease pools, the script engine seam, Data, Vector, the checked int
// conversion, log and CCASSERT.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cocos2d.h"
#include "cocos2d/test_seams.h"

// Drives the engine core through its public calls and checks what shows from outside: reference
// counts, the number of live Tracked objects, calls recorded by a script engine subclass, and
// captured log lines. Tracked::alive is shared by the whole program and compared with absolute
// numbers, so a test has to delete the Tracked objects it makes before it ends. A script engine
// must be installed through ScriptEngineScope before the release or assertion it is meant to
// observe.
USING_NS_CC;

namespace {

// A script engine that records what the engine core tells it.
class RecordingScriptEngine : public ScriptEngineProtocol {
public:
    explicit RecordingScriptEngine(bool takeAsserts = false) : _takeAsserts(takeAsserts) {}
    void removeScriptObjectByObject(Ref* object) override { removed.push_back(object); }
    int executeString(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeGlobalFunction(const char*) override { return 0; }
    // The return value decides where a failed assertion goes: true means the engine has taken it,
    // false lets CCASSERT write it to the log.
    bool handleAssert(const char* msg) override
    {
        asserts.push_back(msg ? msg : "");
        return _takeAsserts;
    }
    // Holds bare addresses of objects that are being destroyed: compare them, but do not
    // dereference them.
    std::vector<Ref*> removed;
    std::vector<std::string> asserts;

private:
    bool _takeAsserts;
};

// Counts live instances so a test can see exactly when one is deleted.
class Tracked : public Ref {
public:
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    static int alive;
};
int Tracked::alive = 0;

// Ties the installed engine to a block, so an early return from a failed ASSERT still uninstalls
// it. The tests make the engine with new, do not delete it themselves, and read its records while
// the scope is alive.
class ScriptEngineScope {
public:
    explicit ScriptEngineScope(RecordingScriptEngine* engine)
    {
        ScriptEngineManager::getInstance()->setScriptEngine(engine);
    }
    ~ScriptEngineScope() { ScriptEngineManager::getInstance()->removeScriptEngine(); }
};

}  // namespace

TEST(EngineRef, AutoreleasedObjectLivesUntilThePoolIsCleared)
{
    AutoreleasePool pool;  // becomes the current pool for this test
    auto* kept = new Tracked();
    auto* dropped = new Tracked();
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_TRUE(PoolManager::getInstance()->isObjectInPools(dropped));

    // Gives up one reference per entry: kept goes from 2 to 1, dropped from 1 to 0 and is deleted.
    pool.clear();
    EXPECT_EQ(Tracked::alive, 1);  // only the retained one is left
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(EngineRef, ObjectsHaveDistinctIdsAndNoLuaIdAtFirst)
{
    auto* a = new Tracked();
    auto* b = new Tracked();
    EXPECT_NE(a->_ID, b->_ID);
    EXPECT_EQ(a->_luaID, 0);
    a->release();
    b->release();
}

TEST(EngineRef, DestructorTellsTheScriptEngine)
{
    auto* engine = new RecordingScriptEngine();
    ScriptEngineScope scope(engine);
    auto* obj = new Tracked();
    obj->release();
    ASSERT_EQ(engine->removed.size(), 1u);
    EXPECT_EQ(engine->removed[0], obj);
}

TEST(EngineRef, AnObjectReleasedWhileThePoolClearsCanAutoreleaseAnother)
{
    // A destructor that autoreleases must not corrupt the pool being cleared.
    struct Chained : Ref {
        // The pool being cleared is also the current one, so the new object is added to it in
        // mid-clear.
        ~Chained() override { (new Tracked())->autorelease(); }
    };
    AutoreleasePool pool;
    (new Chained())->autorelease();
    pool.clear();
    // The late arrival outlives the clear that caused it and waits for the next one.
    EXPECT_EQ(Tracked::alive, 1);
    pool.clear();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(EngineVector, HoldsOneReferencePerElement)
{
    auto* a = new Tracked();
    {
        Vector<Tracked*> v;
        v.pushBack(a);
        v.pushBack(a);
        // One reference from new plus one per slot: 1 + 2 = 3. The copy below adds two more for
        // its own slots, and erasing with true gives both of those up again.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        Vector<Tracked*> copy(v);
        EXPECT_EQ(a->getReferenceCount(), 5u);
        copy.eraseObject(a, true);
        EXPECT_EQ(a->getReferenceCount(), 3u);
        v.replace(1, new Tracked());  // the new one is retained by the vector: two references
        EXPECT_EQ(a->getReferenceCount(), 2u);
        v.back()->release();          // leave it to the vector alone
    }
    // At the closing brace v drops its remaining slot for a (2 to 1) and the last reference to the
    // replacement, which is deleted.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(Tracked::alive, 1);
    a->release();
}

TEST(EngineData, OwnsCopiesAndTakesMallocdBuffers)
{
    EXPECT_TRUE(Data::Null.isNull());
    Data d;
    auto* bytes = static_cast<unsigned char*>(malloc(3));
    memcpy(bytes, "abc", 3);
    d.fastSet(bytes, 3);
    EXPECT_EQ(d.getBytes(), bytes);
    EXPECT_EQ(d.getSize(), 3);

    Data copy(d);
    EXPECT_NE(copy.getBytes(), d.getBytes());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(copy.getBytes()), 3), "abc");

    Data moved(std::move(d));
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(moved.getBytes(), bytes);

    moved.copy(reinterpret_cast<const unsigned char*>("xy"), 2);
    EXPECT_EQ(moved.getSize(), 2);
    // A null source empties the Data whatever length is passed: the 5 must not survive as a size.
    moved.copy(nullptr, 5);
    EXPECT_TRUE(moved.isNull());
    EXPECT_EQ(moved.getSize(), 0);
}

TEST(EngineValue, ConvertsAndCompares)
{
    ValueMap map;
    map["n"] = Value(42);
    map["s"] = Value("7");
    map["list"] = Value(ValueVector{Value(true), Value(1.5)});
    Value v(map);
    Value copy = v;
    EXPECT_EQ(copy, v);
    EXPECT_EQ(copy.asValueMap().at("n").asString(), "42");
    EXPECT_EQ(copy.asValueMap().at("s").asInt(), 7);
    EXPECT_TRUE(copy.asValueMap().at("list").asValueVector()[0].asBool());
    EXPECT_FLOAT_EQ(copy.asValueMap().at("list").asValueVector()[1].asFloat(), 1.5f);
    EXPECT_EQ(Value(1e300).asInt(), std::numeric_limits<int>::max());  // clamps, no overflow
    EXPECT_TRUE(Value::Null.isNull());
}

// Truncation toward zero within the int range, refusal at its edges (undefined for a cast).
TEST(EngineUtils, ToIntCheckedTruncatesWhatFitsAndRefusesTheRest)
{
    struct Row {
        double value;
        bool fits;
        int result;
    };
    // The bounds are the first whole numbers outside int, not INT_MAX and INT_MIN themselves:
    // 2147483647.9 loses its fraction and fits, 2147483648.0 does not.
    for (const Row& row : {Row{2.9, true, 2}, Row{-2.9, true, -2}, Row{2147483647.9, true, INT_MAX},
                           Row{-2147483648.9, true, INT_MIN}, Row{2147483648.0, false, 0},
                           Row{-2147483649.0, false, 0}, Row{1e30, false, 0},
                           Row{std::numeric_limits<double>::quiet_NaN(), false, 0},
                           Row{std::numeric_limits<double>::infinity(), false, 0}}) {
        int out = 0;
        EXPECT_EQ(utils::toIntChecked(row.value, &out), row.fits) << row.value;
        // out starts at 0, so for refused rows this holds whether the call leaves it alone or sets
        // it to 0.
        EXPECT_EQ(out, row.result) << row.value;
    }
}

TEST(EngineLog, LinesFromManyThreadsStayWhole)
{
    seams::LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            // t and i together make the text unique: 4 threads times 50 lines give 200 different
            // strings, so a lost, merged or repeated line changes one of the counts below.
            for (int i = 0; i < 50; ++i) log("thread %d line %d %s", t, i, "payload-payload-payload");
        });
    }
    for (auto& th : threads) th.join();
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 200u);
    std::set<std::string> unique(lines.begin(), lines.end());
    EXPECT_EQ(unique.size(), 200u);
    for (const auto& line : lines) EXPECT_NE(line.find(" payload-payload-payload"), std::string::npos) << line;
}

TEST(EngineAssert, LogsWhenNoScriptEngineTakesIt)
{
    seams::LogCapture capture;
    // No engine is installed here, and a failed CCASSERT lets the test carry on, so the log can be
    // inspected afterwards.
    CCASSERT(1 + 1 == 3, "numbers broke");
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"Assert failed: numbers broke"});
}

TEST(EngineAssert, GoesToTheScriptEngineFirst)
{
    auto* taking = new RecordingScriptEngine(/*takeAsserts=*/true);
    {
        // This scope closes before the second engine is installed; otherwise its destructor would
        // remove the wrong one.
        ScriptEngineScope scope(taking);
        seams::LogCapture capture;
        CCASSERT(false, "inside a script call");
        EXPECT_EQ(taking->asserts, std::vector<std::string>{"inside a script call"});
        EXPECT_TRUE(capture.lines().empty());
    }
    auto* declining = new RecordingScriptEngine(/*takeAsserts=*/false);
    ScriptEngineScope scope(declining);
    seams::LogCapture capture;
    CCASSERT(false, "outside");
    EXPECT_EQ(declining->asserts.size(), 1u);
    EXPECT_TRUE(capture.contains("Assert failed: outside"));
}
