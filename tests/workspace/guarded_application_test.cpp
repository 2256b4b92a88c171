/*
 * Throws from a QObject's event handler while an event is being delivered and checks that the
 * application turns the exception into an error box.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "workspace/ui/guarded_application.h"

namespace tracely {
namespace {

class FailingAction : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) throw std::runtime_error("Cannot open file \"/x/12345.prj\"");
        return QObject::event(e);
    }
};

TEST(GuardedApplication, ReportsAnEscapedFailureInAnErrorBoxAndGoesOn)
{
    int argc = 1;
    char name[] = "tracely";
    char* argv[] = {name, nullptr};
    TGuardedApplication app(argc, argv);
    RecordingMessages messages;
    app.SetMessages(&messages);

    FailingAction target;
    QEvent first(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &first));
    // A second throwing event proves that the first left delivery working, so two equal boxes are
    // expected, each with the exception's own text.
    QEvent second(QEvent::User);
    QCoreApplication::sendEvent(&target, &second);

    const std::vector<RecordingMessages::Box> expected(2, {"ERROR", "Cannot open file \"/x/12345.prj\""});
    EXPECT_EQ(messages.shown, expected);
}

}  // namespace
}  // namespace tracely
