/*
 * Builds two small result dialogs entirely in their constructors, from texts and rows that are
 * already formatted. Nothing is computed here and the dialogs keep no copy of the data beyond what
 * the widgets show. The widgets are owned by their Qt parents, so the member pointers are never
 * deleted here and are valid only as long as the dialog lives.
 */
#include "axes/ui/ax_check_dlgs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "axes/ui/point_frames.h"

namespace tracely {

TAXInfDlg::TAXInfDlg(const std::string& caption, const std::string& topLine, const std::string& quantLine,
                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName("AXInfDlg");
    setWindowTitle(Latin1(caption));
    auto* v = new QVBoxLayout(this);
    TopLbl = new QLabel(Latin1(topLine), this);
    TopLbl->setObjectName("TopLbl");
    QFont bold = TopLbl->font();
    bold.setBold(true);
    TopLbl->setFont(bold);
    TopLbl->setAlignment(Qt::AlignCenter);
    v->addWidget(TopLbl);

    QntGrp = new QGroupBox("Quantization Error", this);
    QntGrp->setObjectName("QntGrp");
    QntGrp->setAccessibleName("Quantization Error");
    auto* g = new QVBoxLayout(QntGrp);
    QntLbl = new QLabel(Latin1(quantLine), QntGrp);
    QntLbl->setObjectName("QntLbl");
    QFont under = QntLbl->font();
    under.setUnderline(true);
    QntLbl->setFont(under);
    QntLbl->setAlignment(Qt::AlignCenter);
    // Lets the user select the quantization error with the mouse and copy it.
    QntLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    g->addWidget(QntLbl);
    v->addWidget(QntGrp);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Replaces Qt's own caption, which may depend on the translation or the desktop style.
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    v->addWidget(buttons);
    setMinimumWidth(260);
}

TChRsltDlg::TChRsltDlg(const std::string& groupCaption, const std::string& topLine, const std::string& reason,
                       bool isX, const std::vector<TAxisInfoRow>& rows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ChRsltDlg");
    setWindowTitle("Axis Information");
    auto* v = new QVBoxLayout(this);
    InfGrp = new QGroupBox(Latin1(groupCaption), this);
    InfGrp->setObjectName("InfGrp");
    InfGrp->setAccessibleName(InfGrp->title());
    auto* g = new QVBoxLayout(InfGrp);
    TopLbl = new QLabel(Latin1(topLine), InfGrp);
    TopLbl->setObjectName("TopLbl");
    QFont bold = TopLbl->font();
    bold.setBold(true);
    TopLbl->setFont(bold);
    g->addWidget(TopLbl);
    ReasonLbl = new QLabel(Latin1(reason), InfGrp);
    ReasonLbl->setObjectName("ReasonLbl");
    ReasonLbl->setWordWrap(true);
    // A hidden label takes no room in the layout, so an empty reason leaves no gap above the list.
    ReasonLbl->setVisible(!reason.empty());
    g->addWidget(ReasonLbl);

    RsltLst = new QTreeWidget(InfGrp);
    RsltLst->setObjectName("RsltLst");
    RsltLst->setAccessibleName("Ticks");
    RsltLst->setRootIsDecorated(false);
    RsltLst->setSelectionBehavior(QAbstractItemView::SelectRows);
    RsltLst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The direction changes only the last two captions; the order must match the cells filled in
    // below.
    RsltLst->setHeaderLabels({"Value", "Value Delta", isX ? "X Coord" : "Y Coord", isX ? "X Delta" : "Y Delta"});
    for (const TAxisInfoRow& r : rows) {
        // Constructing the item with the tree as parent appends it and hands over ownership.
        auto* item = new QTreeWidgetItem(
            RsltLst, QStringList{Latin1(r.Value), Latin1(r.ValueDelta), Latin1(r.Coord), Latin1(r.Delta)});
        // Starts at 1, so the Value column stays left-aligned.
        for (int c = 1; c < 4; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Must follow the filling of the rows, because the widths are measured from the contents.
    for (int c = 0; c < 4; ++c) RsltLst->resizeColumnToContents(c);
    RsltLst->header()->setMinimumSectionSize(70);
    g->addWidget(RsltLst);
    v->addWidget(InfGrp);

    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes the button box emit rejected, which closes the dialog; as the default
    // button it also answers Enter.
    QPushButton* close = buttons->addButton("Close", QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
    resize(380, 320);
}

}  // namespace tracely
