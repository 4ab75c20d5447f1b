/*
 * Builds controls with their object names and fixed settings already in place. They are created
 * without a parent, so the caller must put each one in a window or layout that takes ownership of
 * it.
 */
#include "ControlesFichaProveedor.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QString>

QLabel* ControlesFichaProveedor::Etiqueta(const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto));
  l->setObjectName(QLatin1String(nombre));
  return l;
}

QLineEdit* ControlesFichaProveedor::Caja(const char* nombre, const char* ayuda) {
  auto* c = new QLineEdit;
  c->setObjectName(QLatin1String(nombre));
  c->setStatusTip(QString::fromUtf8(ayuda));
  return c;
}

QDateTimeEdit* ControlesFichaProveedor::Fecha(const char* nombre) {
  auto* d = new QDateTimeEdit;
  d->setObjectName(QLatin1String(nombre));
  d->setCalendarPopup(true);
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  return d;
}

QComboBox* ControlesFichaProveedor::CodigoProveedor(QObject* filtro) {
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("cmbCodigo"));
  // Being editable gives the box the line edit without which CompletadorProveedores does not
  // install itself.
  c->setEditable(true);
  // Enter confirms a code here; without this policy it would also add the typed text to the list.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMinimumWidth(160);
  c->setStatusTip(QStringLiteral("Introduzca Código y luego ENTER. ESPACIO - Buscar."));
  if (filtro) c->installEventFilter(filtro);
  return c;
}

QStatusBar* ControlesFichaProveedor::BarraEstado() {
  auto* b = new QStatusBar;
  b->setObjectName(QStringLiteral("StatusBar1"));
  b->setSizeGripEnabled(false);
  return b;
}
