#pragma once
// A day of sales on each engine for the sales items table: the schema made
// by the administrator from the shipped scripts, the fixture's rows written
// by the administrator too, and the station working under the daily login
// the program creates (on MariaDB never an administrator).
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <algorithm>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "computed/ConsultaVentasItems.h"

inline QStringList ordenadas(QStringList l) {
  l.sort();
  return l;
}

class PruebaVentasItems : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(crearEsquemaDePrueba(db(), motor()));
    admin_.Conexion(db());
    Datos();
    if (HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), esMariaDB(), QStringLiteral("ventasitems"), conexion_, error))
        << error.toStdString();
    estacion_.Conexion(conexion_);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    admin_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConMotor::TearDown();
  }

  bool esMariaDB() const { return motor() == MotorPrueba::MariaDB; }

  // A statement of the administrator, its values bound.
  void sql(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s, const QVariantList& valores = {}) { sql(QString::fromUtf8(s), valores); }
  int contar(const QString& s, const QVariantList& valores = {}) {
    QSqlQuery q(db());
    q.prepare(s);
    for (const QVariant& v : valores) q.addBindValue(v);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
  }

  static QVariant nulo() { return QVariant(); }

  void venta(int id, const char* compania, const char* inv, const QString& cliente, const char* vendedor, int realizada,
             int anulado, const char* fecha, const QVariant& ambiente = {}) {
    sql("INSERT INTO Ventas (idVenta, idCompania, Inv, idCliente, idUsuario, VentaRealizada, Anulado, "
        "FechaValidacion, Ambiente) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, QString::fromLatin1(compania), QString::fromLatin1(inv), cliente, QString::fromLatin1(vendedor), realizada,
         anulado, QString::fromLatin1(fecha), ambiente});
  }
  // A sale line: id, sale, item, list, warehouse, quantity, unit price,
  // net cost, net price, net discount, tax, line category.
  void linea(int id, int venta, const QString& item, const QVariant& lista, const QString& deposito, const char* cant,
             const char* precio, const char* costo, const char* importe, const char* descuento, const char* impuesto,
             const QVariant& categoria = {}, int anulado = 0, int quitado = 0) {
    sql("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Tipo, idVenta, idItem, idUnidad, idLista, "
        "idDeposito, Cant, PrecioUnitario, CostoTotalNeto, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, "
        "CategoriaRenglon, Anulado, Quitado) VALUES (?, 2, ?, ?, 'UND', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, venta, item, lista, deposito, QString::fromLatin1(cant), QString::fromLatin1(precio),
         QString::fromLatin1(costo), QString::fromLatin1(importe), QString::fromLatin1(descuento),
         QString::fromLatin1(impuesto), categoria, anulado, quitado});
  }
  // The pattern quantities of a line: kind, and the sizes (1 based) with
  // their quantities.
  void tallas(int linea, int tipo, std::initializer_list<std::pair<int, int>> cantidades) {
    QString columnas, marcas;
    QVariantList valores{linea, tipo};
    for (const auto& [talla, cantidad] : cantidades) {
      columnas += QStringLiteral(", C%1").arg(talla, 2, 10, QLatin1Char('0'));
      marcas += QStringLiteral(", ?");
      valores << cantidad;
    }
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, idPatron") +
            columnas + QStringLiteral(") VALUES (?, ?, 'CALZ'") + marcas + u')',
        valores);
  }

  // Sales 1 and 2 of 10 May 2026 count; the others fall outside the day,
  // are not completed or are annulled; sale 7 belongs to another company.
  void Datos() {
    sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('K1', 'CLASE 1')");
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('D1', 'D1', 'K1'), "
        "('D2', 'D2', 'DEF')");
    sql("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M1', 'M1'), ('M2', 'M2')");
    sql("INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('V01', 'V01', 'V01'), ('V02', 'V02', 'V02')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES (?, 'C1'), (?, 'OC')", {QStringLiteral("C1"), kCliente});
    {
      QString columnas, marcas;
      QVariantList valores{QStringLiteral("CALZ"), QStringLiteral("Calzado")};
      for (int n = 1; n <= 36; ++n) {
        columnas += QStringLiteral(", T%1").arg(n, 2, 10, QLatin1Char('0'));
        marcas += QStringLiteral(", ?");
        valores << QString::number(32 + n);
      }
      sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo") + columnas +
              QStringLiteral(") VALUES (?, ?") + marcas + u')',
          valores);
    }
    sql("INSERT INTO Items (idItem, Descripcion, idDepartamento, idMarca) VALUES (?, 'A', 'D1', 'M1'), "
        "(?, 'B', 'D2', 'M2'), (?, 'OB', 'D2', 'M1'), (?, 'CB', 'D1', 'M2')",
        {QStringLiteral("A"), QStringLiteral("B"), kComilla, kBarra});
    venta(1, "DEF", "INV1", QStringLiteral("C1"), "V01", 1, 0, "2026-05-10 08:00:00", QStringLiteral("SALON"));
    venta(2, "DEF", "INV1", kCliente, "V02", 1, 0, "2026-05-10 23:59:59");
    venta(3, "DEF", "INV1", QStringLiteral("C1"), "V01", 1, 0, "2026-05-11 00:00:00");
    venta(4, "DEF", "INV1", QStringLiteral("C1"), "V01", 0, 0, "2026-05-10 09:00:00");
    venta(5, "DEF", "INV1", QStringLiteral("C1"), "V01", 1, 1, "2026-05-10 09:00:00");
    venta(6, "DEF", "INV1", QStringLiteral("C1"), "V01", 1, 0, "2026-05-09 23:59:59");
    venta(7, "OTRA", "INV2", QStringLiteral("C1"), "V01", 1, 0, "2026-05-10 10:00:00");
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    const QString l1 = QStringLiteral("L1"), l2 = QStringLiteral("L2");
    const QString dep1 = QStringLiteral("DEP1"), dep2 = QStringLiteral("DEP2");
    const QString cat1 = QStringLiteral("CAT1"), cat2 = QStringLiteral("CAT2");
    linea(1, 1, a, l1, dep1, "2", "10", "12", "20", "1", "3.04", cat1);
    tallas(1, 1, {{6, 1}, {8, 1}});
    tallas(1, 2, {{6, 5}});  // another kind of quantity: not a second row of the line
    linea(2, 1, a, l1, dep1, "1", "10", "6", "10", "0.5", "1.52", cat1);
    tallas(2, 1, {{6, 1}});
    linea(3, 1, a, l1, dep1, "-1", "10", "-6", "-10", "0", "-1.6", cat1);  // returned
    linea(4, 1, b, l2, dep2, "3", "5.5", "9", "16.5", "0", "2.64", cat2);
    linea(5, 1, b, l2, dep2, "5", "5.5", "1", "1", "0", "0", cat2, 1, 0);  // annulled line
    linea(6, 1, b, l2, dep2, "5", "5.5", "1", "1", "0", "0", cat2, 0, 1);  // removed line
    linea(7, 1, a, l1, dep1, "4", "10", "1", "1", "0", "0", cat1);
    tallas(7, 2, {{6, 4}});  // only quantities of another kind: left out
    linea(8, 2, b, l2, kDeposito, "1", "5.5", "3", "5.5", "0", "0.88", cat2);
    linea(9, 2, b, nulo(), kDeposito, "2", "7", "4", "14", "0", "2.24");
    linea(10, 2, kComilla, l1, dep1, "1", "3", "1", "3", "0", "0.48");
    linea(11, 2, kBarra, l1, dep2, "1", "4", "2", "4", "0", "0.64");
    for (int v : {3, 4, 5, 6}) linea(10 + v * 10, v, a, l1, dep1, "9", "10", "9", "90", "0", "9");
    linea(16, 7, a, l1, dep1, "1", "10", "6", "10", "0", "1.6");
    // Sale 1 has its invoice and a credit note; a document of no sale.
    sql("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal) VALUES (1, 0, 101, 'Z1'), "
        "(1, 6, 102, 'Z1'), (NULL, 0, 103, NULL)");
    sql("INSERT INTO GruposDepositos (idGrupo, Inv) VALUES ('G1', 'INV1')");
    sql("INSERT INTO GruposDepositos_Depositos (idGrupo, idDeposito) VALUES ('G1', 'DEP2')");
  }

  // The day of the fixture, in the scope of company DEF and its inventory.
  static ConsultaVentasItems Dia() {
    ConsultaVentasItems c;
    c.Desde = c.Hasta = QDate(2026, 5, 10);
    c.Alcance.CompaniaCodigo = QStringLiteral("DEF");
    c.Alcance.CompaniaInventario = QStringLiteral("INV1");
    return c;
  }

  static QString n(const QVariant& v) { return v.isNull() ? QStringLiteral("~") : v.toString(); }

  // The rows of a run, one text each, sorted: item, unit, list, quantity,
  // price, cost, amount, discounts, net, taxes, total, category, pattern,
  // breakdown, seller ("~" for NULL).
  QStringList Filas(const QString& id) {
    clsRecordset rs;
    EXPECT_TRUE(
        admin_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM RptTemporal_CantidadItems WHERE idInstancia = ?"), {id}));
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList f{rs.Texto(QStringLiteral("idItem")), rs.Texto(QStringLiteral("idUnidad")),
                    n(rs.Valor(QStringLiteral("idLista")))};
      for (const char* c : {"Cant", "PrecioUnit", "TotalCosto", "TotalImporte", "TotalDescuentos", "TotalNeto",
                            "TotalImpuestos", "TotalGeneral"})
        f << rs.MontoCampo(QString::fromLatin1(c)).toString();
      for (const char* c : {"CategoriaRenglon", "idPatron", "DesgloseTalla", "idUsuario"})
        f << n(rs.Valor(QString::fromLatin1(c)));
      r << f.join(u'|');
    }
    r.sort();
    return r;
  }
  int FilasDeLaTabla() { return contar(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_CantidadItems")); }

  // The rows the day gives with no grouping.
  static inline const QString kA =
      QStringLiteral("A|UND|L1|3|10|18|30|1.5|28.5|4.56|33.06|~|CALZ|Calzado 38:2, 40:1.|DEF");
  static inline const QString kADevuelto = QStringLiteral("A|UND|L1|-1|10|-6|-10|0|-10|-1.6|-11.6|~|~|~|DEF");
  static inline const QString kAOtraCompania = QStringLiteral("A|UND|L1|1|10|6|10|0|10|1.6|11.6|~|~|~|DEF");
  static inline const QString kB = QStringLiteral("B|UND|L2|4|5.5|12|22|0|22|3.52|25.52|~|~|~|DEF");
  static inline const QString kBVenta1 = QStringLiteral("B|UND|L2|3|5.5|9|16.5|0|16.5|2.64|19.14|~|~|~|DEF");
  static inline const QString kBVenta2 = QStringLiteral("B|UND|L2|1|5.5|3|5.5|0|5.5|0.88|6.38|~|~|~|DEF");
  static inline const QString kBSinLista = QStringLiteral("B|UND|~|2|7|4|14|0|14|2.24|16.24|~|~|~|DEF");
  static inline const QString kComillaFila = QStringLiteral("O'B|UND|L1|1|3|1|3|0|3|0.48|3.48|~|~|~|DEF");
  static inline const QString kBarraFila = QStringLiteral("C\\|UND|L1|1|4|2|4|0|4|0.64|4.64|~|~|~|DEF");

  static inline const QString kComilla = QStringLiteral("O'B");
  static inline const QString kBarra = QStringLiteral("C\\");
  static inline const QString kCliente = QStringLiteral("O'C");
  static inline const QString kDeposito = QStringLiteral("D'3");

  MensajesGuionados mensajes_;
  clsDB admin_;
  EstacionDiaria diaria_;
  QSqlDatabase conexion_;
  clsDB estacion_;
};
