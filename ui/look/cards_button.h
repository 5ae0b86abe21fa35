// TQemCardsButton: the owner-drawn push button of every window. Its face is built from three
// pictures (left cap, middle, right cap) recoloured to one of eight colour schemes; the New
// button look (Nata) switches between the classic picture set "R" and the glossy set "Q".
//
// API for the windows that use it:
//   auto* b = new TQemCardsButton(parent);        // 100 x 30 by default
//   b->setText(Tr(...)); b->setGeometry(...);      // the face follows the button's height
//   b->SetColorSB(TQemCardsButton::DNavy);         // scheme of the face
//   b->SetFontColor(Qt::white);                    // text colour (the "font colour")
//   b->SetLightFont(true); b->SetColorMouse(Qt::yellow);   // text colour under the mouse
//   b->SetGrayDis(true);                           // disabled text drawn silver
//   b->SetKLightSB(50);                            // lighter face (0 = as drawn)
//   b->SetKontur(true);                            // focus mark while focused
//   b->SetNata(settings.newButtonLook);            // or ApplyButtonLook(window, on) for all
//   b->SetMargin(8);                               // left-aligned text 8 pixels in (-1 centres)
//   b->setIcon(...); b->SetGlyphLayout(GlyphLeft); // optional glyph beside the text
// Properties carry the names of the window designs ("ColorSB", "KLightSB", ...), so
// b->setProperty("ColorSB", "DBlue") works too. clicked() is the click, as for any button.
//
// The free functions below the class expose the face rules for tests and tools: which pictures
// and cap width a size uses, and how a pixel is recoloured.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <vector>

namespace welka::ui {

class TQemCardsButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(TColorSB ColorSB READ ColorSB WRITE SetColorSB)
  Q_PROPERTY(QColor ColorMouse READ ColorMouse WRITE SetColorMouse)
  Q_PROPERTY(bool LightFont READ LightFont WRITE SetLightFont)
  Q_PROPERTY(bool GrayDis READ GrayDis WRITE SetGrayDis)
  Q_PROPERTY(THeightSB HeightSB READ HeightSB WRITE SetHeightSB)
  Q_PROPERTY(int KLightSB READ KLightSB WRITE SetKLightSB)
  Q_PROPERTY(bool Kontur READ Kontur WRITE SetKontur)
  Q_PROPERTY(bool Smooth READ Smooth WRITE SetSmooth)
  Q_PROPERTY(bool Nata READ Nata WRITE SetNata)
  Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
  Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
  Q_PROPERTY(GlyphLayoutKind GlyphLayout READ GlyphLayout WRITE SetGlyphLayout)

 public:
  enum TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };
  Q_ENUM(TColorSB)
  enum THeightSB { D30, D45, D60 };
  Q_ENUM(THeightSB)
  enum GlyphLayoutKind { GlyphLeft, GlyphRight, GlyphCentre };
  Q_ENUM(GlyphLayoutKind)

  explicit TQemCardsButton(QWidget* parent = nullptr);
  TQemCardsButton(const QString& text, QWidget* parent = nullptr);

  TColorSB ColorSB() const { return colorSB_; }
  void SetColorSB(TColorSB scheme);
  QColor ColorMouse() const { return colorMouse_; }
  void SetColorMouse(const QColor& c);
  bool LightFont() const { return lightFont_; }
  void SetLightFont(bool on);
  bool GrayDis() const { return grayDis_; }
  void SetGrayDis(bool on);
  THeightSB HeightSB() const { return heightSB_; }
  // Also gives the button the nominal height (30, 45 or 60), keeping its width.
  void SetHeightSB(THeightSB h);
  int KLightSB() const { return kLightSB_; }
  void SetKLightSB(int k);  // 0..255
  bool Kontur() const { return kontur_; }
  void SetKontur(bool on);
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on);
  bool Nata() const { return nata_; }
  void SetNata(bool on);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& c);
  int Margin() const { return margin_; }
  void SetMargin(int m);  // -1: text centred; otherwise left-aligned this far in
  GlyphLayoutKind GlyphLayout() const { return glyphLayout_; }
  void SetGlyphLayout(GlyphLayoutKind layout);

  bool MouseOver() const { return mouseOver_; }
  // The colour the caption is drawn in now (font colour, mouse colour or silver).
  QColor TextColor() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Restyle();  // the face changed: drop the cached face and repaint
  const QPixmap& Face();

  TColorSB colorSB_ = DRed;
  QColor colorMouse_ = Qt::yellow;
  bool lightFont_ = false;
  bool grayDis_ = false;
  THeightSB heightSB_ = D30;
  int kLightSB_ = 0;
  bool kontur_ = false;
  bool smooth_ = true;
  bool nata_ = false;
  QColor fontColor_ = Qt::black;
  int margin_ = -1;
  GlyphLayoutKind glyphLayout_ = GlyphLeft;
  bool mouseOver_ = false;
  QPixmap face_;  // the face without text, rebuilt when size or scheme change
};

// Sets the New button look on every TQemCardsButton below `root` and repaints them.
void ApplyButtonLook(QWidget* root, bool nata);

// --- The face rules ------------------------------------------------------------------------

struct ButtonFaceLayout {
  int heightClass = 0;     // 1, 2, 3 for heights 30, 45, 60; 0 for any other height
  QString pictureSet;      // "R29", "Q44", ...: prefix of the pictures "<set>_L", "_2", "_R"
  int setIndex = 0;        // 0, 1, 2 for "29", "44", "59"
  int baseCap = 8;         // the caps' width at the set's own height
  int capWidth = 8;        // rnd(baseCap * height / baseHeight)
  bool gradientMiddle = false;  // the middle is drawn as gradient lines (else "_2" stretched)
  int glyphOffset = 15;    // where a left glyph starts (a right one ends)
  int focusInsetX = 6;     // the classic focus mark's horizontal inset
  int focusInsetY = 3;     // and vertical inset
  int focusDot = 3;        // the new look's focus dots
};

ButtonFaceLayout FaceLayout(int width, int height, TQemCardsButton::TColorSB scheme, bool nata);

// One pixel of a picture recoloured for a scheme, brightness k and look; alpha is kept.
QRgb RecolourPixel(QRgb pixel, TQemCardsButton::TColorSB scheme, int k, bool nata);

// The pictures of one set recoloured (cached: built once per scheme, brightness, look and set).
struct ButtonPictures {
  QImage left, middle, right;   // premultiplied, ready to draw
  std::vector<QRgb> gradient;   // the classic gradient rows, recoloured (empty in the new look)
};
const ButtonPictures& RecolouredButtonPictures(TQemCardsButton::TColorSB scheme, int k,
                                               bool nata, int setIndex);

// The pale colour of the classic focus mark and the bright colour of the new look's dots.
QColor FocusMarkColour(TQemCardsButton::TColorSB scheme, bool nata);

}  // namespace welka::ui
