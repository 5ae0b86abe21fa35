// The frame every dialog of the game is drawn in, and the small message boxes.
//
// Two kinds of frames:
//  - house frames (questions, errors, the welcome dialog, notices): a parchment scroll with a red
//    ribbon heading, or, for the frames that call UseHouseDesign() with the auxiliary windows in
//    the pack design, the pack's purple with a gold frame and a gold heading. TForm1 tells the
//    house frames the design once, and again when the options change it:
//        DialogFrame::SetHouseContext(DialogContext{&settings_, places, sound, salute});
//  - design frames (game information, end of cycle, history, top ten): the dialog resolves its
//    look for the showing (ui/dialogs/dialog_design.h) and hands it over with SetLook. Designs 1 to 3
//    paint a gray window with the design's header band (HeaderHeight() pixels) above the
//    content; the pack design paints the dialog's pack picture and animates its 48 x 48 icon
//    (Timer48, StepDialogIcon) at IconPlace().
//
//   class TFormX : public DialogFrame {
//     TFormX(QWidget* parent, const DialogContext& ctx)
//         : DialogFrame(parent, "TFormX", {460, 400}) {
//       SetLook(ResolveLook(ctx, kCountArt, caption));
//       auto* ok = MakeButton(TrQ(Word::Ok), {...});   // DRed, or DCards in the pack design
//     }
//     void paintEvent(QPaintEvent* e) override {
//       DialogFrame::paintEvent(e);                     // background, header, icon
//       QPainter p(this); DrawScroll(p, scrollRect);    // "GSvitok" for the content
//     }
//   };
//
// AskYesNo / ShowErrorBox / ShowInfoBox: modal boxes with localised buttons ("Yes"/"No", "Ok")
// whose object names are the button names ("MessageBox" with buttons "Yes", "No", "Ok").
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>

#include "ui/dialogs/dialog_design.h"

namespace welka::ui {

class TQemCardsButton;

class DialogFrame : public QDialog {
  Q_OBJECT

 public:
  // A house frame of a fixed size, in the house design.
  DialogFrame(QWidget* parent, const QString& objectName, QSize size);

  // The heading drawn on the ribbon (house frames) or in gold at the top (house frames in the
  // pack design).
  void SetHeading(const QString& heading);
  // An owner-drawn button in the frame's colours: DRed with white text and a yellow mouse
  // colour, or DCards with the pack's text colour in the pack design.
  TQemCardsButton* MakeButton(const QString& text, QRect geometry);
  // The dialog's "Ok" (Button1, the default button): the click picture at the pointer when
  // Salute on buttons is on, then `beforeClose`, then the dialog closes accepted.
  TQemCardsButton* MakeOkButton(const DialogContext& ctx, QRect geometry,
                                std::function<void()> beforeClose = {});

  // Makes this a design frame with that look (starts Timer48 in the pack design).
  void SetLook(DialogLook look);
  const DialogLook& Look() const { return look_; }
  bool PackLook() const { return look_.Pack() && hasLook_; }
  // Drawn in the pack's colours: a design frame in the pack design, or a house frame while the
  // house design is the pack design.
  bool PackColours() const { return PackLook() || housePack_; }
  // Height of the header band of designs 1 to 3 (0 in the pack design and in house frames).
  int HeaderHeight() const { return hasLook_ ? look_.HeaderHeight() : 0; }
  // Where the pack design's animated icon stands (default (20, 16)).
  void SetIconPlace(QPoint at);
  QPoint IconPlace() const { return iconAt_; }
  int IconFrame() const { return iconFrame_; }
  bool IconTimerRunning() const { return timer48_.isActive(); }
  int IconInterval() const { return timer48_.interval(); }

  // Text colours: labels purple and values maroon on the scroll; the pack's text colour in the
  // pack design.
  QColor LabelColour() const;
  QColor ValueColour() const;

  // The scroll picture "GSvitok" drawn into r: its rolled ends keep their height, the paper
  // between them stretches.
  static void DrawScroll(QPainter& painter, const QRect& r);

  // The design of house frames.
  static void SetHouseContext(const DialogContext& ctx);
  static const DialogContext& HouseContext();
  // Makes this house frame follow the house design: the pack's purple when the house context
  // asks for the pack design (and the pack is there), else the scroll. Call it in the
  // constructor before creating the children, whose colours follow PackColours(). Frames that
  // do not call it keep the scroll.
  void UseHouseDesign();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Timer48: one step of the pack icon.
  void StepIcon();

 private:
  void PaintScroll(QPainter& p);
  void PaintGray(QPainter& p);
  void PaintPack(QPainter& p);
  void PaintHeader(QPainter& p);

  QString heading_;
  bool hasLook_ = false;
  bool housePack_ = false;
  DialogLook look_;
  QImage packCanvas_;  // the pack background at the dialog's size
  QImage icon_;        // the icon's current 48 x 48 bitmap
  QPoint iconAt_{20, 16};
  int iconFrame_ = 0;
  QTimer timer48_;
};

// Yes/No question, error and information boxes: modal, with localised buttons.
bool AskYesNo(QWidget* parent, const QString& caption, const QString& text);
void ShowErrorBox(QWidget* parent, const QString& text);
void ShowInfoBox(QWidget* parent, const QString& caption, const QString& text);

}  // namespace welka::ui
