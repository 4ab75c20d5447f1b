/*
 * Lets the user choose which sections of the daily summary are printed, and maps each section
 * index to its caption and subreport name. Elegir publishes a pointer to its local answer in a
 * thread-local slot, the window opened by Abrir can change that answer through EleccionEnCurso,
 * and Elegir returns it once Abrir has returned.
 */
#include "SeccionesResumenDiario.h"

#include <QDebug>

#include "RegistroServicios.h"
#include "VentanasReportes.h"

namespace {
constexpr const char* kTextos[SeccionesResumenDiario::kSecciones] = {
    "Ventas por Usuario o Gerente", "Ventas por Vendedor",     "Cobros a cuenta",
    "Operaciones Caja",             "Formas de Pago",          "Movimientos Bancarios",
    "Ventas por Departamento",      "Ventas por Clase",        "Registro de Eventos",
};
// Runs parallel to kTextos, so both must keep the same order. The names skip SR8: index 5 is SR7
// and index 6 is SR9.
constexpr const char* kSubreportes[SeccionesResumenDiario::kSecciones] = {"SR2", "SR3", "SR4",  "SR5", "SR6",
                                                                          "SR7", "SR9", "SR10", "SR11"};
// The question being asked on this thread (the windows run on one thread;
// a nested question gets its own slot and gives the outer one back).
thread_local SeccionesResumenDiario::Estados* t_enCurso = nullptr;
}  // namespace

QString SeccionesResumenDiario::Texto(int indice) {
  if (indice < 0 || indice >= kSecciones) return {};
  return QString::fromLatin1(kTextos[indice]);
}

QString SeccionesResumenDiario::Subreporte(int indice) {
  if (indice < 0 || indice >= kSecciones) return {};
  return QString::fromLatin1(kSubreportes[indice]);
}

SeccionesResumenDiario::Estados SeccionesResumenDiario::Todas() {
  Estados e;
  e.fill(true);
  return e;
}

SeccionesResumenDiario::Estados SeccionesResumenDiario::Elegir(clsZelReportes& reportes, const QString& claveReporte) {
  // All sections start chosen, so a window that changes nothing prints everything.
  Estados respuesta = Todas();
  Estados* anterior = t_enCurso;
  t_enCurso = &respuesta;
  const bool abierta =
      RegistroServicios::obtener<VentanasReportes>()->Abrir(reportes, QString::fromLatin1(kVentana), claveReporte);
  // Must precede both returns, since respuesta dies with this call.
  t_enCurso = anterior;
  if (!abierta) {
    qInfo().noquote() << "reportes: sin ventana de secciones, el resumen diario" << claveReporte
                      << "muestra todas sus secciones";
    return Todas();
  }
  return respuesta;
}

SeccionesResumenDiario::Estados* SeccionesResumenDiario::EleccionEnCurso() { return t_enCurso; }
