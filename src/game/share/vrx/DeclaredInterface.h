#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/share/vrx/BaseInterface.h"

namespace game {

// One operation of a store interface that no flow of the game calls: the native function
// it calls, or the operation number of the numbered style, or neither (it stays on this
// side). `reversed`: the native side takes the arguments in the opposite order.
struct DeclaredOperation {
    std::string_view name;
    std::string_view function;  // empty: numbered (number > 0) or no native call
    std::int32_t number = 0;
    bool reversed = false;
};

struct InterfaceDeclaration {
    std::string_view store;
    std::string_view className;
    std::string_view field;
    std::vector<DeclaredOperation> operations;
};

// A store interface of the multi-store bridge made from its row of the declaration table.
class DeclaredInterface : public BaseInterface {
public:
    DeclaredInterface(std::shared_ptr<rt::ExtensionContext> context, const InterfaceDeclaration& declaration)
        : BaseInterface(std::move(context)), declaration_(declaration) {}

    const InterfaceDeclaration& declaration() const { return declaration_; }
    // Runs the named operation with its arguments in declared order; false when the
    // interface has no such operation.
    bool invoke(std::string_view operation, rt::NativeArgs args = {}) const;

    // Every interface the bridge carries besides the four the game uses, in the bridge's order.
    static const std::vector<InterfaceDeclaration>& table();

private:
    const InterfaceDeclaration& declaration_;
};

}  // namespace game
