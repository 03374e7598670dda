#pragma once
// RecordSchema<T>: how a record type's members map to CSV columns, declared
// once by the record itself, in member order:
//
//   struct DayRecord {
//     int Day = 0;
//     std::string PackImage;
//     BlueprintByRow<std::string, RewardRecord> Reward;  // continuation rows
//     static constexpr std::string_view kCsvHeaderKey = "Day";  // optional
//     static void Describe(RecordSchema<DayRecord>& s) {
//       s.Field("Day", &DayRecord::Day).Field("PackImage", &DayRecord::PackImage).Field("Reward", &DayRecord::Reward);
//     }
//   };
//
// Field: a plain member read from the column of that name by the registry's
//   converter of its type; a member whose type is a BlueprintByRow becomes a
//   sub-table (filled from the rows that follow the record).
// Json: a plain member read as JSON whatever the registry holds.
// Nested: a member (R or std::optional<R>, R with its own Describe) read from
//   other columns of the same row.
// The key column is kCsvHeaderKey when the record declares one, otherwise
// the first plain member. Records must be default-constructible.

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "corbelin/blueprint/converter/json_converter.h"
#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "corbelin/blueprint/reader/blueprint_collection.h"

namespace corbelin::blueprint {

template <class TRecord>
class BlueprintRecordReader;

enum class MemberKind { Plain, SubTable, Nested };

// The mark of a member read as a second record from the same row
// (RecordSchema::Nested declares it).
struct NestedBlueprintAttribute {};

// Reads and writes the nested member of a parent record (type-erased).
template <class TParent>
class INestedReader {
 public:
  virtual ~INestedReader() = default;
  virtual void Read(const CsvRow& row, TParent& parent) = 0;
  virtual void Forget() = 0;
  virtual std::size_t PlainCount() const = 0;
  virtual RawRows ToRawData(const TParent& parent, bool containHeader) const = 0;
  // The nested record's key column, and whether `header` has it (without it
  // the member stays empty).
  virtual const std::string& KeyColumn() const = 0;
  virtual bool HasKeyColumn(const CsvHeader& header) const = 0;
};

template <class TRecord>
class IMember;

// How one plain column is read into a record, worked out once per table
// read: the member, its converter and the function that joins them.
template <class TRecord>
struct CellReader {
  void Read(std::string_view cell, TRecord& record) const { read(*this, cell, record); }
  void (*read)(const CellReader&, std::string_view, TRecord&) = nullptr;
  const IMember<TRecord>* member = nullptr;
  const ITypeConverter* converter = nullptr;
  // What the read keeps from cell to cell (a JSON document cache), if anything.
  std::shared_ptr<void> state;
};

// One declared member of TRecord (the reader's MemberInfo).
template <class TRecord>
class IMember {
 public:
  IMember(std::string name, MemberKind kind, std::type_index memberType)
      : name_(std::move(name)), kind_(kind), memberType_(memberType) {}
  virtual ~IMember() = default;
  const std::string& MemberName() const { return name_; }
  MemberKind Kind() const { return kind_; }
  // The declared type of the member.
  std::type_index MemberType() const { return memberType_; }
  // Whether the member carries attribute A (NestedBlueprintAttribute marks
  // nested records).
  template <class A>
  bool IsDefined() const {
    if constexpr (std::is_same_v<A, NestedBlueprintAttribute>) return kind_ == MemberKind::Nested;
    else return false;
  }

  // Plain members: the converter, the read of one cell, the write of the value.
  virtual std::shared_ptr<const ITypeConverter> ResolveConverter(TypeConverterCache&) const { return nullptr; }
  virtual void SetValue(std::string_view, TRecord&, const ITypeConverter&) const {}
  virtual std::string GetValue(const TRecord&, const ITypeConverter&) const { return {}; }
  // The read of this member's cells with `converter`, which must outlive it.
  virtual CellReader<TRecord> MakeCellReader(const ITypeConverter& converter) const {
    return {[](const CellReader<TRecord>& reader, std::string_view cell, TRecord& record) {
              reader.member->SetValue(cell, record, *reader.converter);
            },
            this, &converter, nullptr};
  }
  // Sub-table members.
  virtual IBlueprintCollection& SubTable(TRecord&) const { throw std::logic_error(name_ + " is not a sub-table"); }
  virtual const IBlueprintCollection& SubTable(const TRecord&) const {
    throw std::logic_error(name_ + " is not a sub-table");
  }
  // Nested members.
  virtual std::unique_ptr<INestedReader<TRecord>> MakeNestedReader() const { return nullptr; }

 private:
  std::string name_;
  MemberKind kind_;
  std::type_index memberType_;
};

namespace detail {
template <class T> struct IsStdOptional : std::false_type {};
template <class U> struct IsStdOptional<std::optional<U>> : std::true_type {};
template <class T> struct OptionalValue { using type = T; };
template <class U> struct OptionalValue<std::optional<U>> { using type = U; };

// A JSON cell read through the reader's document cache.
template <class TMember, class TRecord, class M>
void ReadJson(const CellReader<TRecord>& reader, std::string_view cell, TRecord& record) {
  const auto& converter = static_cast<const JsonConverter<M>&>(*reader.converter);
  record.*(static_cast<const TMember&>(*reader.member).Member()) =
      converter.ConvertFromString(cell, *static_cast<JsonDocumentCache*>(reader.state.get()));
}

template <class TRecord, class M>
class PlainMember final : public IMember<TRecord> {
 public:
  PlainMember(std::string name, M TRecord::*member) : IMember<TRecord>(std::move(name), MemberKind::Plain, typeid(M)), member_(member) {}
  std::shared_ptr<const ITypeConverter> ResolveConverter(TypeConverterCache& cache) const override {
    return cache.GetConverter<M>();
  }
  void SetValue(std::string_view cell, TRecord& record, const ITypeConverter& converter) const override {
    record.*member_ = static_cast<const TypeConverter<M>&>(converter).ConvertFromString(cell);
  }
  std::string GetValue(const TRecord& record, const ITypeConverter& converter) const override {
    return static_cast<const TypeConverter<M>&>(converter).ConvertToString(record.*member_);
  }
  // The registry's own converter classes are called directly.
  CellReader<TRecord> MakeCellReader(const ITypeConverter& converter) const override {
    using Default = DefaultConverterType<M>;
    if constexpr (!std::is_void_v<Default>)
      if (typeid(converter) == typeid(Default)) return {&ReadWith<Default>, this, &converter, nullptr};
    if constexpr (JsonConvertible<M>)
      if (typeid(converter) == typeid(JsonConverter<M>))
        return {&ReadJson<PlainMember, TRecord, M>, this, &converter, std::make_shared<JsonDocumentCache>()};
    return {&ReadWith<void>, this, &converter, nullptr};
  }
  M TRecord::*Member() const { return member_; }

 private:
  template <class C>
  static void ReadWith(const CellReader<TRecord>& reader, std::string_view cell, TRecord& record) {
    const auto& self = static_cast<const PlainMember&>(*reader.member);
    record.*self.member_ = ConvertWith<C>(static_cast<const TypeConverter<M>&>(*reader.converter), cell);
  }

  M TRecord::*member_;
};

template <class TRecord, class M>
class JsonMember final : public IMember<TRecord> {
 public:
  JsonMember(std::string name, M TRecord::*member) : IMember<TRecord>(std::move(name), MemberKind::Plain, typeid(M)), member_(member) {}
  std::shared_ptr<const ITypeConverter> ResolveConverter(TypeConverterCache&) const override {
    static const auto converter = std::make_shared<const JsonConverter<M>>();
    return converter;
  }
  void SetValue(std::string_view cell, TRecord& record, const ITypeConverter& converter) const override {
    record.*member_ = static_cast<const TypeConverter<M>&>(converter).ConvertFromString(cell);
  }
  std::string GetValue(const TRecord& record, const ITypeConverter& converter) const override {
    return static_cast<const TypeConverter<M>&>(converter).ConvertToString(record.*member_);
  }
  CellReader<TRecord> MakeCellReader(const ITypeConverter& converter) const override {
    if (typeid(converter) == typeid(JsonConverter<M>))
      return {&ReadJson<JsonMember, TRecord, M>, this, &converter, std::make_shared<JsonDocumentCache>()};
    return {&ReadWith<void>, this, &converter, nullptr};
  }
  M TRecord::*Member() const { return member_; }

 private:
  template <class C>
  static void ReadWith(const CellReader<TRecord>& reader, std::string_view cell, TRecord& record) {
    const auto& self = static_cast<const JsonMember&>(*reader.member);
    record.*self.member_ = ConvertWith<C>(static_cast<const TypeConverter<M>&>(*reader.converter), cell);
  }

  M TRecord::*member_;
};

template <class TRecord, class M>
class SubTableMember final : public IMember<TRecord> {
 public:
  SubTableMember(std::string name, M TRecord::*member)
      : IMember<TRecord>(std::move(name), MemberKind::SubTable, typeid(M)), member_(member) {}
  IBlueprintCollection& SubTable(TRecord& record) const override { return record.*member_; }
  const IBlueprintCollection& SubTable(const TRecord& record) const override { return record.*member_; }

 private:
  M TRecord::*member_;
};

template <class TRecord, class M>
class NestedMember final : public IMember<TRecord> {
 public:
  NestedMember(std::string name, M TRecord::*member)
      : IMember<TRecord>(std::move(name), MemberKind::Nested, typeid(M)), member_(member) {}
  std::unique_ptr<INestedReader<TRecord>> MakeNestedReader() const override;

 private:
  M TRecord::*member_;
};
}  // namespace detail

template <class TRecord>
class RecordSchema {
 public:
  // A plain member, or a sub-table when M is a blueprint collection.
  template <class M, class C>
    requires std::is_base_of_v<C, TRecord>
  RecordSchema& Field(std::string_view name, M C::*member) {
    M TRecord::*own = member;
    if constexpr (std::derived_from<M, IBlueprintCollection>)
      return Add(std::make_unique<detail::SubTableMember<TRecord, M>>(std::string(name), own));
    else
      return Add(std::make_unique<detail::PlainMember<TRecord, M>>(std::string(name), own));
  }
  // A plain member whose cell is JSON of its type.
  template <JsonConvertible M, class C>
    requires std::is_base_of_v<C, TRecord>
  RecordSchema& Json(std::string_view name, M C::*member) {
    M TRecord::*own = member;
    return Add(std::make_unique<detail::JsonMember<TRecord, M>>(std::string(name), own));
  }
  // A record read from other columns of the same row.
  template <class M, class C>
    requires std::is_base_of_v<C, TRecord>
  RecordSchema& Nested(std::string_view name, M C::*member) {
    M TRecord::*own = member;
    return Add(std::make_unique<detail::NestedMember<TRecord, M>>(std::string(name), own));
  }

  // The schema of TRecord, built once from TRecord::Describe (thread-safe).
  static const RecordSchema& Get() {
    static const RecordSchema schema = [] {
      RecordSchema built;
      // A record read by a whole-row converter may declare no members.
      if constexpr (requires { TRecord::Describe(built); }) TRecord::Describe(built);
      built.Finish();
      return built;
    }();
    return schema;
  }

  const std::vector<std::unique_ptr<IMember<TRecord>>>& Members() const { return members_; }
  // The plain members in order; each is one column.
  const std::vector<const IMember<TRecord>*>& Plain() const { return plain_; }
  const std::vector<const IMember<TRecord>*>& SubTables() const { return subTables_; }
  const std::vector<const IMember<TRecord>*>& NestedMembers() const { return nested_; }
  // The name of the key column.
  const std::string& RequireKey() const { return requireKey_; }
  // The plain member of this name, or null.
  const IMember<TRecord>* FindPlain(std::string_view name) const {
    for (auto* member : plain_)
      if (member->MemberName() == name) return member;
    return nullptr;
  }

 private:
  RecordSchema& Add(std::unique_ptr<IMember<TRecord>> member) {
    for (const auto& existing : members_)
      if (existing->MemberName() == member->MemberName())
        throw std::logic_error("Record " + std::string(QualifiedTypeName<TRecord>()) + " declares the member " +
                               member->MemberName() + " twice");
    members_.push_back(std::move(member));
    return *this;
  }
  void Finish() {
    for (const auto& member : members_) {
      switch (member->Kind()) {
        case MemberKind::Plain: plain_.push_back(member.get()); break;
        case MemberKind::SubTable: subTables_.push_back(member.get()); break;
        case MemberKind::Nested: nested_.push_back(member.get()); break;
      }
    }
    if constexpr (requires { TRecord::kCsvHeaderKey; }) requireKey_ = std::string(TRecord::kCsvHeaderKey);
    if (requireKey_.empty() && !plain_.empty()) requireKey_ = plain_.front()->MemberName();
  }

  std::vector<std::unique_ptr<IMember<TRecord>>> members_;
  std::vector<const IMember<TRecord>*> plain_;
  std::vector<const IMember<TRecord>*> subTables_;
  std::vector<const IMember<TRecord>*> nested_;
  std::string requireKey_;
};

}  // namespace corbelin::blueprint
