/*
 * Runs skill result texts of the form name:arg$arg by passing their arguments to the handler of
 * that name. Single texts go through the splits_ cache, while castPlan cuts a whole Skill row into
 * prepared pieces that run can execute without splitting them again. Both ways meet in runSplit,
 * which calls the handler's execute; stopBuff calls clear on the handler instead. Splits hold
 * offsets and plans hold views, so the text itself must still exist when they are used.
 */
#include "game/skill/SkillResultManager.h"

#include <array>

#include "game/skill/AddBuff.h"
#include "game/skill/ChangeHp.h"
#include "game/skill/ChangeNature.h"
#include "game/model/csvData/Skill.h"
#include "game/skill/Damage.h"
#include "game/skill/Resurrection.h"
#include "game/skill/Vertigo.h"
#include "game/utils/StringUtils.h"
#include "runtime/log/Log.h"
#ifdef DEV_CONSOLE
#include "runtime/console/Console.h"
#endif

namespace game {

SkillResultManager::SkillResultManager(rt::Loop& loop, rt::TweenManager& tweens, FightRandom& random)
    : loop_(loop), tweens_(tweens), random_(random) {
    // Names are registered in lower case because split lowers the written name before the lookup;
    // one with a capital here would never match.
    handlers_.emplace_back("changehp", std::make_unique<ChangeHp>(*this));
    handlers_.emplace_back("addbuff", std::make_unique<AddBuff>(*this));
    handlers_.emplace_back("changenature", std::make_unique<ChangeNature>(*this));
    handlers_.emplace_back("vertigo", std::make_unique<Vertigo>(*this));
    handlers_.emplace_back("resurrection", std::make_unique<Resurrection>(*this));
    handlers_.emplace_back("damage", std::make_unique<Damage>(*this));
}

SkillResultManager::~SkillResultManager() {
#ifdef DEV_CONSOLE
    // The command's callback captures this manager, so the manager that added it takes it away
    // before it is gone.
    if (console_)
        if (auto* console = rt::Console::instance()) console->removeCommand("skill");
#endif
}

void SkillResultManager::registerConsoleCommand() {
#ifdef DEV_CONSOLE
    auto* console = rt::Console::instance();
    if (!console) return;
    console_ = true;
    console->addCommand("skill", [this](const rt::ConsoleCall& c) { executeSkillResult(c.rest, nullptr, nullptr); });
#endif
}

// Stores places in the text, not pointers, so a kept split also fits an equal text at another
// address. "ChangeHp:10$5" gives the name at 0 with length 8, the arguments at 9 and 12 with
// lengths 2 and 1, and the handler "changehp".
SkillResultManager::Split SkillResultManager::split(std::string_view text) const {
    Split out;
    const auto part = [text](std::string_view piece) {
        return Split::Part{std::uint32_t(piece.data() - text.data()), std::uint32_t(piece.size())};
    };
    const auto colon = text.find(':');
    const std::string_view rawName = text.substr(0, colon);
    out.name = part(rawName);
    if (rawName.size() > Split::kMaxName) return out;  // no handler has such a name
    std::array<char, Split::kMaxName> lower{};
    for (std::size_t i = 0; i < rawName.size(); ++i) {
        const char c = rawName[i];
        lower[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    out.handler = handler({lower.data(), rawName.size()});
    if (colon == std::string_view::npos) return out;
    std::string_view rest = text.substr(colon + 1);
    rest = rest.substr(0, rest.find(':'));  // anything after a second ":" is ignored
    // Arguments past kMaxArgs are dropped. "name:" still yields one empty argument, whereas "name"
    // without a colon yields none.
    for (std::size_t start = 0; out.argCount < Split::kMaxArgs;) {
        const auto end = rest.find('$', start);
        const auto arg = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        out.numbers[out.argCount] = BaseSkill::numberOf(arg);
        out.args[out.argCount++] = part(arg);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

SkillResultManager::Args::Args(const Split& s, std::string_view text) : count(s.argCount) {
    for (std::size_t i = 0; i < count; ++i) {
        views[i] = s.args[i].in(text);
        numbers[i] = s.numbers[i];
    }
}

BaseSkill* SkillResultManager::handler(std::string_view lowerName) const {
    for (const auto& [name, h] : handlers_)
        if (name == lowerName) return h.get();
    return nullptr;
}

void SkillResultManager::executeSkillResult(std::string_view text, FightHP* a, FightHP* t, double delay) {
    if (StringUtils::IsNullOrEmpty(text)) return;
    runSplit(splits_.get(text, [this](std::string_view x) { return split(x); }), text, a, t, delay);
}

void SkillResultManager::run(const Prepared& prepared, FightHP* a, FightHP* t, double delay) {
    if (StringUtils::IsNullOrEmpty(prepared.text)) return;
    runSplit(prepared.split, prepared.args, prepared.text, a, t, delay);
}

// Args is a local copy taken before the handler starts, so the views and numbers the handler reads
// do not depend on the cached split staying in place while it runs.
void SkillResultManager::runSplit(const Split& s, std::string_view text, FightHP* a, FightHP* t, double delay) {
    if (!s.handler) return unknown(s, text);
    runSplit(s, Args(s, text), text, a, t, delay);
}

void SkillResultManager::runSplit(const Split& s, const Args& args, std::string_view text, FightHP* a, FightHP* t,
                                  double delay) {
    if (!s.handler) return unknown(s, text);
    s.handler->execute(SkillRun{args.span(), delay, a, t, args.numberSpan()});
}

void SkillResultManager::unknown(const Split& s, std::string_view text) {
    rt::logWith("Skill", 10, [&] {
        std::string line = "[";
        line += s.name.in(text);
        return line += "]技能没找到";
    });
}

// A plan with what it was made of: the texts' places and a copy of them, so a row whose
// texts moved or changed is planned again.
struct SkillResultManager::KeptPlan {
    static constexpr std::size_t kSources = 8;
    static std::array<std::string_view, kSources> sourcesOf(const Skill& s) {
        return {s.ResultForMe(), s.Result(),       s.HitEffe(),       s.HitSound(),
                s.FlightEffe(),  s.CastingEffe(),  s.CastinsSound(),  s.SkillPerformance()};
    }
    // The address has to match because the plan's views point into the row's own texts; equal
    // words elsewhere would leave them dangling. The contents are compared as well, to catch a
    // text rewritten in place with the same length.
    bool madeOf(const Skill& s) const {
        if (friendly != s.FriendlyTarget() || enemy != s.EnemyTarget()) return false;
        const auto now = sourcesOf(s);
        std::size_t at = 0;
        for (std::size_t i = 0; i < kSources; ++i) {
            if (now[i].data() != sources[i].data() || now[i].size() != sources[i].size()) return false;
            if (copy.compare(at, now[i].size(), now[i]) != 0) return false;
            at += now[i].size();
        }
        return true;
    }
    std::int32_t friendly = 0, enemy = 0;
    std::array<std::string_view, kSources> sources;
    std::string copy;
    CastPlan plan;
};

const SkillResultManager::CastPlan& SkillResultManager::castPlan(const Skill& s) {
    // The plan sits behind a pointer of its own, so adding other rows does not move it. A returned
    // reference lasts until this row is planned again or the map is cleared.
    auto& kept = plans_[&s];
    if (kept && kept->madeOf(s)) return kept->plan;
    // More rows than the tables have come only from rows made on the fly: start afresh.
    if (plans_.size() > 4096) {
        plans_.clear();
        // Clearing has destroyed the entry `kept` refers to, so the work restarts with a fresh
        // lookup. The map then holds one entry, and the second call cannot come back here.
        return castPlan(s);
    }
    kept = std::make_unique<KeptPlan>();
    kept->friendly = s.FriendlyTarget();
    kept->enemy = s.EnemyTarget();
    kept->sources = KeptPlan::sourcesOf(s);
    for (const auto text : kept->sources) kept->copy += text;
    CastPlan& p = kept->plan;
    p.friendlyRule = kept->friendly;
    p.enemyRule = kept->enemy;
    const auto pieces = [this](std::string_view results, std::vector<Prepared>& out) {
        if (StringUtils::IsNullOrEmpty(results)) return false;
        for (std::size_t start = 0; start <= results.size();) {
            auto end = results.find('|', start);
            if (end == std::string_view::npos) end = results.size();
            const auto piece = results.substr(start, end - start);
            // An empty piece keeps its place with a blank split: "a||b" gives three entries, and
            // run passes over the middle one.
            out.push_back(Prepared{piece, StringUtils::IsNullOrEmpty(piece) ? Split() : split(piece)});
            start = end + 1;
        }
        return true;
    };
    p.forMeRuns = pieces(s.ResultForMe(), p.forMe);
    p.onEnemyRuns = pieces(s.Result(), p.onEnemy);
    // Turns every text that counts as empty into an empty view, so the plain empty() tests below
    // are enough to decide whether an effect is parsed.
    const auto given = [](std::string_view text) { return StringUtils::NotEmpty(text) ? text : std::string_view(); };
    p.hit = given(s.HitEffe());
    p.hitSound = s.HitSound();
    p.flight = given(s.FlightEffe());
    p.casting = given(s.CastingEffe());
    p.castSound = s.CastinsSound();
    p.word = given(s.SkillPerformance());
    if (!p.hit.empty()) p.hitAt = EffectData::parse(p.hit);
    if (!p.flight.empty()) p.flightAt = EffectData::parse(p.flight);
    if (!p.casting.empty()) p.castingAt = EffectData::parse(p.casting);
    return p;
}

void SkillResultManager::stopBuff(std::string_view text, const Buff* buff, int index, FightHP* a, FightHP* t,
                                  bool disposing) {
    if (StringUtils::IsNullOrEmpty(text)) return;
    const Split& s = splits_.get(text, [this](std::string_view x) { return split(x); });
    // An unknown name is passed over silently here, while running the same text logs it.
    if (!s.handler) return;
    const Args args(s, text);  // what the handler reads: a stop it makes may drop `s`
    s.handler->clear(SkillStop{args.span(), disposing, buff, index, a, t, args.numberSpan()});
}

}  // namespace game
