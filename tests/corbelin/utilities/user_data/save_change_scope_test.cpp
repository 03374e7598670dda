/*
 * Checks when changed records reach the preference store, by counting its commits and reading the
 * stored JSON. The fixture loads two records and saves them once, so every test starts from a
 * known stored state. Payments and grants each ask for an immediate save; an open scope holds
 * those requests back, and the end of the outermost scope writes them together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "corbelin/utilities/user_data/save_change.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace corbelin {
namespace {

// Two records an exchange changes together: what is paid and what is got.
class ScopeWallet : public LocalData<ScopeWallet> {
 public:
  // The stored key is this name behind "LD-", as the fixture's read helpers spell it out.
  static constexpr std::string_view kTypeName = "ScopeWallet";
  int coins = 100;
};
// The JSON library finds this pair by argument-dependent lookup, so both functions must stay in
// the namespace of the record.
void to_json(nlohmann::json& j, const ScopeWallet& w) { j = {{"coins", w.coins}}; }
void from_json(const nlohmann::json& j, ScopeWallet& w) { w.coins = j.at("coins").get<int>(); }

class ScopeShelf : public LocalData<ScopeShelf> {
 public:
  static constexpr std::string_view kTypeName = "ScopeShelf";
  int hats = 0;
};
void to_json(nlohmann::json& j, const ScopeShelf& s) { j = {{"hats", s.hats}}; }
void from_json(const nlohmann::json& j, ScopeShelf& s) { s.hats = j.at("hats").get<int>(); }

class SaveChangeScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs_ = std::make_shared<platform::PreferenceStore>(dir_.Path());
    log_ = std::make_shared<test_support::RecordingLogService>();
    store_ = std::make_shared<HandleLocalUserDataServices>(log_, prefs_);
    wallet_ = store_->Load<ScopeWallet>().Result();
    shelf_ = store_->Load<ScopeShelf>().Result();
    // Stores the starting values, so that a test can see the old text while a scope is open. The
    // commit count is taken afterwards to leave this write out.
    store_->SaveAll().Result();
    commitsBefore_ = prefs_->CommitCount();
  }

  // A purchase as the controllers make it: each change saved right away.
  void Pay(int price) {
    wallet_->coins -= price;
    SaveChangeNow(store_, log_, "a payment");
  }
  void Grant() {
    ++shelf_->hats;
    SaveChangeNow(store_, log_, "a grant");
  }

  std::uint64_t Commits() const { return prefs_->CommitCount() - commitsBefore_; }
  std::string StoredWallet() const { return prefs_->GetString("LD-ScopeWallet"); }
  std::string StoredShelf() const { return prefs_->GetString("LD-ScopeShelf"); }

  // Declared first and so destroyed last, after the store that works in this directory.
  platform::TempDir dir_;
  std::shared_ptr<platform::PreferenceStore> prefs_;
  std::shared_ptr<test_support::RecordingLogService> log_;
  std::shared_ptr<HandleLocalUserDataServices> store_;
  std::shared_ptr<ScopeWallet> wallet_;
  std::shared_ptr<ScopeShelf> shelf_;
  std::uint64_t commitsBefore_ = 0;
};

TEST_F(SaveChangeScopeTest, WithoutAScopeEachChangeIsItsOwnWrite) {
  Pay(30);
  Grant();
  EXPECT_EQ(Commits(), 2U);
}

TEST_F(SaveChangeScopeTest, ChangesUnderAScopeAreWrittenOnceAtItsEnd) {
  {
    SaveChangeScope purchase("a hat");
    EXPECT_TRUE(SaveChangeScope::IsOpen());
    Pay(30);
    EXPECT_EQ(Commits(), 0U) << "nothing is written half-way";
    EXPECT_EQ(StoredWallet(), R"({"coins":100})");
    Grant();
  }
  EXPECT_FALSE(SaveChangeScope::IsOpen());
  EXPECT_EQ(Commits(), 1U);
  EXPECT_EQ(StoredWallet(), R"({"coins":70})");
  EXPECT_EQ(StoredShelf(), R"({"hats":1})");
}

TEST_F(SaveChangeScopeTest, NestedScopesWriteOnceAtTheOutermostEnd) {
  {
    SaveChangeScope outer("a bundle");
    Pay(10);
    {
      SaveChangeScope inner("a hat");
      Grant();
    }
    EXPECT_EQ(Commits(), 0U) << "the inner end leaves the write to the outer one";
    Grant();
  }
  EXPECT_EQ(Commits(), 1U);
  EXPECT_EQ(StoredShelf(), R"({"hats":2})");
  // Once closed, the next change is written at once again.
  Pay(5);
  // One commit from the closed scope and one from this payment.
  EXPECT_EQ(Commits(), 2U);
}

TEST_F(SaveChangeScopeTest, AScopeLeftByAnExceptionStillWritesWhatChanged) {
  EXPECT_THROW(
      {
        SaveChangeScope purchase("a hat");
        Pay(30);
        throw std::runtime_error("the grant failed");
      },
      std::runtime_error);
  // The scope's destructor runs while the exception unwinds, so the payment is written although no
  // grant followed.
  EXPECT_FALSE(SaveChangeScope::IsOpen());
  EXPECT_EQ(Commits(), 1U);
  EXPECT_EQ(StoredWallet(), R"({"coins":70})");
}

TEST_F(SaveChangeScopeTest, AScopeWithoutChangesOrWithAStoreGoneWritesNothing) {
  { SaveChangeScope idle("nothing"); }
  EXPECT_EQ(Commits(), 0U);
  {
    SaveChangeScope purchase("a hat");
    Pay(30);
    wallet_.reset();
    shelf_.reset();
    // The test gives up its own references to the records and the store; the preference store
    // stays alive, so commits can still be counted.
    store_.reset();  // the store ends before the scope: nothing to write, no crash
  }
  EXPECT_EQ(Commits(), 0U);
}

}  // namespace
}  // namespace corbelin
