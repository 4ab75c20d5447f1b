/*
 * Fills a content unit combo from the shared list in Medidas; a null combo is ignored.
 */
#include "medidas/ui/CombosMedidas.h"

#include <QComboBox>

#include "medidas/Medidas.h"

void CombosMedidas::LlenarComboMedidas(QComboBox* combo) {
  if (!combo) return;
  combo->clear();
  combo->addItems(Medidas::Textos());
  combo->setCurrentIndex(0);
}
