/*
 * Makes the shared description box and checks it: the text is trimmed and upper-cased when the box
 * is left and again before a save, so both paths agree on what counts as empty.
 */
#include "departamentos/ui/CamposCodigoDescripcion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>

#include "fichas/TextosFichas.h"
#include "fichas/ui/FichaEstandar.h"
#include "ui/BalonesEdicion.h"
#include "ui/FiltroCampos.h"

QString CamposCodigoDescripcion::Cadena(int numero, const char* porDefecto) {
  // An empty text counts as a missing string; the fallback is read as UTF-8, so accented literals
  // survive.
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

QLineEdit* CamposCodigoDescripcion::CrearDescripcion(FiltroCampos& filtro, int longitud) {
  auto* d = new QLineEdit;
  d->setObjectName(QStringLiteral("txtDescripcion"));
  d->setMaxLength(longitud);
  d->setStatusTip(QStringLiteral("Descripción o nombre del elemento"));
  filtro.resaltarAlEntrar(d);
  filtro.alValidar(d, [d](QWidget*, bool&) { d->setText(d->text().trimmed().toUpper()); });
  return d;
}

bool CamposCodigoDescripcion::DescripcionRequerida(QLineEdit* caja, const QString& titulo) {
  caja->setText(caja->text().trimmed().toUpper());
  if (!caja->text().isEmpty()) return true;
  caja->setFocus(Qt::OtherFocusReason);
  QString etiqueta = Cadena(TextosFichas::kCaptionDescripcion, "Descripción:");
  // The caption "Descripción:" loses its colon to end the sentence of the balloon.
  etiqueta.remove(QLatin1Char(':'));
  BalonesEdicion::XP_MessageBoxBalon(caja, Cadena(10007, "Debe ingresar un valor en el campo ") + etiqueta, titulo,
                                     48);
  return false;
}

