// Cells of characters, byte arrays, dates, GUIDs, URIs, decimals, arrays and
// read-only collections; whole-row converters; the member cache.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "corbelin/blueprint/converter/type_converter_cache.h"
#include "corbelin/blueprint/reader/blueprint_by_row.h"
#include "corbelin/blueprint/reader/csv_helper.h"
#include "corbelin/blueprint/reader/generic_blueprint_reader.h"

namespace corbelin::blueprint {
namespace {

// Converts one cell through a cache of its own, so that no converter carries over between checks.
// Nullopt means a BlueprintError; other exceptions escape and fail the test. For an optional T the
// result is nested: the outer level says whether the cell was read, the inner one whether it held
// a value.
template <class T>
std::optional<T> Read(std::string_view text) {
  TypeConverterCache cache;
  try {
    return cache.GetConverter<T>()->ConvertFromString(text);
  } catch (const BlueprintError&) {
    return std::nullopt;
  }
}

template <class T>
std::string Write(const T& value) {
  TypeConverterCache cache;
  return cache.GetConverter<T>()->ConvertToString(value);
}

TEST(FormattedCellsTest, Characters) {
  EXPECT_EQ(Read<char>("a"), 'a');
  EXPECT_EQ(Read<char>(" b "), 'b') << "two or more characters are trimmed first";
  // A single character is taken as it is, so a lone blank survives although " b " loses its
  // blanks.
  EXPECT_EQ(Read<char>(" "), ' ');
  EXPECT_EQ(Read<char>(R"("c")"), 'c') << "else JSON";
  EXPECT_EQ(Read<char>("ab"), std::nullopt);
  EXPECT_EQ(Read<char>(""), std::nullopt);
  EXPECT_EQ(Write('x'), R"("x")");
}

TEST(FormattedCellsTest, ByteArrays) {
  const ByteArray expected{{0x0A, 0xFF}};
  EXPECT_EQ(Read<ByteArray>("0x0AFF"), expected);
  EXPECT_EQ(Read<ByteArray>("0AFF"), expected);
  EXPECT_EQ(Read<ByteArray>("0x0aff"), expected);
  EXPECT_EQ(Read<ByteArray>("0AF"), std::nullopt);
  EXPECT_EQ(Read<ByteArray>("0xZZ"), std::nullopt);
  EXPECT_EQ(Read<ByteArray>(""), std::nullopt) << "an absent cell is read as JSON";
  EXPECT_EQ(Write(expected), "0x0AFF");

  // With dashes a byte takes three characters, two digits and the dash, hence ByteLength 3. The
  // text itself has no leading dash: three bytes give 8 characters, not 9.
  ByteArrayConverter dashes(ByteArrayConverterOptions::Hexadecimal | ByteArrayConverterOptions::HexDashes);
  EXPECT_EQ(dashes.HexStringPrefix(), "-");
  EXPECT_EQ(dashes.ByteLength(), 3);
  EXPECT_EQ(dashes.ConvertFromString("0A-FF-10").bytes, (std::vector<std::uint8_t>{0x0A, 0xFF, 0x10}));
  EXPECT_EQ(dashes.ConvertToString(expected), "0A-FF");

  ByteArrayConverter base64(ByteArrayConverterOptions::Base64);
  // Four bytes are one more than a group of three: "Man" becomes TWFu, and the lone 'y' becomes eQ
  // with two padding signs.
  const ByteArray bytes{{'M', 'a', 'n', 'y'}};
  EXPECT_EQ(base64.ConvertToString(bytes), "TWFueQ==");
  EXPECT_EQ(base64.ConvertFromString("TWFueQ=="), bytes);
  EXPECT_THROW(base64.ConvertFromString("TWF*"), BlueprintError);

  // The two families of options exclude each other, and the constructor itself refuses the mix.
  try {
    ByteArrayConverter both(ByteArrayConverterOptions::Base64 | ByteArrayConverterOptions::HexInclude0x);
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "ByteArrayConverter must be configured exclusively with HexDecimal options, or exclusively with "
                 "Base64 options.  Was Base64, HexInclude0x");
  }
}

TEST(FormattedCellsTest, DatesInRoundTripFormatAreReadAsUtcAndBadOnesGiveNone) {
  using platform::DateTime;
  // The round-trip format has exactly seven digits after the seconds, so the text written back
  // equals the text read.
  const auto utc = Read<DateTime>("2024-02-15T18:32:17.1234567Z");
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc->Kind(), platform::DateTimeKind::Utc);
  EXPECT_EQ(Write(*utc), "2024-02-15T18:32:17.1234567Z");
  // 18:32:17 at two hours ahead of UTC is 16:32:17 UTC.
  const auto shifted = Read<DateTime>("2024-02-15T18:32:17.0000000+02:00");
  EXPECT_EQ(Write(*shifted), "2024-02-15T16:32:17.0000000Z") << "adjusted to UTC";
  // Years the nanosecond clock cannot hold are read and adjusted alike.
  const auto late = Read<DateTime>("9999-12-31T23:59:59.9999999+02:00");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->Kind(), platform::DateTimeKind::Utc);
  EXPECT_EQ(Write(*late), "9999-12-31T21:59:59.9999999Z");
  EXPECT_EQ(Write(*Read<DateTime>("1760-03-01T00:00:00.0000000Z")), "1760-03-01T00:00:00.0000000Z");
  // A date cell that cannot be read gives an empty DateTime, not an error: the comparison would
  // fail on nullopt. The third text lacks the seven fraction digits. The last has the right form,
  // yet its year lies below the range, whereas 1760 above is still read.
  for (std::string_view none : {"", "tomorrow", "2024-02-15T18:32:17Z", "1700-01-01T00:00:00.0000000Z"}) {
    EXPECT_EQ(Read<DateTime>(none), DateTime()) << none;
  }
  EXPECT_EQ(Write(DateTime()), "");

  // Unlike DateTime, this type keeps the offset it was given, accepts a time without fraction, is
  // written as a quoted JSON string, and fails on an empty cell.
  const auto offset = Read<platform::DateTimeOffset>("2024-02-15T18:32:17+02:00");
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->offset, std::chrono::minutes(120));
  EXPECT_EQ(Write(*offset), R"("2024-02-15T18:32:17+02:00")");
  EXPECT_EQ(Read<platform::DateTimeOffset>(""), std::nullopt);
}

TEST(FormattedCellsTest, GuidsInEveryStandardForm) {
  const std::string d = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const auto guid = Read<platform::Guid>(d);
  ASSERT_TRUE(guid);
  EXPECT_EQ(guid->ToString(), d);
  for (std::string text : {std::string("0F8FAD5BD9CB469FA16570867728950E"), "{" + d + "}", "(" + d + ")",
                           std::string("{0x0f8fad5b,0xd9cb,0x469f,{0xa1,0x65,0x70,0x86,0x77,0x28,0x95,0x0e}}"),
                           "\"" + d + "\""}) {
    EXPECT_EQ(Read<platform::Guid>(text), guid) << text;
  }
  for (std::string_view bad : {"", "0f8fad5b-d9cb-469f-a165", "zf8fad5b-d9cb-469f-a165-70867728950e", "{x}"}) {
    EXPECT_EQ(Read<platform::Guid>(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(Write(*guid), "\"" + d + "\"");
}

TEST(FormattedCellsTest, AbsoluteUrisAndExactDecimals) {
  EXPECT_EQ(Read<Uri>("https://example.com/a?b=1")->Scheme(), "https");
  EXPECT_EQ(Read<Uri>(R"("mailto:cat@example.com")")->ToString(), "mailto:cat@example.com");
  // A URI must be absolute, so a path without scheme fails; a scheme cannot start with a digit
  // either.
  for (std::string_view bad : {"/relative", "no scheme", "1http://x", ""}) EXPECT_EQ(Read<Uri>(bad), std::nullopt) << bad;
  EXPECT_EQ(Write(*Uri::TryCreate("https://example.com")), R"("https://example.com")");

  // Equality goes by value, so 1.50 equals 1.5, but trailing zeros are kept for writing: 12.340
  // below comes back with its last zero.
  EXPECT_EQ(Read<Decimal>("1.50"), Decimal::Parse("1.5"));
  EXPECT_EQ(Read<Decimal>(" -3 ")->ToString(), "-3");
  EXPECT_EQ(Read<Decimal>("0.05")->ToString(), "0.05");
  EXPECT_EQ(Read<Decimal>("1e3"), Decimal::Parse("1000")) << "else JSON";
  EXPECT_EQ(Read<Decimal>("1,5"), std::nullopt);
  EXPECT_EQ(Read<Decimal>(""), std::nullopt);
  EXPECT_EQ(Read<Decimal>("79228162514264337593543950336"), std::nullopt) << "beyond the largest decimal";
  EXPECT_EQ(Write(*Decimal::Parse("12.340")), "12.340");
}

TEST(FormattedCellsTest, ArraysMayBeAbsentAndAreWrittenAsJson) {
  using Array = std::optional<std::vector<int>>;
  EXPECT_EQ(Read<Array>("4,5"), Array(std::vector<int>{4, 5}));
  // Two optionals are unwrapped here: the outer one is set because the read succeeded, the inner
  // one is empty because the cell was.
  const std::optional<Array> empty = Read<Array>("");
  ASSERT_TRUE(empty) << "an empty cell reads";
  EXPECT_FALSE(empty->has_value()) << "as no array";
  EXPECT_EQ(Read<Array>("4,,5"), std::nullopt) << "an empty item is no integer";
  EXPECT_EQ(Write(Array(std::vector<int>{4, 5})), "[4,5]");
  EXPECT_EQ(Write(Array()), "");
  using Names = std::optional<std::vector<std::string>>;
  EXPECT_EQ(Write(Names(std::vector<std::string>{"a", "b"})), R"(["a","b"])");

  using ReadOnly = ReadOnlyCollection<int>;
  EXPECT_EQ(Read<ReadOnly>("1,2"), ReadOnly({1, 2}));
  // An empty cell gives an empty collection, not an absent one as the optional array does. This
  // converter reads but refuses to write, with a std::logic_error.
  EXPECT_EQ(Read<ReadOnly>("")->Count(), 0u);
  EXPECT_THROW(Write(ReadOnly({1})), std::logic_error);
}

TEST(FormattedCellsTest, TheRegistryHandsOutTheNamedConverters) {
  TypeConverterCache cache;
  struct Case {
    // Borrowed from the cache, which keeps the converters it made; the cache must outlive the
    // cases.
    const ITypeConverter* converter;
    const std::type_info& expected;
  };
  const Case cases[] = {
      {cache.GetConverter<std::vector<int>>().get(), typeid(ListGenericConverter<int>)},
      {cache.GetConverter<std::optional<std::vector<int>>>().get(), typeid(ArrayGenericConverter<int>)},
      {cache.GetConverter<std::map<std::string, int>>().get(), typeid(DictionaryGenericConverter<std::map<std::string, int>>)},
      {cache.GetConverter<std::pair<int, int>>().get(), typeid(PairGenericConverter<int, int>)},
      {cache.GetConverter<std::tuple<int, int, int>>().get(), typeid(Tuple3GenericConverter<int, int, int>)},
      {cache.GetConverter<glm::vec2>().get(), typeid(EngineVector2Converter)},
      {cache.GetConverter<glm::vec3>().get(), typeid(EngineVector3Converter)},
      {cache.GetConverter<std::optional<int>>().get(), typeid(NullableConverter<int>)},
      {cache.GetConverter<unsigned char>().get(), typeid(ByteConverter)},
      {cache.GetConverter<std::int64_t>().get(), typeid(Int64Converter)},
      {cache.GetConverter<float>().get(), typeid(SingleConverter)},
      {cache.GetConverter<double>().get(), typeid(DoubleConverter)},
      {cache.GetConverter<platform::DateTime>().get(), typeid(DateConverter)},
      {cache.GetConverter<ByteArray>().get(), typeid(ByteArrayConverter)},
  };
  // The dereference makes typeid report the dynamic type, not ITypeConverter. An optional vector
  // gets the array converter, not the nullable one that an optional int gets.
  for (const auto& c : cases) EXPECT_EQ(typeid(*c.converter), c.expected) << c.expected.name();
  EXPECT_EQ(SingleConverter::defaultFormat(), "R");
  EXPECT_EQ(DoubleConverter::defaultFormat(), "R");
  EXPECT_EQ(std::static_pointer_cast<const DateConverter>(cache.Find(typeid(platform::DateTime)))->dateFormat(), "o");
}

// [SECTION] Whole-row converters

struct PointRecord;
// Reads "x;y" from the column "Point".
class PointRowConverter final : public ICustomTypeConverter<struct PointRecord> {
 public:
  explicit PointRowConverter(int scale) : scale_(scale) {}
  // Only declared here, since PointRecord is still incomplete; the bodies follow its definition.
  PointRecord ConvertFromCsv(const CsvRow& row) const override;
  std::string ConvertToString(const PointRecord& value) const override;

 private:
  int scale_;
};

struct PointRecord {
  std::string Id;
  int x = 0;
  int y = 0;
  static constexpr std::string_view kCsvHeaderKey = "Id";
  // The 10 goes to PointRowConverter's constructor as the scale. The attribute is a function-local
  // static, made on the first call and shared by later ones, also through a derived record.
  static const CustomTypeConverterAttribute& CustomTypeConverter() {
    static const auto attribute = CustomTypeConverterAttribute::Of<PointRowConverter>(10);
    return attribute;
  }
};

// Inherits its base's row converter.
struct LabelledPointRecord : PointRecord {};

PointRecord PointRowConverter::ConvertFromCsv(const CsvRow& row) const {
  const std::string_view point = CsvHelper::GetField(row, "Point");
  const std::size_t semicolon = point.find(';');
  PointRecord record;
  record.Id = std::string(CsvHelper::GetField(row, "Id"));
  // "3;4" with scale 10 gives x = 30 and y = 40; std::stoi throws on a part without a number.
  record.x = scale_ * std::stoi(std::string(point.substr(0, semicolon)));
  record.y = scale_ * std::stoi(std::string(point.substr(semicolon + 1)));
  return record;
}

std::string PointRowConverter::ConvertToString(const PointRecord& value) const {
  return value.Id + "=" + std::to_string(value.x) + ";" + std::to_string(value.y);
}

class PointBlueprint : public GenericBlueprintReaderByRow<std::string, PointRecord> {};

TEST(WholeRowConverterTest, EveryRowIsReadByTheRecordsConverter) {
  PointBlueprint table;
  table.DeserializeFromCsv("Id,Point\na,1;2\nb,3;4\n");
  ASSERT_EQ(table.Count(), 2u);
  EXPECT_EQ(table["b"].x, 30);
  EXPECT_EQ(table["b"].y, 40);
  // The row converter writes a record as one string, so a row has one cell under the key's header
  // and the "Point" column is gone. The scale is not undone: "1;2" comes back as 10;20.
  EXPECT_EQ(table.SerializeToRawData(), (RawRows{{"Id"}, {"a=10;20"}, {"b=30;40"}}));

  BlueprintByRow<LabelledPointRecord> list;
  EXPECT_EQ(LabelledPointRecord::CustomTypeConverter().TypeConverter<PointRecord>(),
            PointRecord::CustomTypeConverter().TypeConverter<PointRecord>())
      << "a subclass inherits the declaration";

  // Of<> compiles for a type that is no converter; the refusal comes at run time.
  struct NotAConverter {};
  try {
    CustomTypeConverterAttribute::Of<NotAConverter>();
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("does not implement ITypeConverter"), std::string::npos);
  }
}

// [SECTION] The member cache

struct Inner {
  std::string Code;
  static void Describe(RecordSchema<Inner>& s) { s.Field("Code", &Inner::Code); }
};
struct Outer {
  int Id = 0;
  std::vector<int> Values;
  Inner Detail;
  static void Describe(RecordSchema<Outer>& s) {
    // Nested sets the mark the test looks for with IsDefined; Field does not. The order of these
    // calls is the order of the members.
    s.Field("Id", &Outer::Id).Field("Values", &Outer::Values).Nested("Detail", &Outer::Detail);
  }
};

TEST(MemberCacheTest, MembersAreListedOnceInDeclarationOrder) {
  const auto& members = CsvHelper::GetAllFieldAndProperties<Outer>();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].MemberName, "Id");
  EXPECT_EQ(members[1].MemberType, std::type_index(typeid(std::vector<int>)));
  EXPECT_TRUE(members[2].IsDefined<NestedBlueprintAttribute>());
  EXPECT_FALSE(members[0].IsDefined<NestedBlueprintAttribute>());
  // Taken after the first lookup has filled the entry, so the count covers whatever other tests
  // have cached. A second lookup must return the same vector, by address, and add nothing.
  const std::size_t cached = CsvHelper::MemberInfos().Count();
  EXPECT_EQ(&CsvHelper::GetAllFieldAndProperties<Outer>(), &members);
  EXPECT_EQ(CsvHelper::MemberInfos().Count(), cached);
}

}  // namespace
}  // namespace corbelin::blueprint
