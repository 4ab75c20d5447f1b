#pragma once
// The monthly commissions by item tag on a fresh database of each engine
// made from the shipped scripts: companies C1 and C2, customers CLI-A and
// CLI-B, and three items: IT1 with tags TA and TB, IT2 with tag TC and IT3
// without tags. The customer rules are TA "COMISION A" 0.05, TB "COMISION B"
// 0.1 and TC "COMISION A" 0.02 (the same text as TA's); a seller's rule on
// TA must never count for customers. The code under test works through
// estacion_, opened as a workstation opens the database (on MariaDB under
// the daily login the program creates); set-up and checks use the
// administrator's connection db().
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "personal/CalculoComisionesMensuales.h"

class PruebaMensual : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* c : {"C1", "C2"}) {
      sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda) SELECT '%1', 'COMPANIA "
                         "%1', idPais, idMoneda FROM Companias WHERE idCompania = 'DEF'")
              .arg(QLatin1String(c)));
      sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('%1', "
                         "'DEF', 'DEF', 'SEDE PRINCIPAL')")
              .arg(QLatin1String(c)));
    }
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-A', 'CLIENTE A')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('CLI-B', 'CLIENTE B')");
    sql("INSERT INTO Tags (Tag) VALUES ('TA'), ('TB'), ('TC')");
    for (const char* i : {"IT1", "IT2", "IT3"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, Inventariar) VALUES ('%1', '%1', "
                         "'DEF', 1)")
              .arg(QLatin1String(i)));
    sql("INSERT INTO Items_Tags (idItem, Tag) VALUES ('IT1', 'TA'), ('IT1', 'TB'), ('IT2', 'TC')");
    sql("INSERT INTO ecTablaComisionTag (Tag, Descripcion, Beneficiarios, AplicaSobre, Porcentaje) VALUES "
        "('TA', 'COMISION A', 2, 0, 0.05), ('TB', 'COMISION B', 2, 0, 0.1), ('TC', 'COMISION A', 2, 0, 0.02), "
        "('TA', 'VENDEDOR A', 0, 0, 0.5)");
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("mensual"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }
  void TearDown() override {
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Every row of the query, its columns joined by "|"; decimals as their
  // shortest number ("10", "0.5"), NULL as "NULL".
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(consulta)) return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i) {
        const QVariant v = q.value(i);
        if (v.isNull()) {
          f << QStringLiteral("NULL");
          continue;
        }
        bool numero = false;
        const double d = v.toString().toDouble(&numero);
        f << (numero ? QString::number(d, 'g', 15) : v.toString());
      }
      r << f.join(u'|');
    }
    return r;
  }
  // The stored rows that matter to a month: company, customer, concept,
  // base and commission, in a fixed order.
  QStringList calculos(const QString& condicion = QStringLiteral("1 = 1")) {
    return filas(QStringLiteral("SELECT idCompania, Anno, Mes, CodigoBeneficiario, Concepto, Base, Comision FROM "
                                "CalculosDeComisionesMensuales WHERE ") +
                 condicion + QStringLiteral(" ORDER BY idCompania, Anno, Mes, CodigoBeneficiario, Concepto"));
  }
  int cuantos(const QString& condicion = QStringLiteral("1 = 1")) {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM CalculosDeComisionesMensuales WHERE ") + condicion) || !q.next())
      return -1;
    return q.value(0).toInt();
  }

  // A sale of a company and customer validated at `cuando`, with one line
  // per item given as "item:precio:descuento".
  void venta(int id, const char* compania, const char* cliente, const char* cuando,
             std::initializer_list<const char*> lineas, bool realizada = true, bool anulada = false) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, VentaRealizada, Anulado, "
                       "FechaCreacion, FechaValidacion) VALUES (%1, '%2', 'DEF', '%3', %4, %5, '%6', '%6')")
            .arg(QString::number(id), QLatin1String(compania), QLatin1String(cliente),
                 QLatin1String(realizada ? "1" : "0"), QLatin1String(anulada ? "1" : "0"), QLatin1String(cuando)));
    for (const char* l : lineas) {
      const QStringList p = QString::fromLatin1(l).split(u':');
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Fecha, idItem, idVenta, "
                         "Cant, PrecioTotalNeto, DescuentoTotalNeto, CostoTotalNeto, Valido) VALUES ('%1', 'DEF', "
                         "'%2', '%3', %4, 1, %5, %6, 0, 1)")
              .arg(QLatin1String(compania), QLatin1String(cuando), p[0], QString::number(id), p[1], p[2]));
    }
  }

  static ParametrosCalculoMensual mes(const char* compania, int anno, int mes,
                                      const QDateTime& cuando = QDateTime(QDate(2026, 12, 2), QTime(9, 30, 15))) {
    ParametrosCalculoMensual p;
    p.idCompania = QLatin1String(compania);
    p.TipoBeneficiario = CalculoComisionesMensuales::kBeneficiarioCliente;
    p.Sobre = CalculoComisionesMensuales::kSobreMontoVentaItemsTag;
    p.Anno = anno;
    p.Mes = mes;
    p.GeneradoPor = QStringLiteral("ANA");
    p.FechaGeneracion = cuando;
    return p;
  }

  // A statement on the table that fails from now on (the engines' own
  // refusal, as a lost lock or a full disk would give).
  void fallarEn(const char* momento, const char* tabla) {
    const QString m = QLatin1String(momento), t = QLatin1String(tabla);
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER FallaPrueba BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'falla de prueba'); "
                         "END")
              .arg(m, t));
    else
      sql(QStringLiteral("CREATE TRIGGER FallaPrueba BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla de prueba'")
              .arg(m, t));
  }

  EstacionDiaria diaria_;
  clsDB estacion_;
  MensajesGuionados mensajes_;
};
