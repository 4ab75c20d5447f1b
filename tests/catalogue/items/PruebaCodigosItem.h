#pragma once
// Two items with stock in two inventories, warehouses and lots, snapshot
// lines, movements with serials, count captures and the tables that hold
// item codes without a reference, on each engine. The stock tables of the
// stock core are made here with the columns the code changes use.
#include <QMap>
#include <QSqlRecord>
#include <QStringList>

#include "ServicioPrestado.h"
#include "PruebaItems.h"
#include "numeros/Monto.h"
#include "ServiciosSeguridad.h"

// Grants the rights it holds and records the events written.
class SeguridadCodigos : public ServiciosSeguridad {
 public:
  SeguridadCodigos() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadCodigos() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32, const QString& clave,
                       qint32, clsDB*, const QString&) override {
    eventos << QStringLiteral("%1|%2|%3|%4").arg(tipo).arg(corto, descripcion, clave);
    return true;
  }
  QList<qint32> permisos{265};
  QStringList eventos;
};

class PruebaCodigosItem : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString c = tipoCodigo();
    // The stock rows' pattern cells, their text and the web-sent flag come
    // with the scripts.
    // The daily snapshots come with the scripts; without them the quantities
    // table is made here.
    if (!db_.ExisteTabla(QStringLiteral("InstantaneasInventario")))
      sql(QStringLiteral("CREATE TABLE InstantaneasInventario_Detalle (Codigo INT NOT NULL, idItem %1 NOT NULL, "
                         "idUnidad %1 NOT NULL, idDeposito %1 NOT NULL, Cantidad DECIMAL(19,4) NOT NULL DEFAULT 0, "
                         "C01 INT NULL, PRIMARY KEY (Codigo, idItem, idUnidad, idDeposito))")
              .arg(c));
    // Movement lines (the ledger comes with the scripts) refer to their item
    // by key: a rename follows it there.
    // The serial rows and a stock check's kept serials come with the scripts.
    sql(QStringLiteral("CREATE TABLE ecCategoriasItem (idItem %1 NOT NULL, idCategoria %1 NOT NULL, "
                       "PRIMARY KEY (idItem, idCategoria))")
            .arg(c));
    // The pictures' table comes with the scripts; without it the columns a
    // rename touches are made here.
    if (!db_.ExisteTabla(QStringLiteral("Imagenes")))
      sql(QStringLiteral("CREATE TABLE Imagenes (idImagen INT NOT NULL PRIMARY KEY, Modulo %1 NOT NULL, "
                         "Origen INT NOT NULL, idOrigen %1 NOT NULL)")
              .arg(c));

    departamento(QStringLiteral("DEF"));
    departamento(QStringLiteral("ROPA"));
    sql(QStringLiteral("INSERT INTO Marcas (idMarca) VALUES ('ACME')"));
    for (const char* i : {"A", "B", "OTRO"}) {
      item(QLatin1String(i));
      unidad(QLatin1String(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    }
  }

  QString tipoCodigo() const {
    return motor() == MotorPrueba::SQLite ? QStringLiteral("VARCHAR(20) COLLATE NOCASE")
                                          : QStringLiteral("VARCHAR(20)");
  }

  // Stock with two cells (every other cell at its stored default, 0), its
  // text and the web flag already sent.
  void stock(const QString& inv, const QString& dep, const QString& item, const QString& lote, int cantidad, int c01,
             int c36) {
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, C01, "
                       "C36, Descripcion, EnviadoVWeb) VALUES ('%1', '%2', '%3', 'UND', '%4', %5, %6, "
                       "%7, 'TEXTO %3', 1)")
            .arg(inv, dep, item, lote)
            .arg(cantidad)
            .arg(c01)
            .arg(c36));
  }
  void instantanea(int codigo, const QString& dep, const QString& item, int cantidad, int c01) {
    // A snapshot's quantities belong to its header (one a day).
    if (db_.ExisteTabla(QStringLiteral("InstantaneasInventario")) &&
        cuantos(QStringLiteral("InstantaneasInventario WHERE Codigo = %1").arg(codigo)) == 0)
      sql(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Dia, Inv) VALUES (%1, '2025-01-%2', 'DEF')")
              .arg(codigo)
              .arg(codigo, 2, 10, QLatin1Char('0')));
    sql(QStringLiteral("INSERT INTO InstantaneasInventario_Detalle (Codigo, idItem, idUnidad, idDeposito, Cantidad, "
                       "C01) VALUES (%1, '%2', 'UND', '%3', %4, %5)")
            .arg(codigo)
            .arg(item, dep)
            .arg(cantidad)
            .arg(c01));
  }

  // Per inventory and lot (and per snapshot): the quantities and cells that
  // the two items hold together.
  QMap<QString, QString> totales(const QStringList& items) {
    QMap<QString, QString> t;
    const QString en = QStringLiteral("('") + items.join(QStringLiteral("','")) + QStringLiteral("')");
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Inv, idDeposito, ItemCapaCodigo, SUM(Cantidad), SUM(C01), SUM(C36) "
                                      "FROM Cantidades WHERE idItem IN %1 GROUP BY Inv, idDeposito, "
                                      "ItemCapaCodigo")
                           .arg(en)));
    while (q.next())
      t[QStringLiteral("S|%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())] =
          QStringLiteral("%1|%2|%3")
              .arg(Monto::desdeVariant(q.value(3)).value_or(Monto()).toStringFijo())
              .arg(q.value(4).toLongLong())
              .arg(q.value(5).toLongLong());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Codigo, idDeposito, SUM(Cantidad), SUM(C01) FROM "
                                      "InstantaneasInventario_Detalle WHERE idItem IN %1 GROUP BY Codigo, idDeposito")
                           .arg(en)));
    while (q.next())
      t[QStringLiteral("I|%1|%2").arg(q.value(0).toString(), q.value(1).toString())] =
          QStringLiteral("%1|%2")
              .arg(Monto::desdeVariant(q.value(2)).value_or(Monto()).toStringFijo())
              .arg(q.value(3).toLongLong());
    return t;
  }

  // Every row of the tables a code change touches, to show that a failed
  // one left them exactly as they were.
  QStringList todo() {
    QStringList r;
    for (const char* t : {"Items", "ItemsUnidades", "ItemsUnidadesInv", "Cantidades", "InstantaneasInventario_Detalle",
                          "MovimientoInventario_A", "MovimientoInventario_Seriales_A", "AjusteInventarioTomas",
                          "SerialesGuardados", "Pos03Botones", "ecCategoriasItem", "Imagenes"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t))));
      QStringList filas;
      while (q.next()) {
        QStringList v;
        for (int i = 0; i < q.record().count(); ++i) v << q.value(i).toString();
        filas << v.join(QLatin1Char('|'));
      }
      filas.sort();
      r << QLatin1String(t) + QLatin1Char(':') + filas.join(QLatin1Char(';'));
    }
    return r;
  }

  SeguridadCodigos seguridad_;
};
