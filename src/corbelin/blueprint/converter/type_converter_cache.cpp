#include "corbelin/blueprint/converter/type_converter_cache.h"

#include <cstdint>
#include <stdexcept>

namespace corbelin::blueprint {

namespace {
template <class T>
void AddDefault(std::unordered_map<std::type_index, std::shared_ptr<const ITypeConverter>>& map,
                std::shared_ptr<const TypeConverter<T>> converter) {
  map[typeid(T)] = std::move(converter);
}
}  // namespace

TypeConverterCache::TypeConverterCache() {
  std::unordered_map<std::type_index, std::shared_ptr<const ITypeConverter>> defaults;
  // In the order of the reference registry.
  AddDefault<bool>(defaults, std::make_shared<BooleanConverter>());
  AddDefault<unsigned char>(defaults, std::make_shared<ByteConverter>());
  AddDefault<ByteArray>(defaults, std::make_shared<ByteArrayConverter>(ByteArrayConverterOptions::Hexadecimal |
                                                                       ByteArrayConverterOptions::HexInclude0x));
  AddDefault<char>(defaults, std::make_shared<CharConverter>());
  AddDefault<platform::DateTime>(defaults, std::make_shared<DateConverter>("o"));
  AddDefault<platform::DateTimeOffset>(defaults, std::make_shared<DateTimeOffsetConverter>());
  AddDefault<Decimal>(defaults, std::make_shared<DecimalConverter>());
  AddDefault<double>(defaults, std::make_shared<DoubleConverter>());
  AddDefault<float>(defaults, std::make_shared<SingleConverter>());
  AddDefault<platform::Guid>(defaults, std::make_shared<GuidConverter>());
  AddDefault<short>(defaults, std::make_shared<IntegerConverter<short>>());
  AddDefault<int>(defaults, std::make_shared<IntegerConverter<int>>());
  AddDefault<long>(defaults, std::make_shared<IntegerConverter<long>>());
  AddDefault<long long>(defaults, std::make_shared<IntegerConverter<long long>>());
  AddDefault<signed char>(defaults, std::make_shared<SByteConverter>());
  AddDefault<std::string>(defaults, std::make_shared<StringConverter>());
  AddDefault<unsigned short>(defaults, std::make_shared<IntegerConverter<unsigned short>>());
  AddDefault<unsigned int>(defaults, std::make_shared<IntegerConverter<unsigned int>>());
  AddDefault<unsigned long>(defaults, std::make_shared<IntegerConverter<unsigned long>>());
  AddDefault<unsigned long long>(defaults, std::make_shared<IntegerConverter<unsigned long long>>());
  AddDefault<Uri>(defaults, std::make_shared<UriConverter>());
  for (auto& [type, converter] : defaults) converters_[type] = Entry{std::move(converter), false};
}

TypeConverterCache& TypeConverterCache::Shared() {
  static TypeConverterCache cache;
  return cache;
}

void TypeConverterCache::AddConverter(std::type_index type, std::shared_ptr<const ITypeConverter> converter) {
  if (!converter) throw std::invalid_argument("Value cannot be null. (Parameter 'typeConverter')");
  if (converter->ValueType() != type)
    throw std::invalid_argument("The converter does not convert this type. (Parameter 'typeConverter')");
  std::lock_guard lock(mutex_);
  std::erase_if(converters_, [](const auto& item) { return item.second.madeOnDemand; });
  converters_[type] = Entry{std::move(converter), false};
}

void TypeConverterCache::RemoveConverter(std::type_index type) {
  std::lock_guard lock(mutex_);
  std::erase_if(converters_, [](const auto& item) { return item.second.madeOnDemand; });
  converters_.erase(type);
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::Find(std::type_index type) const {
  std::lock_guard lock(mutex_);
  auto it = converters_.find(type);
  return it == converters_.end() ? nullptr : it->second.converter;
}

std::shared_ptr<const ITypeConverter> TypeConverterCache::StoreMade(std::type_index type,
                                                                    std::shared_ptr<const ITypeConverter> made) {
  std::lock_guard lock(mutex_);
  auto [it, added] = converters_.try_emplace(type, Entry{std::move(made), true});
  return it->second.converter;
}

}  // namespace corbelin::blueprint
