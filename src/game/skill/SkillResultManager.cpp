#include "game/skill/SkillResultManager.h"

#include <array>

#include "game/skill/AddBuff.h"
#include "game/skill/ChangeHp.h"
#include "game/skill/ChangeNature.h"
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
    handlers_.emplace_back("changehp", std::make_unique<ChangeHp>(*this));
    handlers_.emplace_back("addbuff", std::make_unique<AddBuff>(*this));
    handlers_.emplace_back("changenature", std::make_unique<ChangeNature>(*this));
    handlers_.emplace_back("vertigo", std::make_unique<Vertigo>(*this));
    handlers_.emplace_back("resurrection", std::make_unique<Resurrection>(*this));
    handlers_.emplace_back("damage", std::make_unique<Damage>(*this));
}

SkillResultManager::~SkillResultManager() {
#ifdef DEV_CONSOLE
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
    for (std::size_t i = 0; i < count; ++i) views[i] = s.args[i].in(text);
}

BaseSkill* SkillResultManager::handler(std::string_view lowerName) const {
    for (const auto& [name, h] : handlers_)
        if (name == lowerName) return h.get();
    return nullptr;
}

void SkillResultManager::executeSkillResult(std::string_view text, FightHP* a, FightHP* t, double delay) {
    if (StringUtils::IsNullOrEmpty(text)) return;
    const Split s = splits_.get(text, [this](std::string_view x) { return split(x); });
    if (!s.handler) {
        rt::logWith("Skill", 10, [&] {
            std::string line = "[";
            line += s.name.in(text);
            return line += "]技能没找到";
        });
        return;
    }
    const Args args(s, text);
    s.handler->execute(SkillRun{args.span(), delay, a, t, Args::numbers(s)});
}

void SkillResultManager::stopBuff(std::string_view text, const Buff* buff, int index, FightHP* a, FightHP* t,
                                  bool disposing) {
    if (StringUtils::IsNullOrEmpty(text)) return;
    const Split s = splits_.get(text, [this](std::string_view x) { return split(x); });
    if (!s.handler) return;
    const Args args(s, text);
    s.handler->clear(SkillStop{args.span(), disposing, buff, index, a, t, Args::numbers(s)});
}

}  // namespace game
