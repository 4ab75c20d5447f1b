#include "ConexionTemporal.h"

#include "DiagnosticoConexion.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "EjecutorAccionesSQL.h"
#include "RegistroDBCnxManager.h"
#include "clsSQLSyntaxEngine.h"

namespace {
std::atomic<int> contador{0};
}

ConexionTemporal::ConexionTemporal(const QString& uso)
    : nombre_(QStringLiteral("zel_dbcnx_%1_%2").arg(uso).arg(++contador)) {}

ConexionTemporal::~ConexionTemporal() { Cerrar(); }

void ConexionTemporal::Cerrar() {
  if (!db_.isValid()) return;
  // The server ends a closed session on its own time, and its named locks
  // with it: a station asking right after would still find them held (a
  // restore's guard telling it the restore still runs). Released here, they
  // are gone once this returns.
  if (db_.isOpen() && EsServidor()) QSqlQuery(db_).exec(QStringLiteral("SELECT RELEASE_ALL_LOCKS()"));
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(nombre_);
}

enumSintaxisSQL ConexionTemporal::Sintaxis() const { return EjecutorAccionesSQL::SintaxisDeConexion(db_); }

bool ConexionTemporal::Abrir(const QString& cadena, const QString& catalogo, QString* error) {
  // Opening a missing SQLite file would make an empty one, which then
  // passes for a database that lost its tables.
  const CadenaConexion c = CadenaConexion::leer(cadena);
  if (c.proveedor().compare(QStringLiteral("QSQLITE"), Qt::CaseInsensitive) == 0) {
    QString archivo = c.valor(QStringLiteral("Data Source"));
    if (archivo.isEmpty()) archivo = c.valor(QStringLiteral("Database"));
    if (!QFileInfo(archivo).isFile()) {
      if (error) *error = QStringLiteral("No existe el archivo de la base de datos: ") + archivo;
      return false;
    }
  }
  QSqlError e;
  textoServidor_.clear();
  if (!AperturaConexion::abrir(db_, nombre_, cadena, &e)) {
    textoServidor_ = RegistroDBCnxManager::SinSecretos(AperturaConexion::textoError(e));
    if (error) {
      // The server's refusal in words a person reads, where it is one of
      // the known ones; the driver's words stay for the log.
      const QString explicado =
          c.proveedor().trimmed().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) == 0
              ? DiagnosticoConexion::ExplicarFallo(cadena, AperturaConexion::numeroError(e))
              : QString();
      *error = explicado.isEmpty() ? textoServidor_ : explicado;
    }
    return false;
  }
  if (EsServidor() && !catalogo.isEmpty() &&
      !AperturaConexion::cambiarCatalogo(db_, clsSQLSyntaxEngine(esSQL_MySQL), catalogo, &e)) {
    if (error) *error = AperturaConexion::textoError(e);
    Cerrar();
    return false;
  }
  return true;
}
