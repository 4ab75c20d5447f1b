/*
 * Answers the stock services of the application mostly by building a short-lived stock object on
 * the connection received and passing the call through with its result. The daily snapshot and the
 * default warehouses use the program's database instead, and the minimum-stock run and the choice
 * of a lot are handed to other registered services. The class keeps no state between calls, so
 * whatever must outlive one of them is in the database or in the caller's variables. Instalar has
 * to run before a request for the stock services can reach this class.
 */
#include "stock/ServiciosInventarioCatalogo.h"

#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "ServiciosMantenimientoInventario.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "ServiciosSincronizacion.h"
#include "clsSQLSyntaxEngine.h"
#include "depositos/AlmacenDepositos.h"
#include "nucleo/Core.h"
#include "stock/AjustesSistema.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "stock/InstantaneaInventario.h"
#include "stock/UnidadesInventario.h"

// The connection's own builder writes its statements: it is the one of the
// dialect connected.
QString ServiciosInventarioCatalogo::UnidadPrincipalItem(const QString& item, clsDB& db, const clsSQLSyntaxEngine&) {
  // The answer tells two cases apart: "DEF" for an item without a principal unit, and empty text
  // for a read that failed.
  return UnidadesInventario(db).UnidadPrincipalItem(item);
}

bool ServiciosInventarioCatalogo::InsertarAjusteSistema(const QString& item, const QString& deposito,
                                                        const Monto& cantidad, const QString& unidad,
                                                        const QString& inventario, const QString& capa,
                                                        Monto& diferencia, const QString& motivo, qint32& idAjuste,
                                                        const Monto& costo, qint32 tipoAjuste, clsDB& db,
                                                        const clsSQLSyntaxEngine&) {
  // The company, branch and user are not parameters: they come from the current context, read anew
  // for each adjustment.
  AjustesSistema ajustes(db, ContextoAjusteSistema::Actual());
  AjusteSistema a;
  a.idItem = item;
  a.Deposito = deposito;
  a.Cantidad = cantidad;
  a.Presentacion = unidad;
  a.Inventario = inventario;
  a.Capa = capa;
  a.Diferencia = diferencia;
  bool entero = false;
  // The reason arrives as text and is stored as a number. " 12 " gives 12, while "12.5", "A1" or
  // empty text leave entero false and send -1. The flag is needed because toInt also returns 0 on
  // failure, which would otherwise look like a reason numbered 0.
  const qint32 m = motivo.trimmed().toInt(&entero);
  a.Motivo = entero ? m : -1;
  a.Costo = costo;
  a.Tipo = tipoAjuste;
  return ajustes.InsertarAjusteSistema(a, idAjuste);
}

namespace {
// How the snapshot process ended, as the daily check tells it.
InstantaneaInventario::Resultado resultadoDeLaToma(bool hecho, const ServiciosSincronizacion::Desenlace& desenlace) {
  // Failure is tested first, so an outcome code left behind by a process that then failed cannot
  // turn the error into a snapshot.
  if (!hecho) return InstantaneaInventario::Resultado::Error;
  // A process that names no outcome of its own took the snapshot.
  if (desenlace.codigo == static_cast<qint32>(InstantaneaInventario::Resultado::YaExistia))
    return InstantaneaInventario::Resultado::YaExistia;
  return InstantaneaInventario::Resultado::Tomada;
}
}  // namespace

// Supplies the daily check with the inventory, the server's time and two callbacks, one to open an
// upload batch and one to take the snapshot. Without a database or a valid server time it returns
// without doing anything, so the start-up goes on without a snapshot.
void ServiciosInventarioCatalogo::VerificarInstantaneaDiaria(qint32 dias) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // Read once and used for both the day and the moment. A check that starts at 23:59:59 therefore
  // keeps that day throughout, even if the snapshot itself runs past midnight.
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (!ahora.isValid()) return;
  const typeDatosCompania compania = Servicio<ServiciosCompania>()->DatosCompania();
  InstantaneaInventario instantanea(*db);
  // The snapshot is taken by the synchronisation window's snapshot process
  // when that window is installed (the start-up's origin; monthly as the
  // check decides); while it is not, it is taken here directly. The
  // process tells, as its outcome, a snapshot another station took first
  // from one it took, so that, as here, no upload lot is opened for it.
  auto tomar = [&](bool mensual) {
    // The request holds only a pointer to desenlace, so both live in this callback and the outcome
    // is read as soon as EjecutarProceso returns. A process that went on working after that would
    // write to a variable that is gone.
    ServiciosSincronizacion::Proceso proceso;
    proceso.codigo = ServiciosSincronizacion::kInstantaneaInventario;
    proceso.origen = InstantaneaInventario::kOrigenArranque;
    proceso.mensual = mensual;
    ServiciosSincronizacion::Desenlace desenlace;
    proceso.desenlace = &desenlace;
    // A false result alone is ambiguous: the process may have failed or may not be installed. Only
    // disponible separates the two, and the direct snapshot is taken just in the second case, so a
    // failed process is not repeated here.
    bool disponible = false;
    const bool hecho = Servicio<ServiciosSincronizacion>()->EjecutarProceso(proceso, &disponible);
    if (disponible) return resultadoDeLaToma(hecho, desenlace);
    return instantanea.Tomar(compania.Inv, ahora.date(), ahora, InstantaneaInventario::kOrigenArranque, mensual);
  };
  // Both callbacks capture local variables by reference, so they are valid only while this call
  // lasts and must not be kept for later.
  instantanea.VerificarDiaria(
      compania.Inv, ahora.date(), ahora, dias,
      [&] { Servicio<ServiciosNube>()->AbrirNuevoLote(*db, compania.idCompania, compania.idCompaniaSede); }, tomar);
}

bool ServiciosInventarioCatalogo::CrearDepositosPredeterminados(const QString& inventario) {
  clsDB* db = Core::BaseDatosAplicacion();
  // The && stops at a null connection, so a program without a database gets false and the pointer
  // is not dereferenced.
  return db && AlmacenDepositos(*db).CrearPredeterminados(inventario);
}

// The run shows its progress in the process window, which keeps its outcome
// (MinimosInventario::RecalcularMinimos does the work there).
bool ServiciosInventarioCatalogo::RecalcularMinimos(QObject* propietario) {
  // Without the window the user keeps being told the run is not available.
  if (!RegistroServicios::Instalado<ServiciosMantenimientoInventario>())
    return ServiciosInventario::RecalcularMinimos(propietario);
  return Servicio<ServiciosMantenimientoInventario>()->RecalcularMinimos(propietario);
}

QString ServiciosInventarioCatalogo::SolicitarCapa(const QString& item, const QString& inventario,
                                                  const QString& unidad, clsDB&, const clsSQLSyntaxEngine& sintaxis) {
  ServiciosBusquedaFichas::PeticionElemento p;
  p.campoClave = QStringLiteral("ItemCapaCodigo");
  // SQLCapas takes the unit before the inventory, the reverse of this method's own parameters. All
  // of them are strings, so the compiler would accept a swap and the list would be filtered by the
  // wrong values.
  p.sqlLlenar = CapasInventario::SQLCapas(sintaxis, item, unidad, inventario);
  p.titulo = QStringLiteral("Lote/Capa");
  p.prompt = QStringLiteral("Favor seleccione el lote a procesar");
  p.permitirBuscar = false;
  p.obligarEleccion = true;
  p.llenarAsincrono = false;
  QString capa;
  // A refused or cancelled dialog answers with empty text whatever capa holds by then, so callers
  // must treat an empty lot as no choice made.
  if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, capa)) return {};
  return capa;
}

bool ServiciosInventarioCatalogo::ActualizarCostoItemUnidadCapa(const QString& item, const QString& unidad,
                                                               const QString& inventario, const QString& capa,
                                                               const Monto& costoFinal,
                                                               const typeCostoImportacion& costoImportacion,
                                                               bool actualizarUnidad, clsDB& db,
                                                               const clsSQLSyntaxEngine&) {
  return CapasInventario(db).ActualizarCosto(item, unidad, inventario, capa, costoFinal, costoImportacion,
                                             actualizarUnidad);
}

bool ServiciosInventarioCatalogo::CompletarInfoItemInvCapa(const QString& item, const QString& inventario,
                                                          const QString& unidad, const QString& capa,
                                                          bool forzarCodigoBarra, clsDB& db,
                                                          const clsSQLSyntaxEngine&) {
  // capa is const here, so a local copy is handed on. If CompletarCapa changes the lot code, the
  // change ends with this call and the caller keeps its own.
  QString lote = capa;
  return CapasInventario(db).CompletarCapa(item, inventario, unidad, lote, forzarCodigoBarra);
}

bool ServiciosInventarioCatalogo::RegistroExistenciaOK(const QString& item, const QString& deposito, qint32& tipoItem,
                                                      QString& unidad, const QString& inventario, const QString& capa,
                                                      Monto& cantidad, clsDB& db, const clsSQLSyntaxEngine&) {
  // tipoItem, unidad and cantidad go on as the caller's own variables, so whatever the look-up
  // writes in them reaches the caller. Local copies in between would lose it.
  return ExistenciasInventario(db).RegistroExistenciaOK(item, deposito, tipoItem, unidad, inventario, capa, cantidad);
}

// Registers the object under the base interface, which is how callers ask for it. The installation
// that wraps these services with the average cost needs this one in place first.
void ServiciosInventarioCatalogo::Instalar() {
  RegistroServicios::Instalar<ServiciosInventario>(std::make_shared<ServiciosInventarioCatalogo>());
}
