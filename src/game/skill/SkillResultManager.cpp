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

// A result text split up: the lower-cased name and up to kMaxArgs arguments.
struct SkillResultManager::Parsed {
    static constexpr std::size_t kMaxArgs = 16;
    static constexpr std::size_t kMaxName = 32;
    std::array<char, kMaxName> name{};
    std::size_t nameLength = 0;
    std::array<std::string_view, kMaxArgs> args{};
    std::size_t argCount = 0;
    std::string_view rawName;
    std::string_view lowerName() const { return {name.data(), nameLength}; }
};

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

bool SkillResultManager::parse(std::string_view text, Parsed& out) {
    const auto colon = text.find(':');
    out.rawName = text.substr(0, colon);
    if (out.rawName.size() > Parsed::kMaxName) return false;  // no handler has such a name
    for (char c : out.rawName) out.name[out.nameLength++] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    if (colon == std::string_view::npos) return true;
    std::string_view rest = text.substr(colon + 1);
    rest = rest.substr(0, rest.find(':'));  // anything after a second ":" is ignored
    for (std::size_t start = 0; out.argCount < Parsed::kMaxArgs;) {
        const auto end = rest.find('$', start);
        out.args[out.argCount++] = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

BaseSkill* SkillResultManager::handler(std::string_view lowerName) const {
    for (const auto& [name, h] : handlers_)
        if (name == lowerName) return h.get();
    return nullptr;
}

void SkillResultManager::executeSkillResult(std::string_view text, FightHP* a, FightHP* t, double delay) {
    if (StringUtils::IsNullOrEmpty(text)) return;
    Parsed p;
    BaseSkill* h = parse(text, p) ? handler(p.lowerName()) : nullptr;
    if (!h) {
        rt::log("Skill", "[" + std::string(p.rawName) + "]技能没找到", 10);
        return;
    }
    h->execute(SkillRun{std::span<const std::string_view>(p.args.data(), p.argCount), delay, a, t});
}

void SkillResultManager::stopBuff(std::string_view text, const Buff* buff, int index, FightHP* a, FightHP* t,
                                  bool disposing) {
    if (StringUtils::IsNullOrEmpty(text)) return;
    Parsed p;
    if (!parse(text, p)) return;
    if (BaseSkill* h = handler(p.lowerName()))
        h->clear(SkillStop{std::span<const std::string_view>(p.args.data(), p.argCount), disposing, buff, index, a, t});
}

}  // namespace game
