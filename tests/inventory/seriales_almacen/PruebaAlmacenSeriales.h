#pragma once
// The serial store on each engine's database made from the shipped scripts:
// the serialised article S, the article O that carries the same numbers,
// the kit K of the serialised components C1 and C2 and the plain piece P;
// ledger rows written by hand, each document's collection on a scripted
// window, and the owner's transaction run here as a document runs it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "../seriales_coleccion/VentanaGuionada.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/clsRenglonSeriales.h"

// Every event the store logs, none refused.
class SeguridadSeriales : public ServiciosSeguridad {
 public:
  QStringList eventos;
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32, const QString&, qint32,
                       clsDB*, const QString&) override {
    const std::lock_guard<std::mutex> l(m_);
    eventos << QString::number(tipo) + QLatin1Char(' ') + nombre + QLatin1Char(' ') + descripcion;
    return true;
  }

 private:
  std::mutex m_;
};

class PruebaAlmacenSeriales : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.EsPrimaria(true);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    for (const char* i : {"S", "O", "C1", "C2"}) item(QString::fromLatin1(i), 0, true);
    item(QStringLiteral("P"));
    item(QStringLiteral("K"));
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, Borrador) VALUES (1, 'DEF', 1)"));
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, Borrador) VALUES (2, 'DEF', 0)"));
  }
  void TearDown() override {
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  bool esMariaDB() const { return motor() == MotorPrueba::MariaDB; }

  // A collection of document kind `origen` on its own scripted window.
  struct Documento {
    std::unique_ptr<clsRenglonSeriales> c;
    VentanaGuionada* ventana = nullptr;
    clsRenglonSeriales* operator->() { return c.get(); }
  };
  Documento documento(qint32 origen) { return documento(db_, origen); }
  // The same on another station's database object.
  static Documento documento(clsDB& db, qint32 origen) {
    Documento d;
    auto v = std::make_unique<VentanaGuionada>();
    d.ventana = v.get();
    d.c = std::make_unique<clsRenglonSeriales>(std::move(v));
    d.c->EstablecerDBSQL(&db, nullptr);
    d.c->EstablecerDBPrincipal(&db);
    d.c->EstablecerInventarioUsuario(QStringLiteral("DEF"), QStringLiteral("ALMACEN"));
    d.c->OrigenFormulario(origen);
    return d;
  }
  // Line `renglon` of item `item` moving `cantidad` with these serials.
  static void linea(Documento& d, qint32 renglon, const char* item, qint32 cantidad, const char* deposito,
                    const QStringList& seriales) {
    d->AgregarRenglon(QString::fromLatin1(item), renglon, QString::fromLatin1(item), cantidad,
                      QString::fromLatin1(deposito), {}, false);
    for (const QString& s : seriales) ASSERT_TRUE(d->InsertarSerial(renglon, s, QString::fromLatin1(deposito)));
  }

  // A ledger row written on the test's database object.
  static qint32 movimiento(clsDB& db, qint32 tipo, const char* item, qint32 cantidad, const char* deposito,
                    qint32 idVenta = 0, const char* inv = "DEF") {
    QVariantList v{QString::fromLatin1(inv), tipo, QString::fromLatin1(item), cantidad, QString::fromLatin1(deposito),
                   idVenta > 0 ? QVariant(idVenta) : QVariant(QMetaType(QMetaType::Int))};
    if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, Cant, idDeposito, "
                                            "idVenta, Valido, Anulado, RequiereSeriales) VALUES (?, ?, ?, ?, ?, ?, 1, "
                                            "0, 1)"),
                             nullptr, v))
      return 0;
    return static_cast<qint32>(db.UltimoIdInsertado());
  }

  // What a document does to store line `renglon`: begin, write its ledger
  // row and its serials, commit, and tell the collection. `paso` runs in
  // the transaction after the ledger row (false: roll back). The ledger row's
  // id, 0 when the store was rolled back.
  qint32 guardar(Documento& d, qint32 renglon, const char* item, qint32 cantidad, const char* deposito, bool cerrar,
                 qint32 idVenta = 0, const QString& externa = {},
                 const std::function<bool(qint32)>& paso = {}) {
    return guardarEn(db_, d, renglon, item, cantidad, deposito, cerrar, idVenta, externa, paso);
  }
  static qint32 guardarEn(clsDB& db, Documento& d, qint32 renglon, const char* item, qint32 cantidad,
                          const char* deposito, bool cerrar, qint32 idVenta = 0, const QString& externa = {},
                          const std::function<bool(qint32)>& paso = {}) {
    const qint32 tipo = d->OrigenFormulario();
    if (!db.vBeginTrans()) return 0;
    const qint32 id = movimiento(db, tipo, item, cantidad, deposito, idVenta);
    bool ok = id > 0;
    if (ok && paso) ok = paso(id);
    if (ok && idVenta > 0 && cerrar) ok = d->AgregarRenglonSeriales(id, renglon, cerrar, idVenta, externa, {});
    if (ok) ok = d->AgregarRenglonSeriales(id, renglon, cerrar, 0, externa, {});
    if (ok && db.vCommitTrans()) {
      d->AdoptarGuardado();
      return id;
    }
    if (db.NivelTransaccion() > 0) db.vRollBackTrans();
    d->DescartarGuardado();
    return 0;
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QStringList filas(const QString& consulta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList r;
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i) c << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }

  // Where the serial is in stock: the warehouses of its open rows that
  // count (not missing, on a valid, not annulled row that is neither a
  // check nor a transfer).
  QString existencia(const char* serial, const char* item = "S") {
    return filas(QStringLiteral("SELECT DISTINCT S.DepositoActual FROM MovimientoInventario_Seriales_A S INNER JOIN "
                                "MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                                "WHERE S.Serial = '%1' AND S.idItemCompuesto = '%2' AND S.idCiclo IS NULL AND "
                                "S.Faltante = 0 AND M.Valido = 1 AND M.Anulado = 0 AND M.Tipo NOT IN (4, 7) ORDER "
                                "BY S.DepositoActual")
                     .arg(QString::fromLatin1(serial), QString::fromLatin1(item)))
        .join(QLatin1Char(','));
  }
  // The serial's rows, oldest first: "kind:warehouse:cycle", the cycle as
  // "-" while open, else "c" and its reason ("x" when inactive).
  QString vida(const char* serial, const char* item = "S") {
    return filas(QStringLiteral("SELECT M.Tipo, S.DepositoActual, C.MotivoCiclo, C.Activo FROM "
                                "MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                                "M.idMovimientoInventario = S.idMovimientoInventario LEFT JOIN CiclosSeriales C ON "
                                "C.idCiclo = S.idCiclo WHERE S.Serial = '%1' AND S.idItemCompuesto = '%2' ORDER BY "
                                "M.idMovimientoInventario")
                     .arg(QString::fromLatin1(serial), QString::fromLatin1(item)))
        .replaceInStrings(QRegularExpression(QStringLiteral("\\|~\\|~$")), QStringLiteral("|-"))
        .replaceInStrings(QRegularExpression(QStringLiteral("\\|(\\d)\\|1$")), QStringLiteral("|c\\1"))
        .replaceInStrings(QRegularExpression(QStringLiteral("\\|(\\d)\\|0$")), QStringLiteral("|x\\1"))
        .replaceInStrings(QStringLiteral("|"), QStringLiteral(":"))
        .join(QLatin1Char(' '));
  }
  int contar(const QString& desde) { return cuantos(desde); }

  // Makes the next statement of that kind on the table fail (only for the
  // serial given, when one is), as a refusal by the database.
  void rechazar(const QString& nombre, const char* operacion, const char* tabla, const char* serial = nullptr) {
    const QString fila = QLatin1String(operacion) == QLatin1String("DELETE") ? QStringLiteral("OLD")
                                                                              : QStringLiteral("NEW");
    const QString cond = serial ? fila + QStringLiteral(".Serial = '") + QLatin1String(serial) + QLatin1Char('\'')
                                : QStringLiteral("1 = 1");
    if (esMariaDB())
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW BEGIN IF %4 THEN SIGNAL SQLSTATE '45000' "
                         "SET MESSAGE_TEXT = 'rechazado en la prueba'; END IF; END")
              .arg(nombre, QLatin1String(operacion), QLatin1String(tabla), cond));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'rechazado en la "
                         "prueba'); END")
              .arg(nombre, QLatin1String(operacion), QLatin1String(tabla), cond));
  }

  // A mask of the data forms (the service catalogue's tables) with its
  // fields.
  void mascara(const char* id, int campos) {
    sql(QStringLiteral("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES ('%1', 'Mascara %1')")
            .arg(QString::fromLatin1(id)));
    for (int k = 1; k <= campos; ++k)
      sql(QStringLiteral("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption) VALUES ('%1', %2, "
                         "'Campo %2')")
              .arg(QString::fromLatin1(id))
              .arg(k));
  }

  SeguridadSeriales seguridad_;
};
