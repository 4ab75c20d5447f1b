#include "ValoresGlobales.h"

#include "EstadoReportes.h"
#include "IAplicacion.h"
#include "clsDB.h"

namespace {
// The whole-number value of a database variable; 0 when there is none.
qint32 variable(clsDB& db, const char* nombre) {
  qint32 tipo = 0;
  QString texto;
  qint32 largo = 0;
  db.Get_Variable(QString::fromLatin1(nombre), tipo, texto, largo);
  return largo;
}
}  // namespace

OpcionesDocumento ValoresGlobales::LeerOpcionesDocumento(clsDB& db) {
  OpcionesDocumento o;
  const qint32 modoSerial = variable(db, "DOCMODOSER");
  if (modoSerial == 0 || modoSerial == 1) o.DocModoSerial = modoSerial;
  o.DocFormaLibreSinSeriales = variable(db, "DOCFNOSER") == 1;
  const qint32 orden = variable(db, "DOCORDFAC");
  if (orden == 0 || orden == 1) o.DocOrdenRenglones = orden;
  const qint32 descripcion = variable(db, "DOCDESC");
  if (descripcion == 0 || descripcion == 1) o.DocPresentacionDescripcion = descripcion;
  const qint32 columnas = variable(db, "DOCFACC");
  if (columnas >= 0) o.DocColumnasFactura = columnas;
  return o;
}

void ValoresGlobales::CargarValoresGlobales(EstadoReportes& estado) {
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
  if (pais.compare(QLatin1String("mx"), Qt::CaseInsensitive) == 0) return QStringLiteral("RFC: ") + rif;
  if (pais.compare(QLatin1String("ve"), Qt::CaseInsensitive) == 0) return QStringLiteral("RIF: ") + rif;
  return rif;
}
