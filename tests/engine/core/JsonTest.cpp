/*
 * Covers reading and writing JSON, both as records with declared fields and as a loose tree of
 * values, along with the date texts that records contain. Records are read leniently, but what
 * cannot be understood throws an Error that does not repeat the input. Further tests set bounds on
 * hostile or odd texts: nesting, number of entries, repeated keys and trailing bytes. The cost of
 * merging keys is measured by counting key uses.
 */
#include "engine/core/Dates.h"
#include "engine/core/Error.h"
#include "engine/core/JsonKeys.h"
#include "engine/core/JsonRecord.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

ENUM(Rank, low, high = 4)

struct Prize {
    std::string name;
    int count = 3;
};
RECORD(Prize, name, count)

struct Sample {
    std::int64_t coins = 0;
    float speed = 0;
    // The underscore avoids the C++ keyword; in JSON the field is called "default".
    bool default_ = false;
    Rank rank = Rank::low;
    DateTime at;
    std::vector<Prize> prizes;
    std::optional<Prize> best;
    std::map<std::string, int> totals;
};
RECORD(Sample, coins, speed, default_, rank, at, prizes, best, totals)

struct Bearer {
    // Unlike a std::string field, which also accepts a number, this one is filled by a JSON string
    // alone.
    ExactText token;
};
RECORD(Bearer, token)

} // namespace

TEST(Json, ARecordIsWrittenInOrderAndReadBack) {
    // The coins are 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    // The speed must come back as 0.1 and not with the extra digits of a float widened to double.
    const std::string text =
        R"({"coins":9007199254740993,"speed":0.1,"default":true,"rank":"high",)"
        R"("at":"2027-03-08T09:05:00.250Z","prizes":[{"name":"\"é\n","count":1}],"best":null,)"
        R"("totals":{"key":2}})";
    EXPECT_EQ(toJsonText(fromJsonText<Sample>(text)), text);
}

TEST(Json, ReadingARecordIsLenient) {
    const auto sample = fromJsonText<Sample>(
        R"({"coins":"1.2E+3","speed":"","default":"True","rank":4,"at":"","unknown":[1],)"
        R"("prizes":[{"name":12},{"name":null,"count":"7"}]})");
    // "1.2E+3" becomes 1200, and the number 4 picks Rank::high by its value. A missing count keeps
    // its default of 3, while a null name becomes empty.
    EXPECT_THAT(sample, FieldsAre(1200, 0, true, Rank::high, DateTime(),
                                  ElementsAre(FieldsAre("12", 3), FieldsAre("", 7)),
                                  Eq(std::nullopt), IsEmpty()));
    const std::pair<const char*, bool> flags[] = {
        {R"({"default":1})", true}, {R"({"default":"0"})", false}, {R"({"default":" "})", false}};
    for (const auto& [text, flag] : flags)
        EXPECT_EQ(fromJsonText<Sample>(text).default_, flag) << text;
}

TEST(Json, UnreadableInputThrowsWithoutBeingQuoted) {
    // A parser that recursed once per bracket without a limit could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string text :
         {"", R"({"secret)", R"("secret")", R"({"coins":"secret"})", R"({"coins":"nan"})",
          R"({"default":-7})", R"({"default":1e300})", R"({"default":"2"})",
          R"({"prizes":"secret"})", R"({"rank":"secret"})", R"({"at":"secret"})",
          R"({"best":{"count":3000000000}})", R"({"best":{"name":["secret"]}})", deep.c_str()})
        EXPECT_THAT([&] { fromJsonText<Sample>(text); },
                    ThrowsMessage<Error>(Not(HasSubstr("secret"))))
            << text.substr(0, 40);
}

TEST(Json, OnlyATextFillsAnExactText) {
    EXPECT_EQ(fromJsonText<Bearer>(R"({"token":"k"})").token.text, "k");
    EXPECT_EQ(toJsonText(Bearer{{"k"}}), R"({"token":"k"})");
    // The number 1e300 can be spelled in several ways, so turning it into text might not give back
    // what was sent.
    for (const char* text :
         {R"({"token":-7})", R"({"token":1e300})", R"({"token":true})", R"({"token":["secret"]})"})
        EXPECT_THROW(fromJsonText<Bearer>(text), Error) << text;
}

TEST(Json, WhatIsMissingReadsAsEmpty) {
    const Json json = Json::parse(R"({"code":404,"list":[{"n":"5"}]})");
    EXPECT_EQ(json["code"].asText(), "404");
    EXPECT_EQ(json["list"][0]["n"].asInt(), 5);
    // Index 1 is past the end; the lookup yields an empty value that can be searched further, so a
    // chain needs no checks in between.
    EXPECT_EQ(json["list"][1]["n"]["deeper"].asText(), "");
    EXPECT_TRUE(Json::parseOrNull("<html>")["code"].isNull());
}

namespace {

/// Brackets around `count` entries of the shape.
std::string listOf(char open, char close, int count, std::string_view shape) {
    std::string text(1, open);
    // The index is passed twice because an object's shape has two placeholders; fmt ignores the
    // spare argument when there is one.
    for (int index = 0; index < count; ++index)
        text.append(index ? "," : "").append(fmt::format(fmt::runtime(shape), index, index));
    return text + close;
}

/// A key that counts what is done with it: each comparison, and each look at its text.
struct CountedKey {
    // Shared by all keys, so it has to be reset before each measurement.
    static inline std::uint64_t uses = 0;

    friend bool operator==(const CountedKey& left, const CountedKey& right) {
        ++uses;
        return left.text == right.text;
    }
    explicit operator std::string_view() const {
        ++uses;
        return text;
    }

    std::string text;
};

/// How often merging `count` members, each key `repeats` times, uses a key.
std::uint64_t usesToMerge(int count, int repeats) {
    std::vector<std::pair<CountedKey, int>> members;
    members.reserve(size_t(count));
    for (int index = 0; index < count; ++index)
        members.push_back({{fmt::format("key{}", index / repeats)}, index});
    // Reset after the members are built, so that only the merge is counted.
    CountedKey::uses = 0;
    jsonKeys::mergeRepeatedKeys(members);
    EXPECT_EQ(members.size(), size_t(count / repeats));
    return CountedKey::uses;
}

} // namespace

TEST(Json, FourTimesTheMembersCostAboutFourTimesTheWork) {
    constexpr int kCount = 2'000;
    // A square would cost 16 times as much, a sort of the keys 4.5 to 4.7 times.
    constexpr double kMostGrowth = 4.4;
    for (const int repeats : {1, 2, 4}) {
        // Counting uses instead of taking the time makes the ratio independent of the machine and
        // its load.
        const double growth =
            double(usesToMerge(4 * kCount, repeats)) / double(usesToMerge(kCount, repeats));
        EXPECT_LT(growth, kMostGrowth) << repeats;
    }
}

TEST(Json, NothingLiesInsideMoreThanSixtyFourArraysOrObjects) {
    const auto nested = [](int depth, std::string_view open, std::string_view inside,
                           std::string_view close) {
        std::string text;
        for (int level = 0; level < depth; ++level)
            text += open;
        text += inside;
        for (int level = 0; level < depth; ++level)
            text += close;
        return text;
    };
    // Depth counts what lies inside, not the brackets themselves. An empty array within 64 others
    // is read, as nothing lies in it, but "[1]" there puts the 1 inside 65 and is refused.
    const std::tuple<int, std::string_view, bool> cases[] = {
        {64, "1", true},    {64, "[]", true},          {64, "{}", true}, {65, "1", false},
        {64, "[1]", false}, {64, R"({"a":1})", false}, {65, "[]", false}};
    for (const auto& [depth, inside, isRead] : cases)
        for (const auto& [open, close] : {std::pair("[", "]"), std::pair(R"({"a":)", "}")}) {
            const std::string text = nested(depth, open, inside, close);
            EXPECT_EQ(!Json::parseOrNull(text).isNull(), isRead) << depth << open << inside;
        }
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":{"c":3,"c":4}})").dump(), R"({"a":{"c":4},"b":2})");
    constexpr int kKeys = 50;
    std::string wide = listOf('{', '}', kKeys, R"("k{}":{})");
    // Joins two objects into one text: the closing brace becomes a comma, and the second loses its
    // opening brace below. Each of the 50 keys then occurs twice, first with a number and later
    // with a string.
    wide.back() = ',';
    const std::string last = listOf('{', '}', kKeys, R"("k{}":"{}")");
    EXPECT_EQ(Json::parse(wide + last.substr(1)), Json::parse(last));
}

TEST(Json, TheValueMustFillTheText) {
    using namespace std::string_literals;
    EXPECT_EQ(Json::parse(" 123\n").asInt(), 123);
    // The s suffix keeps the zero bytes within the texts; as plain C strings they would end there
    // and some would look valid.
    for (const std::string& text :
         {"123\0"s, "123\0 4"s, "[1]\0]"s, "{}x"s, "[1][2]"s, R"("a" "b")"s, "\"a\0\""s}) {
        EXPECT_THROW(Json::parse(text), Error) << text;
        EXPECT_TRUE(Json::parseOrNull(text).isNull()) << text;
    }
}

TEST(Json, AnArrayOrObjectHoldsNoMoreThanTheLimit) {
    constexpr int kMost = int(Json::kMostEntries);
    // The object's shape numbers its keys, since repeated ones would be merged and the size would
    // fall short of the limit.
    for (const auto& [open, close, shape] :
         {std::tuple('[', ']', "{}"), std::tuple('{', '}', R"("{}":{})")}) {
        EXPECT_EQ(Json::parse(listOf(open, close, kMost, shape)).size(), Json::kMostEntries);
        EXPECT_THAT([&] { Json::parse(listOf(open, close, kMost + 1, shape)); },
                    ThrowsMessage<Json::TooLarge>(HasSubstr("too many entries")));
    }
}

TEST(Dates, ReadsIsoTexts) {
    // A text without an offset counts as UTC, and digits past the milliseconds are cut off. An
    // offset is subtracted: 02:00 at +05:30 is 20:30 on the day before, here in the previous year.
    const std::pair<const char*, const char*> cases[] = {
        {"2028-02-29", "2028-02-29T00:00:00.000Z"},
        {"2027-03-08 09:05", "2027-03-08T09:05:00.000Z"},
        {"2027-03-08T09:05:07.1234567Z", "2027-03-08T09:05:07.123Z"},
        {"2027-01-01T02:00:00.5+05:30", "2026-12-31T20:30:00.500Z"},
        {"2027-01-01T02:00:00-0100", "2027-01-01T03:00:00.000Z"}};
    for (const auto& [text, utc] : cases)
        EXPECT_EQ(toIsoText(parseIsoTime(text).value()), utc);
    // A day that 2027 lacks, numbers without leading zeros, an hour out of range and a trailing
    // character are all refused.
    for (const char* text : {"", "2027-02-29", "2027-3-8", "2027-03-08T25:00", "2027-03-08x"})
        EXPECT_FALSE(parseIsoTime(text)) << text;
}

TEST(Dates, FillsPatterns) {
    const DateTime time = parseIsoTime("2027-03-08T00:05:09Z").value();
    EXPECT_EQ(formatTime(time, "dd-MM-yyyy_HH:mm:ss"), "08-03-2027_00:05:09");
    // Case matters: MM is the month and mm the minute. On the 12-hour clock, hour 0 is written as
    // 12 AM.
    EXPECT_EQ(formatTime(time, "ddd d MMMM, yy hh:mm tt"), "Mon 8 March, 27 12:05 AM");
    // 00:05 plus 13 hours is 13:05, hence 1 PM.
    EXPECT_EQ(formatTime(time + std::chrono::hours(13), "MMM h tt"), "Mar 1 PM");
}
