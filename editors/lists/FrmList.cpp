/*
 * Shows the modal list window: the chosen group fills a grid with installation elements, the
 * selected rows decide which buttons work, and the commands create, edit, copy, delete or
 * live-switch those elements. A caller sets the mode, then calls FillList, then runs the dialog;
 * FillList leads through cboGroup_Click to the rows, and a selection leads through OnGridSelection
 * to the buttons and the test frame. Grid row 0 is kept hidden so that row_ and rowSel_, the two
 * ends of the selected block, can use 0 for "nothing selected". Each row carries an element key,
 * which is how a command finds its element again after the grid has been rebuilt. The links to the
 * main window and the live connection come in as callbacks, which ListServicesFor fills and which
 * may be empty.
 */
#include "editors/lists/FrmList.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "link/LivePoll.h"
#include "link/ui/FrmCom.h"
#include "link/ui/LiveLink.h"
#include "model/Installation.h"
#include "model/Kinds.h"
#include "model/Prompter.h"
#include "model/Strings.h"
#include "model/ui/ApplyLanguage.h"
#include "model/ui/EditorDispatch.h"
#include "model/ui/WaitPointer.h"
#include "shell/FrmBrindel.h"
#include "shell/ShellDialogs.h"
#include "texts/ElementTexts.h"
#include "texts/ui/ElidedTexts.h"
#include "texts/ui/ListAdapters.h"

namespace zeb {

namespace {

constexpr const char* DeleteBoxTitle = "MORVANIX Domotic System";
constexpr const char* InfoBoxTitle = "MORVANIX Domotic systems";

// Gives the subject of the tool-tip sentences built in UpdateEditorTips, so each text has to read
// on with "is not available". A form without its own wording falls back to the general one.
QString FormDescription(const std::string& form) {
    if (form == "FrmOutput") return QStringLiteral("The output-module editor");
    if (form == "FrmTouchDef") return QStringLiteral("The interface editor");
    return QStringLiteral("The editor");
}

}  // namespace

// Builds the widgets, lays them out and connects them, but fills nothing: the combo box and the
// grid stay empty until FillList runs.
FrmList::FrmList(ListWindowServices services, QWidget* parent) : QDialog(parent), s_(std::move(services)) {
    setObjectName(QStringLiteral("FrmList"));
    setModal(true);

    FraListAction = new QGroupBox(this);
    FraListAction->setObjectName(QStringLiteral("FraListAction"));
    FraListAction->setFlat(true);
    lblGroup = new QLabel(QStringLiteral("Type of list:"), FraListAction);
    lblGroup->setObjectName(QStringLiteral("lblGroup"));
    cboGroup = new QComboBox(FraListAction);
    cboGroup->setObjectName(QStringLiteral("cboGroup"));
    cboGroup->setMinimumContentsLength(24);
    fraListSelect = new QGroupBox(this);
    fraListSelect->setObjectName(QStringLiteral("fraListSelect"));
    lstListSelect = new QTableWidget(1, 4, fraListSelect);
    lstListSelect->setObjectName(QStringLiteral("lstListSelect"));
    lstListSelect->horizontalHeader()->hide();
    lstListSelect->verticalHeader()->hide();
    // The last visible column takes the width left over, which is why FitColumns widens the grid
    // itself rather than that column.
    lstListSelect->horizontalHeader()->setStretchLastSection(true);
    lstListSelect->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One unbroken block of rows is all that can be selected, so two row numbers are enough to
    // describe the selection.
    lstListSelect->setSelectionMode(QAbstractItemView::ContiguousSelection);
    lstListSelect->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstListSelect->setShowGrid(false);
    lstListSelect->setWordWrap(false);
    // The row height follows the font, with 6 pixels of room, instead of the style's taller
    // default.
    lstListSelect->verticalHeader()->setDefaultSectionSize(lstListSelect->fontMetrics().height() + 6);
    // Row 0 exists but stays out of sight; cboGroup_Click hides it again after every refill.
    lstListSelect->setRowHidden(0, true);
    ShowCutItemTextsInTips(*lstListSelect);

    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // press one of them. UpdateButtons makes Edit the default button once a row is selected.
        b->setAutoDefault(false);
        return b;
    };
    cmdListNew = button("cmdListNew", "New");
    cmdListEdit = button("cmdListEdit", "Edit");
    cmdListCopy = button("cmdListCopy", "Copie");
    cmdListDelete = button("cmdListDelete", "Delete");
    cmdListOK = button("cmdListOK", "OK");
    FraTest = new QGroupBox(QStringLiteral("Test On-Line"), this);
    FraTest->setObjectName(QStringLiteral("FraTest"));
    CmdOn = new QPushButton(QStringLiteral("Switch ON"), FraTest);
    CmdOn->setObjectName(QStringLiteral("CmdOn"));
    CmdOn->setAutoDefault(false);
    CmdOff = new QPushButton(QStringLiteral("Swicth OFF"), FraTest);
    CmdOff->setObjectName(QStringLiteral("CmdOff"));
    CmdOff->setAutoDefault(false);
    LblState = new QLabel(QStringLiteral("Niveau"), FraTest);
    LblState->setObjectName(QStringLiteral("LblState"));
    LblSt = new QLabel(FraTest);
    LblSt->setObjectName(QStringLiteral("LblSt"));
    LblSt->setFrameShape(QFrame::Panel);
    LblSt->setFrameShadow(QFrame::Sunken);
    LblSt->setMinimumWidth(LblSt->fontMetrics().averageCharWidth() * 12);

    // Layout: the group choice on top, the grid on the left, the commands and the test frame on the right.
    auto* top = new QHBoxLayout(FraListAction);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(lblGroup);
    top->addWidget(cboGroup, 1);
    auto* gridBox = new QVBoxLayout(fraListSelect);
    gridBox->addWidget(lstListSelect);
    auto* test = new QGridLayout(FraTest);
    test->addWidget(CmdOn, 0, 0, 1, 2);
    test->addWidget(CmdOff, 1, 0, 1, 2);
    test->addWidget(LblState, 2, 0);
    test->addWidget(LblSt, 2, 1);
    FraTest->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("M")) * 12);
    auto* commands = new QVBoxLayout;
    commands->addWidget(cmdListNew);
    commands->addWidget(cmdListEdit);
    commands->addWidget(cmdListCopy);
    commands->addWidget(cmdListDelete);
    commands->addSpacing(12);
    commands->addWidget(FraTest);
    commands->addStretch(1);
    commands->addWidget(cmdListOK);
    auto* body = new QHBoxLayout;
    body->addWidget(fraListSelect, 1);
    body->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FraListAction);
    layout->addLayout(body, 1);

    // The designed state: New enabled, Edit, Copy and Delete disabled, the test frame hidden until a row
    // that can be tested is selected.
    cmdListEdit->setEnabled(false);
    cmdListCopy->setEnabled(false);
    cmdListDelete->setEnabled(false);
    FraTest->setVisible(false);

    connect(cboGroup, &QComboBox::currentIndexChanged, this, [this] { cboGroup_Click(); });
    // Both signals are needed because the selection and the current row can change one without the
    // other. When one action raises both, OnGridSelection drops the second call because the row
    // numbers are unchanged.
    connect(lstListSelect->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { OnGridSelection(); });
    connect(lstListSelect->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { OnGridSelection(); });
    // A click on the row already selected shows its state afresh.
    connect(lstListSelect, &QTableWidget::cellClicked, this, [this] { lstListSelect_Click(); });
    connect(lstListSelect, &QTableWidget::cellDoubleClicked, this, [this] { cmdListEdit_Click(); });
    connect(cmdListNew, &QPushButton::clicked, this, [this] { cmdListNew_Click(); });
    connect(cmdListEdit, &QPushButton::clicked, this, [this] { cmdListEdit_Click(); });
    connect(cmdListCopy, &QPushButton::clicked, this, [this] { cmdListCopy_Click(); });
    connect(cmdListDelete, &QPushButton::clicked, this, [this] { cmdListDelete_Click(); });
    connect(cmdListOK, &QPushButton::clicked, this, [this] { cmdListOK_Click(); });
    connect(CmdOn, &QPushButton::clicked, this, [this] { CmdOn_Click(); });
    connect(CmdOff, &QPushButton::clicked, this, [this] { CmdOff_Click(); });

    resize(760, 460);
}

// ---- Filling ----------------------------------------------------------------------------------------------

void FrmList::FillList(int menuItem) {
    ApplyLanguage(*this, mode_);
    cmdListEdit->setEnabled(false);
    cmdListDelete->setEnabled(false);
    cmdListCopy->setEnabled(false);
    {
        // Signals are blocked here and below so that clearing and refilling the combo box does not
        // start cboGroup_Click for a half-built list.
        const QSignalBlocker block(cboGroup);
        cboGroup->clear();
    }
    // Forgets the group shown last, so that cboGroup_Click does not return early when the same
    // number is opened again in another mode. This relies on 255 not being a group number.
    shownGroup_ = 255;
    SetColumnWidths(ListModeColumnWidths(mode_));
    {
        const QSignalBlocker block(cboGroup);
        for (const ListGroupItem& item : ListGroupItems(mode_))
            cboGroup->addItem(QString::fromStdString(item.Caption), item.Group);
        // A combo box makes its first added item current by itself; this undoes it, so that a
        // menuItem without a match does not look like a choice of the first group.
        cboGroup->setCurrentIndex(-1);
    }
    for (int i = 0; i < cboGroup->count(); ++i) {
        if (cboGroup->itemData(i).toInt() == menuItem) {
            {
                const QSignalBlocker block(cboGroup);
                cboGroup->setCurrentIndex(i);
            }
            // Called directly because the index was set with signals blocked; the rows are thus
            // loaded exactly once, even when the index did not change.
            cboGroup_Click();
            break;
        }
    }
    // cboGroup_Click has already set the tips when a group was found; this covers the case where
    // none was.
    UpdateEditorTips();
}

// Returns the group number stored with the combo item, not its position in the box, or -1 while
// nothing is chosen. Callers test for the negative value before they load or create anything.
int FrmList::Group() const {
    if (cboGroup->currentIndex() < 0) return -1;
    return cboGroup->currentData().toInt();
}

// The widths are given in twips for the system's small dialog font (about 5 pixels a character at 96 dots an
// inch); a wider font gets proportionally wider columns, so a column holds the same number of characters.
void FrmList::SetColumnWidths(const std::array<int, 4>& twips) {
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    // A font narrower than 5 pixels a character does not shrink the columns, since the factor is
    // at least 1.
    const double fontScale = std::max(1.0, lstListSelect->fontMetrics().averageCharWidth() / 5.0);
    for (int c = 0; c < 4; ++c) {
        // There are 1440 twips to an inch, and 0.5 rounds to the nearest pixel. At 96 dots an
        // inch, 1440 twips give 96 pixels with a 5-pixel font and 115 with a 6-pixel one (96 * 1.2
        // = 115.2). A width of 0 stays 0 and hides the column.
        const int px = static_cast<int>(twips[static_cast<std::size_t>(c)] * dpi / 1440.0 * fontScale + 0.5);
        // Kept as the lower limit from which FitColumns starts, so a column widened for one group
        // does not stay wide for the next.
        columnWidths_[static_cast<std::size_t>(c)] = px;
        lstListSelect->setColumnHidden(c, px == 0);
        if (px > 0) lstListSelect->setColumnWidth(c, px);
    }
}

// The widths of the mode are the least a column gets: a column widens to its longest entry, so that no
// text is cut in any language, and the list is made wide enough for the longest entry of its last column,
// which takes the remaining width. A row of two texts among four columns (a not-connected output in the
// group All) lets its second text run over the empty columns after it. No entry widens its column beyond
// what a name of average letters at the full name width needs: a name of wide letters is shortened with
// an ellipsis (whole in its tool tip), so that the window fits the screen.
void FrmList::FitColumns() {
    QTableWidget& grid = *lstListSelect;
    int last = -1;
    // Finds the last visible column, the one that stretches. With all columns hidden there is
    // nothing to fit and the method returns.
    for (int c = 0; c < grid.columnCount() && c < 4; ++c)
        if (!grid.isColumnHidden(c)) last = c;
    if (last < 0) return;
    const QFontMetrics fm(grid.font());
    // The cell's own margins on both sides and a little room.
    const int pad = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 6;
    // The limit applies to what a text may ask for. A column whose mode width is already larger
    // keeps that width, because the widths are combined with max.
    const int widest = fm.averageCharWidth() * static_cast<int>(NameText::Size) + pad;
    const auto textAt = [&grid](int r, int c) {
        const QTableWidgetItem* item = grid.item(r, c);
        return item ? item->text() : QString();
    };
    std::array<int, 4> width = columnWidths_;
    struct Overrun {
        int First;  // the column the text starts in
        int Needed;
    };
    std::vector<Overrun> lastTexts;
    for (int r = 0; r < grid.rowCount(); ++r) {
        int filled = -1;
        for (int c = 0; c <= last; ++c)
            if (!textAt(r, c).isEmpty()) filled = c;
        // A row runs over when its last text lies in column 1 or later but before the last visible
        // column. With texts in columns 0 and 1 and last = 3, the cell in column 1 is spanned over
        // 3 columns (3 - 1 + 1). A row with text in column 0 alone is not spanned.
        const bool runsOver = filled >= 1 && filled < last;
        if (runsOver) grid.setSpan(r, filled, 1, last - filled + 1);
        for (int c = 0; c <= filled; ++c) {
            if (grid.isColumnHidden(c)) continue;
            const int needed = std::min(fm.horizontalAdvance(textAt(r, c)) + pad, widest);
            // Texts that end in the last column are set aside instead of widening the column they
            // start in; otherwise one long spanned text would push the columns apart for every
            // other row.
            if (c == last || (runsOver && c == filled))
                lastTexts.push_back({c, needed});
            else
                width[static_cast<std::size_t>(c)] = std::max(width[static_cast<std::size_t>(c)], needed);
        }
    }
    int total = 0;
    for (int c = 0; c < last; ++c) {
        if (grid.isColumnHidden(c)) continue;
        grid.setColumnWidth(c, width[static_cast<std::size_t>(c)]);
        total += width[static_cast<std::size_t>(c)];
    }
    // The last column: its own width at least, and room for the texts that end in it.
    int lastWidth = width[static_cast<std::size_t>(last)];
    for (const Overrun& o : lastTexts) {
        int before = 0;
        // Takes off the width the text already gets from the columns it crosses. A text needing
        // 300 pixels that starts in column 1, with columns 1 and 2 at 100 and 80, asks for 300 -
        // 180 = 120 pixels of the last column. A text starting in the last column has nothing
        // taken off.
        for (int c = o.First; c < last; ++c)
            if (!grid.isColumnHidden(c)) before += width[static_cast<std::size_t>(c)];
        lastWidth = std::max(lastWidth, o.Needed - before);
    }
    // Room for the vertical scroll bar is reserved even when it is not showing, so its appearance
    // does not cut the last column.
    const int frame = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    grid.setMinimumWidth(total + lastWidth + frame);
}

// Loads the rows of the chosen group and leaves no row selected. It does nothing without a choice
// or when the group is already on show, so anyone who wants the same group read again has to go
// through Refill.
void FrmList::cboGroup_Click() {
    const int group = Group();
    if (group < 0 || group == shownGroup_) return;
    shownGroup_ = group;
    cmdListEdit->setEnabled(false);
    cmdListDelete->setEnabled(false);
    cmdListCopy->setEnabled(false);

    // While the grid is rebuilt, OnGridSelection must not react to rows that are about to vanish.
    // The flag stops it, in addition to the blocked selection model.
    filling_ = true;
    {
        const QSignalBlocker block(lstListSelect->selectionModel());
        lstListSelect->setCurrentIndex(QModelIndex());
        lstListSelect->clearSelection();
        lstListSelect->setRowCount(0);
        // FitColumns joins cells for texts that run over; without this, the spans of the old rows
        // would lie over the new ones.
        lstListSelect->clearSpans();
        // In the outputs mode the columns and the frame title depend on the group. The other modes
        // keep the widths FillList has set.
        if (mode_ == ListMode::Outputs) {
            SetColumnWidths(OutputGroupColumnWidths(group));
            fraListSelect->setTitle(QString::fromStdString(OutputGroupFrameCaption(group)));
        }
        // Without an installation, one empty row takes the place of the list; it becomes row 0 and
        // is hidden, so the grid looks empty.
        const std::vector<ListRow> rows =
            s_.Inst ? ListGroupRows(*s_.Inst, mode_, group) : std::vector<ListRow>{{std::string(), 0}};
        TableWidgetGrid grid(*lstListSelect);
        for (const ListRow& r : rows) {
            grid.AddRow(r.Text);
            grid.SetRowData(grid.RowCount() - 1, r.Data);
        }
        // The loop below, the widths and SelectRows address columns 0 to 3, so the grid is held at
        // four columns whatever the rows contained.
        lstListSelect->setColumnCount(4);
        // Left-aligned cells; the blanks that pad a stored name are not shown.
        for (int r = 0; r < lstListSelect->rowCount(); ++r) {
            for (int c = 0; c < 4; ++c) {
                QTableWidgetItem* item = lstListSelect->item(r, c);
                // A cell may have no item at all; such a cell is left alone and counts as empty in
                // FitColumns.
                if (!item) continue;
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                QString text = item->text();
                while (text.endsWith(QLatin1Char(' '))) text.chop(1);
                item->setText(text);
            }
        }
        if (lstListSelect->rowCount() > 0) lstListSelect->setRowHidden(0, true);
        // Has to come after the trimming, because it measures the texts: padding blanks would
        // widen the columns, and a cell of blanks would count as filled and prevent a text from
        // running over it.
        FitColumns();
    }
    filling_ = false;
    // The old row numbers mean nothing in the new list. Callers that want a selection set it
    // afterwards by key.
    row_ = rowSel_ = 0;
    UpdateEditorTips();
}

// Reads the current group again by making it look unshown. The selection is lost and Edit, Copy
// and Delete are disabled until a row is selected again.
void FrmList::Refill() {
    shownGroup_ = 255;
    cboGroup_Click();
}

// The key joins an element's kind and number in one value. Row numbers shift when the list is
// refilled, so the commands remember this key instead.
int FrmList::RowKey(int row) const { return TableWidgetGrid::RowData(*lstListSelect, row); }

// ---- Selection --------------------------------------------------------------------------------------------

void FrmList::OnGridSelection() {
    if (filling_) return;
    const int current = lstListSelect->currentRow();
    int lo = current;
    int hi = current;
    for (const QTableWidgetSelectionRange& r : lstListSelect->selectedRanges()) {
        // A negative lo means there is no current row, so the first range supplies the value
        // instead of being compared with -1.
        lo = lo < 0 ? r.topRow() : std::min(lo, r.topRow());
        hi = std::max(hi, r.bottomRow());
    }
    int row = 0;
    int rowSel = 0;
    if (current > 0) {
        // The current row is where the selection was extended to; the other end is where it started.
        if (current == lo && hi != lo) {
            row = hi;
            rowSel = lo;
        } else {
            row = lo;
            rowSel = hi;
        }
    }
    // Stops the second of two signals for the same change, which would otherwise refresh the
    // buttons and the test frame twice.
    if (row == row_ && rowSel == rowSel_) return;
    row_ = std::max(row, 0);
    rowSel_ = std::max(rowSel, 0);
    lstListSelect_Click();
}

// Selects a block from code, with the same meaning of the two ends as in OnGridSelection. A row
// outside the grid is ignored and the present selection stays.
void FrmList::SelectRows(int row, int rowSel) {
    if (row < 0 || row >= lstListSelect->rowCount() || rowSel < 0 || rowSel >= lstListSelect->rowCount()) return;
    {
        const QSignalBlocker block(lstListSelect->selectionModel());
        lstListSelect->clearSelection();
        const QModelIndex from = lstListSelect->model()->index(std::min(row, rowSel), 0);
        const QModelIndex to = lstListSelect->model()->index(std::max(row, rowSel), 3);
        lstListSelect->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
        // The current row goes to the extended end, as it would after a drag with the mouse.
        // NoUpdate keeps the block just selected; a plain change of the current cell would replace
        // it.
        lstListSelect->selectionModel()->setCurrentIndex(lstListSelect->model()->index(rowSel, 0),
                                                         QItemSelectionModel::NoUpdate);
    }
    // The blocked signals did not reach OnGridSelection, so the numbers are stored and the buttons
    // refreshed by hand.
    row_ = row;
    rowSel_ = rowSel;
    lstListSelect_Click();
}

// Drops the selection without touching the buttons or the test frame; the caller has to disable
// what no longer applies.
void FrmList::NoSelection() {
    const QSignalBlocker block(lstListSelect->selectionModel());
    lstListSelect->clearSelection();
    lstListSelect->setCurrentIndex(QModelIndex());
    row_ = rowSel_ = 0;
}

void FrmList::lstListSelect_Click() {
    if (row_ == 0) return;
    UpdateTestFrame();
    UpdateButtons();
}

// The states are decided by the row where the selection started, even when several rows are
// selected.
void FrmList::UpdateButtons() {
    if (!s_.Inst || row_ == 0) return;
    const ListButtons b = ListButtonStates(*s_.Inst, mode_, Group(), RowKey(row_));
    cmdListEdit->setEnabled(b.Edit);
    cmdListCopy->setEnabled(b.Copy);
    cmdListDelete->setEnabled(b.Delete);
    // From the first selected row on, Enter opens the editor.
    cmdListEdit->setDefault(true);
    UpdateEditorTips();
}

void FrmList::UpdateTestFrame() {
    // An empty table stands in when no live states were supplied, so ListTestFrame can still
    // decide what is visible.
    static const LiveStateTable none{};
    const TestFrameState t = ListTestFrame(s_.LiveStates ? *s_.LiveStates : none, mode_, Group(), RowKey(row_));
    FraTest->setVisible(t.FrameVisible);
    // With the frame hidden, its contents are left as they are; they are set again the next time
    // it is shown.
    if (!t.FrameVisible) return;
    // The optional fields mean "leave as it is" when they hold no value, so only a value that is
    // present changes the visibility or the text.
    if (t.ButtonsVisible) {
        CmdOn->setVisible(*t.ButtonsVisible);
        CmdOff->setVisible(*t.ButtonsVisible);
    }
    CmdOn->setEnabled(t.OnEnabled);
    CmdOff->setEnabled(t.OffEnabled);
    if (t.LabelsVisible) {
        LblState->setVisible(*t.LabelsVisible);
        LblSt->setVisible(*t.LabelsVisible);
    }
    if (t.StateText) LblSt->setText(QString::fromStdString(*t.StateText));
}

// The rows whose element the window cannot open say so in the tool tips of the buttons that would open it.
void FrmList::UpdateEditorTips() {
    QString newTip;
    QString editTip;
    if (mode_ == ListMode::Outputs || mode_ == ListMode::Interfaces) {
        const int group = Group();
        // The group of all outputs is not itself a class of element, so class 0 is asked for
        // there; in the other groups the group number is the class.
        const int newClass = mode_ == ListMode::Outputs && group == ListGroup::AllOutputs ? 0 : group;
        const ListEditorCall forNew = ListItemEditor(mode_, group, newClass, 0);
        if (group >= 0 && !HasElementEditor(QString::fromStdString(forNew.Form)))
            newTip = FormDescription(forNew.Form) + " is not available in this version: New creates the element "
                                                    "with its default name and opens no editor.";
        if (row_ > 0) {
            // Uses the end the selection was extended to, the same row that cmdListEdit_Click
            // opens.
            const int key = RowKey(rowSel_);
            const ListEditorCall forEdit = ListItemEditor(mode_, group, ElementKeyKind(key), ElementKeyNumber(key));
            if (!HasElementEditor(QString::fromStdString(forEdit.Form)))
                editTip = FormDescription(forEdit.Form) + " is not available in this version.";
        }
    }
    cmdListNew->setToolTip(newTip);
    cmdListEdit->setToolTip(editTip);
    cmdListCopy->setToolTip(editTip.isEmpty() ? QString()
                                              : editTip + " Copy makes the copy and opens no editor.");
}

void FrmList::ShowRowAt(int row) {
    if (row < 0 || row >= lstListSelect->rowCount()) return;
    // Scrolling needs an existing item; a row with nothing in column 0 is reached through its item
    // in column 1.
    lstListSelect->scrollToItem(lstListSelect->item(row, 0) ? lstListSelect->item(row, 0)
                                                            : lstListSelect->item(row, 1),
                                QAbstractItemView::PositionAtCenter);
}

// Selects the first visible row with this key and scrolls to it. When the key is not in the group,
// nothing changes, so after a refill the list stays without a selection.
void FrmList::SelectKey(int key) {
    for (int i = 0; i < lstListSelect->rowCount(); ++i) {
        if (lstListSelect->isRowHidden(i) || RowKey(i) != key) continue;
        ShowRowAt(i);
        SelectRow(i);
        return;
    }
}

// Used after New: if the key is not found in the refilled list, the last row is selected instead.
// A list holding just the hidden row 0 gets no selection.
void FrmList::SelectKeyOrLast(int key) {
    for (int i = 0; i < lstListSelect->rowCount(); ++i) {
        if (!lstListSelect->isRowHidden(i) && RowKey(i) == key) {
            SelectKey(key);
            return;
        }
    }
    const int last = lstListSelect->rowCount() - 1;
    if (last > 0) {
        ShowRowAt(last);
        SelectRow(last);
    }
}

// ---- Commands ---------------------------------------------------------------------------------------------

void FrmList::OpenItemEditor(const ListEditorCall& call) {
    if (!s_.Inst) return;
    const QString form = QString::fromStdString(call.Form);
    // The events processed below may destroy the dialog. The guarded pointer then turns null, the
    // remaining steps are skipped, and the delete at the end does nothing.
    QPointer<QDialog> editor = MakeElementEditor(form, *s_.Inst, this);
    if (!editor) {
        CurrentPrompter().Beep();
        return;
    }
    const bool touchDef = call.Form == "FrmTouchDef";
    if (call.NewGroup >= 0) editor->setProperty("NewGroup", call.NewGroup);
    // For the interface editor, the events waiting after one property are handled before the next
    // property is set.
    if (touchDef) QCoreApplication::processEvents();
    if (editor) editor->setProperty("NewFnc", call.NewFnc);
    if (touchDef) QCoreApplication::processEvents();
    if (editor) editor->setProperty("NewLd", call.NewLd);
    if (touchDef) QCoreApplication::processEvents();
    if (editor) editor->exec();
    delete editor.data();
}

void FrmList::cmdListNew_Click() {
    if (!s_.Inst) return;
    const int group = Group();
    if (group < 0) return;
    int key = -1;
    if (mode_ == ListMode::Outputs || mode_ == ListMode::Interfaces) {
        const std::optional<NewListItem> item = CreateListItem(*s_.Inst, mode_, group);
        if (!item) return;
        // Output classes up to AllOutputs are keyed with the kind None and their index; the others
        // use the group as the kind. The key must match what the refilled rows carry, or
        // SelectKeyOrLast falls back to the last row.
        key = item->Class <= ListGroup::AllOutputs ? ElementKey(ElementKind::None, item->Index)
                                                   : ElementKey(group, item->Index);
        {
            const QSignalBlocker block(lstListSelect->selectionModel());
            TableWidgetGrid grid(*lstListSelect);
            // Puts a provisional row into the grid so that the new element is listed while its
            // editor is open; the Refill that follows replaces it.
            grid.AddRow(ModuleInterfaceText(*s_.Inst, item->Class, item->Index, 3, true).value_or(std::string()));
            grid.SetRowData(grid.RowCount() - 1, key);
        }
        // The element already exists at this point, so the installation counts as modified however
        // the editor is closed.
        if (s_.MarkModified) s_.MarkModified();
        OpenItemEditor(ListItemEditor(mode_, group, item->Class, item->Index));
        Refill();
    } else if (mode_ == ListMode::Functions || mode_ == ListMode::Rooms) {
        std::string name;
        const int index = NewElement(*s_.Inst, group, name, this);
        // -1 means that no element was made; the list and its selection then stay untouched.
        if (index == -1) return;
        Refill();
        if (s_.MarkModified) s_.MarkModified();
        key = ElementKey(group, index);
    } else {
        return;
    }
    SelectKeyOrLast(key);
}

// Also reached by a double click. It opens the row the selection was extended to, then reads the
// group again, since the editor may have changed the texts shown.
void FrmList::cmdListEdit_Click() {
    if (row_ == 0 || !s_.Inst) return;
    WaitPointer busy;  // the editor it opens shows with the normal pointer
    // Read before the editor opens, because the refill afterwards discards the row this number
    // comes from.
    const int key = RowKey(rowSel_);
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    if (mode_ == ListMode::Outputs || mode_ == ListMode::Interfaces)
        OpenItemEditor(ListItemEditor(mode_, Group(), kind, number));
    else if (mode_ == ListMode::Functions || mode_ == ListMode::Rooms)
        EditElement(*s_.Inst, kind, number, this);
    Refill();
    SelectKey(key);
}

void FrmList::cmdListCopy_Click() {
    if (row_ == 0 || !s_.Inst) return;
    const int key = RowKey(row_);
    const int kind = ElementKeyKind(key);
    const int number = ElementKeyNumber(key);
    if (mode_ == ListMode::Functions || mode_ == ListMode::Rooms) {
        // Copies and edits in one call here, while outputs and interfaces are copied first and
        // then opened through OpenItemEditor.
        const int index = CopyElementAndEdit(*s_.Inst, kind, number, this);
        if (index == -1) return;
        if (s_.MarkModified) s_.MarkModified();
        Refill();
        SelectKey(ElementKey(kind, index));
        return;
    }
    const std::optional<int> copy = CopyListItem(*s_.Inst, mode_, Group(), key);
    // Without a copy there is nothing to open, and the installation is not marked as modified.
    if (!copy) return;
    if (s_.MarkModified) s_.MarkModified();
    OpenItemEditor(ListItemEditor(mode_, Group(), ElementKeyKind(*copy), ElementKeyNumber(*copy)));
    Refill();
    SelectKey(*copy);
}

// Deletes one element, the one where the selection started, after a question. An element for which
// ListDeleteName gives no name is left alone without asking.
void FrmList::cmdListDelete_Click() {
    if (row_ == 0 || !s_.Inst) return;
    const int row = row_;
    const int key = RowKey(row);
    const std::optional<std::string> name = ListDeleteName(*s_.Inst, mode_, key);
    if (!name) return;
    BoxRequest box;
    box.Title = DeleteBoxTitle;
    box.Text = GetText(36) + "  " + *name;
    box.Buttons = BoxButtons::OkCancel;
    box.Icon = BoxIcon::Warning;
    // The second button of OK and Cancel is Cancel, so pressing Enter by habit does not delete.
    box.DefaultButton = 2;
    if (CurrentPrompter().Show(box) != BoxAnswer::Ok) return;
    ListDeleteElement(*s_.Inst, mode_, key, s_.ApplicationTitle);
    {
        // Removing the row moves Qt's current row; blocked, that move is not taken for a selection
        // by the installer.
        const QSignalBlocker block(lstListSelect->selectionModel());
        lstListSelect->removeRow(row);
    }
    // The rows below have moved up: after deleting row 3, a row_ still at 3 would name the element
    // that was in row 4, and a second Delete would hit it.
    NoSelection();
    cmdListEdit->setEnabled(false);
    cmdListCopy->setEnabled(false);
    cmdListDelete->setEnabled(false);
    if (s_.MarkModified) s_.MarkModified();
}

void FrmList::cmdListOK_Click() {
    accept();
    // The window is closed first. The outputs are redrawn afterwards, and only if the tree is on
    // show.
    if (s_.TreeVisible && s_.TreeVisible() && s_.DrawOutputs) s_.DrawOutputs();
}

// ---- On-line test -----------------------------------------------------------------------------------------

void FrmList::CmdOn_Click() { SwitchRows(true); }

void FrmList::CmdOff_Click() { SwitchRows(false); }

// Switches the selected rows on or off over the live link. Switching on while the central unit
// does not hold the current installation first offers a test transfer; switching off goes straight
// to the rows.
void FrmList::SwitchRows(bool on) {
    if (row_ == 0) return;
    bool afterTransfer = false;
    if (on && s_.CentralUpToDate && !*s_.CentralUpToDate && s_.ShowTestTransferDialog) {
        // Communication and polling are stopped before the transfer dialog opens. Afterwards they
        // are started again whatever the outcome, before the early return for a received
        // installation.
        if (s_.EndComm) s_.EndComm();
        if (s_.StopPoll) s_.StopPoll();
        const TransferOutcome outcome = s_.ShowTestTransferDialog(this);
        if (s_.StartPoll) s_.StartPoll();
        if (s_.ReconnectPoll) s_.ReconnectPoll();
        if (outcome.Received) {
            // The unit's installation replaced the open one: the selected rows no longer name the same
            // elements, so nothing is switched; the list shows the received installation.
            if (s_.MarkModified) s_.MarkModified();
            Refill();
            return;
        }
        // Set whenever the dialog was shown and nothing was received; from here on, unsent
        // switches are collected for the message at the end.
        afterTransfer = true;
    }
    WaitPointer busy;
    std::vector<int> keys;
    // The selection may have been made upwards, so the ends are put in order: row_ 5 and rowSel_ 2
    // switch rows 2 to 5. Hidden rows are left out.
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        if (!lstListSelect->isRowHidden(r)) keys.push_back(RowKey(r));
    // The text describes the state before the switching, so it is removed before the commands go
    // out.
    LblSt->clear();
    const LiveSwitchPlan plan = PlanLiveSwitch(mode_, Group(), keys, on);
    // The results are not looked at, but after the test transfer the installer pressed Switch ON once and
    // waited through a transfer for it: a switch that cannot go out then (the live link did not open again)
    // is reported rather than dropped.
    std::vector<int> notSent;
    for (const LiveSwitchStep& step : plan.Steps) {
        // Starts as sent, so that a beep, or a step whose callback is empty, is not reported as a
        // failed switch.
        int result = LiveSent;
        switch (step.Action) {
            case LiveSwitchStep::What::Relay:
                if (s_.SetRelay) result = s_.SetRelay(step.Number, step.State);
                break;
            case LiveSwitchStep::What::Dimmer:
                if (s_.SetDimmer) result = s_.SetDimmer(step.Number, step.State);
                break;
            case LiveSwitchStep::What::Function:
                if (s_.SetFunction) result = s_.SetFunction(step.Kind, step.Number, step.State);
                break;
            case LiveSwitchStep::What::Beep:
                CurrentPrompter().Beep();
                break;
        }
        if (afterTransfer && result == LiveNotWritten) notSent.push_back(ElementKey(step.Kind, step.Number));
    }
    if (!s_.Inst) return;
    // Up to two messages follow each other: the rows that cannot be switched, then those not sent
    // after a transfer. An empty text means there is nothing to tell, and its box is skipped.
    for (const std::string& text : {NotSwitchableText(*s_.Inst, plan.NotSwitchable),
                                    NotSentAfterTransferText(*s_.Inst, notSent)}) {
        if (text.empty()) continue;
        BoxRequest box;
        box.Title = InfoBoxTitle;
        box.Text = text;
        box.Icon = BoxIcon::Information;
        WaitingForInstaller waiting;
        CurrentPrompter().Show(box);
    }
}

// ---- Registration -----------------------------------------------------------------------------------------

ListWindowServices ListServicesFor(QWidget* parent, const ShellDialogContext& ctx) {
    ListWindowServices s;
    s.Inst = ctx.Inst;
    s.App = ctx.App;
    s.CentralUpToDate = ctx.CentralUpToDate;
    s.ApplicationTitle = ApplicationTitle(ctx);
    s.MarkModified = ctx.MarkModified;
    auto* main = qobject_cast<FrmBrindel*>(parent);
    if (!main) return s;
    // The callbacks hold a guarded pointer, so they do nothing, or return a default, once the main
    // window is gone.
    QPointer<FrmBrindel> w(main);
    ProgramData& data = main->Data();
    s.Inst = &data.Inst;
    s.App = &data.App;
    s.CentralUpToDate = &data.CentralUpToDate;
    s.LiveStates = &data.LiveStates;
    s.MarkModified = [w] {
        if (w) w->SetInstallationModified(true);
    };
    s.TreeVisible = [w] { return w && !w->Outl()->isHidden(); };
    s.DrawOutputs = [w] {
        if (w) w->DrawOutputs();
    };
    LiveLink* link = main->MXocx();
    s.SetRelay = [link](int outp, int state) { return link->SetRelay(outp, state); };
    s.SetDimmer = [link](int outp, int state) { return link->SetDimmer(outp, state); };
    s.SetFunction = [link](int fnc, int outp, int state) { return link->SetFunction(fnc, outp, state); };
    s.EndComm = [link] {
        // A registered hook takes precedence over ending the communication directly on the link.
        if (Hooks().EndComm) Hooks().EndComm();
        else link->EndComm();
    };
    s.StopPoll = [w] {
        if (w) w->Conn()->stop();
    };
    s.StartPoll = [w] {
        if (w) w->Conn()->start();
    };
    s.ReconnectPoll = [w] {
        if (w) w->ReconnectPoll();
    };
    s.ShowTestTransferDialog = [w](QWidget* dialogParent) {
        if (!w) return TransferOutcome{};
        // The data is fetched when the dialog opens, not when the services are built, so the
        // transfer works on the installation open at that moment.
        ProgramData& d = w->Data();
        const TransferDialogResult r =
            ShowTransferDialog(dialogParent, d.Inst, d.App, d.CentralUpToDate, QStringLiteral("TEST"));
        return TransferOutcome{r.Received};
    };
    return s;
}

// Installs the hook through which the rest of the program opens a list. The context is copied into
// the hook, but what its pointers refer to has to live as long as the hook is in use.
void RegisterListWindows(const ShellDialogContext& ctx) {
    Hooks().ShowListWindow = [ctx](QWidget* parent, int mode, int group) {
        FrmList window(ListServicesFor(parent, ctx), parent);
        // The mode must be set before FillList, which takes the groups, column widths and language
        // texts from it.
        window.SetMode(mode);
        window.FillList(group);
        window.exec();
    };
}

}  // namespace zeb
