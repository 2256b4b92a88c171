// The file dialogs over byte paths, with Qt's own dialog: started in a directory named in
// Latin-1, it lists the directory's files and gives back the chosen one by its bytes.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "workspace/ui/byte_path_dialog.h"

namespace tracely {

namespace fs = std::filesystem;

class ByteDirDialogTest : public QObject {
    Q_OBJECT

private:
    // Once the dialog lists `name`, types it into the name field and accepts; or rejects.
    static void answerWhenListed(QFileDialog& dialog, const QString& name, bool accept)
    {
        auto* timer = new QTimer(&dialog);
        QObject::connect(timer, &QTimer::timeout, &dialog, [&dialog, name, accept, timer] {
            auto* list = dialog.findChild<QListView*>("listView");
            if (!list || !list->model()) return;
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row) {
                if (list->model()->index(row, 0, root).data().toString() != name) continue;
                timer->stop();
                dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
                QMetaObject::invokeMethod(&dialog, accept ? "accept" : "reject");
                return;
            }
        });
        timer->start(10);
    }

private slots:
    void aLatin1DirectoryListsItsFilesAndGivesBackTheChosenOnesBytes()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const std::string dir = tmp.path().toStdString() + "/caf\xE9/PRJ/";
        fs::create_directories(dir);
        std::ofstream(dir + "a.prj") << "project";

        QFileDialog open(nullptr, "Open Project File", QString(), "Project Files (*.prj)");
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.setFileMode(QFileDialog::ExistingFile);
        answerWhenListed(open, "a.prj", true);
        QCOMPARE(RunFileDialog(open, dir), std::optional<std::string>(dir + "a.prj"));

        QFileDialog cancelled(nullptr, "Open Project File", QString(), "Project Files (*.prj)");
        cancelled.setOption(QFileDialog::DontUseNativeDialog);
        answerWhenListed(cancelled, "a.prj", false);
        QCOMPARE(RunFileDialog(cancelled, dir), std::optional<std::string>());

        std::error_code ec;
        fs::remove_all(tmp.path().toStdString() + "/caf\xE9", ec);  // Qt cannot see it to remove it
    }
};

}  // namespace tracely

QTEST_MAIN(tracely::ByteDirDialogTest)
#include "byte_path_dialog_test.moc"
