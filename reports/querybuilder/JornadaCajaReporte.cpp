#include "JornadaCajaReporte.h"

#include "CadenasReportes.h"
#include "IAplicacion.h"
#include "LlamadaReporte1.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/AlcanceCompania.h"
#include "engine/SeleccionCompaniaReporte.h"
#include "engine/clsZelReportes.h"

namespace {

constexpr int kCadenaCodigo = 35008;
constexpr int kCadenaCaja = 35304;
constexpr int kCadenaApertura = 36669;
constexpr int kCadenaCierre = 36670;
constexpr int kCadenaRealizado = 36671;
constexpr int kCadenaTitulo = 36672;

// The company and branch of the days; JornadaCaja has no inventory column.
SeleccionCompaniaReporte::ArgumentosCondicion Argumentos(bool anteponerWhere) {
  SeleccionCompaniaReporte::ArgumentosCondicion a;
  a.AnteponerWhere = anteponerWhere;
  a.AgregarAnd = false;
  a.AliasCompania = QStringLiteral("JornadaCaja");
  a.OmitirInventario = true;
  return a;
}

}  // namespace

JornadaCajaReporte::JornadaCajaReporte(clsZelReportes& reportes) : reportes_(reportes) {}

QString JornadaCajaReporte::ConsultaJornadas(const AlcanceCompania& alcance) const {
  const clsSQLSyntaxEngine* s = reportes_.Sintaxis();
  if (!s) return {};
  const auto titulo = [s](int n) { return s->nC(CadenasReportes::texto(n)); };
  // The search window takes a text only: the company's codes go in as the
  // dialect's literals.
  return QStringLiteral("SELECT idJornada, idJornada AS ") + titulo(kCadenaCodigo) + QStringLiteral(", idCaja AS ") +
         titulo(kCadenaCaja) + QStringLiteral(", FechaApertura AS ") + titulo(kCadenaApertura) +
         QStringLiteral(", FechaCierre AS ") + titulo(kCadenaCierre) + QStringLiteral(", CierreRealizadoPor AS ") +
         titulo(kCadenaRealizado) + QStringLiteral(" FROM JornadaCaja") +
         SeleccionCompaniaReporte::CondicionCompania(alcance, *s, Argumentos(true)) +
         QStringLiteral(" ORDER BY idJornada DESC");
}

bool JornadaCajaReporte::SeleccionarJornadaCaja(QDateTime& desde, QDateTime& hasta, QString& idCaja,
                                                const AlcanceCompania& alcance) {
  IAplicacion* app = reportes_.Aplicacion();
  clsDB* db = reportes_.DB();
  const clsSQLSyntaxEngine* s = reportes_.Sintaxis();
  if (!app || !db || !s) return false;

  QString elegida;
  qint32 total = 0;
  if (!app->Ficha_VentanaBusqueda(ConsultaJornadas(alcance), elegida, QStringLiteral("!--"), nullptr, &total,
                                  QStringLiteral("1"), CadenasReportes::texto(kCadenaTitulo)))
    return false;
  // The window hands back the first column: a day's number, nothing else.
  qint64 idJornada = 0;
  if (!LlamadaReporte1::EnteroDecimal(elegida.trimmed(), idJornada)) return false;

  // The chosen day again, of the report's company only, with the server's
  // clock for a day that has not closed yet.
  const SeleccionCompaniaReporte::Condicion compania =
      SeleccionCompaniaReporte::CondicionCompaniaParam(alcance, Argumentos(false));
  QString sql = QStringLiteral("SELECT idJornada, idCaja, FechaApertura, FechaCierre, ") + s->AhoraServidor() +
                QStringLiteral(" AS AhoraServidor FROM JornadaCaja WHERE idJornada = ?");
  QVariantList valores{idJornada};
  if (!compania.sql.isEmpty()) {
    sql += QStringLiteral(" AND") + compania.sql;
    valores += compania.valores;
  }
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, sql, valores) || rs.Eof()) return false;

  // A value that cannot be read as a date leaves its argument alone.
  const QDateTime apertura = rs.FechaHora(QStringLiteral("FechaApertura"));
  const QDateTime cierre =
      rs.EsNulo(QStringLiteral("FechaCierre")) ? rs.FechaHora(QStringLiteral("AhoraServidor")) : rs.FechaHora(QStringLiteral("FechaCierre"));
  if (apertura.isValid()) desde = apertura;
  if (cierre.isValid()) hasta = cierre;
  if (!rs.EsNulo(QStringLiteral("idCaja"))) idCaja = rs.Texto(QStringLiteral("idCaja"));
  return true;
}
