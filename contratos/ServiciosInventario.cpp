/*
 * Gives the stock services their default answers, used until a derived object overrides these
 * virtual methods. None of them touches the database, the SQL syntax object or the reference
 * arguments it receives. Work that reports to the user goes through ServicioVecino with a Spanish
 * phrase naming the feature; the rest passes its own qualified name to ObservadorRespaldos and
 * returns an empty or false result. The methods share no state and can be called in any order.
 */
#include "ServiciosInventario.h"

#include "ObservadorRespaldos.h"
#include "ServicioVecino.h"

QString ServiciosInventario::SolicitarCapa(const QString&, const QString&, const QString&, clsDB&,
                                           const clsSQLSyntaxEngine&) {
  // The empty result is also what a user who picks no lot produces, so a caller cannot tell the
  // two apart by the return value.
  ServicioVecino::avisarNoDisponible(QStringLiteral("La selección de lotes"));
  return {};
}

QString ServiciosInventario::UnidadPrincipalItem(const QString&, clsDB&, const clsSQLSyntaxEngine&) {
  ObservadorRespaldos::anotar("ServiciosInventario::UnidadPrincipalItem");
  return {};
}

bool ServiciosInventario::ActualizarCostoItemUnidadCapa(const QString&, const QString&, const QString&,
                                                        const QString&, const Monto&, const typeCostoImportacion&,
                                                        bool, clsDB&, const clsSQLSyntaxEngine&) {
  ObservadorRespaldos::anotar("ServiciosInventario::ActualizarCostoItemUnidadCapa");
  return false;
}

// Diferencia and idAjuste keep the values the caller passed in, so they mean nothing after a false
// result.
bool ServiciosInventario::InsertarAjusteSistema(const QString&, const QString&, const Monto&, const QString&,
                                                const QString&, const QString&, Monto&, const QString&, qint32&,
                                                const Monto&, qint32, clsDB&, const clsSQLSyntaxEngine&) {
  ObservadorRespaldos::anotar("ServiciosInventario::InsertarAjusteSistema");
  return false;
}

bool ServiciosInventario::CompletarInfoItemInvCapa(const QString&, const QString&, const QString&, const QString&,
                                                   bool, clsDB&, const clsSQLSyntaxEngine&) {
  ObservadorRespaldos::anotar("ServiciosInventario::CompletarInfoItemInvCapa");
  return false;
}

// The type, unit and quantity references are not written here either; read them only after true.
bool ServiciosInventario::RegistroExistenciaOK(const QString&, const QString&, qint32&, QString&, const QString&,
                                               const QString&, Monto&, clsDB&, const clsSQLSyntaxEngine&) {
  ObservadorRespaldos::anotar("ServiciosInventario::RegistroExistenciaOK");
  return false;
}

bool ServiciosInventario::RecalcularMinimos(QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El recálculo de mínimos"));
}

// Nothing to keep without the stock core; the start-up goes on.
void ServiciosInventario::VerificarInstantaneaDiaria(qint32) {
  ObservadorRespaldos::anotar("ServiciosInventario::VerificarInstantaneaDiaria");}
bool ServiciosInventario::CrearDepositosPredeterminados(const QString&) {
  ObservadorRespaldos::anotar("ServiciosInventario::CrearDepositosPredeterminados");
  return false;
}

bool ServiciosInventario::RecalcularCostoPromedio(const QString&, bool, QWidget*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("El cálculo del costo promedio"));
}
