#pragma once
// The real player-data store on a temporary preference file, reopened at
// will to stand for a restart of the app.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "corbelin/utilities/user_data/handle_local_user_data_services.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/temp_dir.h"
#include "support/log_services.h"

namespace pellucor::testing {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }

  // Drops the cache and reads the preference file again.
  void Restart() {
    services_.reset();
    prefs_.reset();
    prefs_ = std::make_shared<platform::PreferenceStore>(dir_.Path());
    log_ = std::make_shared<test_support::RecordingLogService>();
    services_ = std::make_shared<corbelin::HandleLocalUserDataServices>(log_, prefs_);
  }

  template <class T>
  std::shared_ptr<T> Load() {
    auto task = services_->Load<T>();
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }

  void SaveAll() {
    auto task = services_->SaveAll();
    EXPECT_TRUE(task.IsDone());
  }

  // Stores `json` as the text of record T, as an older build would have.
  template <class T>
  void StoreText(const std::string& json) {
    prefs_->SetString(corbelin::BaseHandleUserDataServices::KeyOf<T>(), json);
    prefs_->Save();
  }

  std::string StoredText(const std::string& key) const { return prefs_->GetString(key); }

  platform::TempDir dir_;
  std::shared_ptr<platform::PreferenceStore> prefs_;
  std::shared_ptr<test_support::RecordingLogService> log_;
  std::shared_ptr<corbelin::HandleLocalUserDataServices> services_;
};

}  // namespace pellucor::testing
