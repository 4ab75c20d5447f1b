#include "diseno/ui/MemoriaVentana.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QWidget>

#include "diseno/ui/Zel_ManejoVentanas.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"

MemoriaVentana::MemoriaVentana(QWidget* ventana, const QString& modulo)
    : QObject(ventana), ventana_(ventana), modulo_(modulo) {
  setObjectName(QStringLiteral("MemoriaVentana"));
  ventana_->installEventFilter(this);
}

MemoriaVentana* MemoriaVentana::Instalar(QWidget* ventana, const QString& modulo) {
  if (!ventana) return nullptr;
  if (MemoriaVentana* ya = De(ventana)) return ya;
  auto* m = new MemoriaVentana(ventana, modulo);
  // A window already on screen gets its layout at once.
  if (ventana->isVisible()) m->restaurar();
  return m;
}

MemoriaVentana* MemoriaVentana::De(const QWidget* ventana) {
  return ventana ? ventana->findChild<MemoriaVentana*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

MemoriaVentana* MemoriaVentana::RecordarLista(QAbstractItemView* lista, const QList<int>& anchosPorDefecto, bool touch,
                                              const QString& sufijo) {
  if (!lista) return this;
  // With no defaults given, the widths the window gave the columns before
  // naming the list are its defaults: fitting a list still empty would
  // leave each column only as wide as its caption.
  QList<int> anchos = anchosPorDefecto;
  const QHeaderView* h = anchos.isEmpty() ? ZelC_ConfiguracionesVentana::Encabezado(lista) : nullptr;
  for (int i = 0; h && i < h->count(); ++i) anchos << h->sectionSize(i);
  listas_.append({lista, anchos, touch, sufijo});
  if (restaurada_ && !ZelC_ConfiguracionesVentana::CargarListView(lista, sufijo, touch, modulo_))
    Zel_ManejoVentanas::EstablecerAnchosColumnas(lista, anchos);
  return this;
}

void MemoriaVentana::restaurar() {
  restaurada_ = true;
  ZelC_ConfiguracionesVentana::CargarVentana(ventana_, true, modulo_);
  for (const Lista& l : listas_) {
    if (!l.vista) continue;
    if (!ZelC_ConfiguracionesVentana::CargarListView(l.vista, l.sufijo, l.touch, modulo_))
      Zel_ManejoVentanas::EstablecerAnchosColumnas(l.vista, l.anchos);
  }
}

void MemoriaVentana::Guardar() {
  for (const Lista& l : listas_)
    if (l.vista) ZelC_ConfiguracionesVentana::GuardarListView(l.vista, l.sufijo, l.touch, modulo_);
  ZelC_ConfiguracionesVentana::GuardarVentana(ventana_, modulo_);
}

bool MemoriaVentana::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ventana_ && !evento->spontaneous()) {
    // Show comes after the window took its final size and before it is on
    // screen; Hide comes from hide(), close() and a dialog's end, not from
    // minimising.
    if (evento->type() == QEvent::Show && !restaurada_)
      restaurar();
    else if (evento->type() == QEvent::Hide && restaurada_)
      Guardar();
  }
  return QObject::eventFilter(objeto, evento);
}
