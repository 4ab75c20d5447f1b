#include "opciones/ui/ControlesOpciones.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void ControlesOpciones::LlenarPuertos(QComboBox* lista, bool conImpresoraFiscal, bool conOPOS) {
  lista->clear();
  if (conImpresoraFiscal) lista->addItem(QStringLiteral("Impresora Fiscal"), kPuertoFiscal);
  if (conOPOS) lista->addItem(QStringLiteral("Driver OPOS"), kPuertoOPOS);
  for (int n = 1; n <= kUltimoPuerto; ++n) lista->addItem(QStringLiteral("COM%1").arg(n), n);
  lista->setCurrentIndex(2);
}

void ControlesOpciones::LlenarVelocidades(QComboBox* lista) {
  lista->clear();
  for (int bps : {1200, 2400, 4800, 9600}) lista->addItem(QStringLiteral("%1 BPS").arg(bps), bps);
  lista->setCurrentIndex(0);
}

bool ControlesOpciones::UbicarItemData(QComboBox* lista, int valor, bool seleccionar) {
  for (int i = 0; i < lista->count(); ++i) {
    const QVariant d = lista->itemData(i);
    if (d.isValid() && d.toInt() == valor) {
      if (seleccionar) lista->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

int ControlesOpciones::ItemDataSeleccionado(const QComboBox* lista, int porDefecto) {
  const QVariant d = lista->currentData();
  return lista->currentIndex() >= 0 && d.isValid() ? d.toInt() : porDefecto;
}

ControlesOpciones& ControlesOpciones::filtro() {
  static ControlesOpciones* f = new ControlesOpciones();
  return *f;
}

void ControlesOpciones::EnterComoTab(QWidget* control) { control->installEventFilter(&filtro()); }

bool ControlesOpciones::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier) {
      if (auto* w = qobject_cast<QWidget*>(objeto)) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &tab);
        return true;
      }
    }
  }
  return QObject::eventFilter(objeto, evento);
}
