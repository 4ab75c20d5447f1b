/*
 * Acts directly on the windows and lists it is given and keeps nothing between calls. Column work
 * goes through the header lookup of ZelC_ConfiguracionesVentana, so lists without columns are
 * passed over, and the warning about unticked lists goes through the message service.
 */
#include "diseno/ui/Zel_ManejoVentanas.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "archivos/FileTool.h"
#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "mensajes/ServicioMensajes.h"

const char* const Zel_ManejoVentanas::kTextoSinMarcados = "Favor tilde uno o más elementos de la lista";

void Zel_ManejoVentanas::MostrarEnBarraTareas(QWidget* ventana) {
  if (!ventana || !ventana->isWindow()) return;
  // Asking for the id creates the native window, without which there would be no handle to detach
  // from its owner.
  ventana->winId();
  // A window kept over its owner is left out of the task bar by the window
  // manager; one without an owner window gets its own button.
  if (QWindow* w = ventana->windowHandle()) w->setTransientParent(nullptr);
  if (ventana->isVisible()) {
    // Showing it again lets the window manager see the change; a MemoriaVentana on the window
    // saves its layout at this hide.
    ventana->hide();
    ventana->show();
  }
}

void Zel_ManejoVentanas::TraerAlFrente(QWidget* ventana) {
  if (!ventana || ventana->isActiveWindow()) return;
  // No active window means that none of this program's windows has the focus.
  if (!QApplication::activeWindow()) QApplication::beep();
  if (ventana->isMinimized())
    ventana->showNormal();
  else
    ventana->show();
  ventana->raise();
  ventana->activateWindow();
}

void Zel_ManejoVentanas::EstablecerAnchosColumnas(QAbstractItemView* lista, const QList<int>& anchos) {
  QHeaderView* h = ZelC_ConfiguracionesVentana::Encabezado(lista);
  if (!h) return;
  const int n = std::min<int>(h->count(), static_cast<int>(anchos.size()));
  for (int k = 0; k < n; ++k) h->resizeSection(k, anchos[k]);
}

bool Zel_ManejoVentanas::HayElementosMarcados(QAbstractItemView* lista, bool avisar) {
  const QAbstractItemModel* m = lista ? lista->model() : nullptr;
  if (m) {
    // The tick is looked for in column 0 of the top-level rows; a partly ticked item does not
    // count.
    for (int fila = 0; fila < m->rowCount(); ++fila)
      if (m->index(fila, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) return true;
  }
  if (avisar)
    ServicioMensajes::MsgBox(QString::fromUtf8(kTextoSinMarcados), vb::Exclamation, FileTool::kProductoPredeterminado);
  return false;
}
