/*
 * Adapts the keyboard interface the dialogs use to a clsTecladoTouch that this object owns, and
 * registers the factory that makes such adapters. Preparar binds the keyboard to a window; the
 * other calls are forwarded to the same keyboard, which answers differently before and after that.
 */
#include "touch/ui/TecladoTouchPantalla.h"

#include <QAbstractButton>
#include <QLayout>
#include <QPushButton>
#include <QWidget>

#include "FabricaTecladoTouch.h"
#include "RegistroServicios.h"
#include "diseno/ZelC_ConfiguracionesVentana_Touch.h"
#include "touch/ui/clsTecladoTouch.h"

TecladoTouchPantalla::TecladoTouchPantalla() : teclado_(std::make_unique<clsTecladoTouch>()) {}

TecladoTouchPantalla::~TecladoTouchPantalla() = default;

bool TecladoTouchPantalla::Preparar(QWidget* ventana, bool numerico, QWidget* barraEstado) {
  if (!ventana) return false;
  // Once bound, a repeated call skips the work and answers true.
  if (!teclado_->Habilitado()) {
    // The dialog keeps its panel for the keys in its layout, hidden; the
    // keyboard places the panel itself, in the room it makes beside or
    // under the dialog's content, so the panel leaves the layout first.
    if (auto* panel = ventana->findChild<QWidget*>(QStringLiteral("pbTeclado"))) {
      // The panel may sit in a nested layout, so those are tried as well; a layout that does not
      // hold it is left unchanged. Removal keeps the parent, hence the reparenting, which makes
      // the panel's coordinates relative to the window.
      if (QLayout* l = ventana->layout()) l->removeWidget(panel);
      for (QLayout* l : ventana->findChildren<QLayout*>()) l->removeWidget(panel);
      if (panel->parentWidget() != ventana) panel->setParent(ventana);
    }
    teclado_->Preparar(ventana, numerico, barraEstado);
  }
  return teclado_->Habilitado();
}

bool TecladoTouchPantalla::RegistrarFoco(QObject* control, int tipoControl, bool activar) {
  auto* w = qobject_cast<QWidget*>(control);
  if (!w) return TecladoTouch::RegistrarFoco(control, tipoControl, activar);
  return teclado_->RegistrarFoco(w, tipoControl, activar);
}

void TecladoTouchPantalla::AlinearBotones(const QList<QPushButton*>& botones) {
  QList<QAbstractButton*> b;
  // Nulls are dropped here, so the buttons after one move up a place.
  for (QPushButton* p : botones)
    if (p) b << p;
  teclado_->AlinearBotones(b);
}

bool TecladoTouchPantalla::Habilitado() const { return teclado_->Habilitado(); }

void TecladoTouchPantalla::Instalar(std::function<bool()> pantallaTactil) {
  // Calling an empty std::function throws, so the default goes in before the lambda captures it.
  if (!pantallaTactil) pantallaTactil = [] { return ZelC_ConfiguracionesVentana_Touch::SoportaTouch(); };
  RegistroServicios::Instalar<FabricaTecladoTouch>(std::make_shared<FabricaTecladoTouch>(
      [pantallaTactil = std::move(pantallaTactil)]() -> std::unique_ptr<TecladoTouch> {
        if (!pantallaTactil()) return nullptr;
        return std::make_unique<TecladoTouchPantalla>();
      }));
}
