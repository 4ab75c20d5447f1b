#include "ISelectorConexion.h"

#include <QCoreApplication>

namespace {
ISelectorConexion* establecido = nullptr;
ISelectorConexion::Fabrica fabricaVentana = nullptr;
}  // namespace

ISelectorConexion::~ISelectorConexion() = default;

ISelectorConexion* ISelectorConexion::actual() {
  if (establecido) return establecido;
  // The window needs a widget application; a console or batch program has
  // none and gets no chooser.
  if (fabricaVentana && QCoreApplication::instance() &&
      QCoreApplication::instance()->inherits("QApplication"))
    return fabricaVentana();
  return nullptr;
}

void ISelectorConexion::establecer(ISelectorConexion* selector) { establecido = selector; }

void ISelectorConexion::registrarVentana(Fabrica fabrica) { fabricaVentana = fabrica; }
