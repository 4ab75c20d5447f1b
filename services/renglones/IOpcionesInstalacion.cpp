/*
 * Answers for installations when nothing overrides it: no item has a template, and the dialog
 * yields nothing.
 */
#include "renglones/IOpcionesInstalacion.h"

bool IOpcionesInstalacion::TieneDefinicionInstalacion(clsDB&, const QString&) { return false; }

bool IOpcionesInstalacion::PedirOpciones(QObject*, clsDB&, const QString&, bool, const typeInstalacionServicio&,
                                         const Monto&, typeInstalacionServicio&, Monto&) {
  return false;
}
