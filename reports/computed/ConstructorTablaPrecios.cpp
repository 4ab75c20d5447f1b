#include "computed/ConstructorTablaPrecios.h"

#include <QList>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <exception>
#include <vector>

#include "PeticionPrecio.h"
#include "RegistroServicios.h"
#include "ServiciosDinero.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "computed/ContextoReporteTemporal.h"
#include "computed/FuncionesReporteTemporal.h"
#include "computed/ProgresoReporteTemporal.h"

namespace {

QString dosCifras(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// The run fails: the database's error (when there is one) and then the
// table's own message, shown by the window once the run is over.
QString fallar(ContextoReporteTemporal& c, const QString& que) {
  if (!que.isEmpty()) FuncionesReporteTemporal::AnotarError(c, que);
  const QString mensaje = QString::fromUtf8(ConstructorTablaPrecios::kMensajeError);
  if (!c.Errores.contains(mensaje)) c.Errores << mensaje;
  return {};
}

// Whether the database object met an error since `antes` was its last one.
// The price engine tells no failed look-up from a missing price; its
// statements leave their error in the object all the same.
bool errorNuevo(const QSqlError& antes, const QSqlError& ahora) {
  if (ahora.type() == QSqlError::NoError) return false;
  return ahora.type() != antes.type() || ahora.nativeErrorCode() != antes.nativeErrorCode() ||
         ahora.databaseText() != antes.databaseText() || ahora.driverText() != antes.driverText();
}

struct Fila {
  qint64 idRenglon = 0;
  QString idItem;
  QString idUnidad;
  Monto costo;
};

}  // namespace

QString ConstructorTablaPrecios::Encabezado(const QString& idLista, bool esVirtual, bool esAutomatica) {
  QString letras;
  if (esVirtual) letras += u'V';
  if (esAutomatica) letras += u'A';
  return letras.isEmpty() ? idLista : idLista + QStringLiteral(" (") + letras + u')';
}

std::optional<TasaImpuesto> ConstructorTablaPrecios::Margen(const Monto& precio, const Monto& costo) {
  if (precio.esCero()) return std::nullopt;
  const std::optional<Monto> diferencia = precio.restar(costo);
  if (!diferencia) return std::nullopt;
  return TasaImpuesto::fraccion(*diferencia, precio);
}

QString ConstructorTablaPrecios::Ejecutar(ContextoReporteTemporal& c) {
  clsDB& db = c.db;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  if (c.IdInstancia.isEmpty()) return fallar(c, QString());

  // The run's rows, in one statement.
  const QString insertar =
      QStringLiteral("INSERT INTO rptTemporal_TablaPrecios ( idInstancia, idItem, idUnidad, Costo ) SELECT ?, "
                     "IU.idItem, IU.idUnidad, COALESCE(IU.CostoActual, 0) FROM VistaItemsUnidades IU INNER JOIN Items "
                     "I ON IU.idItem = I.idItem WHERE I.Oculto = ") +
      s.sFalse() + QStringLiteral(" AND I.Activo = ") + s.sTrue() + QStringLiteral(" AND IU.Inv = ?");
  qint32 insertadas = 0;
  if (!db.EjecutarSQLParam(insertar, &insertadas, {c.IdInstancia, c.Inventario}, {.avisarError = false}))
    return fallar(c, insertar);

  // The lists in the order of their codes; only the first ten get columns.
  struct Lista {
    QString codigo;
    QString encabezado;
  };
  QList<Lista> listas;
  {
    clsRecordset rs;
    const QString sql = QStringLiteral("SELECT idLista, Virtual, Automatico FROM ListaDePrecios ORDER BY idLista");
    if (!db.AbrirRs(rs, sql, {.avisarError = false})) return fallar(c, sql);
    for (; !rs.Eof() && listas.size() < kMaximoListas; rs.MoveNext()) {
      const QString codigo = rs.Texto(QStringLiteral("idLista"));
      listas.append({codigo, Encabezado(codigo, rs.Logico(QStringLiteral("Virtual")),
                                        rs.Logico(QStringLiteral("Automatico")))});
    }
  }

  c.progreso.Titulo(QString::fromUtf8(kTitulo));
  c.progreso.PrenderProgreso(1, insertadas, 1);
  if (listas.isEmpty()) return c.IdInstancia;

  std::vector<Fila> filas;
  {
    clsRecordset rs;
    const QString sql = QStringLiteral(
        "SELECT idRenglon, idItem, idUnidad, Costo FROM rptTemporal_TablaPrecios WHERE idInstancia = ? ORDER BY "
        "idRenglon");
    if (!db.AbrirRsParam(rs, sql, {c.IdInstancia}, {.avisarError = false})) return fallar(c, sql);
    filas.reserve(static_cast<size_t>(std::max(insertadas, 0)));
    for (; !rs.Eof(); rs.MoveNext())
      filas.push_back({rs.Largo(QStringLiteral("idRenglon")), rs.Texto(QStringLiteral("idItem")),
                       rs.Texto(QStringLiteral("idUnidad")), rs.MontoCampo(QStringLiteral("Costo"))});
  }

  // One prepared update for every row, the cells of each list in turn.
  QStringList columnas;
  for (int k = 1; k <= listas.size(); ++k) {
    const QString nn = dosCifras(k);
    columnas << QStringLiteral("V") + nn + QStringLiteral(" = ?") << QStringLiteral("P") + nn + QStringLiteral(" = ?")
             << QStringLiteral("T") + nn + QStringLiteral(" = ?") << QStringLiteral("G") + nn + QStringLiteral(" = ?");
  }
  const QString actualizar = QStringLiteral("UPDATE rptTemporal_TablaPrecios SET ") +
                             columnas.join(QStringLiteral(", ")) + QStringLiteral(" WHERE idRenglon = ?");
  const std::unique_ptr<clsSentenciaPreparada> sentencia = db.Preparar(actualizar, false);
  if (!sentencia || !sentencia->Preparada()) return fallar(c, actualizar);

  const std::shared_ptr<ServiciosDinero> dinero = Servicio<ServiciosDinero>();
  for (const Fila& f : filas) {
    if (c.progreso.Cancelado()) return {};
    QVariantList valores;
    valores.reserve(listas.size() * 4 + 1);
    for (const Lista& l : listas) {
      PeticionPrecio p;
      p.idItem = f.idItem;
      p.idLista = l.codigo;
      p.Unidad = f.idUnidad;
      p.ForzarLista = true;
      p.AvisarErrorAbriendo = false;
      p.AvisarErrorNoPrecio = false;
      p.PermitirAdicionManual = false;
      p.OverrideVigencia = true;
      p.Desatendido = true;
      bool hayPrecio = false;
      const QSqlError antes = db.UltimoError();
      try {
        hayPrecio = dinero->UbicarPrecio(p, db, s);
      } catch (const std::exception& e) {
        const QString detalle = QString::fromUtf8(e.what());
        if (!detalle.isEmpty()) c.Errores << detalle;
        return fallar(c, QString());
      }
      // A statement of the price engine that failed fails the run, even
      // when the engine only says there is no price.
      if (db.TransaccionFallida() || errorNuevo(antes, db.UltimoError()))
        return fallar(c, QStringLiteral("UbicarPrecio"));
      valores << l.encabezado;
      if (!hayPrecio) {
        valores << QVariant() << QVariant() << QVariant();
        continue;
      }
      valores << QVariant::fromValue(p.Precio);
      valores << (p.TipoRetornado.isEmpty() ? QVariant() : QVariant(p.TipoRetornado));
      if (p.Precio.esCero()) {
        valores << QVariant();
      } else {
        const std::optional<TasaImpuesto> g = Margen(p.Precio, f.costo);
        if (!g) return fallar(c, QString());
        valores << g->aVariant();
      }
    }
    valores << f.idRenglon;
    if (!sentencia->Ejecutar(valores)) return fallar(c, actualizar);
    c.progreso.EstadoProgreso(1, true);
  }
  return c.IdInstancia;
}
