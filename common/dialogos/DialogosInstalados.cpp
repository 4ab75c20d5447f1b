/*
 * Forwards each dialog request to a function installed at run time, or gives the unattended answer
 * while none is. Both pointers are process-wide, and installing null brings the unattended answer
 * back.
 */
#include "dialogos/DialogosInstalados.h"

#include <QDebug>

#include <atomic>

namespace {
std::atomic<DialogosInstalados::FuncionOpciones> g_opciones{nullptr};
std::atomic<DialogosInstalados::FuncionEsperar> g_esperar{nullptr};
}  // namespace

void DialogosInstalados::InstalarOpciones(FuncionOpciones funcion) { g_opciones = funcion; }
void DialogosInstalados::InstalarEsperarACerrar(FuncionEsperar funcion) { g_esperar = funcion; }

qint32 DialogosInstalados::PromptOpciones(bool soportaTouch, qint32 numeroOpciones, qint32 opcionPredeterminada,
                                          const QString& titulo, const QString& opcion1, const QString& opcion2,
                                          const QString& opcion3, const QString& opcion4) {
  // The pointer is read once into a local, so the test and the call use the same function even if
  // another thread replaces it in between.
  if (const FuncionOpciones f = g_opciones)
    return f(soportaTouch, numeroOpciones, opcionPredeterminada, titulo, opcion1, opcion2, opcion3, opcion4);
  qWarning().noquote() << "[sin atención]" << titulo << ": elegir una opción -> cancelado";
  return 0;
}

bool DialogosInstalados::EsperarACerrar() {
  if (const FuncionEsperar f = g_esperar) return f();
  return false;
}
