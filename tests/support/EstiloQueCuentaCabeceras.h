#pragma once
#include <QProxyStyle>

// The Fusion style, counting the header sections it measures: a test sets
// it on a header to see whether its captions were measured again.
class EstiloQueCuentaCabeceras : public QProxyStyle {
 public:
  EstiloQueCuentaCabeceras() : QProxyStyle(QStringLiteral("Fusion")) {}
  QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
    if (t == CT_HeaderSection) ++medidas;
    return QProxyStyle::sizeFromContents(t, o, s, w);
  }
  mutable int medidas = 0;
};
