#pragma once
// The sales analyses and the customer listing of builder II on the shared
// station fixture (support_consultas): each test runs its report through
// builder II's frame, with a table of branches of its own holding the
// program's branches of these reports, on a small day of sales of the
// default company and of a second one. The period dialog and the customers
// filter are scripted; the filter composes its condition as the dialog's
// own engine does. On MariaDB the station's session also refuses columns
// outside GROUP BY.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "../support_consultas/PruebaConsultas.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/RamasReporte2.h"
#include "builders/TablaPruebasReporte2.h"
#include "clsSQLSyntaxEngine.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "dialogs/FiltroClientes.h"
#include "engine/DisenosIntegrados.h"
#include "engine/EleccionDisenoReporte.h"

namespace analisis_prueba {

inline QString Clave(int n) { return RegistroConstructoresReporte::ClaveNumerada(n); }

// What the scripted customers filter answers, and how it was asked.
struct GuionClientes {
  bool aceptar = true;
  FiltroClientes filtro;
  QStringList tablas;  // the alias of each call
};

// The period dialog of the shared fixture and the customers filter, whose
// condition is the dialog engine's own, on the station's dialect.
class IntervalosAnalisis : public consultas_prueba::IntervalosGuionados {
 public:
  IntervalosAnalisis(consultas_prueba::GuionDialogos& g, GuionClientes& c, const clsSQLSyntaxEngine* s)
      : IntervalosGuionados(g), c_(c), s_(s) {}
  bool form_qryCliente(const QString& Tabla, QString& Condicion, QString& Descriptor, QList<qint16>& Checks) override {
    c_.tablas << Tabla;
    Checks = {0, 0};
    if (!c_.aceptar || !s_) return false;
    QString descriptor;
    if (!c_.filtro.Condicion(Tabla, QStringLiteral("S"), *s_, Condicion, descriptor)) return false;
    Descriptor = descriptor;
    Checks = {static_cast<qint16>(c_.filtro.mostrarDireccion ? 1 : 0), static_cast<qint16>(c_.filtro.orden)};
    return true;
  }

 private:
  GuionClientes& c_;
  const clsSQLSyntaxEngine* s_;
};

class PruebaAnalisis : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaAnalisis() : PruebaConsultas(QStringLiteral("analisis")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The built-in designs of the program.
    static const int registrados = [] {
      QString e;
      return CatalogoDisenos::Registrar(QString(), e);
    }();
    ASSERT_GT(registrados, 0);
    // The program's branches of these reports, in a table of the test's.
    for (int n : {94, 101, 102, 104}) {
      const int prueba = TablaPruebasReporte2::PruebaDeClave(Clave(n));
      ASSERT_GT(prueba, 0) << n;
      const std::shared_ptr<RamaReporte1> rama = RamasReporte2::Global().Rama(prueba);
      ASSERT_NE(rama, nullptr) << n;
      ASSERT_TRUE(ramas->Registrar({n}, rama)) << n;
    }
    OtraCompania();
    if (motor() == MotorPrueba::MariaDB) {
      // Every grouped query must name its columns in GROUP BY.
      QSqlQuery q(conexion_);
      ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
          << q.lastError().text().toStdString();
      ASSERT_TRUE(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
      ASSERT_TRUE(q.value(0).toString().contains(QStringLiteral("ONLY_FULL_GROUP_BY")));
    }
  }

  std::unique_ptr<IIntervalos> Intervalos() override {
    return std::make_unique<IntervalosAnalisis>(dialogos, clientes, Reportes().Sintaxis());
  }

  // Fixture rows with bound values, written by the administrator.
  void sqlv(const QString& texto, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // A sale of a company (its branch and inventory "DEF" for DEF, "OTRA"
  // and "DEF" for OTRA) at a moment, validated at the same moment.
  struct Venta {
    int id;
    const char* compania = "DEF";
    const char* fecha = "2026-03-02 10:00:00";
    bool realizada = true;
    bool adelantado = false;
    bool anulada = false;
    const char* cliente = "DEF";
    const char* pedido = nullptr;
  };
  void venta(const Venta& v) {
    const QString compania = QString::fromLatin1(v.compania);
    sqlv(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, Inv, idCliente, idUsuario, "
                        "VentaRealizada, CobroAdelantado, Anulado, FechaCreacion, FechaValidacion, DocumentoCompra) "
                        "VALUES (?, ?, ?, 'DEF', ?, 'DEF', ?, ?, ?, ?, ?, ?)"),
         {v.id, compania, compania, QString::fromLatin1(v.cliente), v.realizada ? 1 : 0, v.adelantado ? 1 : 0,
          v.anulada ? 1 : 0, QString::fromLatin1(v.fecha), QString::fromLatin1(v.fecha),
          v.pedido ? QVariant(QString::fromLatin1(v.pedido)) : QVariant(QMetaType(QMetaType::QString))});
  }
  // A sale line: amounts as decimal texts.
  struct Linea {
    int id;
    int venta;
    const char* item;
    const char* cant;
    const char* precio;
    const char* descuento = "0";
    const char* impuesto = "0";
    const char* costo = "0";
    bool quitado = false;
    bool anulado = false;
    bool valido = true;
    const char* prp = "0";
  };
  void linea(const Linea& l) {
    sqlv(QStringLiteral("INSERT INTO MovimientoInventario_A (idMovimientoInventario, Inv, Tipo, idVenta, idItem, "
                        "idUnidad, idDeposito, Cant, PrecioTotalNeto, DescuentoTotalNeto, Impuesto, CostoTotalNeto, "
                        "DescuentoPrP, Valido, Anulado, Quitado) VALUES (?, 'DEF', 2, ?, ?, 'DEF', 'DEF', ?, ?, ?, "
                        "?, ?, ?, ?, ?, ?)"),
         {l.id, l.venta, QString::fromLatin1(l.item), QString::fromLatin1(l.cant), QString::fromLatin1(l.precio),
          QString::fromLatin1(l.descuento), QString::fromLatin1(l.impuesto), QString::fromLatin1(l.costo),
          QString::fromLatin1(l.prp), l.valido ? 1 : 0, l.anulado ? 1 : 0, l.quitado ? 1 : 0});
  }
  // A cash movement of a sale.
  void pago(int id, int venta, const char* forma, const char* monto, const char* caja = "DEF", bool anulado = false) {
    sqlv(QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idFormaDePago, Monto, "
                        "Fecha, idVenta, Anulado, idCompania, idSedeCompania) VALUES (?, ?, ?, ?, "
                        "'2026-03-02 10:00:00', ?, ?, 'DEF', 'DEF')"),
         {id, QString::fromLatin1(caja), QString::fromLatin1(forma), QString::fromLatin1(monto), venta,
          anulado ? 1 : 0});
  }
  // Departments of classes, and items in them.
  void Clases() {
    for (const char* k : {"K1", "K2"})
      sqlv(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES (?, ?)"),
           {QString::fromLatin1(k), QStringLiteral("CLASE ") + QLatin1String(k)});
    sqlv(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES "
                        "('D1', 'UNO', 'K1'), ('D2', 'DOS', 'K2'), ('D3', 'TRES', 'K1')"),
         {});
    Item(QStringLiteral("A1"), QStringLiteral("idDepartamento, idMarca"), QStringLiteral("'D1', 'DEF'"));
    Item(QStringLiteral("A2"), QStringLiteral("idDepartamento, idMarca"), QStringLiteral("'D2', 'DEF'"));
    Item(QStringLiteral("B1"), QStringLiteral("idDepartamento, idMarca"), QStringLiteral("'D3', 'DEF'"));
  }

  // March's sales of the fixture, on items of two classes:
  //   1 DEF 03-02 order PED-1: A1 2 x 100 (discount 10, tax 14.4, cost 60)
  //     and A2 1 x 50 (tax 8, cost 20, prompt-payment discount 5); paid EFECTIVO 100 and TDEBITO 72.4,
  //     both at register C1; an invoice 11 and a delivery note (type 1).
  //   2 DEF 03-03: A1 returned -1 (-50, -5, -7.2, cost -30), a removed A2
  //     line of 5; paid EFECTIVO 30 at C2 and a voided CHQ; invoice 12 and
  //     credit note 13 (type 6) of 03-05.
  //   3 OTRA 03-04: A1 7 x 700 (cost 400); EFECTIVO; invoice 14.
  //   4 DEF 04-01 (after March): A1 9 x 900; EFECTIVO; invoice 15.
  //   5 DEF 03-05, voided: A1 3 x 300; EFECTIVO; invoice 16.
  //   6 DEF 03-06, collected in advance, not realised: A2 4 x 200 (tax 32,
  //     cost 80) and an invalid B1 line and a voided B1 line; EFECTIVO at C1.
  void DiaDeVentas() {
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'UNO')"));
    sql(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C2', 'DOS')"));
    Clases();
    venta({.id = 1, .fecha = "2026-03-02 10:00:00", .pedido = "PED-1"});
    linea({.id = 11, .venta = 1, .item = "A1", .cant = "2", .precio = "100", .descuento = "10", .impuesto = "14.4",
           .costo = "60"});
    linea({.id = 12, .venta = 1, .item = "A2", .cant = "1", .precio = "50", .impuesto = "8", .costo = "20",
           .prp = "5"});
    pago(1, 1, "EFECTIVO", "100", "C1");
    pago(2, 1, "TDEBITO", "72.4", "C1");
    Documento(11, 1, 0, 11, "2026-03-02 00:00:00");
    Documento(91, 1, 1, 91, "2026-03-02 00:00:00");
    venta({.id = 2, .fecha = "2026-03-03 09:00:00"});
    linea({.id = 21, .venta = 2, .item = "A1", .cant = "-1", .precio = "-50", .descuento = "-5", .impuesto = "-7.2",
           .costo = "-30"});
    linea({.id = 22, .venta = 2, .item = "A2", .cant = "5", .precio = "250", .quitado = true});
    pago(3, 2, "EFECTIVO", "30", "C2");
    pago(4, 2, "CHQ", "99", "C2", true);
    Documento(12, 2, 0, 12, "2026-03-03 00:00:00");
    Documento(13, 2, 6, 13, "2026-03-05 00:00:00");
    venta({.id = 3, .compania = "OTRA", .fecha = "2026-03-04 09:00:00"});
    linea({.id = 31, .venta = 3, .item = "A1", .cant = "7", .precio = "700", .costo = "400"});
    pago(5, 3, "EFECTIVO", "700");
    Documento(14, 3, 0, 14, "2026-03-04 00:00:00");
    venta({.id = 4, .fecha = "2026-04-01 09:00:00"});
    linea({.id = 41, .venta = 4, .item = "A1", .cant = "9", .precio = "900"});
    pago(6, 4, "EFECTIVO", "900");
    Documento(15, 4, 0, 15, "2026-04-01 00:00:00");
    venta({.id = 5, .fecha = "2026-03-05 09:00:00", .anulada = true});
    linea({.id = 51, .venta = 5, .item = "A1", .cant = "3", .precio = "300"});
    pago(7, 5, "EFECTIVO", "300");
    Documento(16, 5, 0, 16, "2026-03-05 00:00:00");
    venta({.id = 6, .fecha = "2026-03-06 09:00:00", .realizada = false, .adelantado = true});
    linea({.id = 61, .venta = 6, .item = "A2", .cant = "4", .precio = "200", .impuesto = "32", .costo = "80"});
    linea({.id = 62, .venta = 6, .item = "B1", .cant = "1", .precio = "10", .valido = false});
    linea({.id = 63, .venta = 6, .item = "B1", .cant = "1", .precio = "10", .anulado = true});
    pago(8, 6, "EFECTIVO", "232", "C1");
  }

  // A run of report n through the frame, on the built-in design in mode 1.
  struct Corrida {
    std::unique_ptr<ContextoCorridaReporte> c;
    std::unique_ptr<ReporteGrafico> diseno;
    bool hecho = false;
  };
  std::unique_ptr<Corrida> Correr(int n, qint32 modo = 0, bool sinAlcance = false) {
    auto r = std::make_unique<Corrida>();
    r->c = Contexto(n, modo, sinAlcance);
    if (modo == 1) {
      r->diseno = DisenosIntegrados::Crear(EleccionDisenoReporte::DisenoFijo(n));
      EXPECT_NE(r->diseno, nullptr) << n;
      r->c->Diseno = r->diseno.get();
    }
    r->hecho = marco->Preparar(Reportes(), *r->c);
    return r;
  }
  // The rows bound to the design, those columns joined by "|".
  QStringList Enlazadas(const Corrida& r, const QStringList& columnas) {
    QStringList f;
    if (!r.diseno || !r.diseno->Datos()) return {QStringLiteral("<sin datos>")};
    clsRecordset& rs = *r.diseno->Datos();
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      QStringList l;
      for (const QString& col : columnas) l << TextoColumna(rs.Valor(col));
      f << l.join(u'|');
    }
    return f;
  }

  static QString Texto(const QVariant& v) { return consultas_prueba::TextoValorEnteros(v); }
  QString TextoColumna(const QVariant& v) const override { return Texto(v); }

  GuionClientes clientes;
  std::shared_ptr<RamasReporte2> ramas = std::make_shared<RamasReporte2>();
  RegistroConstructoresReporte registro;
  std::shared_ptr<ConstructorDatosReporte2> marco = std::make_shared<ConstructorDatosReporte2>(ramas, &registro);
};

}  // namespace analisis_prueba
