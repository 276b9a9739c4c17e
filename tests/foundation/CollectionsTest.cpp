#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "foundation/BigInteger.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/CryptoDouble.h"
#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "foundation/GenericUtils.h"
#include "foundation/OrderedMap.h"
#include "foundation/SerializableDictionary.h"
#include "foundation/StringExtensions.h"

namespace solvane {
namespace {

TEST(DefaultDictionaryTest, ReadingAMissingKeyInsertsItsDefault) {
    DefaultDictionary<int, std::vector<int>> lists;
    lists[3].push_back(7);
    EXPECT_EQ(lists[3], std::vector<int>{7});
    EXPECT_EQ(lists.size(), 1u);

    DefaultDictionary<int, int> counts;
    EXPECT_EQ(counts[5], 0);
    EXPECT_TRUE(counts.contains(5));
    counts[5] = counts[5] + 2;
    EXPECT_EQ(counts[5], 2);

    // Masked keys find their entry through any value with the same plain number; masked values
    // start as the masked zero.
    DefaultDictionary<CryptoInt, CryptoDouble> stats;
    stats[CryptoInt(1)] = stats[CryptoInt(1)] + 2.5;
    EXPECT_EQ(stats[CryptoInt(1)].value(), 2.5);
    EXPECT_EQ(stats.size(), 1u);

    DefaultDictionary<std::tuple<int, int, int>, std::int64_t> packed;
    packed[{1, 2, 3}] += 4;
    EXPECT_EQ((packed[{1, 2, 3}]), 4);

    const DefaultDictionary<int, int> copy(counts);
    counts[9] = 1;
    EXPECT_EQ(copy.size(), 1u);
}

TEST(DefaultDictionaryTest, EnumeratesInInsertionOrderAndKeepsItThroughJson) {
    DefaultDictionary<CryptoInt, BigInteger> d;
    for (int k : {30, 10, 20}) d[CryptoInt(k)] = BigInteger(k * 1.5);
    std::vector<int> order;
    for (const auto& [k, v] : d) order.push_back(k.value());
    EXPECT_EQ(order, (std::vector<int>{30, 10, 20}));

    const nlohmann::json j = d;
    EXPECT_EQ(j.dump(), R"([[30,{"value":45.0}],[10,{"value":15.0}],[20,{"value":30.0}]])");
    const auto back = j.get<DefaultDictionary<CryptoInt, BigInteger>>();
    order.clear();
    for (const auto& [k, v] : back) order.push_back(k.value());
    EXPECT_EQ(order, (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(DictionaryExtensions::Get(back, CryptoInt(10), BigInteger(0)).Value(), 15.0);

    EXPECT_THROW((nlohmann::json::parse(R"([[1]])").get<DefaultDictionary<int, int>>()),
                 nlohmann::json::type_error);
    EXPECT_THROW((nlohmann::json::parse(R"({"1":2})").get<DefaultDictionary<int, int>>()),
                 nlohmann::json::type_error);
}

TEST(SerializableDictionaryTest, ListsMirrorTheEntries) {
    SerializableDictionary<std::string, int> d;
    d.Add("b", 2);
    d.Add("a", 1);
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.values, (std::vector<int>{2, 1}));

    d.keys = {"x", "y"};
    d.values = {5, 6};
    d.OnAfterDeserialize();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.at("y"), 6);

    d.values = {5};
    try {
        d.OnAfterDeserialize();
        FAIL() << "mismatched lists must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "There are 2 keys and 1 values after deserialization. Make sure that both key "
                     "and value types are "
                     "serializable.");
    }
    EXPECT_TRUE(d.empty());
    d.keys = {"x", "x"};
    d.values = {1, 2};
    EXPECT_THROW(d.OnAfterDeserialize(), std::invalid_argument);
    EXPECT_TRUE(d.empty());
}

TEST(CollectionExtensionsTest, Texts) {
    EXPECT_EQ(ArrayExtensions::ToString(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    EXPECT_EQ(ArrayExtensions::ToString(std::vector<std::string>{"a", "b"}), R"(["a", "b"])");
    EXPECT_EQ(ArrayExtensions::ToString(std::vector<int>{}), "[]");
    EXPECT_EQ(ArrayExtensions::ToString(std::vector<CryptoDouble>{CryptoDouble(0.5)}), "[0.5]");
    OrderedMap<int, int> m{{1, 2}, {3, 4}};
    EXPECT_EQ(DictionaryExtensions::ToString(m), "{'1': 2, '3': 4}");
    const int* none = nullptr;
    OrderedMap<std::string, const int*> withNone{{"k", none}};
    EXPECT_EQ(DictionaryExtensions::ToString(withNone), "{'k': }");

    OrderedMap<int, int> counts{{1, 5}};
    EXPECT_EQ(DictionaryExtensions::Get(counts, 2, -1), -1);
    EXPECT_EQ(counts.size(), 1u);  // nothing inserted

    int sum = 0;
    EnumerableExtensions::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { sum = sum * 10 + v; });
    EXPECT_EQ(sum, 123);
    EXPECT_EQ(
        IndexOf(std::vector<CryptoInt>{CryptoInt(4), CryptoInt(5), CryptoInt(5)}, CryptoInt(5)), 1);
    EXPECT_EQ(IndexOf(std::vector<int>{4}, 9), -1);
}

TEST(CollectionExtensionsTest, SetPicks) {
    OrderedSet<int> set{7, 3, 9};
    EXPECT_EQ(HashSetExtensions::First(set), 7);
    engine::Random::InitState(42);
    std::vector<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.push_back(HashSetExtensions::Choice(set));
    for (int v : {7, 3, 9}) EXPECT_NE(std::find(drawn.begin(), drawn.end(), v), drawn.end()) << v;
    // The same seed walks to the same positions.
    engine::Random::InitState(42);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(HashSetExtensions::Choice(set), drawn[static_cast<std::size_t>(i)]);

    const OrderedSet<int> empty;
    try {
        HashSetExtensions::Choice(empty);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Index is out of bound.");
    }
    try {
        HashSetExtensions::First(empty);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "set must have at least one element.");
    }
}

TEST(StringExtensionsTest, DisplayWidth) {
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"ab", 2},   {"ｱｲ", 2},       {"アイ", 4},     {"", 0},
        {"\x80", 1}, {"\xC2\x80", 1}, {"\xC2\x81", 2}, {"\xF0\x9F\x98\x80", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::GetByteCount(c.text), c.width) << c.text;
    EXPECT_TRUE(StringExtensions::IsChar2Byte(U'ア'));
    EXPECT_FALSE(StringExtensions::IsChar2Byte(U'ｱ'));
    EXPECT_FALSE(StringExtensions::IsChar2Byte(0xF8F2));

    EXPECT_EQ(StringExtensions::SubstringInByte("aアb", 2), "a");
    EXPECT_EQ(StringExtensions::SubstringInByte("aアb", 3), "aア");
    EXPECT_EQ(StringExtensions::SubstringInByte("aアb", 0), "");
    EXPECT_EQ(StringExtensions::SafeSubstringInByte("aアb", 4), "aアb");
    EXPECT_EQ(StringExtensions::SafeSubstringInByte("aアb", 3), "aア");
    EXPECT_EQ(StringExtensions::RemoveWhitespace(" a\tb\u3000c\n"), "abc");
}

TEST(StringExtensionsTest, IsSubsequence) {
    const struct {
        const char* pattern;
        const char* text;
        bool result;
    } cases[] = {
        {"ace", "abcde", true}, {"aec", "abcde", false}, {"", "", true},           {"a", "", false},
        {"", "abc", true},      {"abcd", "abc", false},  {"アウ", "アイウ", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::IsSubsequence(c.pattern, c.text), c.result)
            << c.pattern << " in " << c.text;
}

TEST(GenericUtilsTest, NumbersAndNames) {
    const struct {
        float value;
        int rounded;
    } rounds[] = {{2.5f, 3}, {-2.5f, -3}, {1.4f, 1}, {-1.6f, -2}, {0.5f, 1}, {3e10f, 2147483647}};
    for (const auto& c : rounds) EXPECT_EQ(GenericUtils::MidRound(c.value), c.rounded) << c.value;

    EXPECT_EQ(GenericUtils::ToSnakeCase("PlayerData"), "player_data");
    EXPECT_EQ(GenericUtils::ToSnakeCase("aBcD"), "a_bc_d");
    EXPECT_EQ(GenericUtils::ToSnakeCase("ABC"), "abc");
    EXPECT_EQ(GenericUtils::ToSnakeCase("oneTwoThree"), "one_two_three");

    EXPECT_EQ(GenericUtils::mod(-1, 5), 4);
    EXPECT_EQ(GenericUtils::mod(7, 5), 2);
    EXPECT_EQ(GenericUtils::mod(3, -5), -2);
    EXPECT_FLOAT_EQ(GenericUtils::fmod(-1.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(GenericUtils::fmod(5.5f, 2.0f), 1.5f);

    EXPECT_EQ(GenericUtils::ToJstTime(DateTime(2024, 1, 1, 20, 0, 0, DateTimeKind::Utc)),
              DateTime(2024, 1, 2, 5, 0, 0));

    engine::Random::InitState(7);
    const auto v = GenericUtils::RandomVector3(-1, 1);
    engine::Random::InitState(7);
    const float x = engine::Random::Range(-1.0f, 1.0f), y = engine::Random::Range(-1.0f, 1.0f),
                z = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);

    int a = 1, b = 2;
    GenericUtils::Swap(a, b);
    EXPECT_EQ(a * 10 + b, 21);
}

TEST(GenericUtilsTest, InsertSortIsStableAndPutsNoneFirst) {
    // (value, input position): the sort must keep equal values in input order.
    std::vector<std::pair<int, int>> items = {{3, 0}, {1, 1}, {2, 2}, {1, 3}};
    GenericUtils::InsertSort(items, [](const std::pair<int, int>& e) { return e.first; });
    EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {2, 2}, {3, 0}}));

    std::vector<int> plain = {5, -1, 5, 0};
    GenericUtils::InsertSort(plain);
    EXPECT_EQ(plain, (std::vector<int>{-1, 0, 5, 5}));

    const int one = 1, two = 2, three = 3;
    std::vector<const int*> ptrs = {&three, nullptr, &one, nullptr, &two};
    GenericUtils::InsertSort(ptrs);
    EXPECT_EQ(ptrs, (std::vector<const int*>{nullptr, nullptr, &one, &two, &three}));

    CryptoInt masked[] = {CryptoInt(2), CryptoInt(-4), CryptoInt(0)};
    GenericUtils::InsertSort(masked);
    EXPECT_EQ((std::vector<int>{masked[0], masked[1], masked[2]}), (std::vector<int>{-4, 0, 2}));
}

TEST(GenericUtilsTest, DeepCloneIsIndependent) {
    DefaultDictionary<int, std::vector<int>> original;
    original[1] = {1, 2};
    auto clone = GenericUtils::DeepClone(original);
    ASSERT_TRUE(clone.has_value());
    (*clone)[1].push_back(3);
    EXPECT_EQ(original[1].size(), 2u);
    EXPECT_EQ((*clone)[1].size(), 3u);
}

}  // namespace
}  // namespace solvane
