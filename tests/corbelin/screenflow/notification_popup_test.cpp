// The framework's notice popup: modes, buttons, repeated opens and the quit
// prompt of the back key.

#include <gmock/gmock.h>

#include "corbelin/screenflow/common_screen/notification_popup_presenter.h"
#include "screen_flow_fixture.h"

namespace corbelin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr const char* kHidden = "PopupHidden NotificationPopupPresenter";
constexpr const char* kClosed = "ScreenClose NotificationPopupPresenter";

std::shared_ptr<NotificationPopupModel> FullModel(NotificationType type) {
  auto model = std::make_shared<NotificationPopupModel>();
  model->Title = "Title";
  model->Content = "Text";
  model->Type = type;
  model->OkAction = [] { Journal().push_back("OkAction"); };
  model->OkNoticeAction = [] { Journal().push_back("OkNoticeAction"); };
  model->CancelAction = [] { Journal().push_back("CancelAction"); };
  model->CloseAction = [] { Journal().push_back("CloseAction"); };
  return model;
}

class NotificationPopupTest : public ScreenFlowTest {
 protected:
  std::shared_ptr<NotificationPopupPresenter> OpenNotice(std::shared_ptr<NotificationPopupModel> model) {
    return Await(manager->OpenScreen<NotificationPopupPresenter>(std::move(model)));
  }
  static NotificationPopupUIView& NoticeView(const NotificationPopupPresenter& presenter) {
    return *presenter.View();
  }
};

TEST_F(NotificationPopupTest, ShowsTheContentAndTheGroupOfItsMode) {
  for (NotificationType type : {NotificationType::Option, NotificationType::Close}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto popup = OpenNotice(FullModel(type));
    ASSERT_TRUE(popup);
    NotificationPopupUIView& view = NoticeView(*popup);
    // The parts were re-aimed at the popup's own copy.
    ASSERT_NE(view.TxtTitle(), nullptr);
    EXPECT_TRUE(view.TxtTitle()->GetTransform().IsChildOf(view.GetTransform()));
    EXPECT_EQ(view.TxtTitle()->GetText(), "Title");
    EXPECT_EQ(view.TxtContent()->GetText(), "Text");
    EXPECT_EQ(view.NoticeObj()->ActiveSelf(), type == NotificationType::Option);
    EXPECT_EQ(view.CloseObj()->ActiveSelf(), type == NotificationType::Close);
    EXPECT_EQ(popup->GetViewParent(), overlayRoot);
    Await(popup->CloseViewAsync());
  }
}

TEST_F(NotificationPopupTest, EachButtonClosesOnceAndRunsItsOwnActions) {
  struct Case {
    const char* button;
    std::vector<std::string> after;  // what follows the click, in order
  };
  const std::vector<Case> cases = {
      {"cancel", {"sound button_click", kHidden, kClosed, "CloseAction", "CancelAction"}},
      {"ok", {"sound button_click", kHidden, kClosed, "CloseAction", "OkAction"}},
      {"okNotice", {"sound button_click", kHidden, kClosed, "CloseAction", "OkNoticeAction"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto popup = OpenNotice(FullModel(NotificationType::Option));
    NotificationPopupUIView& view = NoticeView(*popup);
    platform::Button* button = std::string(c.button) == "cancel" ? view.BtnCancel()
                               : std::string(c.button) == "ok"   ? view.BtnOk()
                                                                 : view.BtnOkNotice();
    const std::size_t mark = Journal().size();
    button->OnClick().Invoke();
    // The view has no outro: the close ends at once, before the actions.
    EXPECT_EQ(popup->ScreenStatus(), ScreenStatus::Closed);
    EXPECT_THAT(JournalSince(mark), ElementsAreArray(c.after));
    Settle();
    EXPECT_TRUE(manager->ActiveScreens().empty());
  }
}

TEST_F(NotificationPopupTest, ReopeningRunsAnActionOncePerClick) {
  auto popup = OpenNotice(FullModel(NotificationType::Option));
  // Opened again while open, then closed and opened again.
  OpenNotice(FullModel(NotificationType::Option));
  NotificationPopupUIView& view = NoticeView(*popup);
  view.BtnCancel()->OnClick().Invoke();
  Settle();
  OpenNotice(FullModel(NotificationType::Option));
  OpenNotice(nullptr);  // keeps the model
  const std::size_t mark = Journal().size();
  view.BtnOkNotice()->OnClick().Invoke();
  EXPECT_THAT(JournalSince(mark), ElementsAre("sound button_click", kHidden, kClosed, "CloseAction", "OkNoticeAction"));
  // Closed: the buttons are unwired.
  Settle();
  const std::size_t closedMark = Journal().size();
  view.BtnOk()->OnClick().Invoke();
  EXPECT_TRUE(JournalSince(closedMark).empty());
}

TEST_F(NotificationPopupTest, BackKeyClosesTheTopScreenOrAsksToQuit) {
  manager->EnableBackToClose(true);
  auto home = Open<HomeScreenPresenter>();
  auto shop = Open<ShopScreenPresenter>();
  events->InjectBackKey();
  Settle();
  EXPECT_EQ(shop->ScreenStatus(), ScreenStatus::Closed);
  EXPECT_EQ(manager->ActiveScreens().size(), 1U);

  // One screen: the quit prompt.
  events->InjectBackKey();
  Settle();
  auto prompt = std::dynamic_pointer_cast<NotificationPopupPresenter>(manager->CurrentActiveScreen().Value());
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->Model()->Title, "Are you sure?");
  EXPECT_EQ(prompt->Model()->Content, "Do you really want to quit?");
  EXPECT_EQ(prompt->Model()->Type, NotificationType::Option);
  NotificationPopupUIView& view = NoticeView(*prompt);
  ASSERT_TRUE(view.NoticeObj()->ActiveSelf());

  // Cancel only closes.
  view.BtnCancel()->OnClick().Invoke();
  Settle();
  EXPECT_FALSE(platform::Application::Instance().IsQuitting());
  EXPECT_EQ(manager->CurrentActiveScreen().Value(), home);

  events->InjectBackKey();
  Settle();
  view.BtnOkNotice()->OnClick().Invoke();
  EXPECT_TRUE(platform::Application::Instance().IsQuitting());

  // Switched off (the default), the back key does nothing.
  manager->EnableBackToClose(false);
  Settle();
  const auto stack = manager->ActiveScreens();
  events->InjectBackKey();
  Settle();
  EXPECT_EQ(manager->ActiveScreens(), stack);
}

}  // namespace
}  // namespace corbelin::testing
