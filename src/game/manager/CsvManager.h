#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/model/csvData/CsvClassInfo.h"
#include "game/model/csvData/CsvRow.h"
#include "game/model/csvData/CsvTable.h"
#include "game/model/csvData/CsvValue.h"
#include "runtime/log/Log.h"

namespace rt {
class Amf3Reader;
}

namespace game {

// The table manager: knows the 43 game data tables, loads them from their comma-separated
// texts or from the packed file, and answers every lookup. Rows never change after loading;
// lookups hand out pointers to the shared rows, valid until the next readByteArray.
class CsvManager {
public:
    // Tag for getAppointArrFun's first-match form (the `ifOnly` flag).
    struct OnlyFirst {};
    static constexpr OnlyFirst ifOnly{};

    // Registers the tables (every instance has its own registry).
    CsvManager();

    void init();
    // Files the class under the lower-case name, with the packed-form alias "qorpa." + name.
    void registerCsv(std::string_view assetName, const CsvClassInfo& targetClass);

    // Parses one table text. Ignored for an unregistered name or a table already present.
    void analysisCsv(std::string_view assetName, std::string_view data);

    // Replaces every table with the packed file's. On failure logs a "Csv" line, returns
    // false and keeps the tables held before.
    bool readByteArray(std::span<const std::uint8_t> bytes);
    // The same without the LZMA step: the packed object's AMF3 bytes.
    bool readAmf3(std::span<const std::uint8_t> object);
    // The packed form of every loaded table (AMF3 object, LZMA-compressed). Writing it to a
    // file is the packing tool's job.
    std::vector<std::uint8_t> writeByteArray() const;

    // Largest decompressed packed object accepted.
    void setPackedSizeLimit(std::size_t bytes) { packedSizeLimit_ = bytes; }

    // Rows of a table in file order, or null when the table is absent.
    template <class T>
    const std::vector<T>* getTargetArr() const {
        const auto* t = tableOf<T>();
        return t ? &t->rows : nullptr;
    }

    // First row whose field (by exact name) loosely equals `value`. A miss logs one "Csv"
    // line; an absent table logs nothing.
    template <class T>
    const T* getAppointData(std::string_view field, const CsvValue& value) const {
        const auto* t = tableOf<T>();
        if (!t) return nullptr;
        if (const T* r = firstMatch(*t, T::classInfo().indexOf(field), value)) return r;
        logMiss(T::classInfo(), std::string(field), value);
        return nullptr;
    }
    // The same by column number (GetValue).
    template <class T>
    const T* getAppointData(int column, const CsvValue& value) const {
        const auto* t = tableOf<T>();
        if (!t) return nullptr;
        if (const T* r = firstMatch(*t, T::classInfo().indexOfColumn(column), value)) return r;
        logMiss(T::classInfo(), std::to_string(column), value);
        return nullptr;
    }

    // The same with the field named at compile time: no name lookup on each call.
    template <class T, CsvFieldName F>
    const T* getAppointData(const CsvValue& value) const {
        constexpr int i = int(csvIndex(T::kFields, F.view()));
        const auto* t = tableOf<T>();
        if (!t) return nullptr;
        if (const T* r = firstMatch(*t, i, value)) return r;
        logMiss(T::classInfo(), std::string(F.view()), value);
        return nullptr;
    }

    // What D makes of table T's rows (D is built from the row list), made on the first
    // request and kept with the table; null when the table is absent.
    template <class T, class D>
    const D* derivedOf() const {
        const auto* t = tableOf<T>();
        return t ? &t->template derived<D>([t] { return D(t->rows); }) : nullptr;
    }

    // Every row whose field loosely equals `value`; nullopt when the table is absent.
    template <class T>
    std::optional<std::vector<const T*>> getAppointDataArr(std::string_view field, const CsvValue& value) const {
        const auto* rows = getTargetArr<T>();
        if (!rows) return std::nullopt;
        std::vector<const T*> out;
        int i = T::classInfo().indexOf(field);
        if (i >= 0)
            for (const T& r : *rows)
                if (CsvValue::looseEquals(r.cells()[i], value)) out.push_back(&r);
        return out;
    }

    // Every row passing `test` (an absent table has no rows).
    template <class T, class Pred>
    std::vector<const T*> getAppointArrFun(Pred&& test) const {
        std::vector<const T*> out;
        if (const auto* rows = getTargetArr<T>())
            for (const T& r : *rows)
                if (test(r)) out.push_back(&r);
        return out;
    }
    // The first row passing `test`, or null.
    template <class T, class Pred>
    const T* getAppointArrFun(Pred&& test, OnlyFirst) const {
        if (const auto* rows = getTargetArr<T>())
            for (const T& r : *rows)
                if (test(r)) return &r;
        return nullptr;
    }

    // Every row for which `test` passes on the value of the named field.
    template <class T, class Pred>
    std::vector<const T*> getAppointDataArrFun(std::string_view field, Pred&& test) const {
        std::vector<const T*> out;
        const auto* rows = getTargetArr<T>();
        int i = T::classInfo().indexOf(field);
        if (rows && i >= 0)
            for (const T& r : *rows)
                if (test(r.cells()[i])) out.push_back(&r);
        return out;
    }

    // The store (`analysisDic`): a table by its class text ("[class Hero]"), or null.
    const CsvTableBase* table(std::string_view classKey) const;
    std::vector<std::string_view> tableKeys() const;
    // Registered classes, one entry per distinct class, in registration order.
    const std::vector<const CsvClassInfo*>& registeredClasses() const { return classes_; }
    const CsvClassInfo* registered(std::string_view assetName) const;

private:
    using Store = std::unordered_map<std::string_view, std::unique_ptr<CsvTableBase>>;

    template <class T>
    const CsvTable<T>* tableOf() const {
        return static_cast<const CsvTable<T>*>(findTyped(T::classInfo()));
    }
    // The first row whose field (by index) loosely equals the value: an int key on an int
    // field through the table's index (equal ints are the only loose match there), any other
    // by a scan in table order.
    template <class T>
    static const T* firstMatch(const CsvTable<T>& t, int i, const CsvValue& value) {
        if (i < 0) return nullptr;
        if (value.isInt() && T::kFields[i].type == CsvType::Int) {
            auto at = t.firstWithInt(i, value.asInt());
            return at ? &t.rows[*at] : nullptr;
        }
        for (const T& r : t.rows)
            if (CsvValue::looseEquals(r.cells()[i], value)) return &r;
        return nullptr;
    }

    const CsvTableBase* find(const CsvClassInfo& info) const;
    // find for the typed lookups, remembered by class until the tables change.
    const CsvTableBase* findTyped(const CsvClassInfo& info) const;
    void logMiss(const CsvClassInfo& info, const std::string& property, const CsvValue& value) const;
    bool fail(const std::string& why) const;
    bool loadObject(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    // The `count` rows of the table `key` (of class `info`) into `table`.
    bool readRows(rt::Amf3Reader& reader, const CsvClassInfo& info, std::string_view key, std::uint32_t count,
                  CsvTableBase& table) const;

    // `registerDic`: lower-case name -> class; the alias of an entry is "qorpa." + name.
    // A short list searched in order: it is built for every manager and read rarely.
    struct Registration {
        std::string name;
        const CsvClassInfo* cls;
    };
    const Registration* byAlias(std::string_view alias) const;
    std::string aliasOf(const CsvClassInfo& cls) const;

    std::vector<Registration> registerDic_;
    std::vector<const CsvClassInfo*> classes_;
    Store analysisDic_;
    // The tables of typed lookups by class slot, until the tables change.
    struct Typed {
        bool known = false;
        const CsvTableBase* table = nullptr;
    };
    mutable std::vector<Typed> typed_;
    std::size_t packedSizeLimit_;
};

}  // namespace game
