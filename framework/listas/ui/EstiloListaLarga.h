#pragma once
#include <QProxyStyle>

// The style of a combo box that shows a long list: its list drops down below
// the box instead of opening over it. The pop-up over the box measures every
// entry to size itself, which would read the whole table.
class EstiloListaLarga : public QProxyStyle {
  Q_OBJECT
 public:
  // On the application's style.
  EstiloListaLarga();

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
