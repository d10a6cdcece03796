#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "tests/engine/cell_helpers.h"

using namespace cells;

namespace {

class ContainersTest : public StackTest {
  protected:
    // t[key] as the machine reads it: the key on the stack, the value cell back.
    wCell *at(wCell *t, float key) {
        wStackPushNumber(key);
        return wCellIndex(t, 1);
    }
    wCell *at(wCell *t, const char *key) {
        wStackPushString(key);
        return wCellIndex(t, 1);
    }
    // For Each over a collection: "key=value" (or just the value) per step.
    std::vector<std::string> walk(wCell *c, bool twoOutputs = true) {
        std::vector<std::string> seen;
        Cell state, k, v;
        wCellSetInteger(state.get(), 0);
        while (wCellIterate(c, state.get(), k.get(), twoOutputs ? v.get() : nullptr))
            seen.push_back(twoOutputs ? text(k.get()) + "=" + text(v.get()) : text(k.get()));
        return seen;
    }
};

// ---- tables ----

TEST_F(ContainersTest, NumberKeysAreTruncatedStringKeysAreOther) {
    Cell t;
    wCellSetTable(t.get());
    wCellSetNumber(at(t.get(), 1.0f), 10);
    EXPECT_EQ(text(at(t.get(), 1.9f)), "10");
    EXPECT_EQ(text(at(t.get(), -0.5f)), "Nothing");  // 0, another key
    EXPECT_EQ(text(at(t.get(), "1")), "Nothing");
    EXPECT_EQ(wCellCount(t.get()), 3);
    // Negative keys get a bucket too.
    wCellSetNumber(at(t.get(), -7.0f), 70);
    EXPECT_EQ(text(at(t.get(), -7.2f)), "70");
}

TEST_F(ContainersTest, ReadingAMissingKeyCreatesIt) {
    Cell t, k;
    wCellSetTable(t.get());
    EXPECT_EQ(at(t.get(), "x")->type, W_NOTHING);
    EXPECT_EQ(wCellCount(t.get()), 1);
    setText(k.get(), "x");
    EXPECT_TRUE(wTableHasKey(t->table, k.get()));
}

TEST_F(ContainersTest, KeysMustBeStringsOrNumbers) {
    Cell t, l, o, v;
    wCellSetTable(t.get());
    wCellSetList(l.get(), 0);
    o->type = W_OBJECT;  // only the type matters
    for (wCell *key : {l.get(), o.get()}) {
        std::string msg = std::string("La clave debe ser un String o un Number, no ") + wTypeName(key->type);
        EXPECT_EQ(caught([&] { wTableSet(t.get(), key, v.get()); }), (Caught{0, msg}));
        wStackPushCopy(key);
        EXPECT_EQ(caught([&] { wCellIndex(t.get(), 1); }), (Caught{0, msg}));
        wStackDropCells(1);
    }
    o->type = W_NOTHING;
    EXPECT_EQ(wCellCount(t.get()), 0);
}

TEST_F(ContainersTest, TableIterationFollowsBuckets) {
    Cell t;
    wCellSetTable(t.get());
    // 4095 and 1 share bucket 1, after bucket 0 of key 0; "a" hashes to 97.
    for (float k : {4095.0f, 1.0f, 0.0f}) wCellSetNumber(at(t.get(), k), k * 2);
    wCellSetNumber(at(t.get(), "a"), 5);
    EXPECT_EQ(walk(t.get()), (std::vector<std::string>{"0=0", "4095=8190", "1=2", "a=5"}));
    EXPECT_EQ(walk(t.get(), false), (std::vector<std::string>{"0", "8190", "2", "5"}));
    EXPECT_EQ(text(t.get()), "{0:0, 4095:8190, 1:2, \"a\":5}");
    EXPECT_EQ(text(t.get(), 0, 2), "{0:0, 4095:8190,  ... }");

    // A loop inside a loop over the same table: each walks the whole table.
    Cell state, k;
    wCellSetInteger(state.get(), 0);
    size_t pairs = 0;
    while (wCellIterate(t.get(), state.get(), k.get(), nullptr)) pairs += walk(t.get()).size();
    EXPECT_EQ(pairs, 16u);
}

TEST_F(ContainersTest, NestedKeysBuildNestedTables) {
    Cell t;
    wCellSetTable(t.get());
    wCellSetNumber(at(t.get(), "a"), 1);  // not a table: replaced by one
    wStackPushString("a");
    wStackPushString("b");
    wCellSetNumber(wCellIndex(t.get(), 2), 2);
    EXPECT_EQ(text(t.get()), "{\"a\":{\"b\":2}}");
}

// Removing entries while a For Each walks the table, the current one or others, visits every
// remaining entry once and never touches a freed entry (the sanitizer build watches that).
TEST_F(ContainersTest, RemovingWhileIterating) {
    enum { CURRENT, ALL_OTHERS, CURRENT_AND_ADD };
    for (int mode : {CURRENT, ALL_OTHERS, CURRENT_AND_ADD}) {
        Cell t;
        wCellSetTable(t.get());
        std::vector<float> keys;
        for (int k = 0; k < 20; ++k) keys.push_back(static_cast<float>(k % 3 ? k : k * 4094));  // chains of several
        for (float k : keys) wCellSetNumber(at(t.get(), k), k);
        Cell state, key, value;
        wCellSetInteger(state.get(), 0);
        std::map<std::string, int> seen;
        while (wCellIterate(t.get(), state.get(), key.get(), value.get())) {
            seen[text(key.get())]++;
            if (mode == ALL_OTHERS && seen.size() == 1)
                for (float k : keys) {
                    Cell other;
                    wCellSetNumber(other.get(), k);
                    if (!wCellEqual(other.get(), key.get())) wTableRemove(t.get(), other.get());
                }
            wTableRemove(t.get(), key.get());
            if (mode == CURRENT_AND_ADD && seen.size() == 1) wCellSetNumber(at(t.get(), 100000.0f), 1);
        }
        for (auto &[k, n] : seen) EXPECT_EQ(n, 1) << "mode " << mode << " key " << k;
        EXPECT_EQ(seen.size(), mode == CURRENT ? 20u : mode == ALL_OTHERS ? 1u : 21u) << "mode " << mode;
        EXPECT_EQ(wCellCount(t.get()), 0);
    }
}

// A large table is found through its index: every key kind (runs of numbers, numbers far
// apart, negative ones, strings) stays reachable through inserts, removals and reinserts,
// checked against a plain map.
TEST_F(ContainersTest, LargeTablesFindEveryKeyThroughRemovals) {
    Cell t;
    wCellSetTable(t.get());
    std::map<std::string, float> model;
    auto keyCell = [](Cell &c, int kind, int i) {
        switch (kind) {
        case 0: wCellSetNumber(c.get(), static_cast<float>(i)); break;           // a run
        case 1: wCellSetNumber(c.get(), static_cast<float>(i) * 1048576.0f); break;  // far apart
        case 2: wCellSetNumber(c.get(), static_cast<float>(-i)); break;
        default: setText(c.get(), std::string("k").append(std::to_string(i)).c_str()); break;
        }
    };
    for (int round = 0; round < 3; ++round)
        for (int i = 1; i <= 1500; ++i)
            for (int kind = 0; kind < 4; ++kind) {
                Cell k, v;
                keyCell(k, kind, i);
                std::string name = text(k.get());
                if ((i + round) % 3 == 0) {
                    wTableRemove(t.get(), k.get());
                    model.erase(name);
                } else {
                    wCellSetNumber(v.get(), static_cast<float>(i * 4 + kind + round));
                    wTableSet(t.get(), k.get(), v.get());
                    model[name] = static_cast<float>(i * 4 + kind + round);
                }
            }
    EXPECT_EQ(wCellCount(t.get()), static_cast<int32_t>(model.size()));
    for (int i = 1; i <= 1500; ++i)
        for (int kind = 0; kind < 4; ++kind) {
            Cell k;
            keyCell(k, kind, i);
            auto it = model.find(text(k.get()));
            ASSERT_EQ(wTableHasKey(t->table, k.get()), it != model.end()) << text(k.get());
            if (it != model.end()) {
                EXPECT_EQ(wTableFindOp(t.get(), k.get())->number, it->second) << text(k.get());
            }
        }
    // Emptied and filled again, the index reuses what removals left.
    for (int i = 1; i <= 1500; ++i)
        for (int kind = 0; kind < 4; ++kind) {
            Cell k;
            keyCell(k, kind, i);
            wTableRemove(t.get(), k.get());
        }
    EXPECT_EQ(wCellCount(t.get()), 0);
    EXPECT_TRUE(walk(t.get()).empty());
    for (int i = 1; i <= 3000; ++i) wCellSetNumber(at(t.get(), static_cast<float>(i)), static_cast<float>(i));
    EXPECT_EQ(wCellCount(t.get()), 3000);
    EXPECT_EQ(text(at(t.get(), 2999.0f)), "2999");
}

// Iteration goes by bucket (hash modulo 4094), then by insertion within a bucket, at every
// size a table passes through (a walk of a few entries, an index, the last entry of every
// bucket): checked against a model of that rule through inserts, removals, reinserts (which
// go last in their bucket), clones, and removals and inserts made by a loop as it runs.
TEST_F(ContainersTest, IterationOrderIsTheSameAtEverySize) {
    using Place = std::tuple<int32_t, uint64_t, std::string>;  // bucket, insertion, key
    auto bucketOf = [](const wCell *key) {
        if (key->type != W_STRING) return static_cast<int32_t>(static_cast<uint32_t>(wTruncate(key->number)) % 4094);
        uint32_t h = 0;
        for (unsigned char c : text(key)) h = h * 31 + c;
        return static_cast<int32_t>(h % 4094);
    };
    auto keyCell = [](Cell &c, int i) {
        if (i % 3 == 0) setText(c.get(), std::string("k").append(std::to_string(i)).c_str());
        else wCellSetNumber(c.get(), static_cast<float>(i % 2 ? i : i * 4094));  // runs and shared buckets
    };
    for (int size : {5, 12, 600, 5000}) {
        Cell t;
        wCellSetTable(t.get());
        std::set<Place> order;
        std::map<std::string, Place> places;
        uint64_t seq = 0;
        auto put = [&](int i) {
            Cell k, v;
            keyCell(k, i);
            wCellSetNumber(v.get(), 1);
            const std::string name = text(k.get());
            if (!places.count(name)) order.insert(places[name] = {bucketOf(k.get()), ++seq, name});
            wTableSet(t.get(), k.get(), v.get());
        };
        auto drop = [&](Cell &k) {
            order.erase(places[text(k.get())]);
            places.erase(text(k.get()));
            wTableRemove(t.get(), k.get());
        };
        auto expected = [&] {
            std::vector<std::string> keys;
            for (const Place &p : order) keys.push_back(std::get<2>(p));
            return keys;
        };
        for (int i = 1; i <= size; ++i) put(i);
        for (int i = 1; i <= size; i += 4) {
            Cell k;
            keyCell(k, i);
            drop(k);
        }
        for (int i = 1; i <= size; i += 8) put(i);  // back, last in their buckets
        EXPECT_EQ(walk(t.get(), false).size(), order.size());
        std::vector<std::string> got;
        for (const std::string &k : walk(t.get())) got.push_back(k.substr(0, k.find('=')));
        EXPECT_EQ(got, expected()) << "size " << size;
        Cell copy;
        wCellClone(copy.get(), t.get());
        EXPECT_EQ(walk(copy.get()), walk(t.get())) << "size " << size;

        // A loop that removes what it reaches and now and then adds an entry goes on from
        // the place it reached: the next entry after it in the model's order.
        Cell state, key, val;
        wCellSetInteger(state.get(), 0);
        Place at{-1, 0, ""};
        int step = 0, added = size + 1;
        while (wCellIterate(t.get(), state.get(), key.get(), val.get())) {
            auto next = order.upper_bound(at);
            ASSERT_NE(next, order.end()) << "size " << size << " step " << step;
            ASSERT_EQ(text(key.get()), std::get<2>(*next)) << "size " << size << " step " << step;
            at = *next;
            drop(key);
            if (++step % 7 == 0) put(added++);
        }
        EXPECT_EQ(order.upper_bound(at), order.end()) << "size " << size;
        EXPECT_EQ(walk(t.get(), false).size(), order.size());
    }
}

// A small table costs memory in proportion to its entries, not a fixed array of buckets.
TEST_F(ContainersTest, SmallTablesAreSmall) {
    const size_t before = wMemInUse();
    Cell t;
    wCellSetTable(t.get());
    for (float k : {1.0f, 2.0f, 3.0f}) wCellSetNumber(at(t.get(), k), k);
    EXPECT_LT(wMemInUse() - before, 512u);
}

TEST_F(ContainersTest, TableCloneSharesValues) {
    Cell t, l, c;
    wCellSetTable(t.get());
    wCellSetList(l.get(), 1);
    wCellCopy(at(t.get(), "l"), l.get());
    wCellSetNumber(at(t.get(), 3.0f), 3);
    wCellClone(c.get(), t.get());
    EXPECT_NE(c->table, t->table);
    EXPECT_EQ(text(c.get()), text(t.get()));
    EXPECT_EQ(at(c.get(), "l")->list, l->list);
    EXPECT_EQ(l->list->spareA, 3);  // the list, the table and the clone
}

// ---- lists ----

TEST_F(ContainersTest, ListIndexAndInsert) {
    Cell l, v;
    wCellSetList(l.get(), 3);
    wCellSetNumber(v.get(), 7);
    Cell k;
    wCellSetNumber(k.get(), 2);
    wCellInsert(l.get(), k.get(), v.get());
    EXPECT_EQ(text(l.get()), "[Nothing, 7, Nothing]");
    EXPECT_EQ(text(at(l.get(), 2.5f)), "7");
    EXPECT_EQ(at(l.get(), 0.0f), nullptr);
    EXPECT_EQ(at(l.get(), 4.0f), nullptr);
    for (float bad : {0.0f, 4.0f, 10.0f}) {
        wCellSetNumber(k.get(), bad);
        std::string msg = "Indice " + std::to_string(static_cast<int>(bad)) + " fuera de rango de la lista 3";
        EXPECT_EQ(caught([&] { wCellInsert(l.get(), k.get(), v.get()); }), (Caught{1, msg}));
    }
    // l[2, 1] with l[2] not a list gives no element; so does an index past a missing one.
    wStackPushNumber(2);
    wStackPushNumber(1);
    EXPECT_EQ(wCellIndex(l.get(), 2), nullptr);
    wStackPushNumber(9);
    wStackPushString("x");
    EXPECT_EQ(wCellIndex(l.get(), 2), nullptr);
    // Nested lists.
    Cell inner;
    wCellSetList(inner.get(), 2);
    wCellSetNumber(wListItem(inner->list, 2), 22);
    wCellCopy(wListItem(l->list, 1), inner.get());
    wStackPushNumber(1);
    wStackPushNumber(2);
    EXPECT_EQ(text(wCellIndex(l.get(), 2)), "22");
}

TEST_F(ContainersTest, ListAppendPrependSliceClone) {
    Cell l, v;
    wCellSetList(l.get(), 0);
    for (float x : {2.0f, 3.0f, 4.0f}) {
        wCellSetNumber(v.get(), x);
        wCellAppend(l.get(), v.get());
    }
    wCellSetNumber(v.get(), 1);
    wCellPrepend(l.get(), v.get());
    EXPECT_EQ(text(l.get()), "[1, 2, 3, 4]");
    struct Row {
        int32_t first, last;
        const char *result;
    } rows[] = {{2, 3, "[2, 3]"}, {-5, 2, "[1, 2]"}, {3, 99, "[3, 4]"}, {3, 2, "[]"}};
    for (const Row &r : rows) {
        Cell d;
        wCellSlice(d.get(), l.get(), r.first, r.last);
        EXPECT_EQ(text(d.get()), r.result);
    }
    // Clone is deep: an inner list is copied too.
    Cell inner, c;
    wCellSetList(inner.get(), 1);
    wCellAppend(l.get(), inner.get());
    wCellClone(c.get(), l.get());
    EXPECT_NE(wListItem(c->list, 5)->list, inner->list);
    EXPECT_EQ(text(c.get()), "[1, 2, 3, 4, [Nothing]]");
    wCellSlice(l.get(), l.get(), 2, 2);  // into the source itself
    EXPECT_EQ(text(l.get()), "[2]");
}

TEST_F(ContainersTest, ListIteration) {
    Cell l, v;
    wCellSetList(l.get(), 0);
    for (const char *s : {"a", "b"}) {
        setText(v.get(), s);
        wCellAppend(l.get(), v.get());
    }
    EXPECT_EQ(walk(l.get()), (std::vector<std::string>{"1=a", "2=b"}));
    EXPECT_EQ(walk(l.get(), false), (std::vector<std::string>{"a", "b"}));
}

// ---- arrays ----

class ArrayTest : public ContainersTest {
  protected:
    // Dim with bounds {lower, upper} per dimension.
    void dim(wCell *cell, std::vector<std::pair<int, int>> bounds, const wCell *initial = nullptr) {
        for (auto [lo, hi] : bounds) {
            wStackPushNumber(static_cast<float>(lo));
            wStackPushNumber(static_cast<float>(hi));
        }
        wCellSetArray(cell, wArrayNew(static_cast<int32_t>(bounds.size()), initial));
    }
    Caught indexError(wCell *a, std::vector<float> idx) {
        for (float i : idx) wStackPushNumber(i);
        Caught e = caught([&] { wCellIndex(a, static_cast<int>(idx.size())); });
        wStackDropCells(wStackHeight());
        return e;
    }
};

TEST_F(ArrayTest, BoundsAndLayout) {
    Cell a;
    dim(a.get(), {{0, 2}, {0, 3}});
    EXPECT_EQ(a->array->cellCount, 12);
    wStackPushNumber(1);
    wStackPushNumber(2);
    EXPECT_EQ(wCellIndex(a.get(), 2) - wArrayCells(a->array), 6);  // row-major: 1 * 4 + 2
    struct Row {
        std::vector<float> idx;
        Caught expect;
    } rows[] = {
        {{3, 0}, {1, "Indice 1 del array es superior al limite (3>2)"}},
        {{0, -1}, {1, "Indice 2 del array es inferior al limite (-1<0)"}},
        {{1}, {1, "El array esperaba 2 indices, no 1"}},
        {{1, 1, 1}, {1, "El array esperaba 2 indices, no 3"}},
    };
    for (const Row &r : rows) EXPECT_EQ(indexError(a.get(), r.idx), r.expect);
    EXPECT_EQ(caught([&] { wCellCount(a.get()); }),
              (Caught{1, "No se puede obtener la cantidad de indices de un array multidimensional"}));
    EXPECT_EQ(text(a.get()), "[array]");

    Cell b;
    dim(b.get(), {{3, 9}});
    EXPECT_EQ(wCellCount(b.get()), 6);  // upper - lower
    wStackPushNumber(3);
    EXPECT_EQ(wCellIndex(b.get(), 1), wArrayCells(b->array));
    EXPECT_EQ(indexError(b.get(), {2.9f}), (Caught{1, "Indice 1 del array es inferior al limite (2<3)"}));
}

TEST_F(ArrayTest, CreationErrors) {
    Cell a;
    EXPECT_EQ(caught([&] { dim(a.get(), {{5, 1}}); }), (Caught{1, "Indice 1 fuera de rango (1 < 5)"}));
    wStackDropCells(wStackHeight());
    EXPECT_EQ(caught([&] { dim(a.get(), {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}); }),
              (Caught{1, "Los arrays no pueden taner mas de 3 indices"}));
    wStackDropCells(wStackHeight());
    EXPECT_EQ(caught([&] { dim(a.get(), {{0, 100000}, {0, 100000}, {0, 100000}}); }).category, W_ERR_MEMORY);
    wStackDropCells(wStackHeight());
    dim(a.get(), {{0, 1}, {0, 1}, {0, 1}, {0, 1}});  // four dimensions are fine
    EXPECT_EQ(a->array->cellCount, 16);
    Cell n;
    EXPECT_EQ(caught([&] { wArrayErase(n.get()); }), (Caught{0, "Se esperaba un array, no nothing"}));
}

TEST_F(ArrayTest, InitialValuesAndErase) {
    Cell s, i, none, str, ints, nums, copy;
    setText(s.get(), "hi");
    wCellSetInteger(i.get(), 4);
    dim(none.get(), {{0, 2}});
    dim(str.get(), {{0, 2}}, s.get());
    dim(ints.get(), {{0, 2}}, i.get());
    EXPECT_EQ(s->string->refCount, 4);  // three cells share the block
    EXPECT_EQ(text(&wArrayCells(none->array)[2]), "0");
    EXPECT_EQ(bytes(&wArrayCells(str->array)[1]), "hi");
    EXPECT_EQ(text(&wArrayCells(ints->array)[0]), "4");
    wCellClone(copy.get(), str.get());
    EXPECT_NE(wArrayCells(copy->array)[0].string, s->string);  // cloned cells are new strings

    for (wCell *a : {none.get(), str.get(), ints.get()}) wArrayErase(a);
    EXPECT_EQ(text(&wArrayCells(none->array)[2]), "0");
    EXPECT_EQ(bytes(&wArrayCells(str->array)[1]), "");
    EXPECT_EQ(wArrayCells(ints->array)[0].type, W_NOTHING);
    EXPECT_EQ(s->string->refCount, 1);
    EXPECT_EQ(bytes(&wArrayCells(copy->array)[2]), "hi");
}

}  // namespace
