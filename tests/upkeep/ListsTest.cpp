// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCollator>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "knowledge/KnowledgeBase.h"
#include "tests/support/Modal.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/Windows.h"
#include "toolkit/Encoding.h"
#include "toolkit/Window.h"
#include "upkeep/Form1.h"
#include "upkeep/ListsLogic.h"
#include "upkeep/Upkeep.h"

namespace upkeep {
namespace {

using testing_support::Flush;
using testing_support::WhenModalOpens;

using Items = std::vector<std::string>;

// Every rule for leaving an entry out, with its near misses beside it.
knowledge::KnowledgeBase Fixture() {
    // The six records hold twelve answers, and five of them stay out of the objects: the
    // references *2 and *5 and the three spellings of deleted. The other seven are listed, the
    // empty one included. Of the questions only DELETED in capitals is left out, so five of the
    // six remain.
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 6;
    kb.Questions[1] = "is it big";
    kb.YesAnswers[1] = "*2";
    kb.NoAnswers[1] = "Deleted";
    kb.Questions[2] = "DOES IT BARK?";
    kb.YesAnswers[2] = "a DOG";
    kb.NoAnswers[2] = "DELETED";
    kb.Questions[3] = "";
    kb.YesAnswers[3] = "deleted";
    kb.NoAnswers[3] = "";
    kb.Questions[4] = "DELETED";
    kb.YesAnswers[4] = "a house";
    kb.NoAnswers[4] = "*5";
    kb.Questions[5] = "Deleted";
    kb.YesAnswers[5] = "zebra";
    kb.NoAnswers[5] = "a house";
    // Windows-1252 "éclair": the platform's collation puts it among the E's.
    kb.Questions[6] = "can you eat it";
    // The literal is split because c is a hexadecimal digit: in one piece the escape would take it
    // in and no longer stand for the single byte E9.
    kb.YesAnswers[6] =
        "\xE9"
        "clair";
    kb.NoAnswers[6] = "Deleted ";  // not the word alone: listed
    return kb;
}

// Both lists stand as the window shows them in English order, so a change to Fixture must be
// carried over here. The empty question 3 shows as a lone question mark, and the house of records
// 4 and 5 appears twice, since equal objects are not merged.
const Items kQuestions = {"?", "Can you eat it?", "Deleted?", "Does it bark?", "Is it big?"};
const Items kObjects = {"",
                        "A dog",
                        "A house",
                        "A house",
                        "Deleted ",
                        "\xC9"
                        "clair",
                        "Zebra"};

// Every test starts with fresh tables and opens the window itself, so it can replace kb before
// Open or change it afterwards. The window reads these same tables while it is open, which is how
// a later change to kb reaches the next click.
class ListsTest : public ::testing::Test {
  protected:
    // The expected orders are English ones, so the default locale is fixed before a window is
    // made, whatever language the machine runs in.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override {
        // A test may have closed its window itself, and the pointer is null once that window is
        // destroyed. One still open is closed here, before the tables it reads go away with the
        // fixture.
        if (form)
            form->close();
        Flush();
        QLocale::setDefault(QLocale::system());
    }

    // ASSERT_TRUE returns without a value, so this must stay a void function. It may be called
    // again once the previous window is closed; form then points to the new one.
    void Open() {
        form = new Form1(kb);
        ASSERT_TRUE(testing_support::ShowActive(form));
    }
    // Reads the rows from the model, not from the screen, so entries scrolled out of view count
    // too. They are turned back into bytes to compare with the literals above.
    Items Shown() const {
        Items items;
        const QAbstractItemModel* model = form->List->model();
        for (int i = 0; i < model->rowCount(); ++i)
            items.push_back(toolkit::ToBytes(model->index(i, 0).data().toString()));
        return items;
    }
    static void Click(QRadioButton* b) { testing_support::ClickNearLeft(b); }

    testing_support::ScriptedBoxes boxes;
    knowledge::KnowledgeBase kb = Fixture();
    QPointer<Form1> form;
};

TEST_F(ListsTest, OpensOnTheQuestionsAndSwitchesBetweenTheTwoLists) {
    Open();
    EXPECT_TRUE(form->Option1->isChecked());
    EXPECT_FALSE(form->Option2->isChecked());
    EXPECT_EQ(Shown(), kQuestions);
    EXPECT_EQ(QApplication::focusWidget(), form->List);
    EXPECT_FALSE(toolkit::IsBusy(form));

    Click(form->Option2);
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_FALSE(form->Option1->isChecked());
    EXPECT_EQ(Shown(), kObjects);

    // The second round shows both lists again with the tables unchanged, so a list kept from the
    // first round must still be the right one.
    Click(form->Option1);
    EXPECT_EQ(Shown(), kQuestions);
    Click(form->Option2);
    EXPECT_EQ(Shown(), kObjects);
    EXPECT_FALSE(toolkit::IsBusy(form));
}

TEST_F(ListsTest, EachChoiceRebuildsFromTheTablesAsTheyStandThen) {
    Open();
    // The count has to grow with the texts, as records beyond it are not listed. Record 7 adds one
    // question and one object; its *3 is a reference and adds nothing.
    kb.PositionCount = 7;
    kb.Questions[7] = "has it wheels";
    kb.YesAnswers[7] = "a car";
    kb.NoAnswers[7] = "*3";
    EXPECT_EQ(Shown(), kQuestions);  // nothing changes by itself
    Click(form->Option2);
    Items objects = kObjects;
    // "A car" sorts after the empty object and before "A dog", hence the second place.
    objects.insert(objects.begin() + 1, "A car");
    EXPECT_EQ(Shown(), objects);
    Click(form->Option1);
    Items questions = kQuestions;
    // "Has it wheels?" falls between "Does it bark?" and "Is it big?", hence the fifth place.
    questions.insert(questions.begin() + 4, "Has it wheels?");
    EXPECT_EQ(Shown(), questions);
}

// A list shown, the tables changed, the list shown again: the change shows,
// however small, though a list is kept between clicks while nothing changed.
TEST_F(ListsTest, AChangeToTheTablesBetweenClicksShowsAtTheNextClick) {
    Open();
    Click(form->Option2);
    ASSERT_EQ(Shown(), kObjects);
    // With the number of records and the length of the text both unchanged, only a comparison of
    // the contents can notice this. "A cat" also keeps the second place, so one item is replaced
    // below and none moves.
    kb.YesAnswers[2] = "a cat";  // as long as "a DOG"
    Click(form->Option1);
    EXPECT_EQ(Shown(), kQuestions);  // the objects changed, not the questions
    Click(form->Option2);
    Items objects = kObjects;
    objects[1] = "A cat";
    EXPECT_EQ(Shown(), objects);
    // Again a single letter with the length unchanged; "Is it bog?" still sorts last.
    kb.Questions[1] = "is it bog";
    Click(form->Option1);
    Items questions = kQuestions;
    questions.back() = "Is it bog?";
    EXPECT_EQ(Shown(), questions);
}

// More records than the list shows at once.
knowledge::KnowledgeBase LongFixture() {
    knowledge::KnowledgeBase kb;
    kb.PositionCount = 60;
    for (int p = 1; p <= kb.PositionCount; ++p) {
        // Counting from 101 to 160 keeps the numbers at three digits, so sorting as text follows
        // the record order. With 1 to 60, "question 10" would come before "question 2".
        const std::string n = std::to_string(100 + p);
        kb.Questions[p] = "question " + n;
        kb.YesAnswers[p] = "object " + n + " yes";
        kb.NoAnswers[p] = "object " + n + " no";
    }
    return kb;
}

// Each choice shows its list from the top, however far the other list was
// scrolled, and however it got there.
TEST_F(ListsTest, EachChoiceShowsItsListFromTheTop) {
    kb = LongFixture();
    // The two ways leave different states behind: End moves the current item along with the view,
    // while the scroll bar moves the view alone. Each is tried in both directions, with a new
    // window for each of the four runs.
    const struct {
        const char* name;
        std::function<void(QListView*)> scroll;
    } ways[] = {
        {"End key", [](QListView* list) { QTest::keyClick(list, Qt::Key_End); }},
        {"scroll bar",
         [](QListView* list) {
             list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
         }},
    };
    for (const auto& way : ways) {
        for (bool toObjects : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (toObjects ? ", to objects" : ", to questions"));
            Open();
            QListView* list = form->List;
            // Taken before anything is scrolled, as the row to which the choice must bring the
            // current item back.
            const int currentAtOpening = list->currentIndex().row();
            QRadioButton* from = toObjects ? form->Option1 : form->Option2;
            QRadioButton* to = toObjects ? form->Option2 : form->Option1;
            // The window opens on the questions, so a click is needed only when the run starts
            // from the objects.
            if (!from->isChecked())
                Click(from);
            list->setFocus();
            way.scroll(list);
            // Unless the first list has really moved, finding the second one at the top would
            // prove nothing.
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->verticalScrollBar()->value() > 0; }));

            Click(to);
            list->setFocus();
            // The list lays itself out later: wait until it has.
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->verticalScrollBar()->maximum() > 0; }));
            QApplication::processEvents();
            EXPECT_EQ(list->verticalScrollBar()->value(), 0);
            EXPECT_TRUE(
                list->viewport()->rect().contains(list->visualRect(list->model()->index(0, 0))));
            EXPECT_EQ(list->currentIndex().row(), currentAtOpening);
            form->close();
            Flush();
        }
    }
}

// The first item is the current one after every filling, so that a screen
// reader names it as the list takes the focus and Down goes on to the second.
TEST_F(ListsTest, EveryFillingStartsOnTheFirstItem) {
    Open();
    EXPECT_EQ(form->List->currentIndex().row(), 0);
    // Moving off the first row makes the later check count: the row has to be set back by the new
    // filling, not merely left at 0.
    QTest::keyClick(form->List, Qt::Key_Down);
    EXPECT_EQ(form->List->currentIndex().row(), 1);
    Click(form->Option2);
    EXPECT_EQ(form->List->currentIndex().row(), 0);
    EXPECT_EQ(form->List->currentIndex().data().toString().toStdString(), kObjects.front());
}

// A screen reader reads the list by its label and each item by its text;
// the items are for reading only.
TEST_F(ListsTest, AScreenReaderReadsEachItemAndNoneCanBeEdited) {
    Open();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form->List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Display the list of:");
    // One child for each row, so a reader can step through the whole list, even where a row has no
    // text of its own.
    ASSERT_EQ(list->childCount(), static_cast<int>(kQuestions.size()));
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_EQ(toolkit::ToBytes(list->child(i)->text(QAccessible::Name)), kQuestions[i]);

    const QModelIndex second = form->List->model()->index(1, 0);
    // F2 edits the current item, so one is chosen first. An editor would appear as a line edit
    // inside the viewport, and neither F2 nor a double click may bring one up.
    form->List->setCurrentIndex(second);
    QTest::keyClick(form->List, Qt::Key_F2);
    EXPECT_EQ(form->List->viewport()->findChild<QLineEdit*>(), nullptr);
    QTest::mouseDClick(form->List->viewport(), Qt::LeftButton, {},
                       form->List->visualRect(second).center());
    EXPECT_EQ(form->List->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(Shown(), kQuestions);
}

// Tab goes from the list into the option group, on the selected button.
TEST_F(ListsTest, TabGoesFromTheListToTheSelectedOptionButton) {
    Open();
    ASSERT_EQ(QApplication::focusWidget(), form->List);
    QTest::keyClick(form->List, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Option1);
    // The next Tab goes back to the list and not to Option2: the two buttons are a single stop in
    // the tab order.
    QTest::keyClick(form->Option1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->List);

    Click(form->Option2);
    form->List->setFocus();
    QTest::keyClick(form->List, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Option2);
}

Items SortedBytes(const Items& items, const QLocale& locale) {
    Items out;
    for (const QString& text : SortedForReading(items, locale))
        out.push_back(toolkit::ToBytes(text));
    return out;
}

// Whatever changed since the last time, the kept list is the tables' own.
TEST(KeptList, AlwaysSortsTheTablesAsTheyStand) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The changes add up: each is made to the tables the one before left, while the same two kept
    // lists live on. So every case asks whether a list sorted one step earlier is renewed, against
    // a sort made from scratch.
    const struct {
        const char* change;
        std::function<void(knowledge::KnowledgeBase&)> make;
    } cases[] = {
        {"nothing", [](knowledge::KnowledgeBase&) {}},
        {"one letter of an object",
         [](knowledge::KnowledgeBase& kb) { kb.NoAnswers[5] = "a hous"; }},
        {"a text moved to its neighbour",
         [](knowledge::KnowledgeBase& kb) {
             // "a DOG" and "DELETED" become "a DOGDELETED" and an empty text. All the texts joined
             // together read as before, so only the border between two of them tells the change.
             kb.YesAnswers[2] += kb.NoAnswers[2];
             kb.NoAnswers[2].clear();
         }},
        {"a record fewer", [](knowledge::KnowledgeBase& kb) { --kb.PositionCount; }},
        {"a record more",
         [](knowledge::KnowledgeBase& kb) {
             // The count goes from 5 to 7, so record 6, whose texts were never cleared, comes back
             // along with the new one.
             kb.PositionCount = 7;
             kb.Questions[7] = "has it wheels";
             kb.YesAnswers[7] = "a car";
             kb.NoAnswers[7] = "*3";
         }},
        {"a question", [](knowledge::KnowledgeBase& kb) { kb.Questions[3] = "Is it red"; }},
    };
    knowledge::KnowledgeBase kb = Fixture();
    KeptList questions(QuestionItems);
    KeptList objects(ObjectItems);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make(kb);
        EXPECT_EQ(questions.Sorted(kb, english), SortedForReading(QuestionItems(kb), english));
        EXPECT_EQ(objects.Sorted(kb, english), SortedForReading(ObjectItems(kb), english));
    }
    // Another language sorts anew.
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    // Swedish has this letter after z, English among the a's. The tables stay the same between the
    // next two checks, so the locale alone must make the kept list sort again.
    kb.YesAnswers[4] = "\xE4pple";
    kb.NoAnswers[4] = "zoo";
    EXPECT_EQ(objects.Sorted(kb, english), SortedForReading(ObjectItems(kb), english));
    EXPECT_EQ(objects.Sorted(kb, swedish), SortedForReading(ObjectItems(kb), swedish));
    // Makes sure that the two languages do order these objects differently; otherwise a list kept
    // in the wrong language would pass.
    EXPECT_NE(SortedForReading(ObjectItems(kb), english),
              SortedForReading(ObjectItems(kb), swedish));
}

// Which entries each list leaves out, before sorting: position order, a
// question in its shown form, an object in sentence case.
TEST(ListsLogic, EachListLeavesOutItsRetiredEntriesAndReferences) {
    const knowledge::KnowledgeBase kb = Fixture();
    EXPECT_EQ(QuestionItems(kb),
              (Items{"Is it big?", "Does it bark?", "?", "Deleted?", "Can you eat it?"}));
    EXPECT_EQ(ObjectItems(kb), (Items{"A dog", "", "A house", "Zebra", "A house",
                                      "\xC9"
                                      "clair",
                                      "Deleted "}));
}

TEST(SortedForReading, IgnoresCaseKeepsTiesInOrderAndPutsTheEmptyItemFirst) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Plain code points would give A B a b; a case-aware collation a A b B.
    EXPECT_EQ(SortedBytes({"B", "b", "A", "a"}, english), (Items{"A", "a", "B", "b"}));
    // By code points the accented capital would come after "zebra". Both empty items are kept, as
    // neither list drops repeats.
    EXPECT_EQ(SortedBytes({"zebra", "",
                           "\xC9"
                           "clair",
                           "apple", ""},
                          english),
              (Items{"", "", "apple",
                     "\xC9"
                     "clair",
                     "zebra"}));
}

// The C locale's collator compares code points, and still ignores case.
TEST(SortedForReading, IgnoresCaseInTheCLocaleToo) {
    // "b" came before "B" and "a" before "A", and both pairs keep that order; comparing with case
    // would put the two capitals first.
    EXPECT_EQ(SortedBytes({"b", "B", "a", "", "A", "\xE9t\xE9"}, QLocale::c()),
              (Items{"", "a", "A", "b", "B", "\xE9t\xE9"}));
}

// The lists sort by byte weights taken from the collator, which must give
// the collator's own order: in languages with letters of their own (\xE5,
// \xE4, \xF1), letters read as two (\xE6, \xDF) and two letters read as one
// (Danish aa, Czech ch, Hungarian cs), accents, case, digits, blanks and
// punctuation, equal texts in the order they came.
TEST(SortedForReading, FollowsTheCollatorInEveryLanguage) {
    const Items items = {"aa",
                         "ab",
                         "az",
                         "\xE5",
                         "\xE4",
                         "ch",
                         "ci",
                         "h",
                         "cs",
                         "ct",
                         "v",
                         "w",
                         "Vb",
                         "wa",
                         "\xE6",
                         "ae",
                         "af",
                         "caf\xE9",
                         "cafe",
                         "Cafe",
                         "CAF\xC9",
                         "\xDF",
                         "ss",
                         "st",
                         "",
                         "a-b",
                         "a b",
                         "ab",
                         "a1",
                         "a10",
                         "a2",
                         "\xD8",
                         "o",
                         "p",
                         "zebra",
                         "\xC9"
                         "clair",
                         "eclair",
                         "na\xEFve",
                         "naive",
                         "\x9C"
                         "uf",
                         "oeuf",
                         "\xF1u",
                         "nu",
                         "ny",
                         "\xFF",
                         "y",
                         "z",
                         "A house",
                         "a house",
                         "a HOUSE",
                         "a\x01b",
                         "\xA0"
                         "a",
                         "Aa",
                         "AA",
                         "dz",
                         "dzs",
                         "ll",
                         "lm",
                         "(a)",
                         "a'b",
                         "\xB2"};
    for (const char* name : {"en_US", "C", "sv_SE", "da_DK", "cs_CZ", "de_DE", "fr_FR", "fi_FI",
                             "es_ES", "hu_HU", "is_IS", "nb_NO"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Decoded text for the collator, paired with the original bytes for the result. Items
        // equal to the collator, such as "cafe" and "Cafe", can then still be told apart in the
        // final comparison.
        std::vector<std::pair<QString, std::string>> expected;
        for (const std::string& item : items)
            expected.emplace_back(toolkit::FromBytes(item), item);
        // The sort must be stable, since the order of equal items is part of what is compared.
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            // Empty texts come first without asking the collator. Two empty ones give false both
            // ways, which makes them equal, as the sort requires of its comparison.
            if (a.first.isEmpty() || b.first.isEmpty())
                return a.first.isEmpty() && !b.first.isEmpty();
            return collator.compare(a.first, b.first) < 0;
        });
        Items order;
        for (const auto& [text, bytes] : expected)
            order.push_back(bytes);
        EXPECT_EQ(SortedBytes(items, locale), order);
    }
}

TEST(ShowLists, IsModalWithoutOwnerAndEscClosesIt) {
    testing_support::ScriptedBoxes boxes;
    knowledge::KnowledgeBase kb = Fixture();
    QPointer<QWidget> seen;
    bool modal = false, ownerless = false, openAfterEsc = false;
    QString title;
    int items = 0;
    // Set up before ShowLists, which does not return until the window has closed. What the checks
    // need is copied out here, because the window no longer exists when they run.
    WhenModalOpens([&](QWidget* w) {
        seen = w;
        modal = qobject_cast<Form1*>(w) && w->isModal();
        ownerless = w->parentWidget() == nullptr;
        title = w->windowTitle();
        items = w->findChild<QListView*>("List")->model()->rowCount();
        QTest::keyClick(w, Qt::Key_Escape);
        // Should Esc leave the window open, it is closed here all the same, so that ShowLists
        // returns and the test fails instead of hanging.
        openAfterEsc = w->isVisible();
        if (openAfterEsc)
            w->close();
    });
    ShowLists(nullptr, kb);
    // The deletion of a closed window may still be pending, so it is let through before the last
    // check asks whether the window is gone.
    Flush();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(ownerless);
    EXPECT_EQ(title, "Display");
    EXPECT_EQ(items, static_cast<int>(kQuestions.size()));
    EXPECT_FALSE(openAfterEsc);
    EXPECT_TRUE(seen.isNull());
}

}  // namespace
}  // namespace upkeep
