/*
 * Composes the clinical record of one patient as a single-row style query and, in graphic mode,
 * prepares two dental charts as subreports beside it. Preparar reads the two codes declared in
 * Declaracion, looks up the chart ids through Odontogramas, prepares both slots and only then
 * builds and delivers the record's query. Consulta assembles that query from the dialect-dependent
 * pieces CampoSiNoNoSabe and EdadAnnos. The customer and patient codes together identify the
 * patient in each lookup and join.
 */
#include "RamaHistoriaClinica.h"

#include <memory>

#include <QList>
#include <QVariant>

#include "RamaOdontograma.h"
#include "RegistroRamaReporte3.h"
#include "querybuilder/SubreporteReporte1.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/ConsultaListadoReporte.h"
#include "querybuilder/LlamadaReporte1.h"

namespace {
// Declaracion and Preparar share these names: a code declared under one name and read under
// another would not be found.
const QString kIdCliente = QStringLiteral("idCliente");
const QString kIdPaciente = QStringLiteral("idPaciente");

// The family-history answers, in the order the record prints them.
const char* const kFamiliares[] = {"FamCancer",      "FamCardiopatias",         "FamEnfHemorragicas",
                                   "FamArtritis",    "FamDiabetes",             "FamEpilepsia",
                                   "FamTBC",         "FamAlergias",             "FamEnfDermatologicas",
                                   "FamAnomaliasCongenitas", "FamEnfMental",   "FamTomaMedicamentos"};

// An empty code is bound as NULL: it matches no row.
QVariant Codigo(const QString& c) { return c.isEmpty() ? QVariant() : QVariant(c); }

// The ids of the patient's initial and final chart; none when the patient
// has no dental record or no chart chosen. False when the query fails.
bool Odontogramas(clsDB& db, const QString& idCliente, const QString& idPaciente, QList<qint64>& inicial,
                  QList<qint64>& final_) {
  // Emptied before the query, so a failed or empty lookup cannot leave ids of an earlier patient
  // in the caller's lists.
  inicial.clear();
  final_.clear();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT OdontogramaInicial, OdontogramaFinal FROM "
                                      "ClientesPacientesHistoriaOdontologica WHERE idCliente = ? AND idPaciente = ?"),
                       {Codigo(idCliente), Codigo(idPaciente)}, {.avisarError = false}))
    return false;
  // No dental record is a normal case: it succeeds with both lists empty, unlike a failed query.
  if (rs.Eof()) return true;
  const QVariant i = rs.Valor(QStringLiteral("OdontogramaInicial"));
  const QVariant f = rs.Valor(QStringLiteral("OdontogramaFinal"));
  // A NULL column adds nothing, so each list ends with no id or exactly one.
  if (!i.isNull()) inicial << i.toLongLong();
  if (!f.isNull()) final_ << f.toLongLong();
  return true;
}
}  // namespace

DeclaracionParametros RamaHistoriaClinica::Declaracion(const QString&) const {
  return DeclaracionParametros()
      .Toma(kIdCliente, ParametrosReporte::Tipo::Codigo)
      .Toma(kIdPaciente, ParametrosReporte::Tipo::Codigo);
}

// Nests two conditionals into one selected column. For CPHM.FamTBC it yields the text under the
// alias FamTBCSNN. A name without a dot works as well: lastIndexOf gives -1, and the cut then
// starts at 0.
QString RamaHistoriaClinica::CampoSiNoNoSabe(const clsSQLSyntaxEngine& s, const QString& campo, bool conComa) {
  const QString dentro = s.sIIF(campo + QStringLiteral("=1"), s.Strg(QStringLiteral("Si"), false),
                                s.Strg(QStringLiteral("No"), false));
  // The NULL test must be the outer one: NULL = 1 is not true, so testing for 1 first would turn
  // an unanswered question into "No".
  const QString fuera = s.sIIF(campo + QStringLiteral(" IS NULL"), s.Strg(QStringLiteral("No sabe"), false), dentro);
  // A qualified column is named without its table.
  const QString nombre = campo.mid(campo.lastIndexOf(QLatin1Char('.')) + 1);
  return fuera + QStringLiteral(" AS ") + nombre + QStringLiteral("SNN") + (conComa ? QStringLiteral(", ") : QString());
}

// Each dialect needs its own way to count completed years, because a plain difference of years is
// one too high before the birthday. Born 2000-08-20 and seen on 2024-03-10, the difference is 24
// but the age is 23. The field and the server's time are inserted as SQL text, so campo must be a
// column or expression.
QString RamaHistoriaClinica::EdadAnnos(const clsSQLSyntaxEngine& s, const QString& campo) {
  const QString ahora = s.AhoraServidor();
  QString edad;
  switch (s.SintaxisSQL()) {
    case esSQL_MySQL:
      // TIMESTAMPDIFF counts whole elapsed years, so no birthday correction is needed here.
      edad = QStringLiteral("TIMESTAMPDIFF(YEAR, ") + campo + QStringLiteral(", ") + ahora + QLatin1Char(')');
      break;
    // The month-day comparison yields 1 or 0 and is subtracted: '03-10' < '08-20' gives 1, so 24
    // becomes 23.
    case esSQL_SQLite:
      // The years between the two, less one while this year's birthday is
      // still to come.
      edad = QStringLiteral("(CAST(strftime('%Y', ") + ahora + QStringLiteral(") AS INTEGER) - CAST(strftime('%Y', ") +
             campo + QStringLiteral(") AS INTEGER) - (strftime('%m-%d', ") + ahora +
             QStringLiteral(") < strftime('%m-%d', ") + campo + QStringLiteral(")))");
      break;
    case esSQL_JetSQL:
      // A true comparison is -1 in Jet, so it is added instead of subtracted: 24 + (-1) gives 23.
      edad = QStringLiteral("(DateDiff('yyyy', ") + campo + QStringLiteral(", ") + ahora +
             QStringLiteral(") + (Format(") + ahora + QStringLiteral(", 'mmdd') < Format(") + campo +
             QStringLiteral(", 'mmdd')))");
      break;
    default:
      // DATEDIFF counts the year boundaries crossed. Adding that many years to the birth date
      // gives this year's birthday; when it is later than now, one year is taken off.
      edad = QStringLiteral("(DATEDIFF(year, ") + campo + QStringLiteral(", ") + ahora +
             QStringLiteral(") - CASE WHEN DATEADD(year, DATEDIFF(year, ") + campo + QStringLiteral(", ") + ahora +
             QStringLiteral("), ") + campo + QStringLiteral(") > ") + ahora + QStringLiteral(" THEN 1 ELSE 0 END)");
      break;
  }
  return s.sIIF(campo + QStringLiteral(" IS NULL"), QStringLiteral("NULL"), edad);
}

// Appends the record's SELECT and its two conditions to q. The personal, medical and dental tables
// are left joined, so a patient without any of them still gets a row, with those columns NULL. The
// customer is inner joined and must exist.
void RamaHistoriaClinica::Consulta(const clsSQLSyntaxEngine& s, const QString& idCliente, const QString& idPaciente,
                                   ConsultaListadoReporte& q) {
  QString sql = QStringLiteral(
      "SELECT CP.idCliente AS cpoCodigoCliente, CP.idPaciente AS cpoNombrePaciente, CP.FechaNacimiento AS "
      "cpoFechaNacimientoPaciente, CP.Identificador AS cpoIdentificacionPaciente, C.Direccion AS "
      "cpoDireccionPaciente, C.Descripcion AS cpoNombreCliente, ");
  sql += s.sIIF(QStringLiteral("CP.Sexo=0"), s.Strg(QStringLiteral("F"), false), s.Strg(QStringLiteral("M"), false)) +
         QStringLiteral(" AS cpoSexoPaciente, ");
  sql += EdadAnnos(s, QStringLiteral("CP.FechaNacimiento")) + QStringLiteral(" AS cpoEdadPaciente, ");
  // The customer is the patient's guardian when the patient bears the
  // customer's name.
  const QString mismo = QStringLiteral("C.Descripcion = CP.idPaciente");
  sql += s.sIIF(mismo, QStringLiteral("C.Descripcion"), QStringLiteral("NULL")) +
         QStringLiteral(" AS cpoNombreAcudiente, ");
  sql += s.sIIF(mismo, QStringLiteral("C.RIF"), QStringLiteral("NULL")) + QStringLiteral(" AS cpoRIFAcudiente, ");
  sql += s.sIIF(mismo, QStringLiteral("C.Telefonos"), QStringLiteral("NULL")) +
         QStringLiteral(" AS cpoTelefonosAcudiente, ");
  // Each answer brings its own trailing comma because the starred columns follow directly. A
  // patient without a medical history has NULL in all of them and so reads "No sabe" throughout. A
  // name added to the list must be a column of CPHM.
  for (const char* f : kFamiliares) sql += CampoSiNoNoSabe(s, QStringLiteral("CPHM.") + QLatin1String(f), true);
  sql += QStringLiteral(
      "CPDP.*, CPHM.*, CPHO.* FROM ClientesPacientes CP INNER JOIN Clientes C ON C.idCliente = CP.idCliente LEFT "
      "JOIN ClientesPacientesDatosPersonales CPDP ON (CP.idCliente = CPDP.idCliente AND CP.idPaciente = "
      "CPDP.idPaciente) LEFT JOIN ClientesPacientesHistoriaMedica CPHM ON (CP.idCliente = CPHM.idCliente AND "
      "CP.idPaciente = CPHM.idPaciente) LEFT JOIN ClientesPacientesHistoriaOdontologica CPHO ON (CP.idCliente = "
      "CPHO.idCliente AND CP.idPaciente = CPHO.idPaciente)");
  q << sql;
  // The values are bound in the order of their conditions: customer first, then patient. A code
  // bound as NULL makes the comparison unknown, which is why no row comes back.
  q.Condicion(QStringLiteral("CP.idCliente = ?"), {Codigo(idCliente)});
  q.Condicion(QStringLiteral("CP.idPaciente = ?"), {Codigo(idPaciente)});
}

// Returns false before delivering the record's query if the syntax, the chart lookup or the
// subreports fail, so the record is not delivered with its charts half prepared.
bool RamaHistoriaClinica::Preparar(LlamadaReporte1& llamada) {
  clsZelReportes& reportes = llamada.Reportes();
  ContextoCorridaReporte& contexto = llamada.Contexto();
  if (!llamada.Sintaxis(true)) return false;
  const QString idCliente = contexto.Parametros.LeerCodigo(kIdCliente);
  const QString idPaciente = contexto.Parametros.LeerCodigo(kIdPaciente);

  // The two charts only have somewhere to go in graphic mode; a text run
  // composes the record alone.
  if (contexto.Modo == 1) {
    QList<qint64> inicial, final_;
    if (!Odontogramas(*reportes.DB(), idCliente, idPaciente, inicial, final_)) {
      // The lookup ran with its own error notice turned off, so this reason is what reports the
      // failure.
      contexto.Motivo = QStringLiteral("No se pudieron leer los odontogramas de la historia clínica.");
      return false;
    }
    QList<SubreporteReporte1> subreportes(2);
    subreportes[0].Ranura = kRanuraInicial;
    subreportes[0].Numero = RamaOdontograma::kOdontograma;
    // The list is passed even when empty: both slots are prepared for every patient in graphic
    // mode, with or without a chart.
    subreportes[0].Parametros.ListaEnteros(QString::fromLatin1(RamaOdontograma::kOdontogramas), inicial);
    subreportes[1].Ranura = kRanuraFinal;
    subreportes[1].Numero = RamaOdontograma::kOdontograma;
    subreportes[1].Parametros.ListaEnteros(QString::fromLatin1(RamaOdontograma::kOdontogramas), final_);
    // On failure every slot has been emptied: nothing is left to show.
    if (!llamada.PrepararSubreportes(subreportes)) return false;
  }

  // The record's own query takes the place of whatever the run held.
  ConsultaListadoReporte q;
  Consulta(*reportes.Sintaxis(), idCliente, idPaciente, q);
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder III picks it by its key.
const RegistroRamaReporte3 g_registro({RamaHistoriaClinica::kHistoriaClinica},
                                      std::make_shared<RamaHistoriaClinica>());
}  // namespace
