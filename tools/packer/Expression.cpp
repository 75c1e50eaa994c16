/*
 * Computes the expressions in content, with texts as values. substitute() finds the references in
 * a text and hands them to evaluate(), which parses and computes in a single pass without building
 * a tree. Each level of the Parser consumes rest_ from the front and calls the next tighter level
 * for its operands. A branch that is not taken must still be parsed to reach the text behind it,
 * so isSkipping_ turns off conversions of operands and function calls meanwhile.
 */
#include "tools/packer/Expression.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "tools/packer/Functions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace packer {
namespace {

using engine::Error;
using Value = std::string;

bool isNameLetter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A name cannot begin with a digit, so 0 means that no name stands here. For "size2 + 1" the
// length is 5.
size_t nameLength(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
        return 0;
    return size_t(std::ranges::find_if_not(text, isNameLetter) - text.begin());
}

Value fromBool(bool value) {
    return value ? "true" : "false";
}

bool areEqual(const Value& a, const Value& b) {
    // Makes 1 and 1.0 equal. The test of number matters: without it, two texts that both fail to
    // parse would compare as equal.
    const auto number = engine::parseNumber<double>(a);
    return a == b || (number && number == engine::parseNumber<double>(b));
}

/// Recursive descent, one method a level of precedence. A branch that a condition rules out is
/// parsed but not computed, so `x == '' ? 0 : x * 2` is safe.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope, engine::RandomSource& random)
        : rest_(text), scope_(scope), random_(random) {}

    Value whole() {
        Value value = conditional();
        // Text left over, as in "1 2", is an error.
        if (!engine::trim(rest_).empty())
            throw Error("cannot read \"{}\"", rest_);
        return value;
    }

private:
    Value conditional() {
        Value condition = either();
        if (!accept("?"))
            return condition;
        const Value ifTrue = onlyIf(isTrue(condition), &Parser::conditional);
        expect(":");
        // Recurses into the same level, so a ? b : c ? d : e groups to the right.
        const Value ifFalse = onlyIf(!isTrue(condition), &Parser::conditional);
        return isTrue(condition) ? ifTrue : ifFalse;
    }

    Value either() {
        Value value = both();
        while (acceptWord("or")) {
            // The result is an operand and not a truth value: '' or 'red' gives red, which is
            // handy for defaults.
            const Value other = onlyIf(!isTrue(value), &Parser::both);
            value = isTrue(value) ? value : other;
        }
        return value;
    }

    Value both() {
        Value value = negation();
        while (acceptWord("and")) {
            // Likewise gives an operand: the left one if it is false, otherwise the right one.
            const Value other = onlyIf(isTrue(value), &Parser::negation);
            value = isTrue(value) ? other : value;
        }
        return value;
    }

    // Binds more loosely than a comparison, so not a == b negates the whole of a == b.
    Value negation() { return acceptWord("not") ? fromBool(!isTrue(negation())) : comparison(); }

    // Takes one comparison at most, so a < b < c leaves text over and fails. The signs <= and >=
    // are tried before < and >, which would otherwise match their first character.
    Value comparison() {
        Value left = sum();
        if (accept("=="))
            return fromBool(areEqual(left, sum()));
        if (accept("!="))
            return fromBool(!areEqual(left, sum()));
        if (accept("<="))
            return fromBool(number(left) <= number(sum()));
        if (accept(">="))
            return fromBool(number(left) >= number(sum()));
        if (accept("<"))
            return fromBool(number(left) < number(sum()));
        if (accept(">"))
            return fromBool(number(left) > number(sum()));
        return left;
    }

    Value sum() {
        // The loop groups to the left: 10 - 3 - 2 is 7 - 2 = 5. An operand without an operator is
        // returned as its text, so words and colours pass through unconverted.
        for (Value value = product();;) {
            if (accept("+"))
                value = fromNumber(number(value) + number(product()));
            else if (accept("-"))
                value = fromNumber(number(value) - number(product()));
            else
                return value;
        }
    }

    Value product() {
        for (Value value = factor();;) {
            if (accept("*"))
                value = fromNumber(number(value) * number(factor()));
            else if (accept("/"))
                value = fromNumber(number(value) / number(factor()));
            else if (accept("%"))
                value = fromNumber(std::fmod(number(value), number(factor())));
            else
                return value;
        }
    }

    Value factor() {
        if (accept("-"))
            return fromNumber(-number(factor()));
        if (accept("("))
            return closedBy(conditional(), ")");
        // Takes everything up to the next quote; there are no escapes. If no quote follows,
        // expect() throws.
        if (accept("'"))
            return closedBy(take(rest_.find('\'')), "'");
        if (accept("#"))
            return '#' + take(rest_.find_first_not_of("0123456789abcdefABCDEF"));
        accept("$"); // Optional inside an expression.
        if (const size_t length = nameLength(rest_))
            return named(take(length));
        return fromNumber(toNumber(take(rest_.find_first_not_of("0123456789."))));
    }

    Value named(const std::string& name) {
        if (accept("(")) {
            std::vector<Value> arguments{conditional()};
            while (accept(","))
                arguments.push_back(conditional());
            expect(")");
            // A skipped call takes no draw from random_, so only branches that are taken advance
            // it.
            return isSkipping_ ? Value() : callFunction(name, arguments, random_);
        }
        if (name == "true" || name == "false")
            return name;
        // Looked up even while skipping, so a name must exist in a branch that is ruled out too.
        if (const Value* value = scope_.find(name))
            return *value;
        throw Error("nothing is named ${}", name);
    }

    Value onlyIf(bool isTaken, Value (Parser::*level)()) {
        // Once skipping, nested branches keep skipping whatever their own conditions say. The
        // earlier state is restored afterwards.
        const bool wasSkipping = std::exchange(isSkipping_, isSkipping_ || !isTaken);
        Value value = (this->*level)();
        isSkipping_ = wasSkipping;
        return value;
    }

    // A skipped call yields an empty text, and a skipped variable may hold one, so nothing is
    // converted then. The 1 also keeps skipped divisions away from zero.
    double number(const Value& value) const { return isSkipping_ ? 1 : toNumber(value); }

    Value closedBy(Value value, std::string_view token) {
        expect(token);
        return value;
    }

    std::string take(size_t length) {
        // substr() stops at the end of the text, so the npos of a search without a match takes all
        // the rest.
        const std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view token) {
        rest_ = engine::trim(rest_);
        // Tokens are not empty, so the second test holds and serves to consume the token within
        // the condition.
        return rest_.starts_with(token) && !take(token.size()).empty();
    }

    bool acceptWord(std::string_view word) {
        // Compares the length of the whole name first, so that "order" is not read as the word or.
        return nameLength(engine::trim(rest_)) == word.size() && accept(word);
    }

    void expect(std::string_view token) {
        if (!accept(token))
            throw Error("expected {} before \"{}\"", token, rest_);
    }

    std::string_view rest_;
    const Scope& scope_;
    engine::RandomSource& random_;
    bool isSkipping_ = false;
};

} // namespace

std::string evaluate(std::string_view expression, const Scope& scope,
                     engine::RandomSource& random) {
    return Parser(expression, scope, random).whole();
}

std::string substitute(std::string_view text, const Scope& scope, engine::RandomSource& random) {
    std::string result;
    // Values go straight to the result and are not scanned again, so a $ within a value stays.
    for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('{')) {
            // The first closing brace ends the expression, even if it stands within quotes.
            const size_t close = text.find('}');
            if (close == std::string_view::npos)
                throw Error("an expression lacks its closing brace");
            result += evaluate(text.substr(1, close - 1), scope, random);
            text.remove_prefix(close + 1);
        } else if (const size_t length = nameLength(text)) {
            result += evaluate(text.substr(0, length), scope, random);
            text.remove_prefix(length);
        } else {
            // A $ before neither a name nor a brace stands for itself. In $$ the second one is
            // removed as well, as the bool counts as 1, so the pair gives a single $.
            result += '$';
            text.remove_prefix(text.starts_with('$'));
        }
    }
    return result += text;
}

} // namespace packer
