/*
 * Evaluates the expression behind a `$` by recursive descent, working on the caller's text
 * directly: what is read is taken off its front, and what is left is the text that follows. A bare
 * name gives the variable's data as it is, while brackets lead through Binary, one call for each
 * level of binding, down to Primary. After a mistake the remaining steps work with empty values,
 * and Finish turns the result into null.
 */
#include "engine/scene/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/scope.h"

namespace tide {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The argument of sin and cos is in degrees. rand keeps no state: it seeds a generator with its
// argument in thousandths, so rand(1) and rand(1.0001) give the same number.
constexpr struct {
    std::string_view name;
    double (*apply)(double);
} kFunctions[] = {
    {"sin", [](double x) { return std::sin(x * kRadiansPerDegree); }},
    {"cos", [](double x) { return std::cos(x * kRadiansPerDegree); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"rand", [](double x) { return Random(std::uint64_t(std::llround(x * 1000))).Int(0, 1000000) / 1e6; }},
};

// From the loosest binding to the tightest; within a level, longer symbols first.
constexpr struct {
    int level;
    std::string_view symbol;
    // Comparisons give 1 or 0 and can be used in arithmetic. The remainder takes the sign of the
    // divisor: -1 % 4 is -1 - 4 * -1 = 3.
    double (*apply)(double, double);
} kOperators[] = {
    {0, "<=", [](double a, double b) { return double(a <= b); }},
    {0, ">=", [](double a, double b) { return double(a >= b); }},
    {0, "==", [](double a, double b) { return double(a == b); }},
    {0, "!=", [](double a, double b) { return double(a != b); }},
    {0, "<", [](double a, double b) { return double(a < b); }},
    {0, ">", [](double a, double b) { return double(a > b); }},
    {1, "+", [](double a, double b) { return a + b; }},
    {1, "-", [](double a, double b) { return a - b; }},
    {2, "*", [](double a, double b) { return a * b; }},
    {2, "/", [](double a, double b) { return a / b; }},
    {2, "%", [](double a, double b) { return a - b * std::floor(a / b); }},
};
// One more than the highest level in the table; operators on a new level would not be tried
// without raising it.
constexpr int kLevels = 3;

std::optional<double> ParseNumber(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A variable's data, passed on untouched until arithmetic needs it as a number.
struct Value {
    const Data* data = nullptr;
    double number = 0;
};

class Evaluator {
public:
    Evaluator(std::string_view& text, const Scope& scope, const Data& place)
        : mText(text), mScope(scope), mPlace(place) {}

    Data Run() {
        // Only the name is taken here: of `$pos.x` the `.x` stays in the text, as members are read
        // only within brackets.
        if (!mText.starts_with('(')) return Finish(Variable(Word()));
        Accept("(");
        const Value value = Binary(0);
        // `(4 + 3|3)` has the value 7 and 3 digits, which gives 007.
        const int digits = Accept("|") ? int(std::clamp(Number(Primary()), 0.0, 9.0)) : 0;
        Expect(")");
        if (digits == 0 || mFailed) return Finish(value);
        return mPlace.WithText(fmt::format("{:0{}}", std::llround(Number(value)), digits));
    }

private:
    // Data that no arithmetic has touched keeps its form, be it a list or a map; its number is 0
    // and passes the first check. Adding 0.0 makes a rounded -0 a plain 0.
    Data Finish(Value value) {
        if (!std::isfinite(value.number)) Fail("the result is no number");
        if (mFailed) return {};
        if (value.data) return *value.data;
        // Rounded, so that cos(90) is 0 and 0.1 * 30 is a whole number.
        return mPlace.WithText(fmt::format("{}", std::round(value.number * 1e6) / 1e6 + 0.0));
    }

    // For 2 + 3 * 4, level 1 gets 2 from level 2, accepts the plus and asks level 2 again, which
    // takes 3 * 4 whole, so the sum is 14. Each result becomes the new left side: 8 - 3 - 2 is 5 -
    // 2 = 3.
    Value Binary(int level) {
        if (level == kLevels) return Primary();
        Value left = Binary(level + 1);
        for (bool found = true; found && !mFailed;) {
            found = false;
            for (const auto& op : kOperators) {
                if (op.level != level || !Accept(op.symbol)) continue;
                left = {.number = op.apply(Number(left), Number(Binary(level + 1)))};
                found = true;
                break;
            }
        }
        return left;
    }

    Value Primary() {
        if (Accept("-")) return {.number = -Number(Primary())};
        if (Accept("(")) {
            const Value inner = Binary(0);
            Expect(")");
            return inner;
        }
        if (!mText.empty() && (std::isdigit(static_cast<unsigned char>(mText.front())) || mText.front() == '.')) {
            Value literal;
            mText.remove_prefix(std::from_chars(mText.begin(), mText.end(), literal.number).ptr - mText.begin());
            return literal;
        }
        Accept("$");
        const std::string_view name = Word();
        if (mText.starts_with('(')) return Call(name);
        Value value = Variable(name);
        // After a failure value.data is null, so mFailed has to be asked before it is
        // dereferenced.
        while (!mFailed && mText.starts_with('.')) {
            mText.remove_prefix(1);
            value = Member(*value.data, Word());
        }
        return value;
    }

    Value Call(std::string_view name) {
        for (const auto& function : kFunctions) {
            if (function.name == name) return {.number = function.apply(Number(Primary()))};
        }
        return Fail(fmt::format("there is no function '{}'", name));
    }

    Value Variable(std::string_view name) {
        const Data* data = mScope.Find(name);
        return data ? Value{data} : Fail(fmt::format("there is no variable '{}'", name));
    }

    // A map's entry, or a list's item by x, y, z, a number or a variable that holds one.
    Value Member(const Data& whole, std::string_view name) {
        if (whole.IsMap()) return {&whole[name]};
        std::optional<double> index = ParseNumber(name);
        // On [4, 5, 6], y is 'y' - 'x' = 1 and gives 5. These letters win over variables of the
        // same name.
        if (name == "x" || name == "y" || name == "z") index = name.front() - 'x';
        if (!index) index = Number(Variable(name));
        if (*index >= 0 && *index < double(whole.Items().size())) return {&whole.Items()[std::size_t(*index)]};
        return Fail(fmt::format("there is no item '{}'", name));
    }

    double Number(Value value) {
        if (!value.data) return value.number;
        const std::optional<double> number = ParseNumber(value.data->Text());
        return number ? *number : Fail(fmt::format("'{}' is no number", value.data->Text())).number;
    }

    std::string_view Word() {
        const auto end = std::ranges::find_if(mText, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        const std::string_view word(mText.begin(), end);
        mText.remove_prefix(word.size());
        return word;
    }

    // Spaces are dropped even when the symbol does not fit, so after a failed try the text starts
    // with something other than a space.
    bool Accept(std::string_view symbol) {
        while (mText.starts_with(' ')) mText.remove_prefix(1);
        if (!mText.starts_with(symbol)) return false;
        mText.remove_prefix(symbol.size());
        return true;
    }

    void Expect(std::string_view symbol) {
        if (!Accept(symbol)) Fail(fmt::format("'{}' is missing", symbol));
    }

    // Only the first reason is reported, since later ones may merely follow from it.
    Value Fail(std::string_view reason) {
        if (!std::exchange(mFailed, true)) mPlace.Error(fmt::format("in '{}': {}", mPlace.Text(), reason));
        return {};
    }

    std::string_view& mText;
    const Scope& mScope;
    const Data& mPlace;
    bool mFailed = false;
};

}  // namespace

Data Evaluate(std::string_view& text, const Scope& scope, const Data& place) {
    return Evaluator(text, scope, place).Run();
}

}  // namespace tide
