/*
 * Fills the shared report state with the document options and the current company's scope, and
 * composes two header texts. LeerOpcionesDocumento first gathers the rows in a map and then checks
 * the values one by one, so neither row order nor a missing row matters.
 */
#include "ValoresGlobales.h"

#include "EstadoReportes.h"
#include "IAplicacion.h"
#include "companias/TextosPais.h"
#include "clsDB.h"
#include "clsRecordset.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSqlError>

Q_LOGGING_CATEGORY(lcValoresGlobalesReportes, "velmora.reportes.valores")

namespace {
// A new variable needs an entry here, one more placeholder and bound value in the query, and its
// own check further down.
const char* const kVariables[] = {"DOCMODOSER", "DOCFNOSER", "DOCORDFAC", "DOCDESC", "DOCFACC"};
}  // namespace

// The five variables in one query, without a message: a service object is
// made by windows, batch runs and the express e-mail alike, and a database
// that cannot answer only leaves the options at 0 (logged).
OpcionesDocumento ValoresGlobales::LeerOpcionesDocumento(clsDB& db) {
  QHash<QString, qint32> valores;
  clsRecordset rs;
  if (db.AbrirRsParam(rs,
                      QStringLiteral("SELECT idVariable, ValorLargo FROM Valores WHERE idVariable IN (?, ?, ?, ?, ?)"),
                      {QString::fromLatin1(kVariables[0]), QString::fromLatin1(kVariables[1]),
                       QString::fromLatin1(kVariables[2]), QString::fromLatin1(kVariables[3]),
                       QString::fromLatin1(kVariables[4])},
                      {.avisarError = false})) {
    // Keys are upper-cased to match the names looked up below; if a name came twice, the later row
    // would win.
    for (; !rs.Eof(); rs.MoveNext())
      valores.insert(rs.Texto(QStringLiteral("idVariable")).toUpper(), rs.Entero(QStringLiteral("ValorLargo")));
  } else {
    qCWarning(lcValoresGlobalesReportes).noquote()
        << "No se pudieron leer las opciones de documento de los reportes:" << db.UltimoError().text()
        << "; quedan en 0.";
  }
  auto variable = [&](const char* nombre) { return valores.value(QString::fromLatin1(nombre), 0); };

  OpcionesDocumento o;
  const qint32 modoSerial = variable("DOCMODOSER");
  // A stored 2, for instance, is passed over and the field keeps the initial value
  // OpcionesDocumento gives it.
  if (modoSerial == 0 || modoSerial == 1) o.DocModoSerial = modoSerial;
  // Only 1 turns this on; 0, 2 or a missing row leaves it false.
  o.DocFormaLibreSinSeriales = variable("DOCFNOSER") == 1;
  const qint32 orden = variable("DOCORDFAC");
  if (orden == 0 || orden == 1) o.DocOrdenRenglones = orden;
  const qint32 descripcion = variable("DOCDESC");
  if (descripcion == 0 || descripcion == 1) o.DocPresentacionDescripcion = descripcion;
  const qint32 columnas = variable("DOCFACC");
  // There is no upper limit here: any count from 0 up is taken, and a negative one is passed over.
  if (columnas >= 0) o.DocColumnasFactura = columnas;
  return o;
}

void ValoresGlobales::CargarValoresGlobales(EstadoReportes& estado) {
  // Without a database the options are replaced by fresh defaults, so none linger from an earlier
  // load; without an application the scope stays as it was.
  if (auto* db = estado.clsDB())
    estado.Documentos(LeerOpcionesDocumento(*db));
  else
    estado.Documentos(OpcionesDocumento{});
  if (auto* app = estado.Aplicacion()) estado.AlcancePredeterminado(AlcanceCompania::DeAplicacion(*app));
}

QString ValoresGlobales::TextoTelefonosCompania(const QString& telefonos, const QString& pais) {
  if (telefonos.isEmpty()) return {};
  if (pais.compare(QLatin1String("ve"), Qt::CaseInsensitive) == 0) return QStringLiteral("Tlf. ") + telefonos;
  return QStringLiteral("Tel. ") + telefonos;
}

QString ValoresGlobales::TextoRIFCompania(const QString& rif, const QString& pais) {
  if (rif.isEmpty()) return {};
  // A company whose country is not known prints its id alone.
  if (pais.trimmed().isEmpty()) return rif;
  return TextosPais::IdentificacionConNombre(rif, pais);
}
