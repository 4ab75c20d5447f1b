#include "computed/ConstructorTablaPrecios.h"

#include <QList>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>

#include <array>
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

// One list's cells of a row; a price the list does not give stays empty.
struct Celda {
  std::optional<Monto> precio;
  QString tipo;
  std::optional<TasaImpuesto> margen;
};

struct Fila {
  QString idItem;
  QString idUnidad;
  Monto costo;
  std::array<Celda, ConstructorTablaPrecios::kMaximoListas> celdas;
};

struct Lista {
  QString codigo;
  QString encabezado;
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

  // Everything is read and priced first, by plain reads that lock nothing;
  // the rows are then written in one short transaction.
  std::vector<Fila> filas;
  {
    const QString sql =
        QStringLiteral("SELECT IU.idItem, IU.idUnidad, COALESCE(IU.CostoActual, 0) AS Costo FROM VistaItemsUnidades IU "
                       "INNER JOIN Items I ON IU.idItem = I.idItem WHERE I.Oculto = ") +
        s.sFalse() + QStringLiteral(" AND I.Activo = ") + s.sTrue() +
        QStringLiteral(" AND IU.Inv = ? ORDER BY IU.idItem, IU.idUnidad");
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, sql, {c.Inventario}, {.soloAvance = true, .avisarError = false})) return fallar(c, sql);
    for (; !rs.Eof(); rs.MoveNext()) {
      Fila f;
      f.idItem = rs.Texto(QStringLiteral("idItem"));
      f.idUnidad = rs.Texto(QStringLiteral("idUnidad"));
      f.costo = rs.MontoCampo(QStringLiteral("Costo"));
      filas.push_back(std::move(f));
    }
  }

  // The lists in the order of their codes; only the first ten get columns.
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
  c.progreso.PrenderProgreso(1, static_cast<int>(filas.size()), 1);

  const std::shared_ptr<ServiciosDinero> dinero = Servicio<ServiciosDinero>();
  for (Fila& f : filas) {
    if (c.progreso.Cancelado()) return {};
    for (int k = 0; k < listas.size(); ++k) {
      PeticionPrecio p;
      p.idItem = f.idItem;
      p.idLista = listas[k].codigo;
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
      if (errorNuevo(antes, db.UltimoError())) return fallar(c, QStringLiteral("UbicarPrecio"));
      if (!hayPrecio) continue;
      Celda& celda = f.celdas[static_cast<size_t>(k)];
      celda.precio = p.Precio;
      celda.tipo = p.TipoRetornado;
      if (!p.Precio.esCero()) {
        celda.margen = Margen(p.Precio, f.costo);
        if (!celda.margen) return fallar(c, QString());
      }
    }
    c.progreso.EstadoProgreso(1, true);
  }

  // The run's rows, all or none: every row repeats the headings.
  QStringList columnas{QStringLiteral("idInstancia"), QStringLiteral("idItem"), QStringLiteral("idUnidad"),
                       QStringLiteral("Costo")};
  for (int k = 1; k <= listas.size(); ++k) {
    const QString nn = dosCifras(k);
    columnas << QStringLiteral("V") + nn << QStringLiteral("P") + nn << QStringLiteral("T") + nn
             << QStringLiteral("G") + nn;
  }
  const QString insertar = QStringLiteral("INSERT INTO rptTemporal_TablaPrecios (") +
                           columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                           QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
  if (!db.vBeginTrans()) return fallar(c, QStringLiteral("BEGIN"));
  const std::unique_ptr<clsSentenciaPreparada> sentencia = db.Preparar(insertar, false);
  if (!sentencia || !sentencia->Preparada()) {
    db.vRollBackTrans();
    return fallar(c, insertar);
  }
  for (const Fila& f : filas) {
    QVariantList valores{c.IdInstancia, f.idItem, f.idUnidad, QVariant::fromValue(f.costo)};
    for (int k = 0; k < listas.size(); ++k) {
      const Celda& celda = f.celdas[static_cast<size_t>(k)];
      valores << listas[k].encabezado;
      valores << (celda.precio ? QVariant::fromValue(*celda.precio) : QVariant());
      valores << (celda.tipo.isEmpty() ? QVariant() : QVariant(celda.tipo));
      valores << (celda.margen ? celda.margen->aVariant() : QVariant());
    }
    if (!sentencia->Ejecutar(valores)) {
      FuncionesReporteTemporal::AnotarError(c, insertar);
      db.vRollBackTrans();
      return fallar(c, QString());
    }
  }
  if (c.progreso.Cancelado()) {
    db.vRollBackTrans();
    return {};
  }
  if (!db.vCommitTrans(false)) return fallar(c, QStringLiteral("COMMIT"));
  return c.IdInstancia;
}
