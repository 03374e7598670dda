/*
 * Checks how objects held through a base pointer are written to JSON and read back as their own
 * class. A registry per base pairs a class with a name; writing adds that name as "$type" when the
 * object's class differs from the declared one, and reading looks the name up to choose what to
 * create. The registries are shared by the tests in the process, so a registration made in one
 * stays for the next. Families are kept apart: a name registered under one base is refused under
 * another.
 */
#include "platform/json/json_type_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// A concrete base with one derived class.
struct Animal {
  static constexpr bool kJsonPolymorphic = true;
  virtual ~Animal() = default;
  std::string name;
};
struct Cat final : Animal {
  // This text is the "$type" value in the JSON, so changing it makes stored data with the old name
  // unreadable unless that name is registered.
  static constexpr std::string_view kTypeName = "Zephly.Models.Cat, Zephly";
  int lives = 9;
};
void to_json(json& j, const Animal& a) { j = {{"name", a.name}}; }
void from_json(const json& j, Animal& a) { j.at("name").get_to(a.name); }
// Writes the inherited name itself, because the Animal overload is not called for a Cat. A base
// member left out here or in the matching from_json would be lost on a round trip.
void to_json(json& j, const Cat& c) { j = {{"name", c.name}, {"lives", c.lives}}; }
void from_json(const json& j, Cat& c) {
  j.at("name").get_to(c.name);
  j.at("lives").get_to(c.lives);
}

// An abstract base (an interface), and a class the registry does not know.
struct IShape {
  static constexpr bool kJsonPolymorphic = true;
  virtual ~IShape() = default;
};
struct Circle final : IShape {
  static constexpr std::string_view kTypeName = "Circle";
  double radius = 0;
};
struct Square final : IShape {
  static constexpr std::string_view kTypeName = "Square";
  int side = 0;
};
// Has no kTypeName and is not registered by the fixture; the one attempt to register it passes a
// name by hand.
struct Hexagon final : IShape {};
void to_json(json& j, const Circle& c) { j = {{"radius", c.radius}}; }
void from_json(const json& j, Circle& c) { j.at("radius").get_to(c.radius); }
void to_json(json& j, const Square& s) { j = {{"side", s.side}}; }
void from_json(const json& j, Square& s) { j.at("side").get_to(s.side); }
void to_json(json& j, const Hexagon&) { j = json::object(); }
void from_json(const json&, Hexagon&) {}

// Another family: its names must never create anything under IShape.
struct IGadget {
  static constexpr bool kJsonPolymorphic = true;
  virtual ~IGadget() = default;
};
// Because it derives from IShape as well, a pointer conversion would succeed; the refusal has to
// come from the registry.
struct Gadget final : IGadget, IShape {  // a shape too, but not registered as one
  static constexpr std::string_view kTypeName = "Zephly.Gadget, Zephly";
  // Counts constructions, so a test can tell whether a refused name still built an object.
  inline static int created = 0;
  Gadget() { ++created; }
};
void to_json(json& j, const Gadget&) { j = json::object(); }
void from_json(const json&, Gadget&) {}

// A record holding polymorphic members the way player data does.
struct Drawing {
  std::shared_ptr<Animal> pet;
  std::vector<std::shared_ptr<IShape>> shapes;
  std::vector<std::unique_ptr<IShape>> owned;
};
void to_json(json& j, const Drawing& d) {
  j = {{"pet", d.pet}, {"shapes", d.shapes}, {"owned", d.owned}};
}
void from_json(const json& j, Drawing& d) {
  j.at("pet").get_to(d.pet);
  j.at("shapes").get_to(d.shapes);
  // A vector of unique_ptr cannot be copied, so it is built as a temporary and moved into place.
  d.owned = j.at("owned").get<std::vector<std::unique_ptr<IShape>>>();
}

class JsonTypeRegistryTest : public ::testing::Test {
 protected:
  // Runs before each test while the registries live on, so from the second test in a process it
  // repeats the same pairs. It relies on Register accepting a pair it already has.
  void SetUp() override {
    JsonTypeRegistry<Animal>::Instance().Register<Cat>();
    JsonTypeRegistry<IShape>::Instance().Register<Circle>();
    JsonTypeRegistry<IShape>::Instance().Register<Square>();
    JsonTypeRegistry<IGadget>::Instance().Register<Gadget>();
  }
};

TEST_F(JsonTypeRegistryTest, TypeIsWrittenOnlyWhenTheClassDiffersFromTheDeclaredOne) {
  auto animal = std::make_shared<Animal>();
  animal->name = "Rex";
  auto cat = std::make_shared<Cat>();
  cat->name = "Tom";
  // The pointer is converted to the declared type first, since the declared type decides whether
  // "$type" is written.
  EXPECT_EQ(json(std::shared_ptr<Animal>(animal)).dump(), R"({"name":"Rex"})");
  EXPECT_EQ(json(std::shared_ptr<Animal>(cat)).dump(),
            R"({"$type":"Zephly.Models.Cat, Zephly","lives":9,"name":"Tom"})");
  // Declared as the class itself: no "$type".
  EXPECT_EQ(JsonTypeRegistry<Cat>::Instance().Write(*cat).dump(), R"({"lives":9,"name":"Tom"})");
  // An empty pointer becomes null, which lets a list keep its gaps.
  EXPECT_EQ(json(std::shared_ptr<Animal>()).dump(), "null");
}

TEST_F(JsonTypeRegistryTest, ARecordComesBackWithItsOwnClasses) {
  Drawing drawing;
  auto cat = std::make_shared<Cat>();
  cat->name = "Tom";
  cat->lives = 3;
  drawing.pet = cat;
  auto circle = std::make_shared<Circle>();
  circle->radius = 1.5;
  auto square = std::make_shared<Square>();
  square->side = 4;
  // The null in the middle must keep its place: if it were dropped, the square would come back at
  // index 1 and the size would be 2.
  drawing.shapes = {circle, nullptr, square};
  drawing.owned.push_back(std::make_unique<Square>());

  const std::string text = json(drawing).dump();
  const auto back = json::parse(text).get<Drawing>();

  // The cast gives null if the reader built a plain Animal, so the class is checked and not just
  // the name, which both classes have.
  const auto* pet = dynamic_cast<const Cat*>(back.pet.get());
  ASSERT_NE(pet, nullptr) << text;
  EXPECT_EQ(pet->name, "Tom");
  EXPECT_EQ(pet->lives, 3);
  ASSERT_EQ(back.shapes.size(), 3u);
  ASSERT_NE(dynamic_cast<const Circle*>(back.shapes[0].get()), nullptr);
  EXPECT_EQ(dynamic_cast<const Circle&>(*back.shapes[0]).radius, 1.5);
  EXPECT_EQ(back.shapes[1], nullptr);
  ASSERT_NE(dynamic_cast<const Square*>(back.shapes[2].get()), nullptr);
  EXPECT_EQ(dynamic_cast<const Square&>(*back.shapes[2]).side, 4);
  ASSERT_EQ(back.owned.size(), 1u);
  EXPECT_NE(dynamic_cast<const Square*>(back.owned[0].get()), nullptr);
  // Writing the result again must give the same text, which covers members not compared one by
  // one, such as the side of the owned square.
  EXPECT_EQ(json(back).dump(), text);
}

TEST_F(JsonTypeRegistryTest, OnlyNamesRegisteredUnderTheBaseAreRead) {
  struct Case {
    json input;
    const char* message;
  };
  // Separate messages tell apart a name no registry has, a name that belongs to another base, a
  // "$type" that is not text, a missing "$type" and a value that is no object. {"side": 4} fits a
  // Square, yet the class is not guessed from its members. The texts hold full C++ class names, so
  // renaming a type or its namespace changes them.
  const Case cases[] = {
      {{{"$type", "Octagon"}}, R"(unknown "$type" "Octagon" for platform::(anonymous namespace)::IShape)"},
      {{{"$type", "Zephly.Gadget, Zephly"}},
       R"("$type" "Zephly.Gadget, Zephly" is a platform::(anonymous namespace)::IGadget, not a platform::(anonymous namespace)::IShape)"},
      {{{"$type", "Zephly.Models.Cat, Zephly"}}, R"(is a platform::(anonymous namespace)::Animal)"},
      {{{"$type", 7}}, R"("$type" of a platform::(anonymous namespace)::IShape must be a text)"},
      {{{"side", 4}}, R"(needs a "$type" member)"},
      {json::array({1}), "must be a JSON object, not array"},
  };
  // The counter is static and other tests may have raised it, so it is compared with its value
  // before the loop, not with zero.
  const int createdBefore = Gadget::created;
  for (const Case& c : cases) {
    try {
      auto shape = c.input.get<std::shared_ptr<IShape>>();
      // Does not stop the test, so the remaining inputs are still tried.
      ADD_FAILURE() << "read " << c.input.dump();
    } catch (const JsonError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.input.dump();
    }
  }
  EXPECT_EQ(Gadget::created, createdBefore) << "a foreign name created an object";
}

TEST_F(JsonTypeRegistryTest, WritingAnUnregisteredClassFails) {
  // Held as IShape, so the registry has to find the real class at run time and then finds no name
  // for it.
  const std::shared_ptr<IShape> hexagon = std::make_shared<Hexagon>();
  EXPECT_THAT([&] { (void)json(hexagon); },
              ::testing::ThrowsMessage<JsonError>(HasSubstr("Hexagon as a platform::(anonymous namespace)::IShape: the class is not registered")));
}

TEST_F(JsonTypeRegistryTest, ANameAndAClassAreRegisteredOnce) {
  auto& shapes = JsonTypeRegistry<IShape>::Instance();
  EXPECT_NO_THROW(shapes.Register<Circle>());  // the same pair again
  EXPECT_TRUE(shapes.IsRegistered("Circle"));
  EXPECT_FALSE(shapes.IsRegistered("Zephly.Gadget, Zephly"));
  // Both directions are exclusive: a second class cannot take a used name, and a class cannot take
  // a second name. Otherwise reading or writing would have two answers.
  EXPECT_THAT([&] { shapes.Register<Hexagon>("Circle"); },
              ::testing::ThrowsMessage<JsonError>(HasSubstr("the name is taken by")));
  EXPECT_THAT([&] { shapes.Register<Circle>("Round"); },
              ::testing::ThrowsMessage<JsonError>(HasSubstr(R"(the class is registered as "Circle")")));
  // The refused call must leave nothing behind, or "Round" would be readable although Register
  // threw.
  EXPECT_FALSE(shapes.IsRegistered("Round"));
}

}  // namespace
}  // namespace platform
