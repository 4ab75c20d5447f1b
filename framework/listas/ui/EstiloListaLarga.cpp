/*
 * Answers 0 to the combo pop-up hint, so the list drops below the box, and passes other hints on.
 */
#include "listas/ui/EstiloListaLarga.h"

EstiloListaLarga::EstiloListaLarga() = default;

int EstiloListaLarga::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
