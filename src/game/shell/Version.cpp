// The game module's build identity.
namespace game {
const char* moduleName() { return "game"; }
}  // namespace game
