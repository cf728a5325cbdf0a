/*
 * Fills a store of typed row tables, one per class, from comma-separated text or from a compressed
 * AMF3 object, and packs the store back into such an object. Registration has to come first,
 * because both ways of loading find a table's class and fields through it. Text adds a single
 * table if it is not there yet, while a packed object is read into a new store that replaces the
 * old one only on success. Cell texts are views into a buffer the table keeps alive. Typed lookups
 * go through a cache by class slot, which must be emptied whenever the store changes.
 */
#include "game/manager/CsvManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/archive/Amf3Reader.h"
#include "runtime/archive/Amf3Writer.h"
#include "runtime/archive/Lzma.h"

#include "game/model/csvData/Airborne.h"
#include "game/model/csvData/Bosswar.h"
#include "game/model/csvData/Buff.h"
#include "game/model/csvData/CardReward.h"
#include "game/model/csvData/Dazhuanpan.h"
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Dropitem.h"
#include "game/model/csvData/Duanweisai.h"
#include "game/model/csvData/Eexplain.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/csvData/Fate.h"
#include "game/model/csvData/Gamemsg.h"
#include "game/model/csvData/Guide.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/HeroLevelup.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/ItemShop.h"
#include "game/model/csvData/Levelup.h"
#include "game/model/csvData/Make.h"
#include "game/model/csvData/Mall.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Mission.h"
#include "game/model/csvData/Monster.h"
#include "game/model/csvData/Nintyone.h"
#include "game/model/csvData/Operation.h"
#include "game/model/csvData/PrestigeShop.h"
#include "game/model/csvData/Pve.h"
#include "game/model/csvData/Randomname.h"
#include "game/model/csvData/Recharge.h"
#include "game/model/csvData/Reward.h"
#include "game/model/csvData/Salary.h"
#include "game/model/csvData/Sensitive.h"
#include "game/model/csvData/Shop.h"
#include "game/model/csvData/Signaward.h"
#include "game/model/csvData/Skill.h"
#include "game/model/csvData/Story.h"
#include "game/model/csvData/Strengthening.h"
#include "game/model/csvData/Systemopen.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/csvData/Upgrade.h"
#include "game/model/csvData/Vip.h"
#include "game/model/csvData/Waitaoskill.h"

namespace game {
namespace {

// Changes ASCII letters only and ignores the locale, so the bytes of UTF-8 text pass unchanged.
// Registering and looking up by name both use it, which makes "ItemShop" and "itemshop" the same
// key.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The empty test of a row's first cell: no text, "" or "undefined".
bool emptyCell(std::string_view s) { return s.empty() || s == "undefined"; }

// Quotes mean nothing at this stage: analysisCsv joins quoted cells again afterwards. The result
// has at least one cell, even for an empty row, so cells[0] may be read without a check. A comma
// at the end adds an empty cell: "a,,b," gives "a", "", "b" and "".
void splitCells(std::string_view row, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    for (;;) {
        const void* hit = std::memchr(row.data() + start, ',', row.size() - start);
        if (!hit) {
            cells.push_back(row.substr(start));
            return;
        }
        std::size_t p = static_cast<const char*>(hit) - row.data();
        cells.push_back(row.substr(start, p - start));
        start = p + 1;
    }
}

// Rows are split at CR LF only.
class RowReader {
public:
    explicit RowReader(std::string_view data) : data_(data) {}
    // Text that ends in CR LF gives one last empty row, and empty text gives a single empty row.
    // The done_ flag is needed because an empty row is a valid result and cannot mark the end.
    bool next(std::string_view& row) {
        if (done_) return false;
        std::size_t p = data_.find("\r\n", pos_);
        if (p == std::string_view::npos) {
            row = data_.substr(pos_);
            done_ = true;
        } else {
            row = data_.substr(pos_, p - pos_);
            pos_ = p + 2;
        }
        return true;
    }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
    bool done_ = false;
};

// An upper bound for reserving, not the exact number: it counts every LF, including those after
// the leading rows and bare ones inside a cell, which RowReader does not split at.
std::size_t countRows(std::string_view data) {
    std::size_t n = 0;
    for (std::size_t p = data.find('\n'); p != std::string_view::npos; p = data.find('\n', p + 1)) ++n;
    return n;
}

// The two failures are kept apart so that readRows can log whether the value had the wrong type or
// was a number outside the int32 values.
enum class Cell { Ok, WrongKind, NotInt32 };

// One packed cell into a field of the given type: integers (or whole doubles in range) for
// int fields, strings or no value for text fields.
inline Cell toCell(const rt::Amf3Reader::Scalar& c, CsvType type, CsvValue& out) {
    using Kind = rt::Amf3Reader::Kind;
    if (type == CsvType::Int) {
        if (c.kind == Kind::Integer) {
            out = CsvValue(c.integer);
            return Cell::Ok;
        }
        if (c.kind != Kind::Double) return Cell::WrongKind;
        const double d = c.number;
        // AMF3 integers have only 29 bits, so a value such as 300000000 arrives as a double and
        // has to be accepted here. 3.5 and 2147483648.0 are refused, and so is NaN, since the
        // negated range test is true for it. The range must be tested before the cast, which is
        // undefined for a double that does not fit.
        if (!(d >= -2147483648.0 && d <= 2147483647.0) || std::trunc(d) != d) return Cell::NotInt32;
        out = CsvValue(std::int32_t(d));
        return Cell::Ok;
    }
    if (c.kind == Kind::String)
        out = CsvValue(c.text);
    else if (c.kind == Kind::Null || c.kind == Kind::Undefined)
        out = CsvValue();
    else
        return Cell::WrongKind;
    return Cell::Ok;
}

}  // namespace

CsvManager::CsvManager() : packedSizeLimit_(rt::Lzma::kDefaultMaxOutput) { init(); }

// The 46 calls name 43 different tables, as "Shop" comes twice and "Operation" three times; a
// repeat keeps its first position. The order matters because writeByteArray writes the tables in
// the order of classes_.
void CsvManager::init() {
    registerDic_.reserve(46);
    classes_.reserve(43);
    registerCsv("Item", Item::classInfo());
    registerCsv("Map", Map::classInfo());
    registerCsv("Pve", Pve::classInfo());
    registerCsv("Dropitem", Dropitem::classInfo());
    registerCsv("Monster", Monster::classInfo());
    registerCsv("Mission", Mission::classInfo());
    registerCsv("Waitaoskill", Waitaoskill::classInfo());
    registerCsv("Skill", Skill::classInfo());
    registerCsv("Buff", Buff::classInfo());
    registerCsv("Make", Make::classInfo());
    registerCsv("Shop", Shop::classInfo());
    registerCsv("Guide", Guide::classInfo());
    registerCsv("Vip", Vip::classInfo());
    registerCsv("Randomname", Randomname::classInfo());
    registerCsv("Strengthening", Strengthening::classInfo());
    registerCsv("Levelup", Levelup::classInfo());
    registerCsv("Systemopen", Systemopen::classInfo());
    registerCsv("Gamemsg", Gamemsg::classInfo());
    registerCsv("Dazhuanpan", Dazhuanpan::classInfo());
    registerCsv("Signaward", Signaward::classInfo());
    registerCsv("Operation", Operation::classInfo());
    registerCsv("Eexplain", Eexplain::classInfo());
    registerCsv("Duanweisai", Duanweisai::classInfo());
    registerCsv("Reward", Reward::classInfo());
    registerCsv("Operation", Operation::classInfo());
    registerCsv("Nintyone", Nintyone::classInfo());
    registerCsv("Hero", Hero::classInfo());
    registerCsv("Equipment", Equipment::classInfo());
    registerCsv("Treasure", Treasure::classInfo());
    registerCsv("Mall", Mall::classInfo());
    registerCsv("Descovery", Descovery::classInfo());
    registerCsv("ItemShop", ItemShop::classInfo());
    registerCsv("Shop", Shop::classInfo());
    registerCsv("PrestigeShop", PrestigeShop::classInfo());
    registerCsv("Salary", Salary::classInfo());
    registerCsv("CardReward", CardReward::classInfo());
    registerCsv("Airborne", Airborne::classInfo());
    registerCsv("Upgrade", Upgrade::classInfo());
    registerCsv("HeroLevelup", HeroLevelup::classInfo());
    registerCsv("Fate", Fate::classInfo());
    registerCsv("Story", Story::classInfo());
    registerCsv("Exchange", Exchange::classInfo());
    registerCsv("Operation", Operation::classInfo());
    registerCsv("Recharge", Recharge::classInfo());
    registerCsv("Sensitive", Sensitive::classInfo());
    registerCsv("Bosswar", Bosswar::classInfo());
}

// Only the address of the class info is kept, so it must outlive the manager. A name filed again
// gets the new class in its old place, and classes_ takes each class once, whatever number of
// names it has.
void CsvManager::registerCsv(std::string_view assetName, const CsvClassInfo& targetClass) {
    std::string key = lower(assetName);
    auto same = [&](const Registration& r) { return r.name == key; };
    auto it = std::find_if(registerDic_.begin(), registerDic_.end(), same);
    if (it != registerDic_.end())
        it->cls = &targetClass;
    else
        registerDic_.push_back({std::move(key), &targetClass});
    if (std::find(classes_.begin(), classes_.end(), &targetClass) == classes_.end())
        classes_.push_back(&targetClass);
}

const CsvClassInfo* CsvManager::registered(std::string_view assetName) const {
    std::string key = lower(assetName);
    for (const Registration& r : registerDic_)
        if (r.name == key) return r.cls;
    return nullptr;
}

// The rest of the alias is compared exactly, without lower-casing, so "qorpa.hero" is found and
// "qorpa.Hero" is not. readRows uses this only to choose its error message.
const CsvManager::Registration* CsvManager::byAlias(std::string_view alias) const {
    constexpr std::string_view prefix = "qorpa.";
    if (!alias.starts_with(prefix)) return nullptr;
    alias.remove_prefix(prefix.size());
    for (const Registration& r : registerDic_)
        if (r.name == alias) return &r;
    return nullptr;
}

std::string CsvManager::aliasOf(const CsvClassInfo& cls) const {
    // The first name the class was filed under gives its alias.
    for (const Registration& r : registerDic_)
        if (r.cls == &cls) return "qorpa." + r.name;
    return {};
}

const CsvTableBase* CsvManager::find(const CsvClassInfo& info) const {
    auto it = analysisDic_.find(info.classKey);
    return it == analysisDic_.end() ? nullptr : it->second.get();
}

// An absent table is remembered too, as known with a null pointer, so repeated misses skip the
// hash lookup. Slot 5 on an empty cache grows it to six entries, of which the first five stay
// unknown. The method is const but writes typed_, so calls from several threads on one manager
// need a lock around them.
const CsvTableBase* CsvManager::findTyped(const CsvClassInfo& info) const {
    if (info.slot < typed_.size() && typed_[info.slot].known) return typed_[info.slot].table;
    if (typed_.size() <= info.slot) typed_.resize(info.slot + 1);
    typed_[info.slot] = Typed{true, find(info)};
    return typed_[info.slot].table;
}

const CsvTableBase* CsvManager::table(std::string_view classKey) const {
    auto it = analysisDic_.find(classKey);
    return it == analysisDic_.end() ? nullptr : it->second.get();
}

// Sorted because the order of an unordered_map is unspecified. The views point to the class infos'
// own keys, not into the map, so they stay valid when the tables are replaced.
std::vector<std::string_view> CsvManager::tableKeys() const {
    std::vector<std::string_view> keys;
    for (auto& [k, v] : analysisDic_) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The message says that looking for the field [property=value] in this table found nothing.
void CsvManager::logMiss(const CsvClassInfo& info, const std::string& property, const CsvValue& value) const {
    rt::log("Csv", info.classKey + "表中查找字段[" + property + "=" + value.toString() + "]没有找到!");
}

// Returns false in every case, so that a loading step can log and give up in one statement.
bool CsvManager::fail(const std::string& why) const {
    rt::log("Csv", "csv.cbin load failed: " + why);
    return false;
}

// The first two rows are skipped, the third names the fields and the data follows. With fewer than
// three rows nothing is stored. Columns whose name the class does not know are ignored, unlike in
// the packed form, where an unknown field stops the load.
void CsvManager::analysisCsv(std::string_view assetName, std::string_view data) {
    const CsvClassInfo* info = registered(assetName);
    if (!info || find(*info)) return;

    // The rows' texts are views into the table's own copy of the text.
    auto text = std::make_shared<const std::string>(data);
    // From here on data must refer to the copy, because the cells stored below are views that
    // outlive the caller's text.
    data = *text;
    RowReader reader(data);
    std::string_view row;
    for (int skip = 0; skip < 2; ++skip)
        if (!reader.next(row)) return;
    if (!reader.next(row)) return;

    // Header row, split without joining: field index per column, -1 for unknown names.
    std::vector<std::string_view> cells;
    splitCells(row, cells);
    std::vector<int> headerField(cells.size());
    for (std::size_t c = 0; c < cells.size(); ++c) headerField[c] = info->indexOf(cells[c]);
    const auto& fields = info->fields;

    std::unique_ptr<CsvTableBase> table;
    while (reader.next(row)) {
        splitCells(row, cells);
        // The first row with an empty first cell ends the table, even if more rows follow. This
        // also catches the empty row after a final CR LF.
        if (emptyCell(cells[0])) break;
        if (!table) {
            table = info->makeTable();
            table->reserve(countRows(data));
        }
        CsvValue* out = table->append();
        std::size_t c = 0;
        // i counts the raw pieces and c the logical columns, which drift apart after a quoted text
        // with commas. In 7,"a,b",5 the pieces are 7, "a, b" and 5: the join takes pieces 1 and 2
        // as column 1, and 5 then lands in column 2.
        for (std::size_t i = 0; i < cells.size(); ++i, ++c) {
            std::string_view cell = cells[i];
            bool quoted = false;
            if (!cell.empty() && cell.front() == '"') {
                // Join the following cells until the text closes with a quote; the joined
                // text is the row's own bytes from the opening quote on.
                const char* begin = cell.data();
                std::size_t j = i;
                // Two characters are required so that a lone quote does not count as both the
                // opening and the closing one. If no closing quote comes, the text runs to the end
                // of the row and loses only its opening quote.
                auto closed = [&] { return cell.size() >= 2 && cell.back() == '"'; };
                while (!closed() && j + 1 < cells.size()) {
                    ++j;
                    cell = std::string_view(begin, cells[j].data() + cells[j].size() - begin);
                }
                bool hasClose = closed();
                cell.remove_prefix(1);
                if (hasClose) cell.remove_suffix(1);
                i = j;
                quoted = true;
            }
            if (c >= headerField.size()) continue;
            int f = headerField[c];
            // A bare 0 is not stored, so the field stays as append made it; a quoted "0" is
            // stored.
            if (f < 0 || (!quoted && cell == "0")) continue;
            if (fields[f].type == CsvType::Int)
                out[f] = CsvValue(CsvValue::toInt32(cell));
            else
                out[f] = CsvValue(cell);
        }
    }
    // Without a data row the table counts as absent rather than empty, and a later text for the
    // same name can still fill it.
    if (!table) return;
    // Moving the shared pointer leaves the string itself where it is, so the views in the rows
    // stay valid.
    table->keep(std::move(text));
    analysisDic_.emplace(info->classKey, std::move(table));
    // A lookup made before this load may have remembered the table as absent.
    typed_.clear();
}

// Each loaded table becomes a member named by its class key, holding a list of typed objects;
// absent tables are left out. loadObject expects exactly this layout.
std::vector<std::uint8_t> CsvManager::writeByteArray() const {
    rt::Amf3Writer w;
    w.beginDynamicObject();
    for (const CsvClassInfo* info : classes_) {
        const CsvTableBase* t = find(*info);
        if (!t) continue;
        w.writeMemberName(info->classKey);
        w.beginArray(std::uint32_t(t->size()));
        std::vector<std::string_view> names;
        for (const CsvField& f : info->fields) names.push_back(f.name);
        // The names are given once per table and the rows carry values only, so the cells below
        // must be written in the order of info->fields.
        auto traits = w.defineTraits(aliasOf(*info), names);
        for (std::size_t r = 0; r < t->size(); ++r) {
            w.beginSealedObject(traits);
            const CsvValue* cells = t->cells(r);
            for (std::size_t k = 0; k < info->fields.size(); ++k) {
                const CsvValue& v = cells[k];
                if (v.isInt())
                    w.writeInteger(v.asInt());
                else if (v.isText())
                    w.writeString(v.asText());
                else
                    w.writeNull();
            }
        }
    }
    w.endDynamicObject();
    return rt::Lzma::compressAlone(w.bytes());
}

// The decoded bytes move into a shared buffer that all the new tables hold on to. The size limit
// caps the output of the decompression, so a small input cannot expand without bound.
bool CsvManager::readByteArray(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto object = rt::Lzma::decompressAlone(bytes, error, packedSizeLimit_);
    if (!object) return fail(error);
    return loadObject(std::make_shared<const std::vector<std::uint8_t>>(std::move(*object)));
}

bool CsvManager::readAmf3(std::span<const std::uint8_t> object) {
    // Tested before the copy is made; a size equal to the limit passes. The copy is needed because
    // the tables keep views into the bytes after the caller's span is gone.
    if (object.size() > packedSizeLimit_) return fail("object above the size limit");
    return loadObject(std::make_shared<const std::vector<std::uint8_t>>(object.begin(), object.end()));
}

// Appends the rows one by one and may leave the table partly filled on failure, so the caller must
// then discard it. Fields that a row does not carry stay as append made them.
bool CsvManager::readRows(rt::Amf3Reader& reader, const CsvClassInfo& info, std::string_view key,
                          std::uint32_t count, CsvTableBase& table) const {
    using Reader = rt::Amf3Reader;
    const std::string alias = aliasOf(info);
    table.reserve(count);
    // Rows sharing traits share their class and field mapping: both are checked once
    // per traits, not per row.
    struct Member {
        int field;
        CsvType type;
    };
    // Marks that no traits are mapped yet, so the first row builds the mapping.
    std::uint32_t mappedTraits = UINT32_MAX;
    std::vector<Member> mapping;
    // The first cell that would not go into its field stops the load.
    Cell bad = Cell::Ok;
    int badField = -1;
    CsvValue* out = nullptr;
    auto into = [&](int field, CsvType type, const Reader::Scalar& c) {
        const Cell got = toCell(c, type, out[field]);
        if (got == Cell::Ok) return true;
        bad = got;
        badField = field;
        return false;
    };
    // The reader's scalars call returns false both for broken input and for a cell that into
    // refused. bad tells them apart: if it is still Ok, the error is the reader's own.
    auto cellFailed = [&]() {
        if (bad == Cell::Ok) return fail(reader.error());
        const CsvField& f = info.fields[badField];
        const std::string where = std::string(key) + "." + std::string(f.name);
        if (bad == Cell::NotInt32) return fail(where + " is not a 32-bit integer");
        return fail(where + (f.type == CsvType::Int ? " is not an integer" : " is not a text"));
    };

    Reader::Value row;
    for (std::uint32_t r = 0; r < count; ++r) {
        if (!reader.next(row)) return fail(reader.error());
        if (row.kind != Reader::Kind::Object) return fail("a row of " + std::string(key) + " is not an object");
        // The class is compared with the one this table expects, so a row of another registered
        // class is refused too. byAlias only decides whether the message speaks of a wrong class
        // or an unknown one.
        if (row.traits != mappedTraits) {
            if (row.text != alias) {
                if (byAlias(row.text))
                    return fail("a row of " + std::string(key) + " has class " + std::string(row.text));
                return fail("unknown class alias " + std::string(row.text));
            }
            mapping.clear();
            for (std::uint32_t n = 0; n < row.count; ++n) {
                // The packed order of the fields may differ from the class's order. If the traits
                // list the field with index 3 first, mapping[0] holds 3 and value 0 of each such
                // row goes into out[3].
                std::string_view name = reader.sealedName(row.traits, n);
                int idx = info.indexOf(name);
                if (idx < 0) return fail(std::string(key) + " has no field " + std::string(name));
                mapping.push_back({idx, info.fields[idx].type});
            }
            mappedTraits = row.traits;
        }
        // into writes through out, so it must point to the new row before any value is read.
        out = table.append();
        const Member* members = mapping.data();
        if (!reader.scalars(row.count, [&](std::uint32_t k, const Reader::Scalar& c) {
                return into(members[k].field, members[k].type, c);
            }))
            return cellFailed();
        // Named members follow the sealed values until an empty name. They have to be read up to
        // that end, or the next row would start in the middle of this one. A name that repeats a
        // sealed field overwrites its value.
        if (row.dynamic) {
            for (;;) {
                std::string_view name;
                if (!reader.nextKey(name)) return fail(reader.error());
                if (name.empty()) break;
                int idx = info.indexOf(name);
                if (idx < 0) return fail(std::string(key) + " has no field " + std::string(name));
                if (!reader.scalars(1, [&](std::uint32_t, const Reader::Scalar& c) {
                        return into(idx, info.fields[idx].type, c);
                    }))
                    return cellFailed();
            }
        }
    }
    return true;
}

// Everything is built in fresh, so an error at any point leaves the current tables and the
// pointers into them untouched.
bool CsvManager::loadObject(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    // The rows' texts are views into the decoded bytes, which every table keeps.
    const std::span<const std::uint8_t> object(*bytes);
    using Reader = rt::Amf3Reader;
    Reader reader(object);
    Reader::Value v;
    if (!reader.next(v)) return fail(reader.error());
    if (v.kind != Reader::Kind::Object) return fail("the packed value is not an object");
    const Reader::Value root = v;

    std::unordered_map<std::string_view, const CsvClassInfo*> byKey;
    for (const CsvClassInfo* info : classes_) byKey.emplace(info->classKey, info);
    Store fresh;

    auto readTable = [&](std::string_view key) -> bool {
        auto k = byKey.find(key);
        if (k == byKey.end()) return fail("unknown table " + std::string(key));
        const CsvClassInfo& info = *k->second;
        // Without this test emplace would silently keep the first of two tables with the same key.
        if (fresh.count(info.classKey)) return fail("table given twice: " + std::string(key));
        Reader::Value list;
        std::string_view assoc;
        if (!reader.next(list)) return fail(reader.error());
        if (list.kind != Reader::Kind::Array) return fail("table " + std::string(key) + " is not a list of rows");
        // AMF3 puts an array's named entries before its numbered ones, so this empty name must be
        // read before the first row.
        if (!reader.nextKey(assoc)) return fail(reader.error());
        if (!assoc.empty()) return fail("table " + std::string(key) + " is not a list of rows");

        auto table = info.makeTable();
        if (!readRows(reader, info, key, list.count, *table)) return false;
        table->keep(bytes);
        fresh.emplace(info.classKey, std::move(table));
        return true;
    };

    // writeByteArray makes the tables dynamic members, but sealed ones are accepted as well; their
    // values come first in the stream and so are read first.
    for (std::uint32_t n = 0; n < root.count; ++n)
        if (!readTable(reader.sealedName(root.traits, n))) return false;
    if (root.dynamic) {
        for (;;) {
            std::string_view key;
            if (!reader.nextKey(key)) return fail(reader.error());
            if (key.empty()) break;
            if (!readTable(key)) return false;
        }
    }
    if (!reader.atEnd()) return fail("trailing bytes after the packed object");
    // Destroys the old tables, which ends the life of row pointers handed out earlier. A table
    // missing from the packed object is absent afterwards, even if it was loaded before.
    analysisDic_ = std::move(fresh);
    // The cache still points to the tables just destroyed.
    typed_.clear();
    return true;
}

}  // namespace game
