#pragma once
// The totals columns of the reports on each engine: a database made from the
// shipped scripts (with the sales' tax rows whose fiscal printer roundings
// the rounding sums read), filled on the test's own connection, and
// read by the code under test through a station opened as the program
// opens one (the daily login on MariaDB, never an administrator).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "entorno/RegionalVelmora.h"
#include "querybuilder/EntornoTotales.h"

class PruebaTotales : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
    sql("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda, Activo, Personeria, RetieneIVAAProveedores) "
        "VALUES ('C2', 'OTRA', 'VE', 'VES', 1, 0, 0)");
    sql("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion, AplicaVelmoraWeb, Grupo, "
        "DireccionEsFiscal) VALUES ('C2', 'S1', 'DEF', 'Sede', 0, 'Empresas', 1)");
    sql("INSERT INTO Cajas (idCaja, Descripcion, RecibeEfectivo) VALUES ('C2', 'CAJA 2', 1)");
    for (const char* f : {"TICKETS", "DEPOSITOB", "OTRA"})
      sql(QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, RequiereNumero, RequiereBanco, "
                         "UtilizaPunto, RequiereInfo, RequiereTarjeta, PermiteVuelto, Sistema, Predeterminado) "
                         "VALUES ('%1', '%1', 0, 0, 0, 0, 0, 0, 0, 0)")
              .arg(QLatin1String(f)));
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("totales"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    RegionalVelmora::restablecer();
    PruebaConEsquema::TearDown();
  }

  // What the code under test reads: the station, no company scope, costs
  // shown, the usual money masks.
  EntornoTotales entorno(bool verCostos = true) {
    EntornoTotales e;
    e.db = &estacion_;
    e.sintaxis = &estacion_.Sintaxis();
    e.verCostos = verCostos;
    e.mascaraMoneda = QStringLiteral("#,##0.00");
    e.mascaraMonedaComun = QStringLiteral("#,##0.00");
    e.titulo = QStringLiteral("Velmora");
    return e;
  }
  static AlcanceCompania alcance(const char* compania, const char* sede = "") {
    AlcanceCompania a;
    a.CompaniaCodigo = QString::fromLatin1(compania);
    a.CompaniaSede = QString::fromLatin1(sede);
    return a;
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // A sale of the default customer; the amounts as the database writes them.
  struct Venta {
    int id;
    const char* subTotal;
    const char* descuentos = "0";
    const char* otroDescuento = "0";
    const char* impuestos = "0";
    const char* granTotal = "0";
    const char* compania = "DEF";
    const char* sede = "DEF";
    int realizada = 1;
    int anulado = 0;
    int adelantado = 0;
    const char* prontoPago = "0";
  };
  void venta(const Venta& v) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, VentaRealizada, "
                       "Anulado, CobroAdelantado, SubTotal, Descuentos, OtroDescuento, Impuestos, GranTotal, "
                       "DescuentoPrP) VALUES (%1, '%2', '%3', 'DEF', 'DEF', %4, %5, %6, %7, %8, %9, %10, %11, %12)")
            .arg(QString::number(v.id), QLatin1String(v.compania), QLatin1String(v.sede), QString::number(v.realizada),
                 QString::number(v.anulado), QString::number(v.adelantado), QLatin1String(v.subTotal),
                 QLatin1String(v.descuentos), QLatin1String(v.otroDescuento))
            .arg(QLatin1String(v.impuestos), QLatin1String(v.granTotal), QLatin1String(v.prontoPago)));
  }
  // A line of a sale.
  struct Linea {
    int venta;
    const char* cant;
    const char* costo = "0";
    const char* brecha = "0";
    int valido = 1;
    int quitado = 0;
    int anulado = 0;
    int bultos = 0;  // packages; 0: the line carries no package data
  };
  void linea(const Linea& l) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Inv, Tipo, idItem, TipoItem, idUnidad, idVenta, Cant, "
                       "CostoTotalNeto, CostoCAPNeto, Valido, Quitado, Anulado, ContieneInfoBulto, InfoBultoPzas) "
                       "VALUES ('DEF', 2, 'DEF', 0, 'UND', %1, %2, %3, %4, %5, %6, %7, %8, %9)")
            .arg(QString::number(l.venta), QLatin1String(l.cant), QLatin1String(l.costo), QLatin1String(l.brecha),
                 QString::number(l.valido), QString::number(l.quitado), QString::number(l.anulado),
                 QString::number(l.bultos ? 1 : 0), QString::number(l.bultos)));
  }
  // A tax row of a sale with its rounding adjustments.
  void impuestoVenta(int venta, const char* base, const char* impuesto, const char* redBI, const char* redImpuesto,
                     const char* idImpuesto = "IVA") {
    sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, BaseImponible, Impuesto, RedBI, "
                       "RedImpuesto) VALUES (%1, '%6', %2, %3, %4, %5)")
            .arg(QString::number(venta), QLatin1String(base), QLatin1String(impuesto), QLatin1String(redBI),
                 QLatin1String(redImpuesto), QLatin1String(idImpuesto)));
  }
  // The account movement that makes a sale a credit sale.
  void aCredito(int venta) {
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idVenta, Monto) "
                       "VALUES ('CXCOBRAR', 'DEF', %1, 1)")
            .arg(venta));
  }
  // A payment of a sale in a cash register.
  void pago(int venta, const char* forma, const char* monto, const char* caja = "DEF", int id = 0,
            const char* documento = "", const char* banco = "") {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (%1idFormaDePago, Entrada, idVenta, idCaja, idOperacionCaja, "
                       "Monto, Documento, idBanco) VALUES (%2'%3', 1, %4, '%5', 'INGRESOCTA', %6, '%7', '%8')")
            .arg(id ? QStringLiteral("idMovimiento, ") : QString(),
                 id ? QString::number(id) + QStringLiteral(", ") : QString(), QLatin1String(forma),
                 QString::number(venta), QLatin1String(caja), QLatin1String(monto), QString::fromUtf8(documento),
                 QLatin1String(banco)));
  }

  // The sales of one day of the default company (and one of C2): cash
  // sales 1, 2, 8 (prepaid) and 10 (grand total 0), cash return 3, credit
  // sale 4, credit return 5; 6 annulled and 7 neither completed nor
  // prepaid. Sales 1, 3 and 4 carry rounding adjustments; 2 and 8 none.
  void ventasDelDia() {
    venta({.id = 1,
           .subTotal = "100",
           .descuentos = "10",
           .otroDescuento = "5",
           .impuestos = "12.6",
           .granTotal = "97.6"});
    impuestoVenta(1, "85", "12.6", "0.02", "0.01");
    linea({.venta = 1, .cant = "2", .costo = "40", .brecha = "2.5"});
    linea({.venta = 1, .cant = "1", .costo = "99", .brecha = "9", .quitado = 1});
    linea({.venta = 1, .cant = "3", .costo = "99", .brecha = "9", .valido = 0});
    venta({.id = 2, .subTotal = "50", .impuestos = "8", .granTotal = "58"});
    linea({.venta = 2, .cant = "1.5", .costo = "20"});
    venta({.id = 3, .subTotal = "-25", .impuestos = "-5", .granTotal = "-30"});
    impuestoVenta(3, "-25", "-5", "0", "0.02");
    linea({.venta = 3, .cant = "-1", .costo = "-10", .brecha = "-0.5"});
    venta({.id = 4, .subTotal = "200", .descuentos = "20", .impuestos = "28.8", .granTotal = "208.8"});
    impuestoVenta(4, "180", "28.8", "0", "-0.03");
    linea({.venta = 4, .cant = "4", .costo = "100", .brecha = "5"});
    aCredito(4);
    venta({.id = 5, .subTotal = "-10.5", .granTotal = "-10.5"});
    linea({.venta = 5, .cant = "-0.5", .costo = "-4"});
    aCredito(5);
    venta({.id = 6, .subTotal = "1000", .granTotal = "1000", .anulado = 1});
    linea({.venta = 6, .cant = "7", .costo = "7"});
    venta({.id = 7, .subTotal = "500", .granTotal = "500", .realizada = 0});
    linea({.venta = 7, .cant = "7", .costo = "7"});
    venta({.id = 8, .subTotal = "20", .granTotal = "20", .realizada = 0, .adelantado = 1});
    venta({.id = 9, .subTotal = "777", .granTotal = "777", .compania = "C2", .sede = "S1"});
    linea({.venta = 9, .cant = "7", .costo = "70"});
    venta({.id = 10, .subTotal = "5", .descuentos = "5", .granTotal = "0"});
  }

  // Every row of a query on the station, fields joined by "|", NULL as NULL.
  QStringList filas(const QString& consulta) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(estacion_.AbrirRs(rs, consulta, {.avisarError = false}))
        << consulta.toStdString() << ": " << estacion_.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (int i = 0; i < rs.NumeroCampos(); ++i)
        f << (rs.Valor(i).isNull() ? QStringLiteral("NULL") : rs.Valor(i).toString());
      r << f.join(u'|');
    }
    return r;
  }

  // Whether the user was told this text.
  bool dicho(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  clsDB estacion_;
  EstacionDiaria diaria_;
  MensajesGuionados mensajes_;
};
