#pragma once
// Two inventories of one database, on each engine: the requesting point's
// DEF (warehouses PRINCIPAL and the system's BLOQUEO) and INV2 of branch
// S2, whose warehouse RECIBE may receive orders. Points: P1 (DEF's own
// branch), P2 (S2, receives inventory orders), P3 (no branch), P4 (branch
// S4 of inventory INV4, without a receiving warehouse), P5 (S2, does not
// receive inventory orders). A pending request moves A 2.5 and B 1.0001 to
// BLOQUEO. Entry orders are posted by the real goods posting, one posting
// object a call so that stations on threads share nothing.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <mutex>

#include "PruebaItems.h"
#include "ServicioPrestado.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ServiciosSeguridad.h"
#include "entradas/PosteoEntradaSalida.h"
#include "traslados/AprobacionSolicitudTraslado.h"
#include "IdentificadoresReales.h"

class PosteoPorLlamada : public ServiciosEntradaSalidaInventario {
 public:
  bool ValidarEntradaSalidaInventario(DocumentoEntradaSalida& d, QWidget* dueno, clsDB& db, QString& numeroPedido,
                                      QString& error) override {
    PosteoEntradaSalida::Entorno e;
    e.Contexto.Inventario = e.Contexto.Compania = e.Contexto.Sede = QStringLiteral("DEF");
    e.Contexto.Usuario = QStringLiteral("ALMACEN");
    e.Contexto.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    e.Estacion = reales::Estacion();
    e.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    e.PermitirBajoCero = false;
    {
      const std::lock_guard<std::mutex> l(m_);
      e.AntesDe = antesDe_;
    }
    PosteoEntradaSalida p(e);
    return p.ValidarEntradaSalidaInventario(d, dueno, db, numeroPedido, error);
  }
  void AntesDe(std::function<bool(const QString&)> f) {
    const std::lock_guard<std::mutex> l(m_);
    antesDe_ = std::move(f);
  }

 private:
  std::mutex m_;
  std::function<bool(const QString&)> antesDe_;
};

// Every right granted but those of the users listed as without them.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString&, bool, bool,
                        QString* autorizadoPor) override {
    if (autorizadoPor) autorizadoPor->clear();
    return !sinPermiso.contains(usuario + QLatin1Char('/') + QString::number(permiso));
  }
  QStringList sinPermiso;
};

class PruebaSolicitudTraslado : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosEntradaSalidaInventario>(&posteo_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    // Installations whose scripts predate the approval's mark get it here.
    if (!db().record(QStringLiteral("TrasladoMercancia")).contains(QStringLiteral("OrdenDeEntradaCreada")))
      sql(QStringLiteral("ALTER TABLE TrasladoMercancia ADD OrdenDeEntradaCreada SMALLINT NOT NULL DEFAULT 0"));
    // The requests' author.
    sql(QStringLiteral("INSERT INTO Usuarios (idUsuario, idGrupo) VALUES ('ALMACEN', 'ADMIN')"));
    for (const char* i : {"A", "B"}) {
      item(QString::fromLatin1(i));
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true);
    }
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV4', 'Cuarto')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', "
                       "'S2', 'INV2', 'Sucursal Dos'), ('DEF', 'S4', 'INV4', 'Sucursal Cuatro')"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania, "
                       "PtoVelmoraRecibePedidosInventario) VALUES ('P1', 'Casa Matriz', 'DEF', 'DEF', 1), ('P2', "
                       "'Tienda Ñuñoa', 'DEF', 'S2', 1), ('P4', 'Sucursal Cuatro', 'DEF', 'S4', 1), ('P5', "
                       "'No recibe', 'DEF', 'S2', 0)"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, PtoVelmoraRecibePedidosInventario) VALUES ('P3', "
                       "'Sin sede', 1)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Sistema) VALUES ('DEF', 'PRINCIPAL', "
                       "'Principal', 0), ('DEF', 'BLOQUEO', 'Existencia bloqueada', 1)"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, HabilitadoRecibirVWEB) VALUES ('INV2', "
                       "'RECIBE', 'Recepción', 1), ('INV2', 'CERRADO', 'No recibe', 0), ('INV4', 'CERRADO4', "
                       "'No recibe', 0)"));
    solicitud_ = solicitud();
  }
  void TearDown() override {
    PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaItems::TearDown();
  }

  // A posted request of inventory inv with its two ledger rows; its id.
  qint32 solicitud(const QString& inv = QStringLiteral("DEF"), bool diferido = true, bool realizado = true,
                   bool anulado = false, const QString& fecha = QStringLiteral("2026-03-10 09:00:00"),
                   const QString& observaciones = QStringLiteral("REPOSICION TIENDA")) {
    sql(QStringLiteral("INSERT INTO TrasladoMercancia (Inv, idCompania, idSedeCompania, idUsuario, Diferido, "
                       "MovimientoRealizado, Anulado, Observaciones, FechaCreacion) VALUES ('%1', 'DEF', 'DEF', "
                       "'ALMACEN', %2, %3, %4, '%5', '%6')")
            .arg(inv)
            .arg(diferido ? 1 : 0)
            .arg(realizado ? 1 : 0)
            .arg(anulado ? 1 : 0)
            .arg(observaciones, fecha));
    const qint32 id = valor(QStringLiteral("SELECT MAX(idTraslado) FROM TrasladoMercancia")).toInt();
    const std::pair<const char*, const char*> lineas[] = {{"A", "2.5"}, {"B", "1.0001"}};
    for (const auto& [articulo, cantidad] : lineas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, idItem, "
                         "idDeposito, idDepositoAnterior, idUnidad, ItemCapaCodigo, idTraslado, Cant, "
                         "DiferenciaAjuste, Valido) VALUES ('DEF', 'DEF', '%1', 4, '%2', 'BLOQUEO', 'PRINCIPAL', "
                         "'UND', 'DEF', %3, %4, %4, 1)")
              .arg(inv, QString::fromLatin1(articulo))
              .arg(id)
              .arg(QString::fromLatin1(cantidad)));
    return id;
  }

  // The pick of the receiving warehouse: the first the query offers, as
  // the program's list takes a lone one; counts the picks.
  AprobacionSolicitudTraslado::Opciones opciones(std::function<bool(AprobacionSolicitudTraslado::Paso)> fallar = {}) {
    AprobacionSolicitudTraslado::Opciones o;
    o.usuario = QStringLiteral("ALMACEN");
    o.elegirDeposito = [this](const QString& consulta, QString& deposito) {
      ++picks_;
      return primerDeposito(db_, consulta, deposito);
    };
    o.fallar = std::move(fallar);
    return o;
  }
  static bool primerDeposito(clsDB& db, const QString& consulta, QString& deposito) {
    QSqlQuery q(db.Conexion());
    deposito.clear();
    if (!q.exec(consulta)) return false;
    if (q.next()) deposito = q.value(0).toString();
    return true;
  }

  // Every row the approval may write, in one comparable text.
  QString foto() {
    QString t;
    for (const char* consulta :
         {"SELECT idTraslado, OrdenDeEntradaCreada, RWVS FROM TrasladoMercancia ORDER BY idTraslado",
          "SELECT idIngreso, Inv, NumeroPedido, idTrasladoOrigen, vwebPuntoDestino FROM IngresoMercancia ORDER BY "
          "idIngreso",
          "SELECT idMovimientoInventario, Tipo, Inv, idItem, Cant FROM MovimientoInventario_A ORDER BY "
          "idMovimientoInventario",
          "SELECT Inv, idItem, idUnidad FROM ItemsUnidadesInv ORDER BY Inv, idItem, idUnidad",
          "SELECT Inv, idDeposito, idItem, Cantidad FROM Cantidades ORDER BY Inv, idDeposito, idItem"}) {
      QSqlQuery q(db());
      EXPECT_TRUE(q.exec(QString::fromLatin1(consulta))) << consulta;
      while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) t += q.value(i).toString() + QLatin1Char('|');
        t += QLatin1Char(' ');
      }
      t += QStringLiteral("; ");
    }
    return t;
  }
  int ordenes(qint32 id) { return cuantos(QStringLiteral("IngresoMercancia WHERE idTrasladoOrigen = %1").arg(id)); }
  bool marcada(qint32 id) {
    return valor(QStringLiteral("SELECT OrdenDeEntradaCreada FROM TrasladoMercancia WHERE idTraslado = %1").arg(id))
               .toInt() != 0;
  }

  PosteoPorLlamada posteo_;
  SeguridadDePrueba seguridad_;
  qint32 solicitud_ = 0;
  int picks_ = 0;
};
