#pragma once
// A fresh database of the shipped schema on each engine with the selected
// branch (DEF/DEF), a second branch of the same company and another
// company, two customers besides the walk-in one, helpers to store sales
// and documents, and a security stand-in that writes events on the
// connection it is handed (a rollback takes them back) and can be made to
// fail.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadApertura : public ServiciosSeguridad {
 public:
  bool fallarEvento = false;
  // The selected company and branch.
  QString CodigoCompania() const override { return QStringLiteral("DEF"); }
  QString SedeCompania() const override { return QStringLiteral("DEF"); }
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32, clsDB* db, const QString&) override {
    if (fallarEvento || !db) return false;
    return db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                       "CodigoRegistroCadena) VALUES (?, ?, ?, ?, ?, ?)"),
        nullptr, {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo, cadena},
        {.avisarError = false});
  }
};

class PruebaAperturaOficina : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadApertura>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C2', 'DOS')");
    sql("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'X')");
    for (const char* c : {"'DEF', 'S2'", "'OTRA', 'DEF'"})
      sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) SELECT %1, Inv FROM "
                         "CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'")
              .arg(QLatin1String(c)));
  }
  void TearDown() override {
    if (seguridad_) RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaItems::TearDown();
  }

  void sql(const char* texto) { PruebaItems::sql(QString::fromUtf8(texto)); }
  using PruebaItems::sql;
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }

  // The tables of cases name stored sales by these fields.
 public:
  struct Venta {
    const char* compania = "DEF";
    const char* sede = "DEF";
    const char* cliente = "C1";
    bool borrador = false;
    bool realizada = true;
    bool anulado = false;
    bool puntoDeVenta = false;
    bool esNota = false;
    const char* granTotal = "100";
    const char* documentoCompra = nullptr;
    // The customer's account movement the sale is the origin of: a fiscal
    // note of the accounts ("NDVENTA", "NCVENTA"), a sale's receivable
    // ("VENTA"); none when empty.
    const char* origenCuenta = nullptr;
    // A line of the sale (a note of the accounts has its concept line; a
    // document by totals has none).
    bool renglon = false;
  };

 protected:
  qint32 venta(const Venta& v) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, idCompania, idSedeCompania, Borrador, "
                       "VentaRealizada, Anulado, PuntoDeVenta, EsNota, GranTotal, DocumentoCompra, FechaCreacion) "
                       "VALUES ('%1', 'DEF', '%2', '%3', %4, %5, %6, %7, %8, %9, %10, '2026-01-01 10:00:00')")
            .arg(QLatin1String(v.cliente), QLatin1String(v.compania), QLatin1String(v.sede))
            .arg(int(v.borrador))
            .arg(int(v.realizada))
            .arg(int(v.anulado))
            .arg(int(v.puntoDeVenta))
            .arg(int(v.esNota))
            .arg(QLatin1String(v.granTotal),
                 v.documentoCompra ? QStringLiteral("'%1'").arg(QLatin1String(v.documentoCompra))
                                   : QStringLiteral("NULL")));
    const qint32 id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    if (v.origenCuenta)
      sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                         "idVenta) VALUES ('CXCOBRAR', '%1', '%2', %3, %3)")
              .arg(QLatin1String(v.cliente), QLatin1String(v.origenCuenta))
              .arg(id));
    if (v.renglon)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, 'DEF', %1, 1)")
              .arg(id));
    return id;
  }
  // A document numbered in the sale's branch; idVenta 0 stores one that
  // belongs to no sale.
  void documento(qint32 idVenta, int tipo, int numero, const char* serie = "A") {
    if (idVenta == 0) {
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie) VALUES (NULL, %1, %2, 'Z')")
              .arg(tipo)
              .arg(numero));
      return;
    }
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie, idCompania, idSedeCompania) SELECT "
                       "idVenta, %2, %3, '%4', idCompania, idSedeCompania FROM Ventas WHERE idVenta = %1")
            .arg(idVenta)
            .arg(tipo)
            .arg(numero)
            .arg(QLatin1String(serie)));
  }
  qint64 sello(qint32 idVenta) {
    return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)).toLongLong();
  }

  std::shared_ptr<SeguridadApertura> seguridad_;
};
