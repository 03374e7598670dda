#pragma once
// BlueprintByRow: the collection of records that a row table is built on,
// also used as a record member (a sub-table) gathering the continuation rows
// below its record.
//
//   BlueprintByRow<TRecord>        the list form: records in row order.
//   BlueprintByRow<TKey, TRecord>  the keyed form: unique keys, read from the
//                                  record's key column, enumerated in
//                                  insertion order.
//
// Records are owned by the collection; references to them stay valid once
// the table has been read (tables are read-only after loading).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "corbelin/blueprint/reader/blueprint_record_reader.h"
#include "corbelin/blueprint/reader/record_buffer.h"

namespace corbelin::blueprint {

template <class... Ts>
class BlueprintByRow;

// [SECTION] list form
template <class TRecord>
class BlueprintByRow<TRecord> : public IBlueprintCollection {
 public:
  BlueprintByRow() : reader_(QualifiedTypeName<BlueprintByRow>()) {}
  BlueprintByRow(const BlueprintByRow& other) : records_(other.records_), reader_(other.reader_) {}
  BlueprintByRow& operator=(const BlueprintByRow& other) {
    records_ = other.records_;
    reader_.Forget();
    return *this;
  }
  BlueprintByRow(BlueprintByRow&&) noexcept = default;
  BlueprintByRow& operator=(BlueprintByRow&&) noexcept = default;

  void Add(const CsvRow& row) override {
    // A row converter makes a record of every row.
    if (!BlueprintRecordReader<TRecord>::kReadsWholeRows && reader_.KeyCell(row).empty()) {
      reader_.Continue(row);
      return;
    }
    TRecord& record = records_.emplace_back();
    try {
      reader_.Fill(row, record);
    } catch (...) {
      reader_.Forget();
      records_.pop_back();
      throw;
    }
  }

  RawRows ToRawData(bool containHeader) const override {
    RawRows rows;
    for (std::size_t i = 0; i < records_.size(); ++i) {
      RawRows part = reader_.ToRawData(records_[i], containHeader && i == 0);
      for (auto& r : part) rows.push_back(std::move(r));
    }
    return rows;
  }

  void CleanUp() override {
    reader_.Forget();
    records_.clear();
  }
  const std::string& KeyColumn() const override { return reader_.RequireKey(); }
  bool HasKeyColumn(const CsvHeader& header) const override { return reader_.HasKeyColumn(header); }

  std::size_t Count() const { return records_.size(); }
  bool Empty() const { return records_.empty(); }
  const TRecord& operator[](std::size_t index) const { return records_.at(index); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 protected:
  BlueprintRecordReader<TRecord>& Reader() { return reader_; }
  // Room for `count` records, so a table read moves none of them.
  void Reserve(std::size_t count) {
    records_.reserve(count);
    AdviseRecordBuffer(records_.data(), records_.capacity() * sizeof(TRecord));
  }

 private:
  std::vector<TRecord> records_;
  BlueprintRecordReader<TRecord> reader_;
};

// [SECTION] keyed form
template <class TKey, class TRecord>
class BlueprintByRow<TKey, TRecord> : public IBlueprintCollection {
 public:
  using Entry = std::pair<const TKey, TRecord>;

  BlueprintByRow() : reader_(QualifiedTypeName<BlueprintByRow>()) {}
  BlueprintByRow(const BlueprintByRow& other)
      : entries_(other.entries_), index_(other.index_), ascending_(other.ascending_), reader_(other.reader_) {
    FinishIndex();
  }
  BlueprintByRow& operator=(const BlueprintByRow& other) {
    if (this != &other) {
      reader_.Forget();
      entries_.clear();
      entries_.reserve(other.entries_.size());
      for (const auto& entry : other.entries_) entries_.emplace_back(entry);
      index_ = other.index_;
      ascending_ = other.ascending_;
      indexDeferred_ = false;
      FinishIndex();
    }
    return *this;
  }
  BlueprintByRow(BlueprintByRow&&) noexcept = default;
  BlueprintByRow& operator=(BlueprintByRow&&) noexcept = default;

  // A record under a new key; a repeated key fails with BlueprintReadError
  // and leaves the records read so far.
  void Add(const CsvRow& row) override {
    std::string_view keyCell = reader_.KeyCell(row);
    if (!BlueprintRecordReader<TRecord>::kReadsWholeRows && keyCell.empty()) {
      reader_.Continue(row);
      return;
    }
    TKey key = ReadKey(row, keyCell);
    // A key above every key so far cannot be a repeat: tables listed in key
    // order need no search.
    bool above = false;
    if constexpr (kOrderedKeys) above = ascending_ && (entries_.empty() || entries_.back().first < key);
    if (!above) {
      ascending_ = false;
      // From here on repeats are searched for, through the index.
      if (indexDeferred_) {
        indexDeferred_ = false;
        FinishIndex();
      }
    }
    // Hashed only once the index is in use.
    const std::size_t hash = index_.Empty() ? 0 : Index::Hash(key);
    if (!above && Find(key, hash) != kNone)
      throw BlueprintReadError(fmt::format("{} - {}- An item with the same key has already been added. Key: {} "
                                           "(row {}, line {})",
                                           reader_.TableName(), reader_.RequireKey(), keyCell, row.RowNumber(),
                                           row.Line()));
    // Entries cannot move (the key is const), so growing copies them: a
    // sub-table starts with room for a few.
    if (entries_.capacity() == 0) entries_.reserve(kFirstCapacity);
    Entry& entry = entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                                         std::forward_as_tuple());
    try {
      reader_.Fill(row, entry.second);
    } catch (...) {
      reader_.Forget();
      entries_.pop_back();
      throw;
    }
    if (!index_.Empty()) index_.Insert(entries_.size() - 1, hash);
    else if (!indexDeferred_) FinishIndex();
  }

  RawRows ToRawData(bool containHeader) const override {
    RawRows rows;
    bool first = true;
    for (const auto& entry : entries_) {
      RawRows part = reader_.ToRawData(entry.second, containHeader && first);
      first = false;
      for (auto& r : part) rows.push_back(std::move(r));
    }
    return rows;
  }

  void CleanUp() override {
    reader_.Forget();
    index_.Clear();
    entries_.clear();
    ascending_ = true;
  }
  const std::string& KeyColumn() const override { return reader_.RequireKey(); }
  bool HasKeyColumn(const CsvHeader& header) const override { return reader_.HasKeyColumn(header); }

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool ContainsKey(const TKey& key) const { return Find(key) != kNone; }
  // The record of `key`, or null.
  const TRecord* TryGetValue(const TKey& key) const {
    std::size_t at = Find(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  // The record of `key`; throws std::out_of_range when there is none.
  const TRecord& At(const TKey& key) const {
    if (const TRecord* record = TryGetValue(key)) return *record;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  // (key, record) pairs in insertion order.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 protected:
  BlueprintRecordReader<TRecord>& Reader() { return reader_; }
  // Room for `count` records, so a table read moves none of them.
  void Reserve(std::size_t count) {
    entries_.reserve(count);
    AdviseRecordBuffer(entries_.data(), entries_.capacity() * sizeof(Entry));
  }
  // Between these two calls (a whole table read) the index of a table whose
  // keys come in order is left for EndBulkAdd to build in one pass; lookups
  // meanwhile search in order. EndBulkAdd must follow, failure or not.
  void BeginBulkAdd() { indexDeferred_ = true; }
  void EndBulkAdd() {
    indexDeferred_ = false;
    FinishIndex();
  }

 private:
  // Small collections (most sub-tables) are searched in order; larger ones
  // get a hash index.
  static constexpr std::size_t kLinearLimit = 8;
  static constexpr std::size_t kFirstCapacity = 4;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Keys whose order agrees with their equality (a NaN key is never above
  // another, so it ends the ordered run).
  static constexpr bool kOrderedKeys =
      std::is_arithmetic_v<TKey> || std::is_enum_v<TKey> || std::is_same_v<TKey, std::string>;

  // Builds the index once the table has outgrown the search in order.
  void FinishIndex() {
    if (index_.Empty() && entries_.size() > kLinearLimit) index_.Build(entries_);
  }

  // Open addressing over positions in entries_: no node per key and no copy
  // of the keys. Each slot keeps the key's hash as well, so a probe reads an
  // entry only when the hashes match, and growing rehashes no key. At most
  // half full.
  class Index {
   public:
    static std::size_t Hash(const TKey& key) {
      // Spread the hash: integer keys hash to themselves.
      std::uint64_t h = static_cast<std::uint64_t>(std::hash<TKey>{}(key)) * 0x9E3779B97F4A7C15ull;
      return static_cast<std::size_t>(h ^ (h >> 32));
    }
    bool Empty() const { return slots_.empty(); }
    void Clear() { slots_.clear(); }
    void Build(const std::vector<Entry>& entries) {
      Resize(entries.size());
      for (std::size_t i = 0; i < entries.size(); ++i) Place({i, Hash(entries[i].first)});
    }
    // Indexes the entry at `position`, whose key hashes to `hash`.
    void Insert(std::size_t position, std::size_t hash) {
      if ((position + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        Resize(position + 1);
        for (const Slot& slot : old)
          if (slot.position != kNone) Place(slot);
      }
      Place({position, hash});
    }
    std::size_t Find(const std::vector<Entry>& entries, const TKey& key, std::size_t hash) const {
      const std::size_t mask = slots_.size() - 1;
      for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.position == kNone) return kNone;
        if (slot.hash == hash && entries[slot.position].first == key) return slot.position;
      }
    }

   private:
    struct Slot {
      std::size_t position = kNone;
      std::size_t hash = 0;
    };
    // Empty slots for `count` entries, at most half full.
    void Resize(std::size_t count) {
      std::size_t capacity = 16;
      while (capacity < count * 2 + 2) capacity *= 2;
      slots_.assign(capacity, Slot{});
    }
    void Place(const Slot& slot) {
      const std::size_t mask = slots_.size() - 1;
      std::size_t at = slot.hash & mask;
      while (slots_[at].position != kNone) at = (at + 1) & mask;
      slots_[at] = slot;
    }
    std::vector<Slot> slots_;
  };

  std::size_t Find(const TKey& key) const { return Find(key, index_.Empty() ? 0 : Index::Hash(key)); }
  // `hash` is the key's hash when the index is in use.
  std::size_t Find(const TKey& key, std::size_t hash) const {
    if (index_.Empty()) {
      for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return i;
      return kNone;
    }
    return index_.Find(entries_, key, hash);
  }

  TKey ReadKey(const CsvRow& row, std::string_view keyCell) {
    // The key converter is looked up once per table read.
    const auto& converter = row.Header().template Cached<ElementConverter<TKey>>(
        &typeid(TKey), [] { return new ElementConverter<TKey>(TypeConverterCache::Shared().GetConverter<TKey>()); });
    try {
      return converter.FromString(keyCell);
    } catch (const BlueprintError& error) {
      throw BlueprintReadError(fmt::format("{} - {}- {} (row {}, line {})", reader_.TableName(), reader_.RequireKey(),
                                           error.what(), row.RowNumber(), row.Line()));
    }
  }

  std::vector<Entry> entries_;
  Index index_;
  // Every key so far is above the one before it.
  bool ascending_ = true;
  bool indexDeferred_ = false;
  BlueprintRecordReader<TRecord> reader_;
};

}  // namespace corbelin::blueprint
