#pragma once
// A shop on each engine whose warehouse EXTERNO stands for warehouse
// RECEPCION of inventory INV2 in external database SUR: a second database
// of the same engine (a second SQLite file, a second database on the run's
// MariaDB server) made from the same scripts, reached through its sealed
// DBExterna row as the program reaches it. NORTE is a second external
// database that is never opened. Article A (unit UND, cost 4, price 12.5
// in list L1) moved out of warehouse DEF; transfers are written as a
// posting leaves them (header realised, not delivered; one kind 4 ledger
// row a line with the quantity moved in DiferenciaAjuste). Goods entries
// there are posted by the real goods posting, one object a call so that
// stations on threads never share one. Events are kept in memory.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <mutex>
#include <vector>

#include "ConexionDePrueba.h"
#include "DocumentoEntradaSalida.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "entradas/PosteoEntradaSalida.h"
#include "estacion/InstanciaDB.h"
#include "nucleo/CadenaDBExterna.h"
#include "traslados/ExportacionTraslado.h"
#include "IdentificadoresReales.h"

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// The export's events, from every station of the process.
class EventosAnotados : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32 numero, const QString&,
                       qint32, clsDB*, const QString&) override {
    if (corto != QStringLiteral("ETROK") && corto != QStringLiteral("ETRER")) return true;
    const std::lock_guard<std::mutex> l(m_);
    eventos_.push_back(QStringLiteral("%1 %2 %3 %4").arg(tipo).arg(corto, descripcion).arg(numero));
    return true;
  }
  QStringList lista() const {
    const std::lock_guard<std::mutex> l(m_);
    QStringList r;
    for (const QString& e : eventos_) r << e;
    return r;
  }
  void limpiar() {
    const std::lock_guard<std::mutex> l(m_);
    eventos_.clear();
  }

 private:
  mutable std::mutex m_;
  std::vector<QString> eventos_;
};

class PosteoPorLlamada : public ServiciosEntradaSalidaInventario {
 public:
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& d, QWidget* dueno, clsDB& db, QString& numero,
                                      QString& error) override {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = QStringLiteral("INV2");
    e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    e.Estacion = reales::Estacion();
    e.Ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); };
    e.PermitirBajoCero = false;
    PosteoEntradaSalida p(e);
    return p.ValidarEntradaSalidaInventario(d, dueno, db, numero, error);
  }
};

inline Monto Mx(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class PruebaExportacion : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    InstanciaDB::OlvidarInstanciaDB();
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosSeguridad>(&eventos_);
    PrestarServicio<ServiciosEntradaSalidaInventario>(&posteo_);

    remota_ = std::make_unique<BaseDePruebas>(motor());
    ASSERT_TRUE(remota_->abrir()) << remota_->error().toStdString();
    ASSERT_TRUE(crearEsquemaDePrueba(remota_->db(), motor()));
    remotaDB_.Conexion(remota_->db());
    ASSERT_TRUE(asegurarUnidadDePrueba(remota_->db(), QStringLiteral("UND")));
    enRemota(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Sur')"));
    enRemota(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'RECEPCION', "
                            "'Recepción')"));

    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, idDBExterna, DepositoExterno, "
                       "InvExterna) VALUES ('DEF', 'EXTERNO', 'Sur', 1, 'SUR', 'RECEPCION', 'INV2'), ('DEF', "
                       "'NORTE1', 'Norte', 1, 'NORTE', 'ALMACEN', 'INV3'), ('DEF', 'TIENDA', 'Tienda', 0, NULL, "
                       "NULL, NULL)"));
    // The external databases' table comes with the synchronisation, which
    // this build does not ship; it is made here as that part keeps it.
    if (!db_.ExisteTabla(QStringLiteral("DBExterna")))
      sql(QStringLiteral("CREATE TABLE DBExterna (idDBExterna VARCHAR(12) NOT NULL PRIMARY KEY, Descripcion "
                         "VARCHAR(100), CadenaConexion TEXT, Act INT NOT NULL DEFAULT 0)"));
    baseExterna(QStringLiteral("SUR"), cadenaConexionDePrueba(motor(), remota_->db()).texto());

    item(QStringLiteral("A"));
    unidad(QStringLiteral("A"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 4, CostoPromedio = 4 WHERE idItem = 'A'"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                       "VALUES ('DEF', 'A', 'UND', 'DEF', 4)"));
    existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("A"), QStringLiteral("UND"),
               QStringLiteral("7"));
    sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L1', 'Detal')"));
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('DEF', "
                       "'L1', 'A', 'UND', 'DEF', 12.5)"));
  }
  void TearDown() override {
    remotaDB_.Conexion(QSqlDatabase());
    remota_.reset();
    PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<ServiciosCompania>(nullptr);
    InstanciaDB::OlvidarInstanciaDB();
    PruebaItems::TearDown();
  }

  void baseExterna(const QString& id, const QString& cadena) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO DBExterna (idDBExterna, Descripcion, CadenaConexion, Act) VALUES (?, ?, ?, "
                             "0)"));
    q.addBindValue(id);
    q.addBindValue(QStringLiteral("Sucursal ") + id);
    q.addBindValue(CadenaDBExterna::Sellar(cadena));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  void enRemota(const QString& texto) {
    QSqlQuery q(remota_->db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valorRemoto(const QString& texto) {
    QSqlQuery q(remota_->db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantosRemotos(const QString& desde) {
    return valorRemoto(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt();
  }
  // Article A there with a price of its own in list L2, which this
  // database does not have.
  void articuloRemotoConPrecio() {
    enRemota(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('A', 'ITEM A')"));
    enRemota(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('A', 'UND', 1)"));
    enRemota(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L2', 'Mayor')"));
    enRemota(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                            "('INV2', 'L2', 'A', 'UND', 'DEF', 9)"));
  }

  // A posted transfer of article A out of DEF, one line per target and
  // quantity; its number.
  qint32 traslado(std::initializer_list<std::pair<const char*, const char*>> lineas, const char* dbDestino = "SUR") {
    sql(QStringLiteral("INSERT INTO TrasladoMercancia (idCompania, idSedeCompania, Inv, MovimientoRealizado, Anulado, "
                       "idUsuario, DBDestino, FechaCreacion, FechaValidacion, Entregado) VALUES ('DEF', 'DEF', 'DEF', "
                       "1, 0, 'DEF', %1, '2026-06-01 09:00:00', '2026-06-01 09:00:00', 0)")
            .arg(dbDestino ? QStringLiteral("'%1'").arg(QString::fromLatin1(dbDestino)) : QStringLiteral("NULL")));
    const qint32 id = valor(QStringLiteral("SELECT MAX(idTraslado) FROM TrasladoMercancia")).toInt();
    for (const auto& [deposito, cantidad] : lineas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                         "idDeposito, idDepositoAnterior, idUnidad, ItemCapaCodigo, idTraslado, Cant, "
                         "DiferenciaAjuste, Valido) VALUES ('DEF', 'DEF', 'DEF', 4, '2026-06-01 09:00:00', 'A', "
                         "'%1', 'DEF', 'UND', 'DEF', %2, 0, %3, 1)")
              .arg(QString::fromLatin1(deposito))
              .arg(id)
              .arg(QString::fromLatin1(cantidad)));
    return id;
  }

  int entregado(qint32 id) {
    return valor(QStringLiteral("SELECT Entregado FROM TrasladoMercancia WHERE idTraslado = %1").arg(id)).toInt();
  }
  // Entries there made from transfer id of this database.
  int entradas(qint32 id) {
    return cuantosRemotos(QStringLiteral("IngresoMercancia WHERE idTrasladoOrigen = %1 AND InstanciaDBOrigen = '%2'")
                              .arg(id)
                              .arg(ExportacionTraslado::InstanciaLocal(db_)));
  }
  // On hand of A in RECEPCION there (-1: no row), as text of the amount.
  QString recibido() {
    const QVariant v = valorRemoto(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'INV2' AND idDeposito "
                                                  "= 'RECEPCION' AND idItem = 'A' AND idUnidad = 'UND' AND "
                                                  "ItemCapaCodigo = 'DEF'"));
    if (v.isNull()) return QStringLiteral("-1");
    return Monto::leerInvariante(v.toString()).value_or(Monto()).toString();
  }
  QString ok(qint32 id) const { return QStringLiteral("16 ETROK Traslado: %1 %1").arg(id); }
  QString error(qint32 id) const { return QStringLiteral("17 ETRER Traslado: %1 %1").arg(id); }

  CompaniaDEF compania_;
  EventosAnotados eventos_;
  PosteoPorLlamada posteo_;
  std::unique_ptr<BaseDePruebas> remota_;
  clsDB remotaDB_;
};
