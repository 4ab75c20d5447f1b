// A sale with a line of each tax class its country has (and an exempt one),
// in a company of each of the five countries with the rates its
// first-company wizard gives it, charged through the controller and the
// real posting on each engine, then a credit note of some of its lines.
// Each class's tax is rounded once, on its own, to the cent: the window,
// the stored header, each stored tax row with its rounding and each class
// the invoice prints say the same, every class is its own base times its
// rate, and the classes add up to the document's tax.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "../venta/FalsosVenta.h"
#include "CajeroExacto.h"
#include "ImpuestosDelPais.h"
#include "ServiciosCompania.h"
#include "PaisDePrueba.h"
#include "PruebaPosteo.h"
#include "cobros/IVentanasCobro.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "sedes/SedesCliente.h"
#include "taxes/CamposReporteImpuestos.h"
#include "taxes/clsImpuesto.h"
#include "venta/TotalesDocumentoVenta.h"
#include "venta/clsRegistroVenta.h"

namespace impuesto_de_cada_clase {
namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

Monto Centimos(const Monto& m) { return *m.redondearComprobado(2); }

// A line of the sale: its class (-1 exempt), units, unit price and unit
// discount.
struct Renglon {
  qint32 clase;
  const char* cantidad;
  const char* precio;
  const char* descuento;
};

// One stored tax row: its rate, base and tax with their rounding.
struct FilaGuardada {
  TasaImpuesto alicuota;
  Monto base, impuesto;
};

class ImpuestoDeCadaClase : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C001', 'UNO')"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1000 WHERE idItem IN ('A', 'X') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    posteo_ = posteo(db_);
    PrestarServicio<IPosteoVenta>(posteo_.get());
    PrestarServicio<ServiciosValidacionVenta>(&servicios_);
    PrestarServicio<IDialogosVenta>(&dialogos_);
    PrestarServicio<IVentanasCobro>(&cajero_);
    entorno_->conceder({176, 174, 409, 458, 610, 20059});
  }
  void TearDown() override {
    venta_.reset();
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }

  // The company of the country as the wizard leaves it, its rates only.
  void registrar(const QString& pais) {
    sql(QStringLiteral("DELETE FROM Impuestos"));
    sql(QStringLiteral("DELETE FROM Correlativo WHERE Serie <> 'DEF'"));
    ASSERT_TRUE(impuestos_pais::RegistrarCompania(db_, pais));
  }
  // A new controller, which reads the rates.
  void nuevaVenta() {
    venta_ = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    venta_->SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
  }

  bool validar() {
    PagosVenta pagos;
    bool agregar = true, contado = true, adelantado = false, preguntar = false;
    return venta_->ValidarNuevaVenta(pagos, ventana_, agregar, false, contado, false, adelantado, preguntar, false);
  }

  // What the window shows before validating: its tax and total.
  std::pair<Monto, Monto> enPantalla() {
    const TotalesVenta t = TotalesDocumentoVenta::Redondeados(venta_->TotalesVentaParaRepintar());
    return {t.Impuesto, t.Total};
  }

  Monto columna(const char* c, qint32 id) {
    return *Monto::leerInvariante(
        valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(c)).arg(id)).toString());
  }
  Monto pagado(qint32 id) {
    return *Monto::leerInvariante(
        valor(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1").arg(id)).toString());
  }

  std::vector<FilaGuardada> filas(qint32 id) {
    std::vector<FilaGuardada> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT Alicuota, BaseImponible, RedBI, Impuesto, RedImpuesto FROM "
                                      "Ventas_Impuestos WHERE idVenta = %1 ORDER BY idImpuesto")
                           .arg(id)));
    while (q.next())
      r.push_back({*TasaImpuesto::desdeVariant(q.value(0)),
                   *Monto::desdeVariant(q.value(1)) + *Monto::desdeVariant(q.value(2)),
                   *Monto::desdeVariant(q.value(3)) + *Monto::desdeVariant(q.value(4))});
    return r;
  }

  // The taxes the invoice prints, one per class, as its route reads the
  // stored sale: with the rounding each row was stored with.
  std::vector<Monto> impresos(qint32 id, Monto* total) {
    clsRegistroVenta leida(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    EXPECT_TRUE(leida.Abrir(id, false));
    auto* lineas = dynamic_cast<ImpuestoLineasMotor*>(&leida.Renglones().IVARenglon());
    EXPECT_NE(lineas, nullptr);
    std::vector<Monto> r;
    if (!lineas) return r;
    OpcionesCamposReporte o;
    o.incluirRedondeo = true;
    std::map<QString, QVariant> columnas;
    for (const auto& [alias, v] : CamposReporteImpuestos::Columnas(lineas->Motor(), nullptr, o)) columnas[alias] = v;
    for (int n = 1;; ++n) {
      const auto it = columnas.find(QStringLiteral("cpoIMPUESTO_IMP_%1").arg(n, 3, 10, QLatin1Char('0')));
      if (it == columnas.end()) break;
      r.push_back(it->second.value<Monto>());
    }
    *total = columnas[QStringLiteral("cpoIMPUESTO_TOTALGENERAL")].value<Monto>();
    return r;
  }

  // Everything a document of taxes `impuesto` and total `total` as the
  // window showed them must agree on: its header, its rows, its printed
  // classes, what was paid; each class its own base times its rate, to
  // the cent.
  void comprobar(qint32 id, const Monto& impuesto, const Monto& total, const std::vector<Monto>& esperadas) {
    EXPECT_EQ(columna("Impuestos", id), impuesto);
    EXPECT_EQ(columna("GranTotal", id), total);
    EXPECT_EQ(columna("Neto", id) + impuesto, total);
    EXPECT_EQ(pagado(id), total);
    Monto suma;
    std::vector<Monto> guardadas;
    for (const FilaGuardada& f : filas(id)) {
      SCOPED_TRACE(f.alicuota.toString().toStdString());
      EXPECT_EQ(f.impuesto, Centimos(*f.alicuota.aplicar(f.base)))
          << "base " << f.base.toString().toStdString() << " tax " << f.impuesto.toString().toStdString();
      suma += f.impuesto;
      guardadas.push_back(f.impuesto);
    }
    EXPECT_EQ(suma, impuesto);
    Monto totalImpreso;
    std::vector<Monto> impresas = impresos(id, &totalImpreso);
    std::sort(impresas.begin(), impresas.end());
    std::sort(guardadas.begin(), guardadas.end());
    EXPECT_EQ(impresas, guardadas);
    EXPECT_EQ(totalImpreso, total);
    if (!esperadas.empty()) {
      std::vector<Monto> e = esperadas;
      std::sort(e.begin(), e.end());
      EXPECT_EQ(guardadas, e);
    }
  }

  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
  std::unique_ptr<PosteoVenta> posteo_;
  ServiciosValidacionFalsos servicios_;
  DialogosFalsos dialogos_;
  CajeroExacto cajero_;
  VentanaGrabadora ventana_;
  std::unique_ptr<clsRegistroVenta> venta_;
};

// Panama's till of the trial and two more: taxes whose classes end on half
// a cent, and discounts on lines and on the total. The credit note gives
// back the lines of classes 0 and 2 whole. Where the country has no class,
// its line is left out; Panama's figures are checked as printed.
TEST_P(ImpuestoDeCadaClase, CadaClaseAlCentimoSumaElImpuestoDelDocumento) {
  const struct Caso {
    const char* nombre;
    std::vector<Renglon> renglones;
    const char* descuento;
    // Panama: the classes' taxes and the document's, of the sale and of the
    // credit note (none: not checked as figures).
    std::vector<const char*> clasesPA, clasesNotaPA;
    const char* impuestoPA;
    const char* impuestoNotaPA;
  } casos[] = {
      {"el ticket de la prueba",
       {{0, "3", "12.35", "0"}, {1, "1", "8.99", "0"}, {2, "2", "4.45", "0"}, {-1, "1", "3.50", "0"}},
       "0",
       {"2.59", "0.90", "1.34"},
       {"-2.59", "-1.34"},
       "4.83",
       "-3.93"},
      // 7 % of 0,50 is 0,035, 15 % of 0,10 is 0,015: 0,04 + 0,01 + 0,02.
      {"medios centimos",
       {{0, "1", "0.50", "0"}, {1, "1", "0.10", "0"}, {2, "1", "0.10", "0"}, {-1, "1", "0.25", "0"}},
       "0",
       {"0.04", "0.01", "0.02"},
       {"-0.04", "-0.02"},
       "0.07",
       "-0.06"},
      {"descuentos en renglones y en el total",
       {{0, "3", "12.35", "0.35"}, {1, "1", "8.99", "0"}, {2, "2", "4.45", "0.05"}, {-1, "1", "3.50", "0"}},
       "1.11",
       {},
       {},
       nullptr,
       nullptr},
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    const bool panama = pais == QLatin1String("PA");
    registrar(pais);
    if (HasFatalFailure()) return;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      nuevaVenta();
      cajero_.mostrados.clear();
      EncabezadoVenta e = venta_->Encabezado();
      e.idCliente = QStringLiteral("C001");
      e.idSede = SedesCliente::Principal();
      e.idUsuario = QStringLiteral("DEF");
      venta_->Encabezado(e);
      // The lines the credit note keeps out, by their place in the sale.
      std::vector<qint32> fuera;
      qint32 n = 0;
      for (const Renglon& r : c.renglones) {
        if (r.clase >= 0 && !tasas.count(r.clase)) continue;
        LineaVenta v = linea(r.clase < 0 ? "A" : "X", r.cantidad);
        v.PrecioUnitario = M(r.precio);
        v.DescuentoUnitario = M(r.descuento);
        v.Exento = r.clase < 0;
        v.ClaseI = r.clase < 0 ? 0 : r.clase;
        v.CalcularTotales();
        bool condensar = false;
        venta_->Renglones().AgregarLinea(v, condensar);
        ++n;
        if (r.clase != 0 && r.clase != 2) fuera.push_back(n);
      }
      venta_->DescuentoGlobal(M(c.descuento));
      const auto [impuesto, total] = enPantalla();
      ASSERT_TRUE(validar());
      const qint32 id = venta_->Encabezado().idVenta;
      ASSERT_GT(id, 0);
      ASSERT_EQ(cajero_.mostrados.size(), 1u);
      EXPECT_EQ(cajero_.mostrados.back(), total);
      std::vector<Monto> esperadas;
      if (panama)
        for (const char* t : c.clasesPA) esperadas.push_back(M(t));
      if (panama && c.impuestoPA) EXPECT_EQ(impuesto, M(c.impuestoPA));
      {
        SCOPED_TRACE("venta");
        comprobar(id, impuesto, total, esperadas);
      }

      // The credit note of the lines of classes 0 and 2.
      ASSERT_TRUE(venta_->Abrir(id, false));
      bool agregar = false, pd = false;
      PagosVenta pagos;
      Monto descuento = venta_->DescuentoGlobal();
      ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
      venta_->DescuentoGlobal(descuento);
      for (auto k = fuera.rbegin(); k != fuera.rend(); ++k) ASSERT_TRUE(venta_->Renglones().EliminarItem(*k));
      venta_->DescuentoGlobal(descuento);
      ASSERT_TRUE(venta_->EsDevolucion());
      const auto [impuestoNota, totalNota] = enPantalla();
      ASSERT_TRUE(validar());
      const qint32 nota = venta_->Encabezado().idVenta;
      ASSERT_GT(nota, id);
      ASSERT_EQ(cajero_.mostrados.size(), 2u);
      EXPECT_EQ(cajero_.mostrados.back(), totalNota);
      EXPECT_TRUE(totalNota.esNegativo());
      std::vector<Monto> esperadasNota;
      if (panama)
        for (const char* t : c.clasesNotaPA) esperadasNota.push_back(M(t));
      if (panama && c.impuestoNotaPA) EXPECT_EQ(impuestoNota, M(c.impuestoNotaPA));
      {
        SCOPED_TRACE("nota de credito");
        comprobar(nota, impuestoNota, totalNota, esperadasNota);
      }
    }
  }
}

// A discount on the total leaves each class's base with fractions of a cent
// (the till's percentage goes on the lines, each at its own rate; the
// office's amount is shared among the classes). The classes' bases, each
// rounded, then miss the document's net by a cent; that cent goes where
// every class stays its printed base times its rate: an exempt amount
// first, else a base whose tax at its rate still rounds the same. The
// Dominican till of the trial: 3 x 12,25 at 18 %, 8,99 at 16 % and 3,50
// exempt, less 5 %: lines of 34,9125, 8,5405 and 3,325, a net of 46,78;
// the exempt amount takes the cent (3,33), the 18 % keeps 34,91 and 6,28.
// Each row adds across (exempt, base, tax) to the document as printed; a
// credit note of the whole sale gives back the same classes.
TEST_P(ImpuestoDeCadaClase, ElCentimoDelNetoVaDondeCadaClaseSigueSiendoSuBasePorSuTasa) {
  // A line: its class (-1 exempt), units, unit price; the discount on the
  // total as a percentage of each line (the till's) or as an amount.
  struct Linea {
    qint32 clase;
    const char* cantidad;
    const char* precio;
  };
  const struct Caso {
    const char* nombre;
    std::vector<Linea> lineas;
    const char* porcentaje;
    const char* descuento;
    // Dominican Republic: each row's base, exempt amount and tax (by rate).
    std::map<qint64, std::vector<const char*>> filasDO;
  } casos[] = {
      {"el ticket dominicano de la prueba",
       {{0, "3", "12.25"}, {1, "1", "8.99"}, {-1, "1", "3.50"}},
       "5",
       "0",
       {{18, {"34.91", "3.33", "6.28"}}, {16, {"8.54", "0", "1.37"}}}},
      {"dos lineas por clase y una exenta",
       {{1, "2", "9.95"}, {2, "1", "4.45"}, {0, "2", "9.95"}, {-1, "1", "3.50"}},
       "5",
       "0",
       {}},
      {"sin linea exenta",
       {{0, "2", "2.15"}, {1, "3", "4.45"}, {2, "1", "0.85"}},
       "5",
       "0",
       {}},
      {"un monto de descuento al total",
       {{0, "3", "12.25"}, {1, "1", "8.99"}, {2, "1", "0.85"}, {-1, "1", "3.50"}},
       "0",
       "2.45",
       {}},
  };
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      nuevaVenta();
      cajero_.mostrados.clear();
      EncabezadoVenta e = venta_->Encabezado();
      e.idCliente = QStringLiteral("C001");
      e.idSede = SedesCliente::Principal();
      e.idUsuario = QStringLiteral("DEF");
      venta_->Encabezado(e);
      for (const Linea& r : c.lineas) {
        if (r.clase >= 0 && !tasas.count(r.clase)) continue;
        LineaVenta v = linea(r.clase < 0 ? "A" : "X", r.cantidad);
        v.PrecioUnitario = M(r.precio);
        v.Exento = r.clase < 0;
        v.ClaseI = r.clase < 0 ? 0 : r.clase;
        // The till's percentage: taken on the price with its tax, brought
        // back to a discount of the unit's net.
        if (const Monto pct = M(c.porcentaje); !pct.esCero()) {
          const Monto uno = Monto(1) + (v.Exento ? Monto() : venta_->Renglones().IVARenglon().AlicuotaClase(v.ClaseI));
          const Monto conImpuesto = v.PrecioUnitario * uno;
          v.DescuentoUnitario = v.PrecioUnitario - (conImpuesto - conImpuesto * (pct / 100)) / uno;
        }
        v.CalcularTotales();
        bool condensar = false;
        venta_->Renglones().AgregarLinea(v, condensar);
      }
      venta_->DescuentoGlobal(M(c.descuento));
      const auto [impuesto, total] = enPantalla();
      ASSERT_TRUE(validar());
      const qint32 id = venta_->Encabezado().idVenta;
      ASSERT_GT(id, 0);
      EXPECT_EQ(cajero_.mostrados.back(), total);
      const auto cruzadas = [&](qint32 documento, const Monto& totalDocumento) {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Alicuota, BaseImponible + RedBI, Exento + RedExento, Impuesto + "
                                          "RedImpuesto FROM Ventas_Impuestos WHERE idVenta = %1")
                               .arg(documento)));
        Monto suma;
        std::map<qint64, std::vector<Monto>> r;
        while (q.next()) {
          const TasaImpuesto a = *TasaImpuesto::desdeVariant(q.value(0));
          const Monto b = *Monto::desdeVariant(q.value(1)), x = *Monto::desdeVariant(q.value(2)),
                      t = *Monto::desdeVariant(q.value(3));
          EXPECT_EQ(b, Centimos(b));
          EXPECT_EQ(x, Centimos(x));
          suma += b + x + t;
          r[a.cienMillonesimas() / (TasaImpuesto::kEscala / 100)] = {b, x, t};
        }
        EXPECT_EQ(suma, totalDocumento) << "the rows add across to the document";
        return r;
      };
      {
        SCOPED_TRACE("venta");
        comprobar(id, impuesto, total, {});
        const auto r = cruzadas(id, total);
        if (pais == QLatin1String("DO"))
          for (const auto& [tasa, esperada] : c.filasDO) {
            SCOPED_TRACE(tasa);
            ASSERT_TRUE(r.count(tasa));
            EXPECT_EQ(r.at(tasa), (std::vector<Monto>{M(esperada[0]), M(esperada[1]), M(esperada[2])}));
          }
      }

      // The credit note of the whole sale gives back each class as charged.
      ASSERT_TRUE(venta_->Abrir(id, false));
      const auto clasesVenta = cruzadas(id, total);
      bool agregar = false, pd = false;
      PagosVenta pagos;
      Monto descuento = venta_->DescuentoGlobal();
      ASSERT_TRUE(venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos));
      venta_->DescuentoGlobal(descuento);
      ASSERT_TRUE(venta_->EsDevolucion());
      const auto [impuestoNota, totalNota] = enPantalla();
      ASSERT_TRUE(validar());
      const qint32 nota = venta_->Encabezado().idVenta;
      ASSERT_GT(nota, id);
      EXPECT_EQ(totalNota, Monto() - total);
      {
        SCOPED_TRACE("nota de credito");
        comprobar(nota, impuestoNota, totalNota, {});
        for (auto [tasa, fila] : cruzadas(nota, totalNota)) {
          SCOPED_TRACE(tasa);
          for (Monto& m : fila) m = Monto() - m;
          EXPECT_EQ(fila, clasesVenta.at(tasa));
        }
      }
    }
  }
}

// The invoice prints its classes in the country's order, general first
// (Panama's 7, 10 and 15 %); Venezuela's keep the order of its table.
TEST_P(ImpuestoDeCadaClase, LaFacturaImprimeLasClasesEnElOrdenDelPais) {
  // The session's company, of the country the case names.
  PaisDePrueba compania;
  for (const QString& pais : impuestos_pais::Paises()) {
    SCOPED_TRACE(pais.toStdString());
    compania.pais = pais;
    const std::map<qint32, TasaImpuesto> tasas = impuestos_pais::Tasas(pais);
    registrar(pais);
    if (HasFatalFailure()) return;
    nuevaVenta();
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QStringLiteral("DEF");
    venta_->Encabezado(e);
    // Sold from the last class to the first, and an exempt line.
    for (qint32 c : {2, 1, 0, -1}) {
      if (c >= 0 && !tasas.count(c)) continue;
      LineaVenta v = linea(c < 0 ? "A" : "X", "1");
      v.PrecioUnitario = M("10");
      v.Exento = c < 0;
      v.ClaseI = c < 0 ? 0 : c;
      v.CalcularTotales();
      bool condensar = false;
      venta_->Renglones().AgregarLinea(v, condensar);
    }
    ASSERT_TRUE(validar());
    const qint32 id = venta_->Encabezado().idVenta;
    ASSERT_GT(id, 0);
    clsRegistroVenta leida(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    ASSERT_TRUE(leida.Abrir(id, false));
    auto* lineas = dynamic_cast<ImpuestoLineasMotor*>(&leida.Renglones().IVARenglon());
    ASSERT_NE(lineas, nullptr);
    std::map<QString, QVariant> columnas;
    for (const auto& [alias, v] : CamposReporteImpuestos::Columnas(lineas->Motor(), nullptr, OpcionesCamposReporte{}))
      columnas[alias] = v;
    std::vector<TasaImpuesto> impresas;
    for (int n = 1;; ++n) {
      const auto it = columnas.find(QStringLiteral("cpoIMPUESTO_ALIC1_%1").arg(n, 3, 10, QLatin1Char('0')));
      if (it == columnas.end()) break;
      if (it->second.isValid()) impresas.push_back(it->second.value<TasaImpuesto>());
    }
    // Venezuela's table lists its classes by name: general, general plus
    // additional, reduced. A class at no rate (Mexico's zero rate) is the
    // row of no tax, which prints no figures.
    const std::vector<qint32> orden = pais == QLatin1String("VE") ? std::vector<qint32>{0, 2, 1} : std::vector<qint32>{0, 1, 2};
    std::vector<TasaImpuesto> esperadas;
    for (qint32 c : orden)
      if (tasas.count(c) && tasas.at(c).cienMillonesimas() > 0) esperadas.push_back(tasas.at(c));
    ASSERT_EQ(impresas.size(), esperadas.size());
    for (size_t k = 0; k < esperadas.size(); ++k)
      EXPECT_EQ(impresas[k].toString().toStdString(), esperadas[k].toString().toStdString()) << k;
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ImpuestoDeCadaClase);

}  // namespace impuesto_de_cada_clase
