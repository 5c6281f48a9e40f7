/*
 * Keeps one Qt backend for the whole test run through a gtest global environment, and gives tests
 * helpers to find a form's visible window, show it and wait for it, act once a form is modal,
 * drain queued events, save screenshots and locate dark pixels. Backend() dereferences a pointer
 * set only between the environment's SetUp and TearDown, so it must be called from tests or
 * fixtures, not static initialisers.
 */
#include "qt_env.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/ui/qt/qt_backend.h"

namespace qt_test {

namespace {

// Made before the first test, destroyed after the last (before the process exits).
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // Static storage keeps argc and argv valid after SetUp returns, as Qt requires of the
    // arguments a QApplication keeps.
    static int argc = 1;
    static char name[] = "platform_ui_qt_tests";
    static char* argv[] = {name, nullptr};
    backend_ = ui::qt::MakeQtBackend(argc, argv);
  }
  void TearDown() override { backend_.reset(); }
  ui::Backend& Get() { return *backend_; }

 private:
  std::unique_ptr<ui::Backend> backend_;
};

// Registered during static initialisation; gtest owns the object and runs its SetUp before the
// first test.
QtEnvironment* const environment =
    static_cast<QtEnvironment*>(testing::AddGlobalTestEnvironment(new QtEnvironment));

}  // namespace

ui::Backend& Backend() {
  return environment->Get();
}

QWidget* WindowOf(const ui::Form& form) {
  const QString name = QString::fromStdString(form.Name());
  // Only visible windows count, so a hidden or closed form yields nullptr.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name && w->isVisible())
      return w;
  }
  return nullptr;
}

bool ShowAndWait(ui::Form& form) {
  form.Show();
  QWidget* window = WindowOf(form);
  if (window == nullptr || !QTest::qWaitForWindowExposed(window))
    return false;
  window->activateWindow();
  const bool active = QTest::qWaitForWindowActive(window);
  Settle();
  return active;
}

void WhenModal(ui::Form& form, std::function<void()> step) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &form, step = std::move(step)] {
    // Polls every 5 ms until the modal flag and a visible window both hold; the timer is stopped
    // and deleted later because this runs inside its own signal.
    if (!form.InModalSession() || WindowOf(form) == nullptr)
      return;
    poll->stop();
    poll->deleteLater();
    Settle();
    step();
  });
  poll->start();
}

void Settle() {
  // Several passes let work posted by earlier work run too; deferred deletes are sent explicitly
  // because processEvents does not deliver them.
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool GrabToPng(const ui::Form& form, std::string_view name) {
  QWidget* window = WindowOf(form);
  if (window == nullptr)
    return false;
  const QString path = QStringLiteral(VEMKO_QT_PNG_DIR "/qt_") +
                       QString::fromUtf8(name.data(), name.size()) + QStringLiteral(".png");
  return window->grab().save(path);
}

std::pair<int, int> InkColumns(const QImage& image, QRect area) {
  int first = -1;
  int last = -1;
  // Scans column by column and breaks at the first pixel darker than 110, so ink in columns 10 to
  // 40 gives {10, 40}.
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      // Text: dark on the light boxes and titles.
      if (image.pixelColor(x, y).lightness() < 110) {
        if (first < 0)
          first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

}  // namespace qt_test
