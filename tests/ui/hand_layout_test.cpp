// Where the cards of a hand lie, and which card a click hits.
#include <QTest>

#include "ui/table/hand_layout.h"

using welka::ui::HandCardAt;
using welka::ui::HandCardLefts;

class HandLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void Layouts_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<int>("cardWidth");
    QTest::addColumn<QList<int>>("lefts");
    // Ten cards of 71 in 400 pixels: 40 < 74, so they overlap with trunc((400 - 74) / 9) = 36.
    QTest::newRow("ten overlap") << 10 << 400 << 71
                                 << QList<int>{0, 36, 72, 108, 144, 180, 216, 252, 288, 324};
    // Five fit: centred with a pitch of 74 around rnd(200).
    QTest::newRow("five centred") << 5 << 400 << 71 << QList<int>{15, 89, 163, 237, 311};
    QTest::newRow("one") << 1 << 190 << 71 << QList<int>{58};
    QTest::newRow("none") << 0 << 190 << 71 << QList<int>{};
    // Size 5: 146-wide cards in an 800-pixel hand.
    QTest::newRow("large ten") << 10 << 800 << 146
                               << QList<int>{0, 72, 144, 216, 288, 360, 432, 504, 576, 648};
  }
  void Layouts() {
    QFETCH(int, cards);
    QFETCH(int, areaWidth);
    QFETCH(int, cardWidth);
    QFETCH(QList<int>, lefts);
    const std::vector<int> got = HandCardLefts(cards, areaWidth, cardWidth);
    QCOMPARE(QList<int>(got.begin(), got.end()), lefts);
    if (!got.empty()) QVERIFY(got.back() + cardWidth <= areaWidth);
  }

  void ClicksHitTheTopmostCard() {
    const std::vector<int> lefts = HandCardLefts(10, 400, 71);
    QCOMPARE(HandCardAt(lefts, 71, 0), 0);
    QCOMPARE(HandCardAt(lefts, 71, 40), 1);    // card 2 lies over card 1 from x 36 on
    QCOMPARE(HandCardAt(lefts, 71, 394), 9);
    QCOMPARE(HandCardAt(lefts, 71, 395), -1);  // right of the last card
    const std::vector<int> apart = HandCardLefts(5, 400, 71);
    QCOMPARE(HandCardAt(apart, 71, 87), -1);   // in the gap between two cards
    QCOMPARE(HandCardAt(apart, 71, 89), 1);
  }
};

QTEST_MAIN(HandLayoutTest)
#include "hand_layout_test.moc"
